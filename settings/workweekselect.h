#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

class QCheckBox;

namespace Ui {
class WorkWeekSelect;
}

// Picks the weekdays the organisation works on, Monday to Sunday, as a work
// week text ("1,2,3,4,5").
class WorkWeekSelect : public QDialog
{
    Q_OBJECT

public:
    explicit WorkWeekSelect(QWidget *parent = nullptr);
    ~WorkWeekSelect() override;

    void setWorkWeek(const QString &text);
    QString getWorkWeek() const;

    QVector<QCheckBox *> dayChecks; // element n-1 is weekday n (1 Monday .. 7 Sunday)

public slots:
    // Ends only when at least one day is checked.
    void accept() override;

private:
    std::unique_ptr<Ui::WorkWeekSelect> ui;
};
