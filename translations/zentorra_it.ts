<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>Cancella i turni</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Dalla data:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Alla data:</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>La data finale non può precedere la data iniziale</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Copia i turni di un periodo</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copia dal:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>Numero di giorni:</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copia al:</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>Il periodo di origine e quello di destinazione si sovrappongono</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>Impostazioni festività</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti ogni anno</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valido</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>Inserire un nome.</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>Impostazioni assegnazione fissa del dipendente</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Dipendenti:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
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
        <translation>Valido</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Selezionare un dipendente.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>Apertura del database non riuscita!</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>Database aggiornato correttamente!</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>Aggiornamento del database non riuscito!</translation>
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
        <translation>Report</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Dalla data:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Alla data:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Persona:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Dipendente</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Dipendenti</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source> Report</source>
        <translation> – report</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>Persona %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>Dipendenti settimanale</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>Singolo dipendente settimanale</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>Assegnazione turni settimanale</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>Dipendenti mensile</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>Singolo dipendente mensile</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>Calendario dipendenti</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>Calendario singolo dipendente</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>Dipendenti per data</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>Foglio ore dipendenti</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>Assegnazione turni</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>Ore di lavoro dipendenti</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>Ore di lavoro singolo dipendente</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Tutti&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>La data di inizio non può essere successiva alla data di fine</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>Selezionare una persona</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>Stampa file PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>File PDF(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>Non c&apos;è nulla da stampare per questa scelta.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Stampa non riuscita</translation>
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
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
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
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 contiene i dati di un altro programma e non viene aperto come piano dei turni.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>Il piano dei turni %1 è danneggiato.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>Il piano dei turni %1 è danneggiato: %2 non può essere letto per intero.</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>Il controllo del file segnala:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>«%1» non è il nome di un file dei turni.</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>Impossibile creare un nuovo piano dei turni in %1: %2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>Impossibile leggere %1 del piano dei turni %2: %3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>Salvataggio delle informazioni sui turni non riuscito!</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>Salvataggio dei turni durante la riparazione non riuscito!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Data:[%1]Gruppo:[%2]Turno:[%3], quel giorno è festivo. Non servono dipendenti, non assegnare lavoro ai dipendenti in quel giorno</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>Data:[%1]Gruppo:[%2]Turno:[%3], il dipendente [%4] non esiste, non assegnarlo</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>Data:[%1]Gruppo:[%2]Turno:[%3], il dipendente [%4] è in ferie e non può essere assegnato</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>Data:[%1]Gruppo:[%2]Turno:[%3], il dipendente [%4] non può essere assegnato a più di un turno</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Data:[%1]Gruppo:[%2]Turno:[%3]. Non servono dipendenti, non assegnare lavoro ai dipendenti in quel giorno</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>meno del necessario</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>più del necessario</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>Data:[%1]Gruppo:[%2]Turno:[%3], dipendenti necessari: %4, dipendenti assegnati in quel giorno: %5, </translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>Lettura dei turni non riuscita</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>Salvataggio dei turni non riuscito</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>Già assegnato in quel giorno</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>Questo turno non richiede dipendenti in quel giorno</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>Nessun dipendente richiesto, quel giorno è festivo</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>Questo turno ha già abbastanza dipendenti assegnati in quel giorno</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>Cancellazione dei turni non riuscita!</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>Copia dei turni della settimana precedente non riuscita!</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>Copia dei turni dal %1 non riuscita!</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>Impossibile leggere il piano dei turni: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>Verifica i turni correnti</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>I turni correnti sono corretti</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>Assegnare il personale automaticamente?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>Il contenuto è vuoto!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Dipendenti</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>Turni fissi</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>Festività fisse</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>Ferie dei dipendenti</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>Mostra sempre i turni da</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>Ciclo dei turni:</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>Usa il formato 24 ore</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>Giorni lavorativi della settimana</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>Assegnazione fissa ai turni</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>Assegnazioni fisse dei dipendenti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abbreviazione</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>Dipendente designato</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>Impossibile scrivere le opzioni in %1.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>Queste modifiche non sono salvate: %1.
Chiudere e scartarle?</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>Gruppo X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>Riga %1: il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>Riga %1: l&apos;ID non può essere vuoto.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Riga %1: l&apos;ID «%2» non può contenere «;» né interruzioni di riga.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>Riga %1: l&apos;ID «%2» è già usato nella riga %3.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Riga %1: il nome «%2» non può contenere «;» né interruzioni di riga.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>Riga %1: il nome «%2» è già usato nella riga %3.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>Impossibile leggere %1 dal piano dei turni:
%2
Il salvataggio non li memorizzerà finché non saranno stati riletti.</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>Impossibile leggere %1 dal piano dei turni: salvarli potrebbe eliminare record che non ha visto.
Rileggerli ora dal piano dei turni? Ciò che è mostrato qui viene scartato.</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>Un altro programma ha modificato %1 nel piano dei turni da quando questa finestra li ha letti.
Save: sovrascriverli con ciò che è mostrato qui.
Discard: scartare ciò che è mostrato qui e mostrare ciò che contiene il piano dei turni.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>Riga %1: il nome «%2» è riservato a «nessun gruppo».</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importazione: %1...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Esportazione: %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Salvataggio: %1...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento del software</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>Rileva automaticamente la nuova versione</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>Nuova versione[%1] disponibile, versione attuale[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>La versione attuale[%1] è la più recente</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>Download del file non riuscito</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>Creazione del file di aggiornamento non riuscita</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>Scrittura del file di aggiornamento non riuscita</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>File di aggiornamento scaricato
l&apos;aggiornamento si avvierà automaticamente</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>Avvio del programma di aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>Aggiornamento in corso. Annullarlo?</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (non trovato)</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>Crea i turni automaticamente</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>Aggiorna i turni</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Visualizza per dipendente</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Visualizza per turno</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Visualizza tutto</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Visualizza un gruppo</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Visualizza un dipendente</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>Genera i turni automaticamente</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Genera i turni per le date indicate</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>Copia i turni del ciclo precedente</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Copia i turni di un periodo</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>Cancella i turni</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>Cancella i turni delle date indicate</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>Impostazioni ferie</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Dipendenti:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valido</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Selezionare un dipendente.</translation>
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
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Persona:</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>A</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>Settimana precedente</translation>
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
        <translation>Settimana successiva</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Apri database</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Salva database</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Dipendente</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>Turni fissi</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Visualizza per turno</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Visualizza per dipendente</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Visualizza tutto</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Visualizza un gruppo</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Visualizza un dipendente</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;Lingua di sistema&gt;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>Cancellare davvero i turni esistenti
dal %1 al %2?</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>Sostituire davvero i turni esistenti?</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>I turni di origine sono vuoti. Continuare?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>Eliminare i turni esistenti?</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>File di database (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>Apertura del database non riuscita!</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>Salva database con nome</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>Salvataggio del database con nome non riuscito!</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>Il cambio di lingua avrà effetto dopo il riavvio del programma.</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>Impossibile leggere i turni: %1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Genera i turni per le date indicate</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Dalla data:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>Giorni del ciclo:</translation>
    </message>
</context>
</TS>
