// The holiday, vacation and lock lists of the settings dialog, driven through
// their buttons with the record dialogs answered by a hook: what the items
// show, what the records beside them hold, and what Save stores.
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "engine/scheduleengine.h"
#include "settings/settings.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/settings/listsupport.h"
#include "tests/testsupport.h"
#include "widgets/dialogrunner.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace ListSupport;
// Lets the record kind be a data column, since QTest stores column values in a QVariant.
Q_DECLARE_METATYPE(RecordKind)

namespace {

// Gives the last part of the button names. Any kind other than holiday and vacation counts as
// lock, as in the other helpers here, so a new kind needs its own case in each of them.
const char *prefix(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Holiday:
        return "holiday";
    case RecordKind::Vacation:
        return "vacation";
    default:
        return "lock";
    }
}

// The list, on its tab brought to the front as a user would.
QListWidget *listOf(Settings &s, RecordKind kind)
{
    // Holidays and vacations share tab 4 and locks are on tab 5. The switch matters because the
    // mouse events and item rectangles used later need a list that is visible and laid out.
    s.setCurrentTab(kind == RecordKind::Lock ? 5 : 4);
    switch (kind) {
    case RecordKind::Holiday:
        return kvChild<QListWidget>(&s, "lst_holidays");
    case RecordKind::Vacation:
        return kvChild<QListWidget>(&s, "lst_vacations");
    default:
        return kvChild<QListWidget>(&s, "lst_lock");
    }
}

// Returns the dialog's own list, not a copy: a reference that is kept follows later edits and must
// not be used once the dialog is gone. Tests that need the earlier state turn it into strings
// first.
const InfoList &recordsOf(const Settings &s, RecordKind kind)
{
    switch (kind) {
    case RecordKind::Holiday:
        return s.holidays;
    case RecordKind::Vacation:
        return s.vacations;
    default:
        return s.locks;
    }
}

void click(Settings &s, const char *action, RecordKind kind)
{
    // "add" with RecordKind::Holiday gives "btn_add_holiday". The name array has to stay alive
    // until the button is found, as constData() points into it.
    const QByteArray name = QByteArray("btn_") + action + '_' + prefix(kind);
    QTest::mouseClick(kvChild<QPushButton>(&s, name.constData()), Qt::LeftButton);
}

// Answers every record dialog: notes what it showed, enters "key=value|..."
// as a user would, then presses Ok (or Cancel).
struct DialogAnswer
{
    QStringList shown; // "ClassName: name or employees" of each dialog run

    // Installs a hook in place of showing the dialog. There is one hook for the program, so a
    // later DialogAnswer takes over from an earlier one. The lambda keeps its own copies of
    // entered and ok but writes to shown through this object, which therefore has to outlive the
    // dialogs it answers.
    DialogAnswer(const QString &entered, bool ok = true)
    {
        DialogRunner::setHook([this, entered, ok](QDialog &dialog) {
            // The holiday dialog has a name field, the other two have employees instead, so a null
            // name tells which text to note.
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("ed_name"));
            auto *ids = dialog.findChild<QLineEdit *>(QStringLiteral("ed_staffids"));
            shown << QStringLiteral("%1: %2").arg(QString::fromLatin1(dialog.metaObject()->className()),
                                                  name ? name->text() : ids->text());
            // An empty string gives no parts, so the dialog is closed just as it opened; that is
            // how the tests enter nothing.
            for (const QString &part : entered.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                const QString key = part.section(QLatin1Char('='), 0, 0);
                // Takes everything after the first "=", so a value may contain that sign itself.
                const QString value = part.section(QLatin1Char('='), 1);
                // Any key not listed here is taken for a check box: "valid" reaches ck_valid and
                // "repeat" reaches ck_repeat, with "1" for checked and anything else for
                // unchecked.
                if (key == QLatin1String("name"))
                    name->setText(value);
                else if (key == QLatin1String("staffids"))
                    ids->setText(value);
                else if (key == QLatin1String("date"))
                    dialog.findChild<QDateEdit *>(QStringLiteral("dt_date"))
                        ->setDate(QDate::fromString(value, QStringLiteral("yyyy-MM-dd")));
                else if (key == QLatin1String("days"))
                    dialog.findChild<QSpinBox *>(QStringLiteral("ed_days"))->setValue(value.toInt());
                else if (key == QLatin1String("note"))
                    dialog.findChild<QLineEdit *>(QStringLiteral("ed_note"))->setText(value);
                else
                    dialog.findChild<QCheckBox *>(QStringLiteral("ck_") + key)->setChecked(value == QLatin1String("1"));
            }
            // The fields are filled in before the cancel, so the tests also see that entered
            // values are thrown away.
            if (!ok) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            dialog.accept();
            // The result is read from the dialog instead of assumed, so the caller gets whatever
            // accept() settled on.
            return dialog.result();
        });
    }
    // Clears the hook, which would otherwise point to a destroyed object when the next dialog
    // opens.
    ~DialogAnswer() { DialogRunner::setHook({}); }
};

