<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FrmTime</name>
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
        <translation>Robocze</translation>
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
</context>
</TS>
