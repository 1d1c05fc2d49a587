<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FrmTime</name>
    <message>
        <source>Start Date</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Hasta</translation>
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
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Última elegida</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>Copia automática</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>Semana %1 del año %2</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>Día %1 del año %2</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>%1 semanas y %2 días</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Introduzca una fecha válida entre el 1 de enero del 100 d. C. y el 31 de diciembre del 9999 d. C.</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>Introduzca un número entre -9999 y 9999</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Lo siento, la fecha resultante está fuera del intervalo. Solo puedo calcular fechas entre el 1 de enero del 100 d. C. y el 31 de diciembre del 9999 d. C.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Hábiles</translation>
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
        <translation>Años</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? fue creado por:</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>Formato de fecha</translation>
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
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Última elegida</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>Fecha corta</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>Fecha media</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>Fecha larga</translation>
    </message>
</context>
</TS>
