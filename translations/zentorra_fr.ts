<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>Effacer le planning</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Date de fin :</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>La date de fin ne peut pas être antérieure à la date de début</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Copier le planning d&apos;une période</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copier à partir du :</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>Nombre de jours :</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copier vers le :</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>Les périodes source et destination se chevauchent</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>Paramètres du jour férié</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours :</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter chaque année</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>Affectation imposée d&apos;un employé</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Employés :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Veuillez sélectionner un employé.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>Échec de l&apos;ouverture de la base de données !</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>Mise à jour de la base de données réussie !</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>Échec de la mise à jour de la base de données !</translation>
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
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Date de fin :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Personne :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Employé</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employés</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source> Report</source>
        <translation> – rapport</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>Personne %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>Employés par semaine</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>Employé seul par semaine</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>Affectations du planning par semaine</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>Employés par mois</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>Employé seul par mois</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>Calendrier des employés</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>Calendrier d&apos;un employé</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>Employés par date</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>Feuille de temps des employés</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>Affectations du planning</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>Heures de travail des employés</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>Heures de travail d&apos;un employé</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Tous&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>La date de début ne peut pas être postérieure à la date de fin</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>Veuillez sélectionner une personne</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>Fichier PDF(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>Il n&apos;y a rien à imprimer pour ce choix.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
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
        <translation>Je</translation>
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
        <translation>Di</translation>
    </message>
</context>
<context>
    <name>ScheduleDatabase</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 contient les données d&apos;un autre programme et n&apos;est pas ouvert comme planning.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>Le planning %1 est endommagé.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>Le planning %1 est endommagé : %2 ne peut pas être lu entièrement.</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>La vérification du fichier signale :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>« %1 » n&apos;est pas le nom d&apos;un fichier de planning.</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>Impossible de créer un nouveau planning dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>Impossible de lire %1 du planning %2 : %3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>Échec de l&apos;enregistrement des informations du planning !</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>Échec de l&apos;enregistrement du planning lors de la réparation !</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Date : [%1] Groupe : [%2] Poste : [%3], ce jour tombe pendant les jours fériés. Aucun employé n&apos;est requis, n&apos;affectez aucun employé ce jour-là</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>Date : [%1] Groupe : [%2] Poste : [%3], l&apos;employé [%4] n&apos;existe pas, ne l&apos;affectez pas</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>Date : [%1] Groupe : [%2] Poste : [%3], l&apos;employé [%4] est en congé et ne peut pas être affecté</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>Date : [%1] Groupe : [%2] Poste : [%3], l&apos;employé [%4] ne peut pas être affecté à plus d&apos;un poste</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Date : [%1] Groupe : [%2] Poste : [%3]. Aucun employé n&apos;est requis, n&apos;affectez aucun employé ce jour-là</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>moins que nécessaire</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>plus que nécessaire</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>Date : [%1] Groupe : [%2] Poste : [%3], employés requis : %4, employés affectés ce jour-là : %5, </translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>Échec du chargement du planning</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>Échec de l&apos;enregistrement du planning</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>Déjà affecté ce jour-là</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>Aucun employé n&apos;est requis pour ce poste ce jour-là</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>Aucun employé n&apos;est requis, ce jour tombe pendant les jours fériés</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>Suffisamment d&apos;employés sont déjà affectés à ce poste ce jour-là</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>Échec de l&apos;effacement du planning !</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>Échec de la copie du planning de la semaine précédente !</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>Échec de la copie du planning à partir du %1 !</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>Impossible de lire le planning : %1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>Vérifier le planning actuel</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>Le planning actuel est correct</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>Affecter le personnel automatiquement ?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>Le contenu est vide !</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employés</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Postes</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>Plannings permanents</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>Jours fériés permanents</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>Congés des employés</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>Toujours afficher le planning à partir du</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>Cycle du planning :</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>Utiliser le format 24 heures</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>Jours travaillés de la semaine</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>Affectation imposée au planning</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>Affectations imposées des employés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abréviation</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>Employé désigné</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>Impossible d&apos;écrire les options dans %1.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>Ces modifications ne sont pas enregistrées : %1.
Fermer et les abandonner ?</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>Groupe X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>Ligne %1 : le nom ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>Ligne %1 : l&apos;ID ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Ligne %1 : l&apos;ID « %2 » ne doit contenir ni « ; » ni saut de ligne.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>Ligne %1 : l&apos;ID « %2 » est déjà utilisé à la ligne %3.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Ligne %1 : le nom « %2 » ne doit contenir ni « ; » ni saut de ligne.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>Ligne %1 : le nom « %2 » est déjà utilisé à la ligne %3.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>Impossible de lire %1 depuis le planning :
%2
L&apos;enregistrement ne les stockera pas tant qu&apos;ils n&apos;auront pas été relus.</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>Impossible de lire %1 depuis le planning ; les enregistrer pourrait donc supprimer des enregistrements que vous n&apos;avez pas vus.
Les relire maintenant depuis le planning ? Ce qui est affiché ici sera abandonné.</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>Un autre programme a modifié %1 dans le planning depuis que cette fenêtre les a lus.
Enregistrer : les remplacer par ce qui est affiché ici.
Ne pas tenir compte : abandonner ce qui est affiché ici et montrer ce que contient le planning.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>Ligne %1 : le nom « %2 » est réservé à l&apos;absence de groupe.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importation : %1...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportation : %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement : %1...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>Détecter automatiquement la nouvelle version</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>Nouvelle version[%1] disponible, version actuelle[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>La version actuelle[%1] est la plus récente</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>Échec du téléchargement du fichier</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>Échec de la création du fichier de mise à jour</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>Échec de l&apos;écriture du fichier de mise à jour</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>Fichier de mise à jour téléchargé
la mise à jour va démarrer automatiquement</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>Échec du démarrage du programme de mise à jour</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>Mise à jour en cours. Voulez-vous l&apos;annuler ?</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>Créer le planning automatiquement</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>Actualiser le planning</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Afficher par employé</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Afficher par planning</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Afficher un groupe</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Afficher un employé</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>Générer le planning automatiquement</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Générer le planning d&apos;une période</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>Copier le planning du cycle précédent</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Copier le planning d&apos;une période</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>Effacer le planning</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>Effacer le planning d&apos;une période</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>Paramètres des congés</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Employés :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours :</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Veuillez sélectionner un employé.</translation>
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
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Personne :</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>A</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>Semaine précédente</translation>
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
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Ouvrir une base de données</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Enregistrer la base de données</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Employé</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>Planning permanent</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Afficher par planning</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Afficher par employé</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Afficher un groupe</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Afficher un employé</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;Langue du système&gt;</translation>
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
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>Voulez-vous vraiment effacer le planning existant
du %1 au %2 ?</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>Voulez-vous vraiment remplacer le planning existant ?</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>Le planning source est vide. Continuer ?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>Supprimer le planning existant ?</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>Fichier de base de données (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>Échec de l&apos;ouverture de la base de données !</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>Enregistrer la base de données sous</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>Échec de l&apos;enregistrement de la base de données sous un autre nom !</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>Le changement de langue prendra effet après le redémarrage du logiciel.</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>Impossible de lire le planning : %1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Générer le planning d&apos;une période</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>Jours du cycle :</translation>
    </message>
</context>
</TS>