// A user's click on an item's check box.
void toggle(QListWidget *list, int row)
{
    // visualItemRect is in the coordinates of the viewport, so the click goes to the viewport and
    // not to the list. A click on the text would select the item without switching it.
    QListWidgetItem *item = list->item(row);
    const QRect rect = list->visualItemRect(item);
    // The indicator sits at the item's left edge, vertically centred.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 10, rect.center().y()));
}
// A user's double click on an item's text: press, release, then the press
// that the system reports as a double click.
void doubleClick(QListWidget *list, int row)
{
    // The second press is sent as an event of its own, so the list sees the same sequence as from
    // a real mouse. The closing release keeps the button from seeming held down in the clicks that
    // follow.
    QWidget *viewport = list->viewport();
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    const QPointF local(at);
    const QPointF global(viewport->mapToGlobal(at));
    QMouseEvent second(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &second);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}
} // namespace

// Each data row starts on a fresh plan with two stored records per list, one in force and one not.
// The tests compare three things in turn: the items shown, the records in the dialog, and the rows
// in the store, which may change only through Save.
class TestLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsStored_data();
    void loadShowsStored();
    void itemText_data();
    void itemText();
    void fillingLeavesRecordsAlone_data();
    void fillingLeavesRecordsAlone();
    void longItemShownWhole();
    void add_data();
    void add();
    void addRefusedOrCancelled_data();
    void addRefusedOrCancelled();
    void edit_data();
    void edit();
    void editWithoutCurrentItem_data();
    void editWithoutCurrentItem();
    void toggle_data();
    void toggle();
    void remove_data();
    void remove();
    void removeLastThenSave_data();
    void removeLastThenSave();
    void failedSaveKeepsTheList_data();
    void failedSaveKeepsTheList();
    void eachListSavesAlone();
    void closingAsksOnlyAboutUnsavedLists();
    void savedListsRuleGeneration();
    void screenshots();

private:
    // Made in init and destroyed in cleanup for each data row. toggle puts a second dialog in its
    // place, and savedListsRuleGeneration gives it up early.
    std::unique_ptr<Settings> dialog;
    // Has to be called before other columns are added, because each data row puts its kind first.
    void kinds();
};

void TestLists::initTestCase()
{
    Fixture::initEnvironment();
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
}

void TestLists::init()
{
    // QTest skips the test function when the check after this fails, so the tests may use the
    // dialog without looking for null.
    dialog = openDialogOnStoredLists(QStringLiteral("lists"));
    QVERIFY(dialog);
}

void TestLists::cleanup()
{
    // The dialog goes before the next init opens another plan. Clearing the hook as well means
    // that no test starts with an answer left from another.
    dialog.reset();
    DialogRunner::setHook({});
}

void TestLists::kinds()
{
    QTest::addColumn<RecordKind>("kind");
}

void TestLists::loadShowsStored_data()
{
    kinds();
    QTest::addColumn<QStringList>("expected");
    // The repeating holiday loses its year, so 2024-12-25 shows as "12-25"; Audit has repeat 0 and
    // keeps the full date.
    QTest::newRow("holidays") << RecordKind::Holiday << QStringList{"[x] 12-25 Christmas", "[ ] 2024-03-15 Audit"};
    QTest::newRow("vacations") << RecordKind::Vacation << QStringList{"[x] 2024-07-01 a1;a2", "[ ] 2024-03-18 n1"};
    QTest::newRow("locks") << RecordKind::Lock << QStringList{"[x] 2024-03-20 o1", "[ ] 2024-03-21 a3"};
}

void TestLists::loadShowsStored()
{
    // Checks the pairing of item and record by position first, and only then the texts, sorted,
    // since their order is not fixed.
    QFETCH(RecordKind, kind);
    QFETCH(QStringList, expected);
    QStringList shown = items(listOf(*dialog, kind));
    // The reader's order is the store's business; what matters is item i showing record i.
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), stored(kind));
    const QStringList storedRows = stored(kind);
    for (int i = 0; i < storedRows.size(); ++i) {
        // The first field is the name for a holiday and the employees for the other kinds; in all
        // three it ends the item's text.
        const QString name = storedRows.at(i).section(QLatin1Char('|'), 0, 0);
        QVERIFY2(shown.at(i).endsWith(QLatin1Char(' ') + name), qPrintable(shown.at(i)));
    }
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
}

