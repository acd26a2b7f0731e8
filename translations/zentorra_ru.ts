<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ClearScheduleSettings</name>
    <message>
        <source>Clear Schedule</source>
        <translation>Очистить расписание</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Дата с:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Дата по:</translation>
    </message>
    <message>
        <source>To date can&apos;t before from date</source>
        <translation>Конечная дата не может быть раньше начальной</translation>
    </message>
</context>
<context>
    <name>CopyScheduleSettings</name>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Копировать расписание выбранного периода</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Копировать с:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Copy days:</source>
        <translation>Число дней:</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Копировать на:</translation>
    </message>
    <message>
        <source>There has overlapping day between from and to dates</source>
        <translation>Исходный и целевой периоды пересекаются</translation>
    </message>
</context>
<context>
    <name>HolidaySettings</name>
    <message>
        <source>Holiday Settings</source>
        <translation>Настройки праздника</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Дней:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторять ежегодно</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Действует</translation>
    </message>
    <message>
        <source>Please input a name.</source>
        <translation>Введите название.</translation>
    </message>
</context>
<context>
    <name>LockEmployee</name>
    <message>
        <source>Lock Employee Settings</source>
        <translation>Настройки закрепления сотрудника</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Сотрудники:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Действует</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Выберите сотрудника.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Database Failed!</source>
        <translation>Не удалось открыть базу данных!</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Update database success!</source>
        <translation>База данных успешно обновлена!</translation>
    </message>
    <message>
        <source>Update database failed!</source>
        <translation>Не удалось обновить базу данных!</translation>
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
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Дата с:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Date to:</source>
        <translation>Дата по:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Сотрудник:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Сотрудник</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Смена</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Сотрудники</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source> Report</source>
        <translation> – отчёт</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>Сотрудник %1</translation>
    </message>
    <message>
        <source>Employee Weekly</source>
        <translation>Сотрудники за неделю</translation>
    </message>
    <message>
        <source>Single Employee Weekly</source>
        <translation>Один сотрудник за неделю</translation>
    </message>
    <message>
        <source>Schedule Assignment Weekly</source>
        <translation>Назначения по расписанию за неделю</translation>
    </message>
    <message>
        <source>Employee Monthly</source>
        <translation>Сотрудники за месяц</translation>
    </message>
    <message>
        <source>Single Employee Monthly</source>
        <translation>Один сотрудник за месяц</translation>
    </message>
    <message>
        <source>Employee Calendar</source>
        <translation>Календарь сотрудников</translation>
    </message>
    <message>
        <source>Single Employee Calendar</source>
        <translation>Календарь одного сотрудника</translation>
    </message>
    <message>
        <source>Employee By Date</source>
        <translation>Сотрудники по датам</translation>
    </message>
    <message>
        <source>Employee Timesheet</source>
        <translation>Табель сотрудников</translation>
    </message>
    <message>
        <source>Schedule Assignment</source>
        <translation>Назначения по расписанию</translation>
    </message>
    <message>
        <source>Employee Work Hours</source>
        <translation>Рабочие часы сотрудников</translation>
    </message>
    <message>
        <source>Single Employee Work Hours</source>
        <translation>Рабочие часы одного сотрудника</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Все&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>The start date can not be earlier than the end date</source>
        <translation>Дата начала не может быть позже даты окончания</translation>
    </message>
    <message>
        <source>Please select a person</source>
        <translation>Выберите сотрудника</translation>
    </message>
    <message>
        <source>Print PDF File</source>
        <translation>Печать в файл PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>Файл PDF(*.pdf)</translation>
    </message>
    <message>
        <source>There is nothing to print for this choice.</source>
        <translation>Для этого выбора нечего печатать.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Вс</translation>
    </message>
