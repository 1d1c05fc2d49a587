<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FrmTime</name>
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
</context>
</TS>