// The record is written as fields in the kind's column order, where "~" leaves a key out. The rows
// for missing keys show the defaults: without "valid" a record counts as in force, without
// "repeat" a holiday counts as repeating.
void TestLists::itemText_data()
{
    kinds();
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");
    QTest::newRow("repeating holiday") << RecordKind::Holiday << "Christmas|2024-12-25|1|1|1"
                                       << "[x] 12-25 Christmas";
    QTest::newRow("holiday of one year") << RecordKind::Holiday << "Christmas|2024-12-25|1|0|1"
                                         << "[x] 2024-12-25 Christmas";
    QTest::newRow("holiday without repeat") << RecordKind::Holiday << "Christmas|2024-12-25|1|~|1"
                                            << "[x] 12-25 Christmas";
    QTest::newRow("holiday out of force") << RecordKind::Holiday << "Christmas|2024-12-25|1|1|0"
                                          << "[ ] 12-25 Christmas";
    QTest::newRow("holiday without valid") << RecordKind::Holiday << "New Year|2025-01-01|~|~|~"
                                           << "[x] 01-01 New Year";
    // The name itself holds "%1", which must reach the item untouched and not be filled with
    // another part of the text.
    QTest::newRow("holiday with %1 in its name") << RecordKind::Holiday << "50% off %1|2024-05-01|1|0|1"
                                                 << "[x] 2024-05-01 50% off %1";
    QTest::newRow("vacation of several") << RecordKind::Vacation << "a1;a2;n1|2024-07-01|3|1|"
                                         << "[x] 2024-07-01 a1;a2;n1";
    QTest::newRow("vacation without valid") << RecordKind::Vacation << "a1|2024-07-01|3|~|x"
                                            << "[x] 2024-07-01 a1";
    // The fourth field is "repeat" for a holiday but "valid" for a vacation, so the 0 here
    // unchecks the item and leaves the year in its date.
    QTest::newRow("vacation repeat is no holiday's") << RecordKind::Vacation << "a1|2024-07-01|3|0|x"
                                                     << "[ ] 2024-07-01 a1";
    QTest::newRow("lock") << RecordKind::Lock << "o1|2024-03-20|1|"
                          << "[x] 2024-03-20 o1";
    QTest::newRow("lock out of force") << RecordKind::Lock << "o1|2024-03-20|0|"
                                       << "[ ] 2024-03-20 o1";
}

void TestLists::itemText()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, record);
    QFETCH(QString, expected);
    QListWidget *list = listOf(*dialog, kind);
    // The qualified name is needed because the local variable record hides the function.
    const InfoList one{ListSupport::record(kind, record)};
    switch (kind) {
    case RecordKind::Holiday:
        // With append false the stored items are cleared first, so exactly one item is left to
        // compare.
        dialog->fillHolidayList(one, false);
        break;
    case RecordKind::Vacation:
        dialog->fillVacationList(one, false);
        break;
    default:
        dialog->fillLockList(one, false);
        break;
    }
    QCOMPARE(items(list), QStringList{expected});
    // The item can be checked by the user but its text cannot be typed over; changes to the text
    // go through the record dialog.
    QVERIFY(list->item(0)->flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!(list->item(0)->flags() & Qt::ItemIsEditable));
}

void TestLists::fillingLeavesRecordsAlone_data()
{
    kinds();
    // The first row of each pair is out of force and the second in force, so that writing the
    // second into the first item really changes its check state.
    QTest::addColumn<QStringList>("other"); // shown over the stored records, in force where they are not
    QTest::newRow("holidays") << RecordKind::Holiday << QStringList{"X|2024-01-01|1|1|0", "Y|2024-01-02|1|1|1"};
    QTest::newRow("vacations") << RecordKind::Vacation << QStringList{"x1|2024-01-01|1|0|", "x1|2024-01-02|1|1|"};
    QTest::newRow("locks") << RecordKind::Lock << QStringList{"x1|2024-01-01|0|", "x1|2024-01-02|1|"};
}

// The program's own changes to the items reach no record: only a user's click
// on a check box does.
void TestLists::fillingLeavesRecordsAlone()
{
    QFETCH(RecordKind, kind);
    QFETCH(QStringList, other);
    // Kept as strings, since recordsOf gives a reference and would show the changed values on both
    // sides of the comparison.
    const QStringList before = fields(kind, recordsOf(*dialog, kind));
    const InfoList shown = records(kind, other);
    // The first pass replaces the two stored items with two others, the second appends two more,
    // which makes the 4 counted below. In both passes item 0 is then rewritten, so a check state
    // changes while a record of the same row exists to be hit by mistake.
    for (bool append : {false, true}) {
        switch (kind) {
        case RecordKind::Holiday:
            dialog->fillHolidayList(shown, append);
            dialog->setHolidayItem(listOf(*dialog, kind)->item(0), shown.at(1));
            break;
        case RecordKind::Vacation:
            dialog->fillVacationList(shown, append);
            dialog->setVacationItem(listOf(*dialog, kind)->item(0), shown.at(1));
            break;
        default:
            dialog->fillLockList(shown, append);
            dialog->setLockItem(listOf(*dialog, kind)->item(0), shown.at(1));
            break;
        }
    }
    QCOMPARE(listOf(*dialog, kind)->count(), 4);
    // The dialog now shows rows that its records do not hold; that mismatch is wanted here and
    // shows that the items alone were changed.
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), before);
    QCOMPARE(stored(kind), before);
}