</context>
<context>
    <name>ScheduleDatabase</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 holds the data of another program and is not opened as a plan.</source>
        <translation>%1 содержит данные другой программы и не открывается как расписание.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged.</source>
        <translation>Расписание %1 повреждено.</translation>
    </message>
    <message>
        <source>The plan %1 is damaged: %2 cannot be read completely.</source>
        <translation>Расписание %1 повреждено: %2 не удаётся прочитать полностью.</translation>
    </message>
    <message>
        <source>The check of the file reports:</source>
        <translation>Проверка файла сообщает:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a plan file.</source>
        <translation>«%1» — не имя файла расписания.</translation>
    </message>
    <message>
        <source>A new plan cannot be made in %1: %2</source>
        <translation>Не удаётся создать новое расписание в %1: %2</translation>
    </message>
    <message>
        <source>%1 of the plan %2 cannot be read: %3</source>
        <translation>Не удаётся прочитать %1 расписания %2: %3</translation>
    </message>
</context>
<context>
    <name>ScheduleEngine</name>
    <message>
        <source>Save schedule information failed!</source>
        <translation>Не удалось сохранить сведения о расписании!</translation>
    </message>
    <message>
        <source>Save schedule failed when repair it!</source>
        <translation>Не удалось сохранить расписание при исправлении!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Дата:[%1]Группа:[%2]Смена:[%3], этот день приходится на праздники. Сотрудники не требуются, не назначайте сотрудников на работу в этот день</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn&apos;t exist,don&apos;t assign the employee</source>
        <translation>Дата:[%1]Группа:[%2]Смена:[%3], сотрудник [%4] не существует, не назначайте его</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can&apos;t be assigned</source>
        <translation>Дата:[%1]Группа:[%2]Смена:[%3], сотрудник [%4] в отпуске и не может быть назначен</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can&apos;t be assigned to more than one shift</source>
        <translation>Дата:[%1]Группа:[%2]Смена:[%3], сотрудника [%4] нельзя назначить более чем на одну смену</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3]. Do not require employees,don&apos;t assign employees work for that day</source>
        <translation>Дата:[%1]Группа:[%2]Смена:[%3]. Сотрудники не требуются, не назначайте сотрудников на работу в этот день</translation>
    </message>
    <message>
        <source>less than need</source>
        <translation>меньше, чем требуется</translation>
    </message>
    <message>
        <source>more than need</source>
        <translation>больше, чем требуется</translation>
    </message>
    <message>
        <source>Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 employees were assigned work for that day,</source>
        <translation>Дата:[%1]Группа:[%2]Смена:[%3], требуется сотрудников: %4, назначено на этот день: %5, </translation>
    </message>
    <message>
        <source>Get schedule failed</source>
        <translation>Не удалось получить расписание</translation>
    </message>
    <message>
        <source>Save schedule failed</source>
        <translation>Не удалось сохранить расписание</translation>
    </message>
    <message>
        <source>Already assigned on that day</source>
        <translation>Уже назначен на этот день</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees for this shift of that day</source>
        <translation>В этот день на эту смену сотрудники не требуются</translation>
    </message>
    <message>
        <source>Don&apos;t need any employees, that day is during the holidays</source>
        <translation>Сотрудники не требуются, этот день приходится на праздники</translation>
    </message>
    <message>
        <source>Already assigned enough employees for this shift of that day</source>
        <translation>На эту смену в этот день уже назначено достаточно сотрудников</translation>
    </message>
    <message>
        <source>Clear schedule failed!</source>
        <translation>Не удалось очистить расписание!</translation>
    </message>
    <message>
        <source>Copy schedule of previous week failed!</source>
        <translation>Не удалось скопировать расписание предыдущей недели!</translation>
    </message>
    <message>
        <source>Copy schedule from %1 failed!</source>
        <translation>Не удалось скопировать расписание с %1!</translation>
    </message>
    <message>
        <source>The plan could not be read: %1</source>
        <translation>Не удалось прочитать расписание: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleStatus</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Check current schedule</source>
        <translation>Проверить текущее расписание</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Current schedule is correct</source>
        <translation>Текущее расписание составлено верно</translation>
    </message>
    <message>
        <source>Need to allocate staff automatically?</source>
        <translation>Распределить сотрудников автоматически?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Не удалось импортировать!</translation>
    </message>
    <message>
        <source>The content is empty!</source>
        <translation>Содержимое пусто!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Не удалось экспортировать!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Сотрудники</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Смены</translation>
    </message>
    <message>
        <source>Permanent Schedules</source>
        <translation>Постоянные расписания</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Праздники</translation>
    </message>
    <message>
        <source>Permanent holidays</source>
        <translation>Постоянные праздники</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Vacations of employee</source>
        <translation>Отпуска сотрудников</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Always show schedule from</source>
        <translation>Всегда показывать расписание с</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Schedule cycle:</source>
        <translation>Цикл расписания:</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Use 24hour format</source>
        <translation>24-часовой формат</translation>
    </message>
    <message>
        <source>Day of week to work</source>
        <translation>Рабочие дни недели</translation>
    </message>
    <message>
        <source>Employee lock to schedule</source>
        <translation>Закрепление сотрудников в расписании</translation>
    </message>
    <message>
        <source>Lock employee work date</source>
        <translation>Закрепление сотрудников за датами</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Сокращение</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Продолжительность</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Смена</translation>
    </message>
    <message>
        <source>Designated Employee</source>
        <translation>Назначенный сотрудник</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>The options could not be written to %1.</source>
        <translation>Не удалось записать параметры в %1.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Cust ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>These changes are not saved: %1.
