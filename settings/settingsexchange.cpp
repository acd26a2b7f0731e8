#include "settings/settings.h"

#include "ui_settings.h"

void Settings::on_btn_groupImport_clicked() {}
void Settings::on_btn_groupExport_clicked() {}
void Settings::on_btn_staffImport_clicked() {}
void Settings::on_btn_staffExport_clicked() {}
void Settings::on_btn_shiftImport_clicked() {}
void Settings::on_btn_shiftExport_clicked() {}
void Settings::on_btn_permanentScheduleImport_clicked() {}
void Settings::on_btn_permanentScheduleExport_clicked() {}
void Settings::on_btn_import_holiday_clicked() {}
void Settings::on_btn_export_holiday_clicked() {}
void Settings::on_btn_import_vacation_clicked() {}
void Settings::on_btn_export_vacation_clicked() {}
void Settings::on_btn_import_lock_clicked() {}
void Settings::on_btn_export_lock_clicked() {}