// The items are laid out at one size; an item whose text is longer than the
// others', wherever it stands, still gets room for all of it.
void TestLists::longItemShownWhole()
{
    const QString name = QStringLiteral("A holiday whose name runs on far longer than the list is wide");
    // The long item stands between two short ones, so measuring only the first or the last item
    // would miss it.
    dialog->fillHolidayList(
        records(RecordKind::Holiday, {"A|2024-01-01|1|1|1", name + "|2024-01-02|1|1|1", "B|2024-01-03|1|1|1"}), false);
    dialog->setCurrentTab(Settings::HolidaysTab);
    dialog->resize(400, 300);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QListWidget *list = listOf(*dialog, RecordKind::Holiday);
    // Lets the layout that follows the resize finish before widths are read.
    QApplication::processEvents();
    QListWidgetItem *item = list->item(1);
    QCOMPARE(item->text(), QStringLiteral("01-02 ") + name);
    // Makes sure that the text really is wider than the list; in a wide enough list the checks
    // below would prove nothing.
    QVERIFY(list->viewport()->width() < list->fontMetrics().horizontalAdvance(item->text()));
    QVERIFY2(list->visualItemRect(item).width() > list->fontMetrics().horizontalAdvance(item->text()),
             qPrintable(QString::number(list->visualItemRect(item).width())));
    // Room wider than the viewport is only of use if the list can be scrolled to it.
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
}

// entered leaves some fields alone on purpose, so record also shows what a new dialog starts with:
// one day, in force, and repeating for a holiday. Strike gives no days and is stored with 1.
void TestLists::add_data()
{
    kinds();
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("record");
    QTest::newRow("repeating holiday") << RecordKind::Holiday << "name=Easter|date=2024-03-31|days=2"
                                       << "[x] 03-31 Easter"
                                       << "Easter|2024-03-31|2|1|1";
    QTest::newRow("holiday of one year, out of force")
        << RecordKind::Holiday << "name=Strike|date=2024-04-02|repeat=0|valid=0"
        << "[ ] 2024-04-02 Strike"
        << "Strike|2024-04-02|1|0|0";
    QTest::newRow("vacation of two") << RecordKind::Vacation << "staffids=n1;n2|date=2024-08-05|days=10|note=trip"
                                     << "[x] 2024-08-05 n1;n2"
                                     << "n1;n2|2024-08-05|10|1|trip";
    QTest::newRow("vacation out of force") << RecordKind::Vacation << "staffids=a3|date=2024-09-01|valid=0"
                                           << "[ ] 2024-09-01 a3"
                                           << "a3|2024-09-01|1|0|";
    QTest::newRow("lock") << RecordKind::Lock << "staffids=x1|date=2024-03-14|note=key holder"
                          << "[x] 2024-03-14 x1"
                          << "x1|2024-03-14|1|key holder";
    QTest::newRow("lock out of force") << RecordKind::Lock << "staffids=x1|date=2024-03-14|valid=0"
                                       << "[ ] 2024-03-14 x1"
                                       << "x1|2024-03-14|0|";
}

void TestLists::add()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, entered);
    QFETCH(QString, item);
    QFETCH(QString, record);
    QListWidget *list = listOf(*dialog, kind);
    // The three states are taken separately before the click, because adding has to change the
    // items and the records by one row at the end and leave the store as it was.
    const QStringList itemsBefore = items(list);
    const QStringList storedBefore = stored(kind);
    const QStringList recordsBefore = fields(kind, recordsOf(*dialog, kind));
    // The recorder catches messages for as long as it lives; the empty list of texts after Save
    // means that no warning came up.
    PromptRecorder recorder;
    DialogAnswer answer(entered);
    click(*dialog, "add", kind);
    QCOMPARE(answer.shown.size(), 1);
    // A new record opens empty.
    QVERIFY2(answer.shown.at(0).endsWith(QLatin1String(": ")), qPrintable(answer.shown.at(0)));
    QCOMPARE(items(list), itemsBefore + QStringList{item});
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), recordsBefore + QStringList{record});
    QCOMPARE(stored(kind), storedBefore);

    click(*dialog, "save", kind);
    QCOMPARE(recorder.texts(), QStringList());
    // The rows are expected in the order of the dialog's records, with the new one last.
    QCOMPARE(stored(kind), recordsBefore + QStringList{record});
    // A saved list stays as it is shown.
    QCOMPARE(items(list), itemsBefore + QStringList{item});
}

// A cancelled dialog says nothing, while one accepted without its name or employees gives a single
// message. Both have to leave the list alone. The last row enters nothing at all, which is enough
// for the lock to be refused.
void TestLists::addRefusedOrCancelled_data()
{
    kinds();
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("holiday cancelled") << RecordKind::Holiday << "name=Easter" << false << QStringList();
    QTest::newRow("holiday without a name")
        << RecordKind::Holiday << "date=2024-03-31" << true << QStringList{"Please input a name."};
    QTest::newRow("vacation cancelled") << RecordKind::Vacation << "staffids=a1" << false << QStringList();
    QTest::newRow("vacation without employees")
        << RecordKind::Vacation << "date=2024-03-31" << true << QStringList{"Please select a employee."};
    QTest::newRow("lock cancelled") << RecordKind::Lock << "staffids=a1" << false << QStringList();
    QTest::newRow("lock without employee")
        << RecordKind::Lock << "" << true << QStringList{"Please select a employee."};
}

