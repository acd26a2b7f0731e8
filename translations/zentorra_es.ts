<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>Borrar el horario</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Fecha desde:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Fecha hasta:</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>La fecha final no puede ser anterior a la fecha inicial</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Copiar el horario de un periodo</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copiar desde:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>Número de días:</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copiar a:</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>Los periodos de origen y de destino se solapan</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>Configuración del festivo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir cada año</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>Introduzca un nombre.</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>Configuración de asignación fija del empleado</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Empleados:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Seleccione un empleado.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>¡No se pudo abrir la base de datos!</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>¡Base de datos actualizada correctamente!</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>¡No se pudo actualizar la base de datos!</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Report Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print detail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Fecha desde:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Fecha hasta:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Persona:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Empleados</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source> Report</source>
        <translation> – informe</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>Persona %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>Empleados semanal</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>Empleado individual semanal</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>Asignación del horario semanal</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>Empleados mensual</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>Empleado individual mensual</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>Calendario de empleados</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>Calendario de un empleado</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>Empleados por fecha</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>Hoja de horas de empleados</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>Asignación del horario</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>Horas de trabajo de empleados</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>Horas de trabajo de un empleado</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>La fecha de inicio no puede ser posterior a la fecha de fin</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>Seleccione una persona</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>Imprimir archivo PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>Archivo PDF(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>No hay nada que imprimir para esta selección.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
</context>
<context>
    <name>ScheduleDatabase</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 contiene datos de otro programa y no se abre como horario.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>El horario %1 está dañado.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>El horario %1 está dañado: %2 no se puede leer por completo.</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>La comprobación del archivo informa:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>«%1» no es el nombre de un archivo de horario.</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>No se puede crear un horario nuevo en %1: %2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>No se puede leer %1 del horario %2: %3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>¡No se pudo guardar la información del horario!</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>¡No se pudo guardar el horario al repararlo!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Fecha:[%1]Grupo:[%2]Turno:[%3], ese día es festivo. No se necesitan empleados, no asigne trabajo a ningún empleado ese día</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>Fecha:[%1]Grupo:[%2]Turno:[%3], el empleado [%4] no existe, no lo asigne</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>Fecha:[%1]Grupo:[%2]Turno:[%3], el empleado [%4] está de vacaciones y no se puede asignar</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>Fecha:[%1]Grupo:[%2]Turno:[%3], el empleado [%4] no se puede asignar a más de un turno</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Fecha:[%1]Grupo:[%2]Turno:[%3]. No se necesitan empleados, no asigne trabajo a ningún empleado ese día</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>menos de los necesarios</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>más de los necesarios</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>Fecha:[%1]Grupo:[%2]Turno:[%3], empleados necesarios: %4, empleados asignados ese día: %5, </translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>No se pudo obtener el horario</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>No se pudo guardar el horario</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>Ya está asignado ese día</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>Este turno no necesita empleados ese día</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>No se necesitan empleados, ese día es festivo</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>Este turno ya tiene suficientes empleados asignados ese día</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>¡No se pudo borrar el horario!</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>¡No se pudo copiar el horario de la semana anterior!</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>¡No se pudo copiar el horario desde el %1!</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>No se pudo leer el horario: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>Comprobar el horario actual</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>El horario actual es correcto</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>¿Asignar el personal automáticamente?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>¡No se pudo importar!</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>¡El contenido está vacío!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>¡No se pudo exportar!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Empleados</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>Horarios permanentes</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>Festivos permanentes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>Vacaciones de los empleados</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>Mostrar siempre el horario desde el</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>Ciclo del horario:</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>Usar formato de 24 horas</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>Días laborables de la semana</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>Asignación fija al horario</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>Asignaciones fijas de empleados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abreviatura</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>Empleado designado</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>No se pudieron escribir las opciones en %1.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>Estos cambios no se han guardado: %1.
¿Cerrar y descartarlos?</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>Grupo X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>Fila %1: el nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>Fila %1: el ID no puede estar vacío.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Fila %1: el ID «%2» no puede contener «;» ni saltos de línea.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>Fila %1: el ID «%2» ya se usa en la fila %3.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Fila %1: el nombre «%2» no puede contener «;» ni saltos de línea.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>Fila %1: el nombre «%2» ya se usa en la fila %3.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>No se pudo leer %1 del horario:
%2
Guardar no los almacenará hasta que se hayan vuelto a leer.</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>No se pudo leer %1 del horario, así que guardarlos podría borrar registros que no ha visto.
¿Volver a leerlos del horario ahora? Lo que se muestra aquí se descarta.</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>Otro programa ha cambiado %1 en el horario desde que este diálogo los leyó.
Guardar: sobrescribirlos con lo que se muestra aquí.
Descartar: descartar lo que se muestra aquí y mostrar lo que guarda el horario.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>Fila %1: el nombre «%2» está reservado para «sin grupo».</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importando: %1...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportando: %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando: %1...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>Detectar automáticamente la nueva versión</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>Nueva versión[%1] disponible, versión actual[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>La versión actual[%1] es la más reciente</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>No se pudo descargar el archivo</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>No se pudo crear el archivo de actualización</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>No se pudo escribir el archivo de actualización</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>Archivo de actualización descargado
la actualización se iniciará automáticamente</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>No se pudo iniciar el programa de actualización</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>Se está actualizando. ¿Desea cancelar?</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>Crear el horario automáticamente</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>Actualizar el horario</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Ver por empleado</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Ver por horario</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Ver un grupo</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Ver un empleado</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>Generar el horario automáticamente</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Generar el horario de unas fechas</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>Copiar el horario del ciclo anterior</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Copiar el horario de un periodo</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>Borrar el horario</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>Borrar el horario de unas fechas</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>Configuración de vacaciones</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Empleados:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Seleccione un empleado.</translation>
    </message>
</context>
<context>
    <name>WorkDateAssign</name>
    <message>
        <source>Employees and date settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date can&apos;t set before start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a day of week.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkWeekSelect</name>
    <message>
        <source>Day of week to work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one day at least.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZentorraMain</name>
    <message>
        <source>Kelvarro</source>
        <translation>Kelvarro</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Persona:</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>A</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>The next week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Abrir base de datos</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Guardar base de datos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>Horario permanente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Ver por horario</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Ver por empleado</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Ver un grupo</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Ver un empleado</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;Idioma del sistema&gt;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom.</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>¿Seguro que desea borrar el horario existente
del %1 al %2?</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>¿Seguro que desea reemplazar el horario existente?</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>El horario de origen está vacío. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>¿Eliminar el horario existente?</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>Archivo de base de datos (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>¡No se pudo abrir la base de datos!</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>Guardar base de datos como</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>¡No se pudo guardar la base de datos con otro nombre!</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>El cambio de idioma se aplicará después de reiniciar el programa.</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>No se pudo leer el horario: %1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Generar el horario de unas fechas</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Fecha desde:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>Días del ciclo:</translation>
    </message>
</context>
</TS>