Close and discard them?</source>
        <translation>Эти изменения не сохранены: %1.
Закрыть и отменить их?</translation>
    </message>
    <message>
        <source>Group X</source>
        <translation>Группа X</translation>
    </message>
    <message>
        <source>Row %1: the name may not be empty.</source>
        <translation>Строка %1: название не может быть пустым.</translation>
    </message>
    <message>
        <source>Row %1: the ID may not be empty.</source>
        <translation>Строка %1: ID не может быть пустым.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Строка %1: ID «%2» не может содержать «;» или перевод строки.</translation>
    </message>
    <message>
        <source>Row %1: the ID &quot;%2&quot; is already used in row %3.</source>
        <translation>Строка %1: ID «%2» уже используется в строке %3.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; may contain neither &quot;;&quot; nor a line break.</source>
        <translation>Строка %1: название «%2» не может содержать «;» или перевод строки.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is already used in row %3.</source>
        <translation>Строка %1: название «%2» уже используется в строке %3.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan:
%2
Save will not store them until they have been read again.</source>
        <translation>Не удалось прочитать из расписания: %1
%2
Сохранение не запишет их, пока они не будут прочитаны заново.</translation>
    </message>
    <message>
        <source>Could not read %1 from the plan, so saving them could delete records you have not seen.
Read them from the plan again now? What is shown here is dropped.</source>
        <translation>Не удалось прочитать из расписания: %1, поэтому сохранение может удалить записи, которых вы не видели.
Прочитать их из расписания заново? Показанное здесь будет отброшено.</translation>
    </message>
    <message>
        <source>Another program has changed %1 in the plan since this dialog read them.
Save: overwrite them with what is shown here.
Discard: drop what is shown here and show what the plan stores.</source>
        <translation>Другая программа изменила в расписании: %1 после того, как это окно их прочитало.
Сохранить: заменить их показанным здесь.
Отклонить: отбросить показанное здесь и показать то, что хранит расписание.</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; is reserved for no group.</source>
        <translation>Строка %1: имя «%2» зарезервировано для «без группы».</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Импорт: %1...</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Экспорт: %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Сохранение: %1...</translation>
    </message>
</context>
<context>
    <name>SoftUpdate</name>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Automatically detect the new version</source>
        <translation>Автоматически проверять новую версию</translation>
    </message>
    <message>
        <source>New version[%1] available, current version[%2]</source>
        <translation>Доступна новая версия[%1], текущая версия[%2]</translation>
    </message>
    <message>
        <source>Current[%1] is the latest version</source>
        <translation>Текущая версия[%1] является последней</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Download file failed</source>
        <translation>Не удалось загрузить файл</translation>
    </message>
    <message>
        <source>Create update file failed</source>
        <translation>Не удалось создать файл обновления</translation>
    </message>
    <message>
        <source>Write update file failed</source>
        <translation>Не удалось записать файл обновления</translation>
    </message>
    <message>
        <source>Download update file finish
update process will start automatically</source>
        <translation>Файл обновления загружен
обновление начнётся автоматически</translation>
    </message>
    <message>
        <source>Start update program failed</source>
        <translation>Не удалось запустить программу обновления</translation>
    </message>
    <message>
        <source>Being updated, you want to cancel?</source>
        <translation>Идёт обновление. Отменить его?</translation>
    </message>