void TestLists::addRefusedOrCancelled()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, entered);
    QFETCH(bool, ok);
    QFETCH(QStringList, prompts);
    QListWidget *list = listOf(*dialog, kind);
    const QStringList itemsBefore = items(list);
    const QStringList recordsBefore = fields(kind, recordsOf(*dialog, kind));
    // Made before the click, since the message comes up while the click is being handled.
    PromptRecorder recorder;
    DialogAnswer answer(entered, ok);
    click(*dialog, "add", kind);
    QCOMPARE(recorder.texts(), prompts);
    QCOMPARE(items(list), itemsBefore);
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), recordsBefore);
}

// preset is what the dialog must open with, which shows that it was given the record of the chosen
// row. Each record expected also holds fields that entered does not mention: the first vacation
// keeps its 3 days, and a holiday with only its name changed stays out of force.
void TestLists::edit_data()
{
    kinds();
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("preset"); // what the dialog showed of the record
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("record");
    // Row 1 of each list is out of force; the edits put it in force and move it.
    QTest::newRow("holiday by button") << RecordKind::Holiday << false << "date=2024-04-15|valid=1|repeat=1"
                                       << "HolidaySettings: Audit"
                                       << "[x] 04-15 Audit"
                                       << "Audit|2024-04-15|2|1|1";
    QTest::newRow("holiday by double click") << RecordKind::Holiday << true << "name=Tax audit"
                                             << "HolidaySettings: Audit"
                                             << "[ ] 2024-03-15 Tax audit"
                                             << "Tax audit|2024-03-15|2|0|0";
    QTest::newRow("vacation by button") << RecordKind::Vacation << false
                                        << "staffids=n1;n2|date=2024-03-25|valid=1|note=both"
                                        << "VacationSettings: n1"
                                        << "[x] 2024-03-25 n1;n2"
                                        << "n1;n2|2024-03-25|3|1|both";
    QTest::newRow("vacation by double click") << RecordKind::Vacation << true << "days=5"
                                              << "VacationSettings: n1"
                                              << "[ ] 2024-03-18 n1"
                                              << "n1|2024-03-18|5|0|";
    QTest::newRow("lock by button") << RecordKind::Lock << false << "date=2024-03-22|valid=1"
                                    << "LockEmployee: a3"
                                    << "[x] 2024-03-22 a3"
                                    << "a3|2024-03-22|1|";
    QTest::newRow("lock by double click") << RecordKind::Lock << true << "staffids=a2|note=swap"
                                          << "LockEmployee: a3"
                                          << "[ ] 2024-03-21 a2"
                                          << "a2|2024-03-21|0|swap";
}

// Runs the same checks for both ways into the dialog, the Edit button working on the current row
// and the double click on the row under the mouse.
void TestLists::edit()
{
    QFETCH(RecordKind, kind);
    QFETCH(bool, byDoubleClick);
    QFETCH(QString, entered);
    QFETCH(QString, preset);
    QFETCH(QString, item);
    QFETCH(QString, record);
    QListWidget *list = listOf(*dialog, kind);
    // The stored row out of force, wherever the reader put it.
    int row = -1;
    // Exactly one of the two stored records is unchecked, so this finds its row whatever the
    // reading order.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Unchecked)
            row = i;
    }
    QVERIFY(row >= 0);
    // With two rows, 1 - row is the other one: 1 for row 0 and 0 for row 1.
    const QString otherItem = list->item(1 - row)->text();
    // A copy, because the edit changes the record in place and the old fields are needed below to
    // take its row out of the expected list.
    InfoMap before = recordsOf(*dialog, kind).at(row);
    const QStringList storedBefore = stored(kind);

    PromptRecorder recorder;
    DialogAnswer answer(entered);
    if (byDoubleClick) {
        doubleClick(list, row);
    } else {
        list->setCurrentRow(row);
        click(*dialog, "edit", kind);
    }
    QCOMPARE(answer.shown, QStringList{preset});
    QCOMPARE(items(list).at(row), item);
    QCOMPARE(list->item(1 - row)->text(), otherItem);
    const InfoMap &after = recordsOf(*dialog, kind).at(row);
    QCOMPARE(fields(kind, after), record);
    // Keys the dialog does not edit stay.
    QCOMPARE(after.getValue(QStringLiteral("infotype")), before.getValue(QStringLiteral("infotype")));
    QVERIFY(!after.getValue(QStringLiteral("infotype")).isEmpty());
    QCOMPARE(stored(kind), storedBefore);

    click(*dialog, "save", kind);
    QCOMPARE(recorder.texts(), QStringList());
    // The expected store is the old one with a single row exchanged. Both sides are sorted, as a
    // changed date or name may alter the reading order.
    QStringList expected = storedBefore;
    expected.removeOne(fields(kind, before));
    expected << record;
    QStringList now = stored(kind);
    now.sort();
    expected.sort();
    QCOMPARE(now, expected);
}

