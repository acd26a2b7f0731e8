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
        <source>Save schedule failed when repair it!</source>
        <translation>Échec de l&apos;enregistrement du planning lors de la réparation !</translation>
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
        <source>Save schedule information failed!</source>
        <translation>Échec de l&apos;enregistrement des informations du planning !</translation>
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
