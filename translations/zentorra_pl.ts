<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>Wyczyść grafik</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Data od:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Data do:</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>Data końcowa nie może być wcześniejsza niż data początkowa</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Kopiuj grafik wybranego okresu</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopiuj od:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>Liczba dni:</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopiuj do:</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>Okres źródłowy i docelowy nakładają się</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>Ustawienia święta</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj co roku</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Obowiązuje</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>Wprowadź nazwę.</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>Ustawienia stałego przydziału pracownika</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Pracownicy:</translation>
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
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Obowiązuje</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Wybierz pracownika.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>Nie udało się otworzyć bazy danych!</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>Baza danych została zaktualizowana!</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>Nie udało się zaktualizować bazy danych!</translation>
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
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Data od:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.MM.yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Data do:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Osoba:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Drukuj do PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Pracownik</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Pracownicy</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source> Report</source>
        <translation> – raport</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>Osoba %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>Pracownicy tygodniowo</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>Jeden pracownik tygodniowo</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>Obsada grafiku tygodniowo</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>Pracownicy miesięcznie</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>Jeden pracownik miesięcznie</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>Kalendarz pracowników</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>Kalendarz jednego pracownika</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>Pracownicy według daty</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>Karta czasu pracy pracowników</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>Obsada grafiku</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>Godziny pracy pracowników</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>Godziny pracy jednego pracownika</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Wszystkie&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Brak&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>Data początkowa nie może być późniejsza niż data końcowa</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>Proszę wybrać osobę</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>Drukuj do pliku PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>Plik PDF(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>Dla tego wyboru nie ma nic do wydrukowania.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Drukowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Nd</translation>
    </message>
</context>
<context>
    <name>ScheduleDatabase</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 zawiera dane innego programu i nie zostanie otwarty jako grafik.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>Grafik %1 jest uszkodzony.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>Grafik %1 jest uszkodzony: nie można w całości odczytać %2.</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>Sprawdzenie pliku zgłasza:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>„%1” nie jest nazwą pliku grafiku.</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>Nie można utworzyć nowego grafiku w %1: %2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>Nie można odczytać %1 grafiku %2: %3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>Nie udało się zapisać informacji o grafiku!</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>Nie udało się zapisać grafiku podczas naprawy!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Brak&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Data:[%1]Grupa:[%2]Zmiana:[%3], ten dzień przypada w święta. Pracownicy nie są potrzebni, nie przydzielaj tego dnia pracowników do pracy</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>Data:[%1]Grupa:[%2]Zmiana:[%3], pracownik [%4] nie istnieje, nie przydzielaj go</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>Data:[%1]Grupa:[%2]Zmiana:[%3], pracownik [%4] jest na urlopie i nie może zostać przydzielony</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>Data:[%1]Grupa:[%2]Zmiana:[%3], pracownika [%4] nie można przydzielić do więcej niż jednej zmiany</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Data:[%1]Grupa:[%2]Zmiana:[%3]. Pracownicy nie są potrzebni, nie przydzielaj tego dnia pracowników do pracy</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>mniej niż potrzeba</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>więcej niż potrzeba</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>Data:[%1]Grupa:[%2]Zmiana:[%3], potrzebni pracownicy: %4, przydzieleni tego dnia: %5, </translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>Nie udało się pobrać grafiku</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>Nie udało się zapisać grafiku</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>Już przydzielony tego dnia</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>Ta zmiana nie wymaga tego dnia żadnych pracowników</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>Pracownicy nie są potrzebni, ten dzień przypada w święta</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>Do tej zmiany przydzielono już tego dnia wystarczająco wielu pracowników</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>Nie udało się wyczyścić grafiku!</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>Nie udało się skopiować grafiku z poprzedniego tygodnia!</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>Nie udało się skopiować grafiku od %1!</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>Nie udało się odczytać grafiku: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>Sprawdź bieżący grafik</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>Bieżący grafik jest poprawny</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>Przydzielić pracowników automatycznie?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Nie udało się zaimportować!</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>Zawartość jest pusta!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Nie udało się wyeksportować!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Pracownicy</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>Stałe grafiki</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Święta</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>Stałe święta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>Urlopy pracowników</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>Zawsze pokazuj grafik od</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>Cykl grafiku:</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> dni</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>Używaj formatu 24-godzinnego</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>Dni robocze tygodnia</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>Stały przydział pracowników do grafiku</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>Stałe przydziały pracowników</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>Wyznaczony pracownik</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Brak&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>Nie udało się zapisać opcji w %1.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>Te zmiany nie są zapisane: %1.
Zamknąć i odrzucić je?</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>Grupa X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>Wiersz %1: nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>Wiersz %1: ID nie może być puste.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Wiersz %1: ID „%2” nie może zawierać znaku „;” ani podziału wiersza.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>Wiersz %1: ID „%2” jest już użyte w wierszu %3.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Wiersz %1: nazwa „%2” nie może zawierać znaku „;” ani podziału wiersza.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>Wiersz %1: nazwa „%2” jest już użyta w wierszu %3.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Nie udało się zapisać!</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>Nie udało się odczytać z grafiku: %1
%2
Zapis nie zachowa ich, dopóki nie zostaną ponownie odczytane.</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>Nie udało się odczytać z grafiku: %1, więc zapis mógłby usunąć rekordy, których Pan/Pani nie widział(a).
Odczytać je teraz ponownie z grafiku? To, co jest tu pokazane, zostanie odrzucone.</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>Inny program zmienił w grafiku: %1, odkąd to okno je odczytało.
Zachowaj: nadpisz je tym, co jest tu pokazane.
Odrzuć: odrzuć to, co jest tu pokazane, i pokaż zawartość grafiku.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>Wiersz %1: nazwa „%2” jest zarezerwowana dla braku grupy.</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importowanie: %1...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Eksportowanie: %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Zapisywanie: %1...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>Automatycznie wykrywaj nową wersję</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>Dostępna nowa wersja[%1], bieżąca wersja[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>Bieżąca wersja[%1] jest najnowsza</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>Nie udało się pobrać pliku</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>Nie udało się utworzyć pliku aktualizacji</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>Nie udało się zapisać pliku aktualizacji</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>Pobrano plik aktualizacji
aktualizacja rozpocznie się automatycznie</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>Nie udało się uruchomić programu aktualizacji</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>Trwa aktualizacja. Czy chcesz ją anulować?</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nie znaleziono)</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Brak&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>Utwórz grafik automatycznie</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>Odśwież grafik</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Widok według pracowników</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Widok według grafiku</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Pokaż jedną grupę</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Pokaż jednego pracownika</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>Generuj grafik automatycznie</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Generuj grafik dla wybranych dat</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>Kopiuj grafik poprzedniego cyklu</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Kopiuj grafik wybranego okresu</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>Wyczyść grafik</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>Wyczyść grafik dla wybranych dat</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>Ustawienia urlopu</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Pracownicy:</translation>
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
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Obowiązuje</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Wybierz pracownika.</translation>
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
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Osoba:</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>R</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>Poprzedni tydzień</translation>
    </message>
    <message>
        <source>W</source>
        <translation>T</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>The next week</source>
        <translation>Następny tydzień</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Otwórz bazę danych</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Zapisz bazę danych</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Pracownik</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>Stały grafik</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Widok według grafiku</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Widok według pracowników</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Pokaż jedną grupę</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Pokaż jednego pracownika</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Święta</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;Język systemu&gt;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>pon.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>wt.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>śr.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>czw.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pt.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sob.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>niedz.</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Brak&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>Czy na pewno wyczyścić istniejący grafik
od %1 do %2?</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>Czy na pewno zastąpić istniejący grafik?</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>Grafik źródłowy jest pusty. Kontynuować?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>Usunąć istniejący grafik?</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>Plik bazy danych (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>Nie udało się otworzyć bazy danych!</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>Zapisz bazę danych jako</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>Nie udało się zapisać bazy danych pod nową nazwą!</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>Zmiana języka zostanie zastosowana po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>Nie udało się odczytać grafiku: %1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Generuj grafik dla wybranych dat</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Data od:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>Dni cyklu:</translation>
    </message>
</context>
</TS>
