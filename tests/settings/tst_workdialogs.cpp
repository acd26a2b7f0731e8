// The work week and work date dialogs, built directly: what a stored text
// shows, what Ok writes back, and what Ok refuses.
#include "datastore/clock.h"
#include "datastore/infomap.h"
#include "datastore/prompt.h"
#include "settings/workdateassign.h"
#include "settings/workweekselect.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {
// Box i stands for day i + 1, so ticks on the first and last boxes give "1,7". The text has the
// same form as getWorkWeek(), which lets one expected column check both the boxes and the written
// value.
QString checkedDays(const WorkWeekSelect &dialog)
{
    QStringList days;
    for (int i = 0; i < dialog.dayChecks.size(); ++i) {
        if (dialog.dayChecks.at(i)->isChecked())
            days << QString::number(i + 1);
    }
    return days.join(QLatin1Char(','));
}

// Joins the boxes in daySpins order with semicolons, the form of the stn entry, so a row's spin
// text can be read directly against its stored counts.
QString spinValues(const WorkDateAssign &dialog)
{
    QStringList values;
    for (const QSpinBox *box : dialog.daySpins)
        values << QString::number(box->value());
    return values.join(QLatin1Char(';'));
}

// The entries of a written value as "key=value|...", in key order.
QString entries(const QString &xml)
{
    InfoMap info;
    // A value that fails to parse comes back with its raw text, so a failed QCOMPARE shows what
    // the dialog really wrote instead of an empty list.
    if (!info.fromXmlString(xml))
        return QStringLiteral("not XML: ") + xml;
    QStringList parts;
    for (const InfoMap::Entry &entry : info)
        parts << entry.key + QLatin1Char('=') + entry.value;
    return parts.join(QLatin1Char('|'));
}

// Inverse of entries(): "t=1|week=1;3" becomes an InfoMap with t and week, serialized. Semicolons
// stay inside the value because only the bar separates entries.
QString xml(const QString &entries)
{
    InfoMap info;
    // Only the first equals sign splits key from value; section() from index 1 keeps the rest
    // whole.
    for (const QString &part : entries.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        info.setValue(part.section(QLatin1Char('='), 0, 0), part.section(QLatin1Char('='), 1));
    return info.toXmlString(QStringLiteral("dt"));
}
} // namespace

// Qt Test runs initTestCase() once before the other slots and calls each test once per row of its
// _data partner. Every test builds its own dialog, so edits in one cannot leak into the next.
class TestWorkDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void workWeekRoundTrip_data();
    void workWeekRoundTrip();
    void workWeekNeedsOneDay();

    void workDateShowsValue_data();
    void workDateShowsValue();
    void workDateKeepsUnreadableDates();
    void workDateEditedDateIsWritten();
    void workDateRefusals_data();
    void workDateRefusals();
    void workDateCountsTabIgnoresPattern();
};

void TestWorkDialogs::initTestCase()
{
    kvInitTestEnvironment();
    // Fixes the current day, because a pattern stored without readable dates falls back to it. The
    // expected 2024-03-13 and 2029-03-13 below depend on this call.
    setToday(QDate(2024, 3, 13));
}

void TestWorkDialogs::workWeekRoundTrip_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::newRow("default") << "1,2,3,4,5,6,7"
                             << "1,2,3,4,5,6,7";
    QTest::newRow("unordered") << "7,1"
                               << "1,7";
    // Only 1 to 7 name a day: the empty part, 9 and 0 are dropped without disturbing 1 and 3.
    QTest::newRow("empty parts, out of range") << "1,,9,0,3"
                                               << "1,3";
    QTest::newRow("twice") << "2,2"
                           << "2";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("unreadable") << "Mon,Tue"
                                << "";
}

void TestWorkDialogs::workWeekRoundTrip()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    WorkWeekSelect dialog;
    dialog.setWorkWeek(stored);
    QCOMPARE(checkedDays(dialog), checked);
    // What is written is the normalized form, ascending and without repeats, not the stored text:
    // "7,1" comes back as "1,7".
    QCOMPARE(dialog.getWorkWeek(), checked);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Day of week to work"));
    // Ties index 6, day 7, to Sunday, so a reordering of the boxes that moves Sunday is caught.
    QCOMPARE(dialog.dayChecks.at(6)->text(), QStringLiteral("Sunday"));
}

