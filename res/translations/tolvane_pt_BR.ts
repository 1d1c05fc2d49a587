<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>O arquivo de configurações %1 não contém configurações que o Tolvane consiga ler. Por enquanto valem os padrões; ao salvar as configurações, o arquivo é guardado ao lado como %1.damaged-&lt;data e hora&gt;.</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>Outro programa manteve o arquivo de bloqueio %1 bloqueado por %2 segundos.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>Em %1 só pode haver um arquivo de bloqueio do Tolvane, mas há um link simbólico.</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>%1 é uma pasta, mas nesse local deve haver um arquivo.</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>%1 é um pipe ou um dispositivo, mas nesse local deve haver um arquivo.</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>Não é possível criar a pasta de %1.</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 não contém configurações e não pôde ser movido para outro lugar.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>O Tolvane não consegue saber se já está em execução: seu arquivo de bloqueio não pode ser usado.

%1

Ele será iniciado mesmo assim. Se for executado duas vezes, serão mantidas as configurações da instância fechada por último.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>Não foi possível salvar as configurações em %1.

%2

As configurações desta sessão serão perdidas.</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>O fim de semana guardado nas configurações (%1) não indica dias de folga da semana. Valem sábado e domingo até que se escolha um fim de semana em Opções, Dias úteis.</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>Os feriados oficiais guardados nas configurações (%1) não correspondem a nenhum calendário conhecido por esta versão. Nenhum feriado oficial é usado até que se escolha um calendário em Opções, Dias úteis.</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>Alguns valores nas configurações são longos demais para serem lidos de volta. Cada um é mantido como está até que sua configuração seja alterada:</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1: %2 bytes, dos quais os primeiros %3 são usados</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1: %2 bytes, mais que os %3 que podem ser lidos; não usado</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>Não há nenhum dia útil a partir desta data dentro de 0100–9999 neste calendário.</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Data atual</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>Cópia automática</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>Semana %1 do ano %2</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>Dia %1 do ano %2</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>%1 semanas e %2 dias</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Digite uma data válida entre 1º de janeiro de 100 d.C. e 31 de dezembro de 9999 d.C.</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>Digite um número entre -9999 e 9999</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Desculpe, a data resultante está fora do intervalo. Só consigo calcular datas entre 1º de janeiro de 100 d.C. e 31 de dezembro de 9999 d.C.</translation>
    </message>
    <message>
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>1º de janeiro de 100 d.C.</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>31 de dezembro de 9999 d.C.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Trimestres</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>%1 weekdays</source>
        <translation>%1 dias úteis</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>Adicionar um arquivo de feriados</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>Arquivos de feriados (*.txt *.ics);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>&amp;Fim de semana</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>Arquivos de fe&amp;riados</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>&amp;Contar dias úteis no modo Término</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 é dia de fim de semana</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>Os dias marcados não são úteis; pelo menos um dia continua útil</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>Arquivos de feriados</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>Listas de datas ou arquivos iCalendar cujos dias não são úteis</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>Escolhe um arquivo de feriados; um arquivo ilegível é recusado</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>Remover o arquivo de feriados</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>Contar dias úteis no modo Término</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>Acrescenta uma terceira linha com os dias úteis do início ao fim</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>Fecha os dias úteis; cada alteração já está em vigor</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>É possível escolher no máximo %1 arquivos de feriados.</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>O caminho deste arquivo de feriados é longo demais para ser guardado:
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>Não é possível usar este arquivo de feriados:
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>Sem arquivos de feriados: todo dia fora o fim de semana é útil.</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fim de semana</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>Tira da lista o arquivo selecionado; o arquivo em si continua onde está</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>Pelo menos um dia da semana continua sendo útil.</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>Os arquivos de feriados não têm datas: todo dia fora o fim de semana é útil.</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>Feriados: %1, de %2 a %3.</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>De hoje em diante, nenhum cai em dia útil.</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>Próximos em dias úteis: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>Atenção: os arquivos não têm feriados depois de %1; os dias seguintes contam como úteis.</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>Atenção: os arquivos não têm feriados antes de %1; os dias anteriores contam como úteis.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>Este arquivo de feriados não tem datas, então não muda nenhum dia útil até que datas sejam acrescentadas:
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>Feria&amp;dos oficiais</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>Feriados oficiais</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>Feriados oficiais: %1.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>Datas nos arquivos de feriados: %1, de %2 a %3.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>Datas nos arquivos de feriados: nenhuma.</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>De hoje em diante, nenhum dia de folga cai em dia útil.</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>de um arquivo de feriados</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>Os feriados oficiais de um país ou região, que não são dias úteis; digite qualquer palavra do nome para encontrá-lo, Enter para escolhê-lo</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? foi criado por:</translation>
    </message>
    <message>
        <source>About Tolvane</source>
        <translation>Sobre o Tolvane</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>Logotipo do autor</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Abre a página inicial no navegador</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>A página inicial; abre-a no navegador</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Abre a página de doações no navegador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Fecha esta janela</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Data atual</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>Data curta</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>Data média</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>Data longa</translation>
    </message>
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>A data inicial que a janela principal mostra quando o Tolvane inicia</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>A forma das datas nas linhas de resultado</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>Copia a linha de resultado 1 para a área de transferência após cada cálculo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>Fecha as opções; cada alteração já está em vigor</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>&amp;Dias úteis…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>O fim de semana e os feriados pelos quais contam Dias úteis e o modo Término</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>Lendo os arquivos de feriados…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>Abre o menu da data inicial padrão</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>A data a partir da qual contar. Ctrl+; insere a data de hoje; Shift+F10 abre o menu da data inicial padrão</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>Soma a quantidade de unidades à data inicial</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>Quantas unidades somar; uma quantidade negativa volta no tempo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>Unidade da quantidade: horas, dias, semanas, dias úteis, meses, trimestres ou anos</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>Mede o tempo da data inicial até a data final</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>A data até a qual medir. Ctrl+; insere a data de hoje</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>Abre o menu de cópia automática; Shift+F10 fora do campo da data inicial</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Ctrl+1 copia esta linha</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Ctrl+2 copia esta linha</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Ctrl+3 copia esta linha</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>Calcula os resultados</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>Abre as opções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>Diz quem criou o Tolvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>Fecha o Tolvane; Esc faz o mesmo</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Linha de resultado %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>Não é possível usar o calendário de dias úteis:
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>Dias úteis: dias de folga: %1; sem arquivos de feriados.</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>Dias úteis: dias de folga: %1; feriados de %2.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>Dias úteis: dias de folga: %1; feriados oficiais de %2; sem arquivos de feriados.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>Dias úteis: dias de folga: %1; feriados oficiais de %2; feriados de %3.</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>sem fim de semana</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>folga: %1</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>Dias úteis: %1</translation>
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
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Áustria</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tchéquia</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nova Zelândia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polônia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suécia</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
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
        <translation>Berlim</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>Brandemburgo</translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation>Bremen</translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation>Hamburgo</translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation>Hesse</translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation>Baixa Saxônia</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>Meclemburgo-Pomerânia Ocidental</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>Renânia do Norte-Vestfália</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>Renânia-Palatinado</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>Sarre</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>Saxônia</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>Saxônia-Anhalt</translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation>Schleswig-Holstein</translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation>Turíngia</translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation>Alsácia-Mosela</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>Inglaterra e País de Gales</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>Irlanda do Norte</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Escócia</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>pt_BR</translation>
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
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>esse arquivo não existe.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>você não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>é uma pasta, um pipe, um dispositivo ou um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>não pode ser lido (%1).</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>tem mais de 64 MiB, o máximo para um arquivo de feriados.</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>está salvo como texto UTF-16. Salve-o como UTF-8 e adicione-o novamente.</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>está salvo como texto UTF-32. Salve-o como UTF-8 e adicione-o novamente.</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>arquivos iCalendar não podem ser lidos aqui: a biblioteca iCalendar (%1) não pode ser carregada.</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>esta linha não é uma data de 0100-01-01 a 9999-12-31 escrita como AAAA-MM-DD: %1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>o calendário está incompleto: o BEGIN desta linha não tem END.</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>o nome desta propriedade não pode ser lido: %1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>um parâmetro desta propriedade não pode ser lido: %1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>o valor desta propriedade não pode ser lido: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>esta linha não pode ser lida: %1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>o início (DTSTART) não é uma data válida: %1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>uma data excluída (EXDATE) não é uma data válida: %1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>uma data adicionada (RDATE) não é uma data nem um período válido: %1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>um período adicionado (RDATE) termina antes de começar: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>a regra de repetição (RRULE) não pode ser lida: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>a regra de repetição (RRULE) se repete mais de uma vez por dia, o que um evento de dia inteiro não pode: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>a regra de repetição (RRULE) só se repete em mais de 400 anos e sai dos anos 1583 a 2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>a contagem (COUNT) da regra de repetição passa do ano 2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>a regra de repetição (RRULE) não cai em nenhum dia, então o evento não teria datas: %1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>a data da ocorrência que este evento substitui (RECURRENCE-ID) não é uma data válida: %1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>este evento substitui uma ocorrência e todas as seguintes (RANGE), o que não é lido aqui. Salve a série como duas séries e adicione o arquivo novamente: %1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>seus eventos se repetem com frequência demais, de formas demais, para serem calculados a tempo; a leitura parou nesta regra: %1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>contém coisas demais para ser lido a tempo; a leitura parou aqui.</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>o evento que começa aqui tem mais de 1 MiB.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>Este arquivo de feriados não contém datas; ele fica na lista, mas não muda nada:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>O caminho deste arquivo de feriados contém uma quebra de linha ou outro caractere de controle que as configurações não podem guardar:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>O caminho deste arquivo de feriados começa ou termina com um espaço que as configurações não podem guardar:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>O caminho deste arquivo de feriados não pode ser guardado como está nas configurações:
%1</translation>
    </message>
</context>
</TS>
