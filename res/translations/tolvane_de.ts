<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FrmTime</name>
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
        <translation>Ende</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Rechnen</translation>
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
        <translation>&amp;Schluss</translation>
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
        <translation>Werktage</translation>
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
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? wurde geschaffen von:</translation>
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
        <translation>Standard-Startdatum</translation>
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
</context>
</TS>
