#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

class QCheckBox;
class QDateEdit;
class QSpinBox;

namespace Ui {
class WorkDateAssign;
}

// Edits how many employees a shift of a group needs on which days: seven
// weekday counts, or a date range with weeks of the month and weekdays.
class WorkDateAssign : public QDialog
{
    Q_OBJECT

public:
    explicit WorkDateAssign(QWidget *parent = nullptr);
    ~WorkDateAssign() override;

    void setInfo(const QString &value);
    // The value of the current tab, in the XML form.
    QString getInfo() const;

    void setDayCounts(const QString &text);
    QString getDayCounts() const;
    void setWeeks(const QString &text);
    QString getWeeks() const;
    void setDaysOfWeek(const QString &text);
    QString getDaysOfWeek() const;

    QVector<QSpinBox *> daySpins;       // Monday first
    QVector<QCheckBox *> weekChecks;    // element n-1 is week n of the month
    QVector<QCheckBox *> dayWeekChecks; // element n-1 is weekday n (1 Monday)

public slots:
    // The date pattern needs a range in order, a week and a weekday.
    void accept() override;

private:
    // The two forms of the value, by tab index.
    enum Tab { DayCountsTab = 0, DatePatternTab = 1 };

    // A date box shows what reads; a stored text that does not is written back
    // as it stood while the user leaves the box alone.
    struct HeldDate
    {
        QString stored;
        QDate shown;
    };
    static void showDate(QDateEdit *box, const QString &stored, HeldDate &held);
    static QString dateText(const QDateEdit *box, const HeldDate &held);

    std::unique_ptr<Ui::WorkDateAssign> ui;
    HeldDate start;
    HeldDate end;
};