// Has the kind as its only column; toggle, remove and removeLastThenSave use the same rows.
void TestLists::editWithoutCurrentItem_data()
{
    kinds();
    QTest::newRow("holidays") << RecordKind::Holiday;
    QTest::newRow("vacations") << RecordKind::Vacation;
    QTest::newRow("locks") << RecordKind::Lock;
}

void TestLists::editWithoutCurrentItem()
{
    QFETCH(RecordKind, kind);
    QListWidget *list = listOf(*dialog, kind);
    // -1 takes away the current item, so the button has no row to open; the empty shown list is
    // the proof that no dialog ran.
    list->setCurrentRow(-1);
    DialogAnswer answer(QStringLiteral("valid=0"));
    click(*dialog, "edit", kind);
    QCOMPARE(answer.shown, QStringList());

    // Cancelling an edit leaves record and item as they were.
    list->setCurrentRow(0);
    const QStringList itemsBefore = items(list);
    const QStringList recordsBefore = fields(kind, recordsOf(*dialog, kind));
    // Replaces the hook of answer, which is still alive but notes nothing more. The one entry in
    // cancel.shown shows that the dialog did open, so the unchanged list comes from the cancel.
    DialogAnswer cancel(QStringLiteral("date=2030-01-01|valid=0"), false);
    click(*dialog, "edit", kind);
    QCOMPARE(cancel.shown.size(), 1);
    QCOMPARE(items(list), itemsBefore);
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), recordsBefore);
}

void TestLists::toggle_data()
{
    editWithoutCurrentItem_data();
}

// A click on the check box switches the record in or out of force; Save stores it.
void TestLists::toggle()
{
    QFETCH(RecordKind, kind);
    QListWidget *list = listOf(*dialog, kind);
    const QStringList storedBefore = stored(kind);
    // A reference on purpose: the clicks below have to appear in it without asking again. It
    // belongs to the dialog and is not read after that is replaced at the end.
    const InfoList &recordsShown = recordsOf(*dialog, kind);
    // The states are noted for all rows before the first click, as the expected state is the
    // opposite of the one each row started with.
    QVector<Qt::CheckState> states;
    for (int row = 0; row < list->count(); ++row)
        states << list->item(row)->checkState();

    // The leading colons reach the helper function; without them the name would mean this test
    // method.
    for (int row = 0; row < list->count(); ++row)
        ::toggle(list, row);
    for (int row = 0; row < list->count(); ++row) {
        const bool nowOn = states.at(row) != Qt::Checked;
        QCOMPARE(list->item(row)->checkState(), nowOn ? Qt::Checked : Qt::Unchecked);
        // The record has to follow the check box as text, "1" or "0"; the list and the record are
        // changed by the same click.
        QCOMPARE(recordsShown.at(row).getValue(QStringLiteral("valid")),
                 nowOn ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Nothing is stored before Save.
    QCOMPARE(stored(kind), storedBefore);
    PromptRecorder recorder;
    click(*dialog, "save", kind);
    QCOMPARE(recorder.texts(), QStringList());
    // Rows are compared in order here, since a changed "valid" moves no record.
    QCOMPARE(stored(kind), fields(kind, recordsShown));
    // Guards against a click that reached nothing, after which the comparison above would hold
    // just as well.
    QVERIFY(stored(kind) != storedBefore);

    // A new dialog shows what was stored.
    dialog = std::make_unique<Settings>(getDatabase());
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), stored(kind));
}

void TestLists::remove_data()
{
    editWithoutCurrentItem_data();
}

// Remove takes the item and its record together; were only one of them to go, each later row would
// show one record and edit another.
void TestLists::remove()
{
    QFETCH(RecordKind, kind);
    QListWidget *list = listOf(*dialog, kind);
    const QStringList storedBefore = stored(kind);

    // Without a selection nothing goes.
    list->clearSelection();
    click(*dialog, "remove", kind);
    QCOMPARE(list->count(), 2);

    // Row 1 is noted before the removal, because it moves up to row 0 afterwards.
    const QString kept = items(list).at(1);
    const QString keptRecord = fields(kind, recordsOf(*dialog, kind).at(1));
    list->setCurrentRow(0);
    click(*dialog, "remove", kind);
    QCOMPARE(items(list), QStringList{kept});
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), QStringList{keptRecord});
    // The removed record is still in the store at this point and goes only with the Save below.
    QCOMPARE(stored(kind), storedBefore);

    PromptRecorder recorder;
    click(*dialog, "save", kind);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(stored(kind), QStringList{keptRecord});
}

void TestLists::removeLastThenSave_data()
{
    editWithoutCurrentItem_data();
}