void TestWorkDialogs::workWeekNeedsOneDay()
{
    PromptRecorder prompts;
    WorkWeekSelect dialog;
    dialog.setWorkWeek(QString());
    // The dialog has to be shown first, or the isVisible() check after the refused accept() could
    // not tell an open dialog from one never opened.
    dialog.show();
    dialog.accept();
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Please select one day at least.")});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Information);
    QVERIFY(dialog.isVisible());

    dialog.dayChecks.at(4)->setChecked(true);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getWorkWeek(), QStringLiteral("5"));
    // Still one entry: the second accept() raised no further message.
    QCOMPARE(prompts.entries.size(), 1);
}

void TestWorkDialogs::workDateShowsValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("shown"); // spins, or "start end weeks days"
    QTest::addColumn<QString>("written");

    // Counts stored as plain text are written back as XML with t=0, even when nothing was edited.
    QTest::newRow("empty") << "" << 0 << "0;0;0;0;0;0;0"
                           << "stn=0;0;0;0;0;0;0|t=0";
    QTest::newRow("plain") << "3;3;3;3;3;0;0" << 0 << "3;3;3;3;3;0;0"
                           << "stn=3;3;3;3;3;0;0|t=0";
    // Missing trailing counts become 0, so seven values are always expected back.
    QTest::newRow("fewer parts") << "4;4" << 0 << "4;4;0;0;0;0;0"
                                 << "stn=4;4;0;0;0;0;0|t=0";
    // Empty parts are skipped and parts past the seventh ignored, as generation reads them.
    QTest::newRow("empty part") << "2;;3;3;3;3;3" << 0 << "2;3;3;3;3;3;0"
                                << "stn=2;3;3;3;3;3;0|t=0";
    QTest::newRow("eight parts") << "1;2;3;4;5;6;7;8" << 0 << "1;2;3;4;5;6;7"
                                 << "stn=1;2;3;4;5;6;7|t=0";
    // Counts are held to 0 to 99: 150 becomes 99, -2 becomes 0, and the unreadable x counts as 0
    // while keeping its position.
    QTest::newRow("clamped") << "150;-2;x;1;1;1;1" << 0 << "99;0;0;1;1;1;1"
                             << "stn=99;0;0;1;1;1;1|t=0";
    QTest::newRow("xml counts") << xml("t=0|stn=1;1;1;1;1;0;0") << 0 << "1;1;1;1;1;0;0"
                                << "stn=1;1;1;1;1;0;0|t=0";
    QTest::newRow("xml no stn") << xml("t=0") << 0 << "0;0;0;0;0;0;0"
                                << "stn=0;0;0;0;0;0;0|t=0";
    QTest::newRow("pattern") << xml("t=1|sdt=2024-01-01|edt=2029-01-01|week=1;3|dayweek=1;5") << 1
                             << "2024-01-01 2029-01-01 1;3 1;5"
                             << "dayweek=1;5|edt=2029-01-01|sdt=2024-01-01|t=1|week=1;3";
    // A stored t of 2 also opens the pattern tab, but is written back as 1.
    QTest::newRow("pattern t 2") << xml("t=2|sdt=2024-05-01|edt=2024-05-01|week=2|dayweek=7") << 1
                                 << "2024-05-01 2024-05-01 2 7"
                                 << "dayweek=7|edt=2024-05-01|sdt=2024-05-01|t=1|week=2";
    // Missing dates become today and the same day five years on. In the lists, weeks 0 and 6 and
    // weekday 9 are dropped and the repeated 2 is kept once, leaving 2 and 3.
    QTest::newRow("pattern without dates") << xml("t=1|week=0;6;2;2|dayweek=9;3") << 1 << "2024-03-13 2029-03-13 2 3"
                                           << "dayweek=3|edt=2029-03-13|sdt=2024-03-13|t=1|week=2";
}

