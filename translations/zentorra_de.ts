<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>Dienstplan löschen</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Datum von:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Datum bis:</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>Das Enddatum darf nicht vor dem Anfangsdatum liegen</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Dienstplan eines Zeitraums kopieren</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopieren von:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>Anzahl Tage:</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopieren nach:</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>Quell- und Zielzeitraum überschneiden sich</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>Feiertagseinstellungen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Jährlich wiederholen</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>Feste Einteilung eines Mitarbeiters</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Bitte wählen Sie einen Mitarbeiter aus.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>Öffnen der Datenbank fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>Datenbank erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>Aktualisieren der Datenbank fehlgeschlagen!</translation>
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
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Datum von:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Datum bis:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Person:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source> Report</source>
        <translation> – Bericht</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>Person %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>Mitarbeiter wöchentlich</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>Einzelner Mitarbeiter wöchentlich</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>Dienstplanbesetzung wöchentlich</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>Mitarbeiter monatlich</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>Einzelner Mitarbeiter monatlich</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>Mitarbeiterkalender</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>Kalender eines Mitarbeiters</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>Mitarbeiter nach Datum</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>Stundenzettel der Mitarbeiter</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>Dienstplanbesetzung</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>Arbeitsstunden der Mitarbeiter</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>Arbeitsstunden eines Mitarbeiters</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alle&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>Das Anfangsdatum darf nicht nach dem Enddatum liegen</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>Bitte wählen Sie eine Person aus</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>Für diese Auswahl gibt es nichts zu drucken.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>ScheduleDatabase</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 enthält die Daten eines anderen Programms und wird nicht als Plan geöffnet.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>Der Plan %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>Der Plan %1 ist beschädigt: %2 kann nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>Die Prüfung der Datei meldet:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>„%1“ ist nicht der Name einer Plandatei.</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>In %1 kann kein neuer Plan angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>%1 des Plans %2 kann nicht gelesen werden: %3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>Speichern der Dienstplandaten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>Speichern des Dienstplans beim Reparieren fehlgeschlagen!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Datum:[%1]Gruppe:[%2]Schicht:[%3], der Tag liegt in den Feiertagen. Es werden keine Mitarbeiter benötigt, teilen Sie für diesen Tag keine Mitarbeiter ein</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>Datum:[%1]Gruppe:[%2]Schicht:[%3], Mitarbeiter [%4] existiert nicht, teilen Sie ihn nicht ein</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>Datum:[%1]Gruppe:[%2]Schicht:[%3], Mitarbeiter [%4] ist im Urlaub und kann nicht eingeteilt werden</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>Datum:[%1]Gruppe:[%2]Schicht:[%3], Mitarbeiter [%4] kann nicht mehr als einer Schicht zugeteilt werden</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Datum:[%1]Gruppe:[%2]Schicht:[%3]. Es werden keine Mitarbeiter benötigt, teilen Sie für diesen Tag keine Mitarbeiter ein</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>weniger als benötigt</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>mehr als benötigt</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>Datum:[%1]Gruppe:[%2]Schicht:[%3], benötigt: %4 Mitarbeiter, an diesem Tag eingeteilt: %5 Mitarbeiter, </translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>Laden des Dienstplans fehlgeschlagen</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>Speichern des Dienstplans fehlgeschlagen</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>An diesem Tag bereits eingeteilt</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>Für diese Schicht werden an diesem Tag keine Mitarbeiter benötigt</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>Keine Mitarbeiter benötigt, der Tag liegt in den Feiertagen</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>Für diese Schicht sind an diesem Tag bereits genug Mitarbeiter eingeteilt</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>Löschen des Dienstplans fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>Kopieren des Dienstplans der vorigen Woche fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>Kopieren des Dienstplans ab %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>Der Plan konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>Aktuellen Dienstplan prüfen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>Der aktuelle Dienstplan ist korrekt</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>Mitarbeiter automatisch einteilen?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>Der Inhalt ist leer!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>Feste Dienstpläne</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>Feste Feiertage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>Urlaub der Mitarbeiter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>Dienstplan immer beginnen am</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>Dienstplanzyklus:</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>24-Stunden-Format verwenden</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>Arbeitstage der Woche</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>Feste Einteilung in den Dienstplan</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>Feste Einteilung von Mitarbeitern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abkürzung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>Zugewiesener Mitarbeiter</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Dienstplan</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>Die Optionen konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>Diese Änderungen sind nicht gespeichert: %1.
