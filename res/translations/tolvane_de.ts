<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>Die Einstellungsdatei %1 enthält keine Einstellungen, die Tolvane lesen kann. Vorerst gelten die Standardwerte; beim Speichern der Einstellungen wird die Datei daneben als %1.damaged-&lt;Datum und Uhrzeit&gt; aufbewahrt.</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>Ein anderes Programm hat die Sperrdatei %1 %2 Sekunden lang gesperrt.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>%1 ist ein symbolischer Link, doch dort darf nur eine Sperrdatei von Tolvane liegen.</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>%1 ist ein Ordner, doch dort gehört eine Datei hin.</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>%1 ist eine Pipe oder ein Gerät, doch dort gehört eine Datei hin.</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>Der Ordner für %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 enthält keine Einstellungen und konnte nicht beiseitegeschoben werden.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>Tolvane kann nicht feststellen, ob es bereits läuft, denn seine Sperrdatei lässt sich nicht verwenden.

%1

Es startet trotzdem. Läuft es zweimal, bleiben die Einstellungen des zuletzt geschlossenen erhalten.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.

%2

Die Einstellungen dieser Sitzung gehen verloren.</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>Das in den Einstellungen gespeicherte Wochenende (%1) nennt keine freien Tage einer Woche. Samstag und Sonntag gelten, bis unter Optionen, Arbeitstage ein Wochenende gewählt wird.</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>Die in den Einstellungen gespeicherten gesetzlichen Feiertage (%1) nennen keinen Kalender, den diese Version kennt. Bis unter Optionen, Arbeitstage ein Kalender gewählt wird, gelten keine gesetzlichen Feiertage.</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>Einige Werte in den Einstellungen sind zu lang, um wieder gelesen zu werden. Jeder bleibt unverändert, bis seine Einstellung geändert wird:</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1: %2 Byte, davon werden die ersten %3 verwendet</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1: %2 Byte, mehr als die %3, die gelesen werden können; nicht verwendet</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>Ab diesem Datum gibt es in diesem Kalender innerhalb von 0100–9999 keinen Arbeitstag.</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Letzte Wahl</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>Automatisch kopieren</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>Woche %1 des Jahres %2</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>Tag %1 des Jahres %2</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>%1 Wochen und %2 Tage</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Bitte geben Sie ein gültiges Datum zwischen dem 1. Januar 100 n. Chr. und dem 31. Dezember 9999 n. Chr. ein.</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>Bitte geben Sie eine Zahl zwischen -9999 und 9999 ein.</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Das Ergebnis liegt leider außerhalb des Bereichs. Ich kann nur Daten zwischen dem 1. Januar 100 n. Chr. und dem 31. Dezember 9999 n. Chr. berechnen.</translation>
    </message>
    <message>
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>1. Januar 100 n. Chr.</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>31. Dezember 9999 n. Chr.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quartale</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>%1 weekdays</source>
        <translation>%1 Arbeitstage</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>Feiertagsdatei hinzufügen</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>Feiertagsdateien (*.txt *.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>&amp;Wochenende</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>&amp;Feiertagsdateien</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>Arbeitstage im Modus Enddatum &amp;zählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 ist ein Wochenendtag</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>Angekreuzte Tage sind keine Arbeitstage; mindestens ein Tag bleibt Arbeitstag</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>Feiertagsdateien</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>Datumslisten oder iCalendar-Dateien, deren Tage keine Arbeitstage sind</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>Wählt eine Feiertagsdatei; eine unlesbare Datei wird abgelehnt</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>Feiertagsdatei entfernen</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>Arbeitstage im Modus Enddatum zählen</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>Fügt eine dritte Ergebniszeile mit den Arbeitstagen vom Beginn bis zum Ende hinzu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>Schließt die Arbeitstage; jede Änderung gilt bereits</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>Es können höchstens %1 Feiertagsdateien gewählt werden.</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>Der Pfad dieser Feiertagsdatei ist zu lang, um gespeichert zu werden:
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>Diese Feiertagsdatei kann nicht verwendet werden:
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>Keine Feiertagsdateien: Jeder Tag außer dem Wochenende ist ein Arbeitstag.</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>Nimmt die gewählte Datei aus der Liste; die Datei selbst bleibt erhalten</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>Mindestens ein Tag der Woche bleibt ein Arbeitstag.</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>Die Feiertagsdateien enthalten keine Daten: Jeder Tag außer dem Wochenende ist ein Arbeitstag.</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>Feiertage: %1, vom %2 bis %3.</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>Ab heute fällt keiner davon auf einen Arbeitstag.</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>Nächste an Arbeitstagen: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>Achtung: Die Dateien enthalten keine Feiertage nach dem %1; spätere Tage zählen als Arbeitstage.</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>Achtung: Die Dateien enthalten keine Feiertage vor dem %1; frühere Tage zählen als Arbeitstage.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>Diese Feiertagsdatei enthält keine Daten und ändert daher keinen Arbeitstag, bis Daten hinzugefügt werden:
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>&amp;Gesetzliche Feiertage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>Gesetzliche Feiertage</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>Gesetzliche Feiertage: %1.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>Daten in den Feiertagsdateien: %1, vom %2 bis %3.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>Daten in den Feiertagsdateien: keine.</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>Ab heute fällt kein freier Tag auf einen Arbeitstag.</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>aus einer Feiertagsdatei</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>Die gesetzlichen Feiertage eines Landes oder einer Region, die keine Arbeitstage sind; ein Wort des Namens tippen, um sie zu finden, Eingabe, um sie zu wählen</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? wurde entwickelt von:</translation>
    </message>
    <message>
        <source>About Tolvane</source>
        <translation>Über Tolvane</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>Logo des Herstellers</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Öffnet die Homepage im Webbrowser</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>Die Homepage; öffnet sie im Webbrowser</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Öffnet die Spendenseite im Webbrowser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Webseite</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Letzte Wahl</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>Das Startdatum, das das Hauptfenster beim Start von Tolvane zeigt</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>Die Form der Daten in den Ergebniszeilen</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>Legt Ergebniszeile 1 nach jeder Berechnung in die Zwischenablage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>Schließt die Optionen; jede Änderung gilt bereits</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>&amp;Arbeitstage…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>Das Wochenende und die Feiertage, nach denen Arbeitstage und der Modus Enddatum zählen</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>Die Feiertagsdateien werden gelesen…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>Öffnet das Menü für das Standard-Startdatum</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>Das Datum, von dem an gezählt wird. Strg+; setzt das heutige Datum ein; Umschalt+F10 öffnet das Menü für das Standard-Startdatum</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>Addiert die Anzahl Einheiten zum Startdatum</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>Wie viele Einheiten addiert werden; eine negative Anzahl geht zurück</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>Einheit der Anzahl: Stunden, Tage, Wochen, Arbeitstage, Monate, Quartale oder Jahre</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>Misst die Zeit vom Startdatum bis zum Enddatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>Das Datum, bis zu dem gemessen wird. Strg+; setzt das heutige Datum ein</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>Öffnet das Menü für automatisches Kopieren; Umschalt+F10 außerhalb des Startdatumsfelds</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Strg+1 kopiert diese Zeile</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Strg+2 kopiert diese Zeile</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Strg+3 kopiert diese Zeile</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>Berechnet die Ergebnisse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>Öffnet die Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>Sagt, wer Tolvane gemacht hat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>Schließt Tolvane; Esc tut dasselbe</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Ergebniszeile %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>Der Arbeitskalender kann nicht verwendet werden:
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>kein Tag</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>Arbeitstage: %1 frei; keine Feiertagsdateien.</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>Arbeitstage: %1 frei; Feiertage aus %2.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>Arbeitstage: %1 frei; gesetzliche Feiertage: %2; keine Feiertagsdateien.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>Arbeitstage: %1 frei; gesetzliche Feiertage: %2; Feiertage aus %3.</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>kein Wochenende</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>Arbeitstage: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the calendar line</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>CalendarNames</name>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation>Baden-Württemberg</translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation>Bayern</translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation>Berlin</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>Brandenburg</translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation>Bremen</translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation>Hamburg</translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation>Hessen</translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation>Niedersachsen</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>Mecklenburg-Vorpommern</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>Nordrhein-Westfalen</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>Rheinland-Pfalz</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>Saarland</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>Sachsen</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>Sachsen-Anhalt</translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation>Schleswig-Holstein</translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation>Thüringen</translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation>Elsass-Mosel</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>England und Wales</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>Nordirland</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Schottland</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>CalendarReadings</name>
    <message>
        <source>Australia</source>
        <extracomment>how the name is read, for sorting: kana for a name in kanji (日本: にほん); empty where the name itself sorts right</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation></translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation></translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation></translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation></translation>
    </message>
    <message>
        <source>Finland</source>
        <translation></translation>
    </message>
    <message>
        <source>France</source>
        <translation></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation></translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation></translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation></translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation></translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation></translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation></translation>
    </message>
    <message>
        <source>United States</source>
        <translation></translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation></translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation></translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation></translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation></translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation></translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation></translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation></translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation></translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation></translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation></translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation></translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation></translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation></translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation></translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation></translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation></translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation></translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation></translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation></translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>HolidayMessages</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>Sie haben keine Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>Das ist ein Ordner, eine Pipe, ein Gerät oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>Die Datei ist größer als 64 MiB; mehr darf eine Feiertagsdatei nicht enthalten.</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>Die Datei ist als UTF-16-Text gespeichert. Speichern Sie sie als UTF-8 und fügen Sie sie erneut hinzu.</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>Die Datei ist als UTF-32-Text gespeichert. Speichern Sie sie als UTF-8 und fügen Sie sie erneut hinzu.</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>iCalendar-Dateien können hier nicht gelesen werden: Die iCalendar-Bibliothek (%1) lässt sich nicht laden.</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>Diese Zeile ist kein Datum von 0100-01-01 bis 9999-12-31 in der Form JJJJ-MM-TT: %1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>Der Kalender ist unvollständig: Zum BEGIN in dieser Zeile fehlt das END.</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>Der Name dieser Eigenschaft ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>Ein Parameter dieser Eigenschaft ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>Der Wert dieser Eigenschaft ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>Diese Zeile ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>Der Beginn (DTSTART) ist kein gültiges Datum: %1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>Ein ausgenommenes Datum (EXDATE) ist kein gültiges Datum: %1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>Ein zusätzliches Datum (RDATE) ist kein gültiges Datum und kein Zeitraum: %1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>Ein zusätzlicher Zeitraum (RDATE) endet, bevor er beginnt: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>Die Wiederholungsregel (RRULE) ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>Die Wiederholungsregel (RRULE) wiederholt öfter als täglich, was ein ganztägiger Termin nicht kann: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>Die Wiederholungsregel (RRULE) wiederholt sich erst nach mehr als 400 Jahren und reicht über die Jahre 1583 bis 2582 hinaus: %1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>Die Anzahl (COUNT) der Wiederholungsregel reicht über das Jahr 2582 hinaus: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>Die Wiederholungsregel (RRULE) fällt auf keinen einzigen Tag, der Termin hätte also kein Datum: %1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>Das Datum des Vorkommens, das dieser Termin ersetzt (RECURRENCE-ID), ist kein gültiges Datum: %1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>Dieser Termin ersetzt ein Vorkommen und alle folgenden (RANGE), was hier nicht gelesen wird. Speichern Sie die Serie als zwei Serien und fügen Sie die Datei erneut hinzu: %1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>Die Termine wiederholen sich zu oft und auf zu viele Arten, um rechtzeitig ausgelegt zu werden; das Lesen endete bei dieser Regel: %1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>Die Datei enthält zu viel, um rechtzeitig gelesen zu werden; das Lesen endete hier.</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>Der hier beginnende Termin ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>Diese Feiertagsdatei enthält keine Daten; sie bleibt in der Liste, ändert aber nichts:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>Der Pfad dieser Feiertagsdatei enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das die Einstellungen nicht speichern können:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>Der Pfad dieser Feiertagsdatei beginnt oder endet mit einem Leerzeichen, das die Einstellungen nicht speichern können:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>Der Pfad dieser Feiertagsdatei lässt sich nicht unverändert in den Einstellungen speichern:
%1</translation>
    </message>
</context>
</TS>
