// The staff picker and the three range dialogs, built directly.
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/clearschedulesettings.h"
#include "mainwindow/copyschedulesettings.h"
#include "mainwindow/zentorrasettings.h"
#include "tests/mainwindow/schedulefixture.h"
#include "widgets/staffsselect.h"

#include <QDateEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// Tests with a _data function run once for each row it adds, and QtTest calls init() before each
// of those runs. The widgets inside the picker and dialogs are looked up by object name, so a name
// changed in a form shows up here at run time, not when compiling.
class TestSchedulePieces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pickerListsKinds_data();
    void pickerListsKinds();
    void pickerChecksSelectedAndKeepsSizeWithoutMaxHeight();
    void pickerSizing_data();
    void pickerSizing();
    void pickerIgnoresEmptyParts();
    void pickerUnknownKindIsEmpty();
    void pickerEmitsValuesInListOrder();
    void pickerSingleChoice();

    void generationDialogPresetsAndResult();
    void copyDialogPresets();
    void copyDialogOverlap_data();
    void copyDialogOverlap();
    void clearDialogRange_data();
    void clearDialogRange();

private:
    static QVector<QDate> cycleFrom(const QDate &first, int days);
    // Callers use the result without a null check, so the picker must own a QListWidget of exactly
    // this object name.
    static QListWidget *list(StaffsSelect &picker)
    {
        return picker.findChild<QListWidget *>(QStringLiteral("lst_staffs"));
    }
};

// Lists consecutive days, the form in which the dialogs receive the current cycle: 7 days from the
// 10th give the 10th to the 16th. Zero or fewer days give an empty list.
QVector<QDate> TestSchedulePieces::cycleFrom(const QDate &first, int days)
{
    QVector<QDate> dates;
    for (int i = 0; i < days; ++i)
        dates.append(first.addDays(i));
    return dates;
}

void TestSchedulePieces::initTestCase()
{
    Fixture::initEnvironment();
}

// The expectations below rest on the plan opened here: employees a1 to a3, n1, n2, o1 and x1, and
// the shifts Day, Late and the one named by EveShift.
void TestSchedulePieces::init()
{
    Fixture::openPlan(QStringLiteral("pieces"));
}

void TestSchedulePieces::pickerListsKinds_data()
{
    // Kind 0 lists employees, 1 permanent schedules and 2 shifts; the group "-1" lifts the group
    // filter.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("group");
    // For employees the shown text and the stored value are the same id, while schedules and
    // shifts show an abbreviation and store the full name.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("all employees") << 0 << "-1" << QStringList{"a1", "a2", "a3", "n1", "n2", "o1", "x1"}
                                   << QStringList{"a1", "a2", "a3", "n1", "n2", "o1", "x1"};
    QTest::newRow("employees of a group with an apostrophe")
        << 0 << Fixture::NightGroup << QStringList{"n1", "n2"} << QStringList{"n1", "n2"};
    QTest::newRow("permanent schedules of a group")
        << 1 << "Alpha" << QStringList{"D", "L"} << QStringList{"Day", "Late"};
    QTest::newRow("all permanent schedules")
        << 1 << "-1" << QStringList{"D", "L", "E'"} << QStringList{"Day", "Late", Fixture::EveShift};
    QTest::newRow("shifts, group not used")
        << 2 << "Omega" << QStringList{"D", "L", "E'"} << QStringList{"Day", "Late", Fixture::EveShift};
}

void TestSchedulePieces::pickerListsKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, group);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);

    // The third argument asks for single choice. The fourth picks the separator of the selection
    // string: line breaks when true, semicolons when false, as the tests further down show.
    StaffsSelect picker(getDatabase(), nullptr, false, true);
    picker.loadList(QString(), kind, group, 0);
    QListWidget *lst = list(picker);
    QStringList shownTexts, shownValues;
    for (int i = 0; i < lst->count(); ++i) {
        shownTexts << lst->item(i)->text();
        shownValues << lst->item(i)->data(Qt::UserRole).toString();
        QCOMPARE(lst->item(i)->checkState(), Qt::Unchecked);
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shownValues, values);
}

void TestSchedulePieces::pickerChecksSelectedAndKeepsSizeWithoutMaxHeight()
{
    StaffsSelect picker(getDatabase(), nullptr, false, false);
    // A maximum height of 0 means no resizing, so the height set before loading has to survive and
    // also be recorded in editorHeight.
    picker.resize(177, 123);
    picker.loadList(QStringLiteral("a3;n1"), 0, QStringLiteral("-1"), 0);
    QCOMPARE(picker.height(), 123);
    QCOMPARE(picker.editorHeight, 123);
    // With true the stored values are joined, with false the shown texts; for employees both give
    // the same ids.
    QCOMPARE(picker.getSelected(true), QStringLiteral("a3;n1"));
    QCOMPARE(picker.getSelected(false), QStringLiteral("a3;n1"));
}

