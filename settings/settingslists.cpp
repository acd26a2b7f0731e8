#include "settings/settings.h"

#include "ui_settings.h"

void Settings::setHolidayItem(QListWidgetItem *item, const InfoMap &info)
{
    Q_UNUSED(item);
    Q_UNUSED(info);
}

void Settings::setVacationItem(QListWidgetItem *item, const InfoMap &info)
{
    Q_UNUSED(item);
    Q_UNUSED(info);
}

void Settings::setLockItem(QListWidgetItem *item, const InfoMap &info)
{
    Q_UNUSED(item);
    Q_UNUSED(info);
}

void Settings::fillHolidayList(const InfoList &list, bool append)
{
    Q_UNUSED(list);
    Q_UNUSED(append);
}

void Settings::fillVacationList(const InfoList &list, bool append)
{
    Q_UNUSED(list);
    Q_UNUSED(append);
}

void Settings::fillLockList(const InfoList &list, bool append)
{
    Q_UNUSED(list);
    Q_UNUSED(append);
}

void Settings::loadHolidayList() {}
void Settings::loadVacationList() {}
void Settings::loadLockList() {}

void Settings::on_btn_add_holiday_clicked() {}
void Settings::on_btn_remove_holiday_clicked() {}
void Settings::on_btn_edit_holiday_clicked() {}
void Settings::on_btn_save_holiday_clicked() {}
void Settings::on_holiday_changed(QListWidgetItem *item)
{
    Q_UNUSED(item);
}

void Settings::on_btn_add_vacation_clicked() {}
void Settings::on_btn_remove_vacation_clicked() {}
void Settings::on_btn_edit_vacation_clicked() {}
void Settings::on_btn_save_vacation_clicked() {}
void Settings::on_vacation_changed(QListWidgetItem *item)
{
    Q_UNUSED(item);
}

void Settings::on_btn_add_lock_clicked() {}
void Settings::on_btn_remove_lock_clicked() {}
void Settings::on_btn_edit_lock_clicked() {}
void Settings::on_btn_save_lock_clicked() {}
void Settings::on_lock_changed(QListWidgetItem *item)
{
    Q_UNUSED(item);
}