void TestLists::removeLastThenSave()
{
    QFETCH(RecordKind, kind);
    QListWidget *list = listOf(*dialog, kind);
    // Row 0 is chosen again on each pass, as the rows below move up. The loop ends only because
    // the button takes one item away each time.
    while (list->count() > 0) {
        list->setCurrentRow(0);
        click(*dialog, "remove", kind);
    }
    QVERIFY(recordsOf(*dialog, kind).isEmpty());
    // A click on the empty list's buttons finds no row to work on.
    DialogAnswer answer(QStringLiteral("valid=0"));
    click(*dialog, "edit", kind);
    click(*dialog, "remove", kind);
    QCOMPARE(answer.shown, QStringList());
    // Saving an empty list has to empty the store and not be passed over as nothing to do.
    click(*dialog, "save", kind);
    QCOMPARE(stored(kind), QStringList());
}

// Each entry repeats the name or employees and the date of a stored record but differs in another
// field, so the two clash in the store although they are not equal.
void TestLists::failedSaveKeepsTheList_data()
{
    kinds();
    QTest::addColumn<QString>("duplicate"); // the same primary columns as a stored record
    QTest::newRow("holiday") << RecordKind::Holiday << "name=Christmas|date=2024-12-25|valid=0";
    QTest::newRow("vacation") << RecordKind::Vacation << "staffids=a1;a2|date=2024-07-01|days=2";
    QTest::newRow("lock") << RecordKind::Lock << "staffids=o1|date=2024-03-20|note=again";
}

void TestLists::failedSaveKeepsTheList()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, duplicate);
    QListWidget *list = listOf(*dialog, kind);
    const QStringList storedBefore = stored(kind);
    {
        // The block ends the answer before Save, so the hook is cleared by then.
        DialogAnswer answer(duplicate);
        click(*dialog, "add", kind);
    }
    // An edit in the same list, to see that the failure keeps it too.
    ::toggle(list, 0);
    const QStringList itemsShown = items(list);
    const QStringList recordsShown = fields(kind, recordsOf(*dialog, kind));
    // Two stored records and the duplicate: the dialog accepts it, and only Save is refused.
    QCOMPARE(itemsShown.size(), 3);

    PromptRecorder recorder;
    click(*dialog, "save", kind);
    // One warning, and the store still has its old rows: the save works as a whole, so neither the
    // switched row nor the duplicate gets in.
    QCOMPARE(recorder.texts(), QStringList{"Save failed!"});
    QCOMPARE(recorder.entries.at(0).kind, PromptRecorder::Warning);
    QCOMPARE(stored(kind), storedBefore);
    // What the user entered stays both in the items and in the records, so it can be mended
    // without typing it again.
    QCOMPARE(items(list), itemsShown);
    QCOMPARE(fields(kind, recordsOf(*dialog, kind)), recordsShown);

    // Mended, the same list saves.
    recorder.clear();
    // The duplicate was added at the end, so it is row 2.
    list->setCurrentRow(2);
    click(*dialog, "remove", kind);
    click(*dialog, "save", kind);
    QCOMPARE(recorder.texts(), QStringList());
    // The first two rows are the stored records with the switch made on row 0, which now gets
    // stored after all.
    QCOMPARE(stored(kind), recordsShown.mid(0, 2));
}

// Saving one list stores none of the others' edits.
void TestLists::eachListSavesAlone()
{
    // Row 0 is switched in all three lists, so each of them has an unsaved edit when only the
    // vacations are saved.
    for (RecordKind kind : {RecordKind::Holiday, RecordKind::Vacation, RecordKind::Lock})
        ::toggle(listOf(*dialog, kind), 0);
    click(*dialog, "save", RecordKind::Vacation);
    QCOMPARE(stored(RecordKind::Vacation), fields(RecordKind::Vacation, dialog->vacations));
    QCOMPARE(stored(RecordKind::Holiday).size(), 2);
    QStringList holidays = stored(RecordKind::Holiday);
    QStringList locks = stored(RecordKind::Lock);
    // Compared with the constants the plan was filled from; both sides are sorted because the
    // store may read them in another order.
    holidays.sort();
    locks.sort();
    QStringList expectedHolidays = StoredHolidays;
    QStringList expectedLocks = StoredLocks;
    expectedHolidays.sort();
    expectedLocks.sort();
    QCOMPARE(holidays, expectedHolidays);
    QCOMPARE(locks, expectedLocks);
}

// After Save nothing is left to lose; before it, closing names the list.
void TestLists::closingAsksOnlyAboutUnsavedLists()
{
    // Serves both halves of the test: the first close has to add one question, the second none.
    PromptRecorder recorder;
    {
        DialogAnswer answer(QStringLiteral("staffids=x1|date=2024-03-14"));
        click(*dialog, "add", RecordKind::Lock);
    }
    dialog->reject(); // the question's default: No, the dialog stays
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(recorder.entries.at(0).kind, PromptRecorder::Question);
    // The question names the list with the unsaved edit, so the user can tell what would be lost.
    QVERIFY2(recorder.lastText().contains(QLatin1String("Lock employee work date")), qPrintable(recorder.lastText()));
    QVERIFY(dialog->isVisible());
    recorder.clear();
    click(*dialog, "save", RecordKind::Lock);
    dialog->reject();
    // With the lock saved, the same call closes the dialog without asking.
    QCOMPARE(recorder.texts(), QStringList());
    QVERIFY(!dialog->isVisible());
}