void TestSchedulePieces::pickerSizing_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("height");
    // The expected heights fit 20 per entry plus 10: 4 entries give 4 * 20 + 10 = 90, and 12 would
    // need 250 but are cut to the maximum of 200. The floor of 30 wins over the maximum, so a
    // maximum of 25 still gives 30.
    QTest::newRow("12 entries capped at 200") << 12 << 200 << 200;
    QTest::newRow("1 entry at least 30") << 1 << 200 << 30;
    QTest::newRow("4 entries 90") << 4 << 200 << 90;
    QTest::newRow("max below 30 still 30") << 4 << 25 << 30;
}

void TestSchedulePieces::pickerSizing()
{
    QFETCH(int, entries);
    QFETCH(int, maxHeight);
    QFETCH(int, height);

    InfoList staffs;
    // The employees get a group of their own, so loading that group yields exactly this many
    // entries beside those of the plan.
    for (int i = 0; i < entries; ++i)
        staffs.append(Fixture::staff(QStringLiteral("s%1").arg(i), QStringLiteral("Sized")));
    QVERIFY(getDatabase().saveStaffInfo(staffs));

    StaffsSelect picker(getDatabase(), nullptr, false, true);
    picker.loadList(QString(), 0, QStringLiteral("Sized"), maxHeight);
    QCOMPARE(list(picker)->count(), entries);
    QCOMPARE(picker.height(), height);
    QCOMPARE(picker.editorHeight, height);
    QCOMPARE(list(picker)->item(0)->sizeHint().height(), 20);
}

void TestSchedulePieces::pickerIgnoresEmptyParts()
{
    QVERIFY(
        getDatabase().saveStaffInfo({Fixture::staff("4", "G"), Fixture::staff("5", "G"), Fixture::staff("6", "G")}));
    StaffsSelect picker(getDatabase(), nullptr, false, true);
    // Splitting this at the line breaks gives an empty part, "5" and another empty part. The empty
    // ones must check nothing, and neither may the neighbours 4 and 6 end up checked.
    picker.loadList(QStringLiteral("\n5\n"), 0, QStringLiteral("-1"), 0);
    QCOMPARE(picker.getSelected(true), QStringLiteral("5"));
}

void TestSchedulePieces::pickerUnknownKindIsEmpty()
{
    StaffsSelect picker(getDatabase(), nullptr, false, true);
    picker.resize(177, 140);
    // Kind 3 names no list. Although a maximum of 200 is given, the height stays at 140, and the
    // name to select finds no entry to match.
    picker.loadList(QStringLiteral("a1"), 3, QStringLiteral("-1"), 200);
    QCOMPARE(list(picker)->count(), 0);
    QCOMPARE(picker.height(), 140);
    QCOMPARE(picker.getSelected(true), QString());
}

void TestSchedulePieces::pickerEmitsValuesInListOrder()
{
    StaffsSelect picker(getDatabase(), nullptr, false, true);
    // The spy is attached before loading, so a signal sent while the list is being filled would be
    // counted.
    QSignalSpy spy(&picker, &StaffsSelect::staffChanged);
    picker.loadList(QStringLiteral("x1"), 2, QString(), 200); // loading itself emits nothing
    QCOMPARE(spy.count(), 0);

    QListWidget *lst = list(picker);
    // Row 2 is checked before row 0, so the second signal tells list order from click order: Day
    // comes first although it was checked last.
    lst->item(2)->setCheckState(Qt::Checked);
    lst->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), Fixture::EveShift);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Day\n") + Fixture::EveShift);
    QCOMPARE(picker.getSelected(false), QStringLiteral("D\nE'"));
}