Schließen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>Gruppe X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>Zeile %1: Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>Zeile %1: Die ID darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Zeile %1: Die ID „%2“ darf weder „;“ noch einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>Zeile %1: Die ID „%2“ wird bereits in Zeile %3 verwendet.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Zeile %1: Der Name „%2“ darf weder „;“ noch einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>Zeile %1: Der Name „%2“ wird bereits in Zeile %3 verwendet.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>%1 konnten nicht aus dem Plan gelesen werden:
%2
Speichern legt sie erst ab, wenn sie erneut gelesen wurden.</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>%1 konnten nicht aus dem Plan gelesen werden; Speichern könnte daher Einträge löschen, die Sie nicht gesehen haben.
Jetzt erneut aus dem Plan lesen? Was hier angezeigt wird, wird verworfen.</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>Ein anderes Programm hat %1 im Plan geändert, seit dieser Dialog sie gelesen hat.
Speichern: mit dem hier Angezeigten überschreiben.
Verwerfen: das hier Angezeigte verwerfen und zeigen, was der Plan enthält.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>Zeile %1: Der Name „%2“ ist für „keine Gruppe“ reserviert.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 werden importiert...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>%1 werden exportiert...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 werden gespeichert...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>Neue Version automatisch erkennen</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>Neue Version[%1] verfügbar, aktuelle Version[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>Aktuelle Version[%1] ist die neueste Version</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>Herunterladen der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>Erstellen der Aktualisierungsdatei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>Schreiben der Aktualisierungsdatei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>Aktualisierungsdatei heruntergeladen
die Aktualisierung startet automatisch</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>Starten des Aktualisierungsprogramms fehlgeschlagen</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>Die Aktualisierung läuft. Möchten Sie sie abbrechen?</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>Dienstplan automatisch erstellen</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>Dienstplan aktualisieren</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Nach Mitarbeitern anzeigen</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Nach Dienstplan anzeigen</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Eine Gruppe anzeigen</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Einen Mitarbeiter anzeigen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>Dienstplan automatisch erzeugen</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Dienstplan für Zeitraum automatisch erzeugen</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>Dienstplan des vorigen Zyklus kopieren</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Dienstplan eines Zeitraums kopieren</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>Dienstplan löschen</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>Dienstplan für Zeitraum löschen</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>Urlaubseinstellungen</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Bitte wählen Sie einen Mitarbeiter aus.</translation>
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
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Person:</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>Voriges Jahr</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>Vorige Woche</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>The next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Datenbank speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>Fester Dienstplan</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Nach Dienstplan anzeigen</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Nach Mitarbeitern anzeigen</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Eine Gruppe anzeigen</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Einen Mitarbeiter anzeigen</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;Systemsprache&gt;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>Soll der vorhandene Dienstplan
vom %1 bis %2 wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>Soll der vorhandene Dienstplan wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>Der Quelldienstplan ist leer. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>Vorhandenen Dienstplan löschen?</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>Datenbankdatei (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>Öffnen der Datenbank fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>Datenbank speichern unter</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>Speichern der Datenbank unter neuem Namen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>Die neue Sprache gilt nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>Der Dienstplan konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Dienstplan für Zeitraum automatisch erzeugen</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Datum von:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>Tage im Zyklus:</translation>
    </message>
</context>
</TS>