// What the lists save is what generation goes by: a repeating holiday entered
// with last year's date is free, the vacationer is not scheduled, the lock holds,
// and the holiday switched off is worked.
void TestLists::savedListsRuleGeneration()
{
    {
        // The date lies in 2023 while the generated week is in 2024, so only the repeat can make
        // 2024-03-14 free.
        DialogAnswer answer(QStringLiteral("name=Founders|date=2023-03-14|repeat=1"));
        click(*dialog, "add", RecordKind::Holiday);
    }
    {
        // Seven days from 11 March reach 17 March, so a1 is away for the whole generated week.
        DialogAnswer answer(QStringLiteral("staffids=a1|date=2024-03-11|days=7"));
        click(*dialog, "add", RecordKind::Vacation);
    }
    // On the weekend Alpha needs one employee of the two left.
    for (const char *date : {"2024-03-16", "2024-03-17"}) {
        // The answer lives for one pass of the loop, so each click gets the date of its own pass.
        DialogAnswer answer(QStringLiteral("staffids=a3|date=") + QLatin1String(date));
        click(*dialog, "add", RecordKind::Lock);
    }
    PromptRecorder recorder;
    // Each list has its own Save button, and generation goes by the store, so all three have to be
    // pressed before the engine is built.
    for (RecordKind kind : {RecordKind::Holiday, RecordKind::Vacation, RecordKind::Lock})
        click(*dialog, "save", kind);
    QCOMPARE(recorder.texts(), QStringList());
    // The dialog is gone before generation starts, so what it held in memory can have no part in
    // the result.
    dialog.reset();

    ScheduleEngine::resetRandom();
    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.scope = ViewScope::AllGroups;
    QVector<QDate> week;
    // Monday 11 to Sunday 17 March 2024, the week that holds the new holiday, the vacation, both
    // locked days and the audit.
    for (int day = 11; day <= 17; ++day)
        week << QDate(2024, 3, day);
    QVERIFY(engine.autoCreateSchedule(view, week, true));
    QStringList alpha;
    // A row has the date first, the group second and the employees from the fourth field on. Rows
    // without employees are left out, so a free day does not count as work.
    for (const QString &row : Fixture::storedRows()) {
        if (row.section(QLatin1Char('|'), 1, 1) == QLatin1String("Alpha")
            && !row.section(QLatin1Char('|'), 3).isEmpty())
            alpha << row;
    }
    QVERIFY(!alpha.isEmpty());
    int lockHeld = 0;
    bool auditWorked = false;
    for (const QString &row : std::as_const(alpha)) {
        const QString date = row.section(QLatin1Char('|'), 0, 0);
        const QStringList staffs = row.section(QLatin1Char('|'), 3).split(QLatin1Char(';'));
        QVERIFY2(date != QLatin1String("2024-03-14"), qPrintable(row));
        QVERIFY2(!staffs.contains(QLatin1String("a1")), qPrintable(row));
        // Dates written year first compare as text in calendar order, so this takes the 16th and
        // the 17th.
        if (date >= QLatin1String("2024-03-16"))
            lockHeld += staffs == QStringList{QStringLiteral("a3")} ? 1 : -10;
        // Audit is stored on this day but is out of force, so the day must have a row with
        // employees.
        if (date == QLatin1String("2024-03-15"))
            auditWorked = true;
    }
    QVERIFY2(lockHeld == 2, qPrintable(alpha.join(QLatin1Char(' '))));
    QVERIFY2(auditWorked, qPrintable(alpha.join(QLatin1Char(' '))));
}

// The two tabs with their lists, as PNG files to look at.
void TestLists::screenshots()
{
    {
        // The long name and, below, the six employees are there to show in the pictures how the
        // lists deal with wide items.
        DialogAnswer answer(QStringLiteral("name=A very long holiday name for the list|date=2024-10-03|days=3"));
        click(*dialog, "add", RecordKind::Holiday);
    }
    {
        DialogAnswer answer(QStringLiteral("staffids=a1;a2;a3;n1;n2;o1|date=2024-08-01|days=21"));
        click(*dialog, "add", RecordKind::Vacation);
    }
    auto *tabs = kvChild<QTabWidget>(dialog.get(), "tabWidget");
    // Without the variable the pictures go to the test's own folder; a folder named there is
    // created if it does not exist.
    QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = kvTestHome();
    QDir().mkpath(folder);
    // Tab 4 has the holidays and vacations and tab 5 the locks, the same numbers that listOf uses.
    for (int index : {4, 5}) {
        dialog->setCurrentTab(index);
        // Lets the newly chosen tab lay itself out before it is grabbed.
        QCoreApplication::processEvents();
        const QImage image = dialog->grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QStringLiteral("%1/settings-tab-%2.png").arg(folder).arg(index)));
        // Makes sure that the picture just saved is of the tab its file name gives.
        QCOMPARE(tabs->currentIndex(), index);
    }
}

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