void TestSchedulePieces::pickerSingleChoice()
{
    StaffsSelect picker(getDatabase(), nullptr, true, false);
    QSignalSpy spy(&picker, &StaffsSelect::staffChanged);
    picker.loadList(QString(), 0, QStringLiteral("Alpha"), 0);
    QCOMPARE(picker.getSelected(true), QString());
    // checkState() reads Unchecked for a missing box as well as for an empty one, so the raw role
    // is tested for having no value.
    QVERIFY(!list(picker)->item(0)->data(Qt::CheckStateRole).isValid()); // no check boxes

    // Two names are passed, but single choice takes just the first, a2.
    picker.loadList(QStringLiteral("a2;a3"), 0, QStringLiteral("Alpha"), 0);
    QCOMPARE(picker.getSelected(true), QStringLiteral("a2"));
    QCOMPARE(spy.count(), 0);

    list(picker)->setCurrentRow(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a3"));
}

void TestSchedulePieces::generationDialogPresetsAndResult()
{
    ZentorraSettings dialog(nullptr, cycleFrom(QDate(2024, 3, 10), 7));
    // The preset goes into the date widget alone; the result field stays a null date until
    // accept() copies the widgets' values.
    QCOMPARE(dialog.fromDate, QDate());
    auto *from = dialog.findChild<QDateEdit *>(QStringLiteral("dt_from"));
    auto *days = dialog.findChild<QSpinBox *>(QStringLiteral("ed_cycleDays"));
    QCOMPARE(from->date(), QDate(2024, 3, 10));
    QCOMPARE(from->displayFormat(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(days->value(), 7);
    QCOMPARE(days->minimum(), 1);
    QCOMPARE(days->maximum(), 999);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Auto Generate Specified Date Schedule"));

    from->setDate(QDate(2024, 4, 1));
    days->setValue(14);
    dialog.accept();
    // result() returns an int, and QCOMPARE needs both sides to have the same type, hence the
    // cast.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.fromDate, QDate(2024, 4, 1));
    QCOMPARE(dialog.cycleDays, 14);
}

void TestSchedulePieces::copyDialogPresets()
{
    CopyScheduleSettings dialog(nullptr, cycleFrom(QDate(2024, 3, 10), 7));
    QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("dt_copyTo"))->date(), QDate(2024, 3, 10));
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("ed_copyDays"))->value(), 7);
    // The source is preset to one cycle length before the target: the 10th less 7 days is the 3rd.
    QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("dt_copyFrom"))->date(), QDate(2024, 3, 3));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy Specified Cycle Schedule"));
}

void TestSchedulePieces::copyDialogOverlap_data()
{
    QTest::addColumn<int>("fromDay");
    QTest::addColumn<int>("toDay");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("overlap");
    // Two ranges of equal length overlap when their starts lie less than that length apart. Seven
    // days from the 1st end on the 7th, so a target on the 7th shares one day, while a target on
    // the 8th just touches. The rule holds in both directions.
    QTest::newRow("1st onto 7th") << 1 << 7 << 7 << true;
    QTest::newRow("1st onto 8th") << 1 << 8 << 7 << false;
    QTest::newRow("8th onto 1st") << 8 << 1 << 7 << false;
    QTest::newRow("8th onto 2nd") << 8 << 2 << 7 << true;
    QTest::newRow("equal starts") << 5 << 5 << 1 << true;
}

void TestSchedulePieces::copyDialogOverlap()
{
    QFETCH(int, fromDay);
    QFETCH(int, toDay);
    QFETCH(int, days);
    QFETCH(bool, overlap);

    PromptRecorder prompts;
    CopyScheduleSettings dialog(nullptr, cycleFrom(QDate(2024, 3, 10), 7));
    dialog.findChild<QDateEdit *>(QStringLiteral("dt_copyFrom"))->setDate(QDate(2024, 5, fromDay));
    dialog.findChild<QDateEdit *>(QStringLiteral("dt_copyTo"))->setDate(QDate(2024, 5, toDay));
    dialog.findChild<QSpinBox *>(QStringLiteral("ed_copyDays"))->setValue(days);
    dialog.accept();
    if (overlap) {
        QCOMPARE(prompts.texts(), QStringList{"There has overlapping day between from and to dates"});
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
        // A refused accept() leaves the dialog open, with its result still at the initial
        // Rejected.
        QVERIFY(dialog.result() != QDialog::Accepted);
    } else {
        QVERIFY(prompts.entries.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.copyFrom, QDate(2024, 5, fromDay));
        QCOMPARE(dialog.copyTo, QDate(2024, 5, toDay));
        QCOMPARE(dialog.copyDays, days);
    }
}

void TestSchedulePieces::clearDialogRange_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("one day") << QDate(2024, 3, 12) << QDate(2024, 3, 12) << true;
    QTest::newRow("a week") << QDate(2024, 3, 12) << QDate(2024, 3, 18) << true;
    QTest::newRow("to before from") << QDate(2024, 3, 12) << QDate(2024, 3, 11) << false;
}

void TestSchedulePieces::clearDialogRange()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, accepted);

    PromptRecorder prompts;
    ClearScheduleSettings dialog(nullptr, cycleFrom(QDate(2024, 3, 11), 7));
    QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("dt_from"))->date(), QDate(2024, 3, 11));
    // Both ends of the range count, so 7 days from the 11th end on the 17th, not the 18th.
    QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("dt_to"))->date(), QDate(2024, 3, 17));
    dialog.findChild<QDateEdit *>(QStringLiteral("dt_from"))->setDate(from);
    dialog.findChild<QDateEdit *>(QStringLiteral("dt_to"))->setDate(to);
    dialog.accept();
    if (accepted) {
        QVERIFY(prompts.entries.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.fromDate, from);
        QCOMPARE(dialog.toDate, to);
    } else {
        QCOMPARE(prompts.texts(), QStringList{"To date can't before from date"});
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialog.fromDate, QDate());
    }
}

// Defines main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestSchedulePieces)
#include "tst_pickerdialogs.moc"
