#pragma once

#include "datastore/infomap.h"
#include "settings/recordfields.h"

#include <QDialog>

#include <memory>

class StaffsSelect;

namespace Ui {
class VacationSettings;
}

// Edits one vacation: the employees on leave (chosen in a pop-up list), the
// first date, the number of days, a note and whether it is in force.
class VacationSettings : public QDialog
{
    Q_OBJECT

public:
    explicit VacationSettings(QWidget *parent = nullptr);
    ~VacationSettings() override;

    void setVacationInfo(const InfoMap &info);
    // Sets the dialog's keys in info; its other keys stay as they are.
    void getVacationInfo(InfoMap &info) const;

    // The pop-up list, null until the first click on the "..." button.
    StaffsSelect *staffsSelect = nullptr;

public slots:
    void accept() override;

private slots:
    void on_btn_selStaff_clicked();
    void on_staffChanged(QString staffs);

private:
    std::unique_ptr<Ui::VacationSettings> ui;
    RecordDate date;
    EmployeePicker employees;
};
