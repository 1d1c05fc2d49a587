<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>El archivo de configuración %1 no contiene ninguna configuración que Tolvane pueda leer. Por ahora se usan los valores predeterminados; al guardar la configuración, el archivo se conserva a su lado como %1.damaged-&lt;fecha y hora&gt;.</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>Otro programa mantuvo bloqueado el archivo de bloqueo %1 durante %2 segundos.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>En %1 solo corresponde un archivo de bloqueo de Tolvane, pero hay un enlace simbólico.</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>En %1 debería haber un archivo, pero hay una carpeta.</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>En %1 debería haber un archivo, pero hay una tubería o un dispositivo.</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de %1.</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 no contiene ninguna configuración y no se pudo apartar.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>Tolvane no puede saber si ya se está ejecutando: no se puede usar su archivo de bloqueo.

%1

Se iniciará de todos modos. Si se ejecuta dos veces, se conservará la configuración de la que se cierre en último lugar.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>No se pudo guardar la configuración en %1.

%2

La configuración de esta sesión se perderá.</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>El fin de semana guardado en la configuración (%1) no indica días libres de una semana. Se usan el sábado y el domingo hasta que se elija un fin de semana en Opciones, Días hábiles.</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>Los días festivos oficiales guardados en la configuración (%1) no corresponden a ningún calendario que conozca esta versión. No se usan días festivos oficiales hasta que se elija un calendario en Opciones, Días hábiles.</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>Algunos valores de la configuración son demasiado largos para volver a leerse. Cada uno se deja tal como está hasta que se cambie su ajuste:</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1: %2 bytes, de los que se usan los primeros %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1: %2 bytes, más de los %3 que se pueden leer; no se usa</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>No hay ningún día hábil a partir de esta fecha dentro de 0100–9999 en este calendario.</translation>
    </message>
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
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>1 de enero del 100 d. C.</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>31 de diciembre del 9999 d. C.</translation>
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
    <message>
        <source>%1 weekdays</source>
        <translation>%1 días hábiles</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>Días hábiles</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>Añadir un archivo de festivos</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>Archivos de festivos (*.txt *.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>&amp;Fin de semana</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>Archivos de festi&amp;vos</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>&amp;Contar días hábiles en modo Hasta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 es día de fin de semana</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>Los días marcados no son hábiles; al menos un día sigue siendo hábil</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>Archivos de festivos</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>Listas de fechas o archivos iCalendar cuyos días no son hábiles</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>Elige un archivo de festivos; se rechaza el que no se puede leer</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>Quitar el archivo de festivos</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>Contar días hábiles en modo Hasta</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>Añade una tercera línea con los días hábiles del inicio al final</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>Cierra los días hábiles; cada cambio ya está en vigor</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>Se pueden elegir como máximo %1 archivos de festivos.</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>La ruta de este archivo de festivos es demasiado larga para guardarla:
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>No se puede usar este archivo de festivos:
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>Sin archivos de festivos: todo día salvo el fin de semana es hábil.</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fin de semana</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>Quita de la lista el archivo seleccionado; el archivo en sí no se borra</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>Al menos un día de la semana sigue siendo hábil.</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>Los archivos de festivos no contienen fechas: todo día salvo el fin de semana es hábil.</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>Festivos: %1, del %2 al %3.</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>Desde hoy ninguno cae en día hábil.</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>Próximos en días hábiles: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>Atención: los archivos no tienen festivos después del %1; los días posteriores cuentan como hábiles.</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>Atención: los archivos no tienen festivos antes del %1; los días anteriores cuentan como hábiles.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>Este archivo de festivos no contiene fechas, así que no cambia ningún día hábil hasta que se le añadan:
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>&amp;Días festivos oficiales</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>Días festivos oficiales</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>Días festivos oficiales: %1.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>Fechas en los archivos de festivos: %1, del %2 al %3.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>Fechas en los archivos de festivos: ninguna.</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>Desde hoy ningún día libre cae en día hábil.</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>de un archivo de festivos</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>Los días festivos oficiales de un país o región, que no son días hábiles; escriba cualquier palabra de su nombre para encontrarlo, Intro para elegirlo</translation>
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
    <message>
        <source>About Tolvane</source>
        <translation>Acerca de Tolvane</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>Logotipo del autor</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Abre la página principal en el navegador</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>La página principal; la abre en el navegador</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Abre la página de donaciones en el navegador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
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
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>La fecha inicial que muestra la ventana principal al iniciar Tolvane</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>La forma de las fechas en las líneas de resultado</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>Copia la línea de resultado 1 al portapapeles tras cada cálculo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>Cierra las opciones; cada cambio ya está en vigor</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>&amp;Días hábiles…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>Días hábiles</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>El fin de semana y los festivos con que cuentan Hábiles y el modo Hasta</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>Leyendo los archivos de festivos…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>Abre el menú de la fecha inicial predeterminada</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>La fecha desde la que se cuenta. Ctrl+; pone la fecha de hoy; Mayús+F10 abre el menú de la fecha inicial predeterminada</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>Suma la cantidad de unidades a la fecha inicial</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>Cuántas unidades sumar; una cantidad negativa va hacia atrás</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>Unidad de la cantidad: horas, días, semanas, días hábiles, meses, trimestres o años</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>Mide el tiempo desde la fecha inicial hasta la fecha final</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>La fecha hasta la que se mide. Ctrl+; pone la fecha de hoy</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>Abre el menú de copia automática; Mayús+F10 fuera del campo de la fecha inicial</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Ctrl+1 copia esta línea</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Ctrl+2 copia esta línea</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Ctrl+3 copia esta línea</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>Calcula los resultados</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>Abre las opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>Dice quién creó Tolvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>Cierra Tolvane; Esc hace lo mismo</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Línea de resultado %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>No se puede usar el calendario laboral:
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>Días hábiles: días libres: %1; sin archivos de festivos.</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>Días hábiles: días libres: %1; festivos de %2.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>Días hábiles: días libres: %1; festivos oficiales de %2; sin archivos de festivos.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>Días hábiles: días libres: %1; festivos oficiales de %2; festivos de %3.</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>sin fin de semana</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>días libres: %1</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>Días hábiles: %1</translation>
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
        <translation>Chequia</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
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
        <translation>Alemania</translation>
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
        <translation>Japón</translation>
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
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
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
        <translation>Baden-Wurtemberg</translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation>Baviera</translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation>Berlín</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>Brandeburgo</translation>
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
        <translation>Baja Sajonia</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>Mecklemburgo-Pomerania Occidental</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>Renania del Norte-Westfalia</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>Renania-Palatinado</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>Sarre</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>Sajonia</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>Sajonia-Anhalt</translation>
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
        <translation>Alsacia-Mosela</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>Inglaterra y Gales</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>Irlanda del Norte</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Escocia</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>es</translation>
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
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>no existe ese archivo.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>no tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>es una carpeta, una tubería, un dispositivo o un socket, no un archivo.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>no se puede leer (%1).</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>ocupa más de 64 MiB, el máximo para un archivo de festivos.</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>está guardado como texto UTF-16. Guárdelo como UTF-8 y vuelva a añadirlo.</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>está guardado como texto UTF-32. Guárdelo como UTF-8 y vuelva a añadirlo.</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>aquí no se pueden leer archivos iCalendar: no se puede cargar la biblioteca iCalendar (%1).</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>esta línea no es una fecha de 0100-01-01 a 9999-12-31 escrita como AAAA-MM-DD: %1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>el calendario está incompleto: el BEGIN de esta línea no tiene END.</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>no se puede leer el nombre de esta propiedad: %1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>no se puede leer un parámetro de esta propiedad: %1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>no se puede leer el valor de esta propiedad: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>no se puede leer esta línea: %1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>el inicio (DTSTART) no es una fecha válida: %1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>una fecha excluida (EXDATE) no es una fecha válida: %1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>una fecha añadida (RDATE) no es una fecha ni un periodo válidos: %1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>un periodo añadido (RDATE) termina antes de empezar: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>no se puede leer la regla de repetición (RRULE): %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>la regla de repetición (RRULE) se repite más de una vez al día, algo imposible en un evento de día completo: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>la regla de repetición (RRULE) solo se repite en más de 400 años y sale de los años 1583 a 2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>el número de repeticiones (COUNT) de la regla llega más allá del año 2582: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>la regla de repetición (RRULE) no cae en ningún día, así que el evento no tendría fechas: %1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>la fecha de la repetición que este evento sustituye (RECURRENCE-ID) no es una fecha válida: %1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>este evento sustituye una repetición y todas las siguientes (RANGE), algo que aquí no se lee. Guarde la serie como dos series y vuelva a añadir el archivo: %1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>sus eventos se repiten demasiado y de demasiadas maneras para calcularlos a tiempo; la lectura se detuvo en esta regla: %1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>contiene demasiado para leerlo a tiempo; la lectura se detuvo aquí.</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>el evento que empieza aquí ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>Este archivo de festivos no contiene fechas; queda en la lista, pero no cambia nada:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>La ruta de este archivo de festivos contiene un salto de línea u otro carácter de control que la configuración no puede guardar:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>La ruta de este archivo de festivos empieza o termina con un espacio que la configuración no puede guardar:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>La ruta de este archivo de festivos no se puede guardar tal cual en la configuración:
%1</translation>
    </message>
</context>
</TS>
