<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FrmTime</name>
    <message>
        <source>Start Date</source>
        <translation>Data inizio</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Data fine</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Data odierna</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Ultima scelta</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>Copia automatica</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>Settimana %1 dell'anno %2</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>Giorno %1 dell'anno %2</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>%1 settimane e %2 giorni</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Inserire una data valida tra il 1° gennaio 100 d.C. e il 31 dicembre 9999 d.C.</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>Inserire un numero tra -9999 e 9999</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Spiacente, la data risultante è fuori intervallo. Posso calcolare solo date tra il 1° gennaio 100 d.C. e il 31 dicembre 9999 d.C.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Feriali</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Trimestri</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? è stato creato da:</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>Data iniziale</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Copia i risultati</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Data odierna</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Ultima scelta</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>Data breve</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>Data media</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>Data estesa</translation>
    </message>
</context>
</TS>
