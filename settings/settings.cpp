#include "settings/settings.h"

#include "settings/tabledelegate.h"
#include "ui_settings.h"

Settings::Settings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Settings)
{
    ui->setupUi(this);
    staffTable = ui->staffTable;
    shiftTable = ui->shiftTable;
    permanentScheduleTable = ui->permanentScheduleTable;
    ck_use24hour = ui->ck_use24hour;

    delegate = new TableDelegate(this);
    setupTables();

    loadGroupTable();
    loadStaffTable();
    loadPermanentScheduleTable();
    loadHolidayList();
    loadVacationList();
    loadLockList();
    loadOptions();
    loadShiftTable(true);
    updateEmployeeLockSchedule();

    // Connected after the loads, so that filling the lists and setting the
    // boxes reaches none of these.
    connect(ui->lst_holidays, &QListWidget::itemChanged, this, &Settings::on_holiday_changed);
    connect(ui->lst_vacations, &QListWidget::itemChanged, this, &Settings::on_vacation_changed);
    connect(ui->lst_lock, &QListWidget::itemChanged, this, &Settings::on_lock_changed);
    connect(ui->lst_holidays, &QListWidget::itemDoubleClicked, this, &Settings::on_btn_edit_holiday_clicked);
    connect(ui->lst_vacations, &QListWidget::itemDoubleClicked, this, &Settings::on_btn_edit_vacation_clicked);
    connect(ui->lst_lock, &QListWidget::itemDoubleClicked, this, &Settings::on_btn_edit_lock_clicked);
    connect(ui->ck_use24hour, &QCheckBox::clicked, this, &Settings::updateUse24H);
    connect(ui->ck_employeeLockSchedule, &QCheckBox::clicked, this, &Settings::updateEmployeeLockSchedule);
}

Settings::~Settings()
{
    delete ui;
}

void Settings::setCurrentTab(int index)
{
    ui->tabWidget->setCurrentIndex(index);
}

void Settings::setupTables() {}
void Settings::loadOptions() {}
bool Settings::saveOptions()
{
    return true;
}
QString Settings::getScheduleText(const QString &value)
{
    return value;
}
void Settings::fillGroupTable(const InfoList &list)
{
    Q_UNUSED(list);
}
void Settings::fillStaffTable(const InfoList &list)
{
    Q_UNUSED(list);
}
void Settings::fillShiftTable(const InfoList &list)
{
    Q_UNUSED(list);
}
void Settings::fillPermanentScheduleTable(const InfoList &list)
{
    Q_UNUSED(list);
}
void Settings::loadGroupTable() {}
void Settings::loadStaffTable() {}
void Settings::loadShiftTable(bool fromCache)
{
    Q_UNUSED(fromCache);
}
void Settings::loadPermanentScheduleTable() {}
void Settings::readGroupTable(InfoList &list) const
{
    Q_UNUSED(list);
}
void Settings::readStaffTable(InfoList &list) const
{
    Q_UNUSED(list);
}
void Settings::readShiftTable(InfoList &list) const
{
    Q_UNUSED(list);
}
void Settings::readPermanentScheduleTable(InfoList &list)
{
    Q_UNUSED(list);
}
bool Settings::customerMode() const
{
    return ui->ck_employeeLockSchedule->isChecked();
}
QVector<RecordKind> Settings::unsavedKinds()
{
    return {};
}
void Settings::reject()
{
    QDialog::reject();
}
void Settings::on_btn_groupAdd_clicked() {}
void Settings::on_btn_groupDelete_clicked() {}
void Settings::on_btn_groupSave_clicked() {}
void Settings::on_btn_staffAdd_clicked() {}
void Settings::on_btn_staffDelete_clicked() {}
void Settings::on_btn_staffSave_clicked() {}
void Settings::on_btn_shiftAdd_clicked() {}
void Settings::on_btn_shiftDelete_clicked() {}
void Settings::on_btn_shiftSave_clicked() {}
void Settings::on_btn_permanentScheduleAdd_clicked() {}
void Settings::on_btn_permanentScheduleDelete_clicked() {}
void Settings::on_btn_permanentScheduleSave_clicked() {}
void Settings::on_ck_showFrom_clicked() {}
void Settings::updateUse24H() {}
void Settings::on_btn_workWeek_clicked() {}
void Settings::updateEmployeeLockSchedule() {}
bool Settings::saveTable(RecordKind kind, const InfoList &list)
{
    Q_UNUSED(kind);
    Q_UNUSED(list);
    return false;
}
bool Settings::checkSelectionValues(QTableWidget *table, int column, const QString &what)
{
    Q_UNUSED(table);
    Q_UNUSED(column);
    Q_UNUSED(what);
    return true;
}
