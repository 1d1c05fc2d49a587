<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>Plik ustawień %1 nie zawiera ustawień, które Tolvane potrafi odczytać. Na razie obowiązują wartości domyślne; przy zapisie ustawień plik zostanie zachowany obok jako %1.damaged-&lt;data i godzina&gt;.</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>Inny program blokował plik blokady %1 przez %2 sekund.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>W miejscu %1 może się znajdować tylko plik blokady Tolvane, a jest tam dowiązanie symboliczne.</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>%1 jest folderem, a w tym miejscu powinien być plik.</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>%1 jest potokiem lub urządzeniem, a w tym miejscu powinien być plik.</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu dla %1.</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 nie zawiera ustawień i nie udało się go przenieść w inne miejsce.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>Tolvane nie może ustalić, czy jest już uruchomiony: nie można użyć jego pliku blokady.

%1

Program uruchomi się mimo to. Jeśli zostanie uruchomiony dwa razy, zachowane zostaną ustawienia tego, który zostanie zamknięty jako ostatni.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>Nie udało się zapisać ustawień w %1.

%2

Ustawienia z tej sesji zostaną utracone.</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>Weekend zapisany w ustawieniach (%1) nie wskazuje dni wolnych tygodnia. Obowiązują sobota i niedziela, dopóki weekend nie zostanie wybrany w Opcje, Dni robocze.</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>Święta ustawowe zapisane w ustawieniach (%1) nie wskazują żadnego kalendarza znanego tej wersji. Do czasu wybrania kalendarza w Opcje, Dni robocze święta ustawowe nie są uwzględniane.</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>Niektóre wartości w ustawieniach są zbyt długie, aby można je było odczytać. Każda pozostaje bez zmian, dopóki jej ustawienie nie zostanie zmienione:</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1: %2 bajtów, z czego używanych jest pierwszych %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1: %2 bajtów, więcej niż %3, które można odczytać; nieużywana</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>W tym kalendarzu od tej daty w zakresie 0100–9999 nie ma żadnego dnia roboczego.</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>O&amp;blicz</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>Kopiuj automatycznie</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>Tydzień %1 roku %2</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>Dzień %1 roku %2</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>Dni: %1</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>Tygodnie: %1, dni: %2</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Wprowadź poprawną datę od 1 stycznia 100 n.e. do 31 grudnia 9999 n.e.</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>Wprowadź liczbę od -9999 do 9999</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Niestety, wynikowa data jest poza zakresem. Mogę obliczać tylko daty od 1 stycznia 100 n.e. do 31 grudnia 9999 n.e.</translation>
    </message>
    <message>
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>1 stycznia 100 n.e.</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>31 grudnia 9999 n.e.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Tygodnie</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Miesiące</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Kwartały</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>%1 weekdays</source>
        <translation>Dni robocze: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>Dodaj plik świąt</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>Pliki świąt (*.txt *.ics);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>Dni &amp;wolne w tygodniu</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>&amp;Pliki świąt</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Dodaj…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>&amp;Licz dni robocze w trybie Koniec</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 to dzień weekendu</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>Zaznaczone dni nie są robocze; co najmniej jeden dzień pozostaje roboczy</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>Pliki świąt</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>Listy dat lub pliki iCalendar, których dni nie są robocze</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>Wybiera plik świąt; pliku, którego nie da się odczytać, nie dodaje</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>Usuń plik świąt</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>Licz dni robocze w trybie Koniec</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>Dodaje trzeci wiersz z liczbą dni roboczych od początku do końca</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>Zamyka dni robocze; każda zmiana już obowiązuje</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>Można wybrać najwyżej %1 plików świąt.</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>Ścieżka tego pliku świąt jest zbyt długa, by ją zapamiętać:
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>Tego pliku świąt nie można użyć:
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>Brak plików świąt: każdy dzień poza weekendem jest roboczy.</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Dni wolne w tygodniu</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>Usuwa wybrany plik z listy; sam plik pozostaje na dysku</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>Co najmniej jeden dzień tygodnia pozostaje dniem roboczym.</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>Pliki świąt nie zawierają dat: każdy dzień poza weekendem jest roboczy.</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>Święta: %1, od %2 do %3.</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>Od dziś żadne nie wypada w dzień roboczy.</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>Najbliższe w dni robocze: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>Uwaga: pliki nie zawierają świąt po %1; późniejsze dni liczą się jako robocze.</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>Uwaga: pliki nie zawierają świąt przed %1; wcześniejsze dni liczą się jako robocze.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>Ten plik świąt nie zawiera dat, więc nie zmienia żadnego dnia roboczego, dopóki nie zostaną do niego dodane:
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>Świę&amp;ta ustawowe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>Święta ustawowe</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>Święta ustawowe: %1.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>Daty w plikach świąt: %1, od %2 do %3.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>Daty w plikach świąt: brak.</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>Od dziś żaden dzień wolny nie wypada w dzień roboczy.</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>z pliku świąt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>Święta ustawowe kraju lub regionu, które nie są dniami roboczymi; wpisz dowolne słowo nazwy, aby go znaleźć, Enter, aby go wybrać</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Wesprzyj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>&amp;Strona</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? został stworzony przez:</translation>
    </message>
    <message>
        <source>About Tolvane</source>
        <translation>O programie Tolvane</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>Logo twórcy</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Otwiera stronę domową w przeglądarce</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>Strona domowa; otwiera ją w przeglądarce</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Wesprzyj</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Otwiera stronę darowizn w przeglądarce</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Zamyka to okno</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>Domyślna data</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Kopiuj wyniki do schowka</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>Data krótka</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>Data średnia</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>Data długa</translation>
    </message>
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>Data początkowa pokazywana przez okno główne po uruchomieniu Tolvane</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>Postać dat w wierszach wyników</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>Kopiuje wiersz wyniku 1 do schowka po każdym obliczeniu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>Zamyka opcje; każda zmiana już obowiązuje</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>&amp;Dni robocze…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>Weekend i święta, według których liczą Robocze i tryb Koniec</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>Wczytywanie plików świąt…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>Otwiera menu domyślnej daty początkowej</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data początkowa</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>Data, od której liczyć. Ctrl+; wstawia dzisiejszą datę; Shift+F10 otwiera menu domyślnej daty początkowej</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>Dodaje liczbę jednostek do daty początkowej</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>Ile jednostek dodać; liczba ujemna cofa</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>Jednostka liczby: godziny, dni, tygodnie, dni robocze, miesiące, kwartały lub lata</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>Mierzy czas od daty początkowej do daty końcowej</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data końcowa</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>Data, do której mierzyć. Ctrl+; wstawia dzisiejszą datę</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>Otwiera menu automatycznego kopiowania; Shift+F10 poza polem daty początkowej</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Ctrl+1 kopiuje ten wiersz</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Ctrl+2 kopiuje ten wiersz</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Ctrl+3 kopiuje ten wiersz</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>Oblicza wyniki</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>Otwiera opcje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>Mówi, kto stworzył Tolvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>Zamyka Tolvane; Esc działa tak samo</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Wiersz wyniku %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>Nie można użyć kalendarza dni roboczych:
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>Dni robocze: dni wolne: %1; brak plików świąt.</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>Dni robocze: dni wolne: %1; święta z %2.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>Dni robocze: dni wolne: %1; święta ustawowe: %2; brak plików świąt.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>Dni robocze: dni wolne: %1; święta ustawowe: %2; święta z %3.</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>bez weekendu</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>wolne: %1</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>Dni robocze: %1</translation>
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
        <translation>Australia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazylia</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Czechy</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dania</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlandia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksyk</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nowa Zelandia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Hiszpania</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Szwecja</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stany Zjednoczone</translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation>Badenia-Wirtembergia</translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation>Bawaria</translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation>Berlin</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>Brandenburgia</translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation>Brema</translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation>Hamburg</translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation>Hesja</translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation>Dolna Saksonia</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>Meklemburgia-Pomorze Przednie</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>Nadrenia Północna-Westfalia</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>Nadrenia-Palatynat</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>Saara</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>Saksonia</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>Saksonia-Anhalt</translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation>Szlezwik-Holsztyn</translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation>Turyngia</translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation>Alzacja-Mozela</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>Anglia i Walia</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>Irlandia Północna</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Szkocja</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>pl</translation>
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
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>taki plik nie istnieje.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>brak uprawnień do jego odczytu.</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>to folder, potok, urządzenie lub gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>nie można go odczytać (%1).</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>ma więcej niż 64 MiB, a tyle najwyżej może mieć plik świąt.</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>jest zapisany jako tekst UTF-16. Zapisz go jako UTF-8 i dodaj ponownie.</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>jest zapisany jako tekst UTF-32. Zapisz go jako UTF-8 i dodaj ponownie.</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>nie można tu odczytać plików iCalendar: nie da się załadować biblioteki iCalendar (%1).</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>ten wiersz nie jest datą od 0100-01-01 do 9999-12-31 zapisaną jako RRRR-MM-DD: %1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>kalendarz jest niekompletny: BEGIN w tym wierszu nie ma END.</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>nie można odczytać nazwy tej właściwości: %1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>nie można odczytać parametru tej właściwości: %1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>nie można odczytać wartości tej właściwości: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>nie można odczytać tego wiersza: %1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>początek (DTSTART) nie jest prawidłową datą: %1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>data wykluczona (EXDATE) nie jest prawidłową datą: %1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>dodana data (RDATE) nie jest prawidłową datą ani okresem: %1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>dodany okres (RDATE) kończy się, zanim się zaczyna: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>nie można odczytać reguły powtarzania (RRULE): %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>reguła powtarzania (RRULE) powtarza się częściej niż raz dziennie, a wydarzenie całodniowe nie może: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>reguła powtarzania (RRULE) powtarza się dopiero w ciągu ponad 400 lat i wychodzi poza lata 1583–2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>liczba powtórzeń (COUNT) reguły sięga poza rok 2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>reguła powtarzania (RRULE) nie przypada na żaden dzień, więc wydarzenie nie miałoby żadnych dat: %1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>data wystąpienia, które zastępuje to wydarzenie (RECURRENCE-ID), nie jest prawidłową datą: %1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>to wydarzenie zastępuje wystąpienie i wszystkie kolejne (RANGE), czego tu się nie odczytuje. Zapisz serię jako dwie serie i dodaj plik ponownie: %1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>wydarzenia powtarzają się zbyt często i na zbyt wiele sposobów, by je rozpisać w czasie; odczyt zatrzymał się na tej regule: %1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>zawiera zbyt wiele, by odczytać go w czasie; odczyt zatrzymał się tutaj.</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>wydarzenie zaczynające się tutaj ma więcej niż 1 MiB.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>Ten plik świąt nie zawiera dat; zostaje na liście, ale niczego nie zmienia:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>Ścieżka tego pliku świąt zawiera znak nowego wiersza lub inny znak sterujący, którego ustawienia nie mogą zachować:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>Ścieżka tego pliku świąt zaczyna się lub kończy spacją, której ustawienia nie mogą zachować:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>Ścieżki tego pliku świąt nie da się zachować w ustawieniach w niezmienionej postaci:
%1</translation>
    </message>
</context>
</TS>