</context>
<context>
    <name>StaffsSelect</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (не найден)</translation>
    </message>
</context>
<context>
    <name>TableDelegate</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Auto create schedule</source>
        <translation>Создать расписание автоматически</translation>
    </message>
    <message>
        <source>Refresh schedule</source>
        <translation>Обновить расписание</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Просмотр по сотрудникам</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Просмотр по расписанию</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Показать одну группу</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Показать одного сотрудника</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Auto Generate Schedule</source>
        <translation>Сформировать расписание автоматически</translation>
    </message>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Сформировать расписание на выбранные даты</translation>
    </message>
    <message>
        <source>Copy Previous Cycle Schedule</source>
        <translation>Копировать расписание предыдущего цикла</translation>
    </message>
    <message>
        <source>Copy Specified Cycle Schedule</source>
        <translation>Копировать расписание выбранного периода</translation>
    </message>
    <message>
        <source>Clear Schedule</source>
        <translation>Очистить расписание</translation>
    </message>
    <message>
        <source>Clear Specified Date Schedule</source>
        <translation>Очистить расписание на выбранные даты</translation>
    </message>
</context>
<context>
    <name>VacationSettings</name>
    <message>
        <source>Vacation Settings</source>
        <translation>Настройки отпуска</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Сотрудники:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Дней:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Действует</translation>
    </message>
    <message>
        <source>Please select a employee.</source>
        <translation>Выберите сотрудника.</translation>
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
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Сотрудник:</translation>
    </message>
    <message>
        <source>The previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Г</translation>
    </message>
    <message>
        <source>The previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>The previous week</source>
        <translation>Предыдущая неделя</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>The next week</source>
        <translation>Следующая неделя</translation>
    </message>
    <message>
        <source>The next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>The next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Открыть базу данных</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Сохранить базу данных</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Сотрудник</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Смена</translation>
    </message>
    <message>
        <source>Permanent Schedule</source>
        <translation>Постоянное расписание</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>View By Schedule</source>
        <translation>Просмотр по расписанию</translation>
    </message>
    <message>
        <source>View By Employee</source>
        <translation>Просмотр по сотрудникам</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>View One Group</source>
        <translation>Показать одну группу</translation>
    </message>
    <message>
        <source>View One Employee</source>
        <translation>Показать одного сотрудника</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Праздники</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;Язык системы&gt;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>Kelvarro-%1</source>
        <translation>Kelvarro-%1</translation>
    </message>
    <message>
        <source>Are you sure to clear existing schedule
from %1 to %2?</source>
        <translation>Вы действительно хотите очистить существующее расписание
с %1 по %2?</translation>
    </message>
    <message>
        <source>Are you sure to replace existing schedule?</source>
        <translation>Вы действительно хотите заменить существующее расписание?</translation>
    </message>
    <message>
        <source>Source schedule is empty, continue?</source>
        <translation>Исходное расписание пусто. Продолжить?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Delete existing schedule?</source>
        <translation>Удалить существующее расписание?</translation>
    </message>
    <message>
        <source>DB File(*.db)</source>
        <translation>Файл базы данных (*.db)</translation>
    </message>
    <message>
        <source>Open database failed!</source>
        <translation>Не удалось открыть базу данных!</translation>
    </message>
    <message>
        <source>Save As Database</source>
        <translation>Сохранить базу данных как</translation>
    </message>
    <message>
        <source>Save as database failed!</source>
        <translation>Не удалось сохранить базу данных под новым именем!</translation>
    </message>
    <message>
        <source>Language change will take effect after the restart of the software.</source>
        <translation>Язык интерфейса изменится после перезапуска программы.</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>Не удалось прочитать расписание: %1</translation>
    </message>
</context>
<context>
    <name>ZentorraSettings</name>
    <message>
        <source>Auto Generate Specified Date Schedule</source>
        <translation>Сформировать расписание на выбранные даты</translation>
    </message>
    <message>
        <source>Date from:</source>
        <translation>Дата с:</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>Cycle days:</source>
        <translation>Дней в цикле:</translation>
    </message>
</context>
</TS>