void TestWorkDialogs::workDateShowsValue()
{
    QFETCH(QString, stored);
    QFETCH(int, tab);
    QFETCH(QString, shown);
    QFETCH(QString, written);

    WorkDateAssign dialog;
    dialog.setInfo(stored);
    auto *tabs = kvChild<QTabWidget>(&dialog, "tabWidget");
    QCOMPARE(tabs->currentIndex(), tab);
    // The tab decides how the shown column is read: seven counts on tab 0, otherwise start, end,
    // weeks and weekdays separated by spaces.
    if (tab == 0) {
        QCOMPARE(spinValues(dialog), shown);
    } else {
        const QString pattern = QStringList{kvChild<QDateEdit>(&dialog, "dte_start")->date().toString(Qt::ISODate),
                                            kvChild<QDateEdit>(&dialog, "dte_end")->date().toString(Qt::ISODate),
                                            dialog.getWeeks(), dialog.getDaysOfWeek()}
                                    .join(QLatin1Char(' '));
        QCOMPARE(pattern, shown);
    }
    QCOMPARE(entries(dialog.getInfo()), written);
}

void TestWorkDialogs::workDateKeepsUnreadableDates()
{
    // Dates the box cannot show are written back as they stood while the boxes are left alone.
    WorkDateAssign dialog;
    dialog.setInfo(xml("t=1|sdt=2024-13-40|edt=someday|week=1|dayweek=1"));
    // The box falls back to today, yet the next check expects the stored text, so getInfo() must
    // not simply read the box.
    QCOMPARE(kvChild<QDateEdit>(&dialog, "dte_start")->date(), QDate(2024, 3, 13));
    QCOMPARE(entries(dialog.getInfo()), QStringLiteral("dayweek=1|edt=someday|sdt=2024-13-40|t=1|week=1"));
}

void TestWorkDialogs::workDateEditedDateIsWritten()
{
    WorkDateAssign dialog;
    dialog.setInfo(xml("t=1|sdt=bad|edt=2025-06-30|week=1|dayweek=1"));
    // The new date differs from the fallback the box shows, so this is a real change; QDateEdit
    // signals nothing when given the date it already has. Only the edited start is replaced, and
    // the untouched end stays as stored.
    kvChild<QDateEdit>(&dialog, "dte_start")->setDate(QDate(2025, 1, 6));
    QCOMPARE(entries(dialog.getInfo()), QStringLiteral("dayweek=1|edt=2025-06-30|sdt=2025-01-06|t=1|week=1"));
}

void TestWorkDialogs::workDateRefusals_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message"); // empty: accepted
    // This row also lacks a week and a weekday, yet only the date message is expected, which fixes
    // the order of the checks: dates, then week, then weekday.
    QTest::newRow("end before start, nothing chosen")
        << xml("t=1|sdt=2024-05-02|edt=2024-05-01") << "End date can't set before start date.";
    // Equal start and end dates pass the date check, so the missing week is reported first.
    QTest::newRow("no week, no weekday") << xml("t=1|sdt=2024-05-01|edt=2024-05-01") << "Please select a week.";
    QTest::newRow("no weekday") << xml("t=1|sdt=2024-05-01|edt=2024-06-01|week=1") << "Please select a day of week.";
    QTest::newRow("complete") << xml("t=1|sdt=2024-05-01|edt=2024-05-01|week=5|dayweek=7") << "";
}

void TestWorkDialogs::workDateRefusals()
{
    QFETCH(QString, stored);
    QFETCH(QString, message);
    PromptRecorder prompts;
    WorkDateAssign dialog;
    dialog.setInfo(stored);
    dialog.show();
    dialog.accept();
    if (message.isEmpty()) {
        QVERIFY(prompts.entries.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        // Comparing the whole list also proves that a refusal stops at its first message.
        QCOMPARE(prompts.texts(), QStringList{message});
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
        QVERIFY(dialog.isVisible());
    }
}

void TestWorkDialogs::workDateCountsTabIgnoresPattern()
{
    PromptRecorder prompts;
    WorkDateAssign dialog;
    dialog.setInfo(xml("t=1|sdt=2024-05-02|edt=2024-05-01"));
    // Must follow setInfo(), which selects the pattern tab for t=1. The reversed dates would be
    // refused there, but on the counts tab they are not checked.
    kvChild<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(0);
    dialog.daySpins.at(5)->setValue(2);
    dialog.show();
    dialog.accept();
    QVERIFY(prompts.entries.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Only the current tab's entries are written: the sixth count is 2, and sdt and edt are gone.
    QCOMPARE(entries(dialog.getInfo()), QStringLiteral("stn=0;0;0;0;0;2;0|t=0"));
}

// QTEST_MAIN supplies the application object that widgets need. The moc include after it is
// required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWorkDialogs)
#include "tst_workdialogs.moc"
