<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>Il file delle impostazioni %1 non contiene impostazioni che Tolvane sappia leggere. Per ora valgono i valori predefiniti; al salvataggio delle impostazioni il file viene conservato accanto come %1.damaged-&lt;data e ora&gt;.</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>Un altro programma ha tenuto bloccato il file di blocco %1 per %2 secondi.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>In %1 può trovarsi solo un file di blocco di Tolvane, invece c'è un collegamento simbolico.</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>%1 è una cartella, mentre lì deve trovarsi un file.</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>%1 è una pipe o un dispositivo, mentre lì deve trovarsi un file.</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>Impossibile creare la cartella di %1.</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 non contiene impostazioni e non è stato possibile spostarlo altrove.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>Tolvane non può stabilire se è già in esecuzione: il suo file di blocco non è utilizzabile.

%1

Viene avviato comunque. Se è in esecuzione due volte, vengono mantenute le impostazioni dell'istanza chiusa per ultima.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>Impossibile salvare le impostazioni in %1.

%2

Le impostazioni di questa sessione andranno perse.</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>Il fine settimana salvato nelle impostazioni (%1) non indica giorni liberi della settimana. Valgono sabato e domenica finché non si sceglie un fine settimana in Opzioni, Giorni lavorativi.</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>I giorni festivi ufficiali salvati nelle impostazioni (%1) non indicano alcun calendario noto a questa versione. Nessun giorno festivo ufficiale viene usato finché non si sceglie un calendario in Opzioni, Giorni lavorativi.</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>Alcuni valori nelle impostazioni sono troppo lunghi per essere riletti. Ognuno resta com’è finché la sua impostazione non viene modificata:</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1: %2 byte, di cui si usano i primi %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1: %2 byte, più dei %3 che si possono leggere; non usato</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>Non c’è alcun giorno lavorativo a partire da questa data entro 0100–9999 in questo calendario.</translation>
    </message>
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
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>1° gennaio 100 d.C.</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>31 dicembre 9999 d.C.</translation>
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
        <translation>Lavorativi</translation>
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
    <message>
        <source>%1 weekdays</source>
        <translation>%1 giorni lavorativi</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>Aggiungi un file di festività</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>File di festività (*.txt *.ics);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>Fine &amp;settimana</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>File di &amp;festività</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>&amp;Conta i giorni lavorativi in modalità Data fine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 è un giorno di fine settimana</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>I giorni spuntati non sono lavorativi; almeno un giorno resta lavorativo</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>File di festività</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>Elenchi di date o file iCalendar i cui giorni non sono lavorativi</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>Sceglie un file di festività; un file illeggibile viene rifiutato</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>Rimuovi il file di festività</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>Conta i giorni lavorativi in modalità Data fine</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>Aggiunge una terza riga con i giorni lavorativi dall’inizio alla fine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>Chiude i giorni lavorativi; ogni modifica è già in vigore</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>Si possono scegliere al massimo %1 file di festività.</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>Il percorso di questo file di festività è troppo lungo per essere salvato:
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>Questo file di festività non può essere usato:
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>Nessun file di festività: ogni giorno tranne il fine settimana è lavorativo.</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fine settimana</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>Toglie dall’elenco il file selezionato; il file in sé resta dov’è</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>Almeno un giorno della settimana resta lavorativo.</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>I file di festività non contengono date: ogni giorno tranne il fine settimana è lavorativo.</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>Festività: %1, dal %2 al %3.</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>Da oggi in poi nessuna cade in un giorno lavorativo.</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>Prossime in giorni lavorativi: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>Attenzione: i file non contengono festività dopo il %1; i giorni successivi contano come lavorativi.</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>Attenzione: i file non contengono festività prima del %1; i giorni precedenti contano come lavorativi.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>Questo file di festività non contiene date, quindi non cambia alcun giorno lavorativo finché non se ne aggiungono:
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>&amp;Giorni festivi ufficiali</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>Giorni festivi ufficiali</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>Giorni festivi ufficiali: %1.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>Date nei file di festività: %1, dal %2 al %3.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>Date nei file di festività: nessuna.</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>Da oggi in poi nessun giorno libero cade in un giorno lavorativo.</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>da un file di festività</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>I giorni festivi ufficiali di un paese o di una regione, che non sono lavorativi; digitare una parola del nome per trovarlo, Invio per sceglierlo</translation>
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
    <message>
        <source>About Tolvane</source>
        <translation>Informazioni su Tolvane</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>Logo dell'autore</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Apre la home page nel browser</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>La home page; la apre nel browser</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Apre la pagina delle donazioni nel browser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sito web</translation>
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
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>La data iniziale mostrata dalla finestra principale all'avvio di Tolvane</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>La forma delle date nelle righe dei risultati</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>Copia la riga di risultato 1 negli appunti dopo ogni calcolo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>Chiude le opzioni; ogni modifica è già attiva</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>&amp;Giorni lavorativi…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>Il fine settimana e le festività con cui contano Lavorativi e la modalità Data fine</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>Lettura dei file di festività…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>Apre il menu della data iniziale predefinita</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data iniziale</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>La data da cui contare. Ctrl+; inserisce la data di oggi; Maiusc+F10 apre il menu della data iniziale predefinita</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>Aggiunge il numero di unità alla data iniziale</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>Quante unità aggiungere; un numero negativo va indietro</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>Unità del numero: ore, giorni, settimane, giorni lavorativi, mesi, trimestri o anni</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Data fine</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>Misura il tempo dalla data iniziale alla data finale</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data finale</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>La data fino a cui misurare. Ctrl+; inserisce la data di oggi</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>Apre il menu della copia automatica; Maiusc+F10 fuori dal campo della data iniziale</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Ctrl+1 copia questa riga</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Ctrl+2 copia questa riga</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Ctrl+3 copia questa riga</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>Calcola i risultati</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>Apre le opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>Dice chi ha creato Tolvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>Chiude Tolvane; Esc fa lo stesso</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Riga di risultato %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>Il calendario lavorativo non può essere usato:
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>Giorni lavorativi: giorni liberi: %1; nessun file di festività.</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>Giorni lavorativi: giorni liberi: %1; festività da %2.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>Giorni lavorativi: giorni liberi: %1; giorni festivi ufficiali: %2; nessun file di festività.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>Giorni lavorativi: giorni liberi: %1; giorni festivi ufficiali: %2; festività da %3.</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>nessun fine settimana</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>giorni liberi: %1</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>Giorni lavorativi: %1</translation>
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
        <translation>Belgio</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasile</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Cechia</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Messico</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nuova Zelanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svezia</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation>Baden-Württemberg</translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation>Baviera</translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation>Berlino</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>Brandeburgo</translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation>Brema</translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation>Amburgo</translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation>Assia</translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation>Bassa Sassonia</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>Meclemburgo-Pomerania Anteriore</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>Renania Settentrionale-Vestfalia</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>Renania-Palatinato</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>Saarland</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>Sassonia</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>Sassonia-Anhalt</translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation>Schleswig-Holstein</translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation>Turingia</translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation>Alsazia-Mosella</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>Inghilterra e Galles</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>Irlanda del Nord</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Scozia</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>it</translation>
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
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>non si hanno i permessi per leggerlo.</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>è una cartella, una pipe, un dispositivo o un socket, non un file.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>non può essere letto (%1).</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>supera i 64 MiB, il massimo per un file di festività.</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>è salvato come testo UTF-16. Salvarlo come UTF-8 e aggiungerlo di nuovo.</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>è salvato come testo UTF-32. Salvarlo come UTF-8 e aggiungerlo di nuovo.</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>qui non si possono leggere file iCalendar: non è possibile caricare la libreria iCalendar (%1).</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>questa riga non è una data dal 0100-01-01 al 9999-12-31 scritta come AAAA-MM-GG: %1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>il calendario è incompleto: il BEGIN di questa riga non ha un END.</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>il nome di questa proprietà non è leggibile: %1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>un parametro di questa proprietà non è leggibile: %1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>il valore di questa proprietà non è leggibile: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>questa riga non è leggibile: %1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>l’inizio (DTSTART) non è una data valida: %1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>una data esclusa (EXDATE) non è una data valida: %1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>una data aggiunta (RDATE) non è una data né un periodo validi: %1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>un periodo aggiunto (RDATE) finisce prima di cominciare: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>la regola di ripetizione (RRULE) non è leggibile: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>la regola di ripetizione (RRULE) si ripete più di una volta al giorno, cosa impossibile per un evento di un giorno intero: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>la regola di ripetizione (RRULE) si ripete solo in più di 400 anni ed esce dagli anni dal 1583 al 2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>il numero di ripetizioni (COUNT) della regola va oltre l’anno 2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>la regola di ripetizione (RRULE) non cade in nessun giorno, quindi l’evento non avrebbe date: %1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>la data della ricorrenza che questo evento sostituisce (RECURRENCE-ID) non è una data valida: %1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>questo evento sostituisce una ricorrenza e tutte le successive (RANGE), cosa che qui non viene letta. Salvare la serie come due serie e aggiungere di nuovo il file: %1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>i suoi eventi si ripetono troppo spesso e in troppi modi per essere calcolati in tempo; la lettura si è fermata a questa regola: %1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>contiene troppo per essere letto in tempo; la lettura si è fermata qui.</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>l’evento che inizia qui supera 1 MiB.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>Questo file di festività non contiene date; resta nell’elenco, ma non cambia nulla:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>Il percorso di questo file di festività contiene un a capo o un altro carattere di controllo che le impostazioni non possono conservare:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>Il percorso di questo file di festività inizia o finisce con uno spazio che le impostazioni non possono conservare:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>Il percorso di questo file di festività non può essere conservato così com’è nelle impostazioni:
%1</translation>
    </message>
</context>
</TS>
