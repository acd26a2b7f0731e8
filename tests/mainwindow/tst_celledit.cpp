// Editing cells of the schedule table in the main window: the editor a cell
// gets, validation while choosing (a tool tip under the cell), the commit and
// what it stores.
#include "datastore/appsettings.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "engine/scheduleengine.h"
#include "mainwindow/scheduledelegate.h"
#include "mainwindow/schedulestatus.h"
#include "mainwindow/startup.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/zentorramain.h"
#include "tests/mainwindow/schedulefixture.h"
#include "widgets/staffsselect.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {
// The cycle of the fixture: Monday 2024-03-11 (column 0) to Sunday 2024-03-17 (column 6).
const QString Wed = QStringLiteral("2024-03-13");
const QString Thu = QStringLiteral("2024-03-14");
// The columns count the days from Monday the 11th, so Wednesday the 13th is 2 and Saturday the
// 16th is 5. They hold only for the cycle of seven days that openWindow sets.
const int WedColumn = 2;
const int ThuColumn = 3;
const int SatColumn = 5;
const int SunColumn = 6;

const QString Alpha = QStringLiteral("Alpha");

// The tests compare these texts with the window's tip word for word, so a changed wording in the
// program has to be changed here too.
QString tipNoNeed()
{
    return QStringLiteral("Don't need any employees for this shift of that day");
}
QString tipHoliday()
{
    return QStringLiteral("Don't need any employees, that day is during the holidays");
}
QString tipEnough()
{
    return QStringLiteral("Already assigned enough employees for this shift of that day");
}
QString tipAssigned()
{
    return QStringLiteral("Already assigned on that day");
}
QString tipSaveFailed()
{
    return QStringLiteral("Save schedule failed");
}

// "date|group|shift|staffs", as Fixture::storedRows() gives them.
QString rowText(const QString &date, const QString &group, const QString &shift, const QString &staffs)
{
    return QStringList{date, group, shift, staffs}.join(QLatin1Char('|'));
}

// Takes rows in the form rowText makes, so one list can serve both as the input of a test and as
// the expected content of the store. An empty group still counts as a part:
// "2024-03-13||Day|n2;a1" splits into four.
void storeRows(const QStringList &rows)
{
    for (const QString &row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        QCOMPARE(parts.size(), 4);
        Fixture::storeRow(parts.at(0), parts.at(1), parts.at(2), parts.at(3));
    }
}

// Qt offers no public way to the widget of a tool tip, so it is found by the object name Qt gives
// it. A hidden one may still be among the top level widgets, hence the check for visibility.
QWidget *visibleTip()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// QToolTip::hideText would take the tip away only after a delay. Hiding the widget works at once,
// so a tip that verifyTipShown finds later cannot be the old one.
void hideTips()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->objectName() == QLatin1String("qtooltip_label"))
            widget->hide();
    }
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The values are what gets stored, the texts only what is shown: the item "L" carries the shift
// name "Late". For employees both are the id.
QStringList comboValues(const QComboBox *combo)
{
    QStringList values;
    for (int i = 0; i < combo->count(); ++i)
        values << combo->itemData(i, Qt::UserRole).toString();
    return values;
}

// The one list widget serves both kinds of rows: it holds shifts when the row is an employee and
// employees when the row is a shift.
QListWidget *pickerList(QWidget *picker)
{
    return picker->findChild<QListWidget *>(QStringLiteral("lst_staffs"));
}
} // namespace

// Each test starts on a fresh plan from init. It stores the rows it needs, then openWindow builds
// a window that shows them; rows stored later appear only after refresh. openEditor, choose and
// commit play the user's part, and cell, tableCells and Fixture::storedRows tell what the table
// and the store hold afterwards. The view type is 0 for rows of employees and 1 for rows of
// schedules, which in customer mode are rows of shifts.
class TestCellEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noEditor_data();
    void noEditor();
    void comboOffersTheRowsChoices_data();
    void comboOffersTheRowsChoices();
    void pickerOpensWithTheCellsValues_data();
    void pickerOpensWithTheCellsValues();
    void pickerNearTheBottomOpensUpwards();
    void pickerNeverStartsAboveTheViewport();
    void pickerLeavesRoomForTheScrollBar_data();
    void pickerLeavesRoomForTheScrollBar();

    void choosingIsValidatedAtOnce_data();
    void choosingIsValidatedAtOnce();
    void latestTipShowsUnderItsCell();
    void tipStaysWithItsCellWhenTheNextEditorOpens();

    void commitStores_data();
    void commitStores();
    void commitWithoutAChoiceKeepsTheCell_data();
    void commitWithoutAChoiceKeepsTheCell();
    void shiftsSharingAnAbbreviationStayApart();
    void unchangedPickerStoresNothing_data();
    void unchangedPickerStoresNothing();
    void refusedValueKeepsTheCell();
    void failedStoreKeepsTheCell_data();
    void failedStoreKeepsTheCell();
    void failedReadKeepsTheCell_data();
    void failedReadKeepsTheCell();
    void viewMenuAloneChangesNoEditing_data();
    void viewMenuAloneChangesNoEditing();
    void windowDestroyedWhileEditing_data();
    void windowDestroyedWhileEditing();
    void rebuildEndsTheOpenEditor_data();
    void rebuildEndsTheOpenEditor();
    void commitWritesOnlyTheCellItWasOpenedOn_data();
    void commitWritesOnlyTheCellItWasOpenedOn();
    void customerModeEditsNeverBookTwice();

private:
    void openWindow(int viewType, bool customerMode);
    // There is no window before openWindow has run, so this and the helpers that build on it can
    // be called only after it.
    QTableWidget *table() const { return m_window->scheduleTable; }
    QModelIndex indexOf(int row, int column) const { return table()->model()->index(row, column); }
    int rowOf(const QString &key) const;
    QWidget *openEditor(int row, int column);
    void choose(QWidget *editor, const QStringList &values);
    void commit(int row, int column);
    void refresh();
    QString cell(int row, int column) const;
    QStringList tableCells(bool sortLines = false) const;
    void verifyTipShown(const QString &text);
    void runSteps(const QStringList &steps);

    // Declared before the window because members are destroyed in reverse order: the recorder is
    // still there while the window goes down.
    std::unique_ptr<PromptRecorder> m_prompts;
    std::unique_ptr<ZentorraMain> m_window;
};

void TestCellEdit::initTestCase()
{
    Fixture::initEnvironment();
    Startup::setApplicationIdentity();
}

void TestCellEdit::init()
{
    Fixture::openPlan(QStringLiteral("celledit"));
    writeSetting(SettingKeys::Columns, QString()); // no header state of an earlier window
    hideTips();
    m_prompts = std::make_unique<PromptRecorder>();
}

// A test that leads the window to ask questions has to clear the recorder before it ends, as
// rebuildEndsTheOpenEditor does, or this comparison fails.
void TestCellEdit::cleanup()
{
    // The cell editor never shows a message box of its own.
    if (m_prompts)
        QCOMPARE(m_prompts->texts(), QStringList());
    m_window.reset();
    m_prompts.reset();
    hideTips();
}

// The options are written before the window is made, since the window takes customer mode over
// when it is constructed, which the first comparison checks. It is shown and exposed before the
// refresh so that cell positions and row heights are real. Clearing the tip at the end leaves a
// test with only the tips it causes itself.
void TestCellEdit::openWindow(int viewType, bool customerMode)
{
    Fixture::setOptions(0, 7, QStringLiteral("1,2,3,4,5,6,7"), customerMode);
    m_window = std::make_unique<ZentorraMain>(getDatabase());
    QCOMPARE(m_window->employeeLockSchedule, customerMode);
    m_window->toolBar->setViewType(ViewType(viewType));
    m_window->move(0, 0);
    m_window->resize(640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    refresh();
    QCOMPARE(table()->columnCount(), 7);
    m_window->tipText.clear();
}

void TestCellEdit::refresh()
{
    // Calls the slot by name, so a renamed slot fails the test instead of quietly refreshing
    // nothing. Window and test share a thread, so the call is direct and the table is rebuilt when
    // it returns.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_refresh_schedule"));
}

// "a1" names a by-person row, "Alpha/Day" a by-schedule row, "/Day" a customer-mode shift row.
int TestCellEdit::rowOf(const QString &key) const
{
    // The key is split at its first slash. "Alpha/Day" gives the group Alpha and the shift Day;
    // for "/Day" the slash is at 0, so the group compared is empty, as it is in the rows of
    // customer mode. Without a slash the whole key is an employee id.
    const int slash = key.indexOf(QLatin1Char('/'));
    for (int r = 0; r < m_window->rows.size(); ++r) {
        const InfoMap &row = m_window->rows.at(r);
        if (slash < 0 ? row.getValue(QStringLiteral("id")) == key
                      : row.getValue(QStringLiteral("groupname")) == key.left(slash)
                            && row.getValue(QStringLiteral("shiftname")) == key.mid(slash + 1))
            return r;
    }
    qWarning("no row %s", qPrintable(key));
    return -1;
}

QWidget *TestCellEdit::openEditor(int row, int column)
{
    // Moving the current cell first ends an editor that is open elsewhere, as a user's click
    // would. indexWidget also returns open editors, and null when the delegate made none, which is
    // the result noEditor looks for.
    const QModelIndex index = indexOf(row, column);
    table()->setCurrentIndex(index);
    table()->edit(index);
    return table()->indexWidget(index);
}

// Picks the values the way the user does: one combo item, or the check boxes of the picker.
void TestCellEdit::choose(QWidget *editor, const QStringList &values)
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A combo holds one value at most. An empty string finds the empty item, which clears the
        // cell, and value(0) gives an empty string for an empty list too.
        QVERIFY(values.size() <= 1);
        const int index = combo->findData(values.value(0), Qt::UserRole);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        return;
    }
    QListWidget *list = pickerList(editor);
    QVERIFY(list);
    int found = 0;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const bool wanted = values.contains(item->data(Qt::UserRole).toString());
        // Counts the wanted entries that the picker really lists, so that the comparison below
        // fails for a value it does not offer instead of leaving it out unnoticed.
        found += wanted ? 1 : 0;
        // Only entries whose state differs are touched, as a user would do it. An entry that is
        // already right sends no change signal and so starts no validation.
        if ((item->checkState() == Qt::Checked) != wanted)
            item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
    QCOMPARE(found, values.size());
}

// The Enter key in the open editor commits it and closes it.
void TestCellEdit::commit(int row, int column)
{
    const QModelIndex index = indexOf(row, column);
    QWidget *editor = table()->indexWidget(index);
    // Without this check a cell that never had an editor would pass the wait below at once, and
    // the test would have committed nothing.
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor may close only when the event loop runs again, so the check is repeated until the
    // view has let go of it.
    QTRY_VERIFY(!table()->indexWidget(index));
}

// Joins what the cell shows and what it stands for, as in "D\nL|Day\nLate" for an employee with
// two shifts. A cell without an item reads "|", the same as an item with nothing in it, so tests
// need not know which of the two the table uses for an empty cell.
QString TestCellEdit::cell(int row, int column) const
{
    const QTableWidgetItem *item = table()->item(row, column);
    if (!item)
        return QStringLiteral("|");
    return item->data(Qt::EditRole).toString() + QLatin1Char('|') + item->data(Qt::UserRole).toString();
}

// Every non-empty cell as "row,column:shown|values"; with sortLines the lines of
// each role sorted, for cells whose values a refresh shows in the store's order.
QStringList TestCellEdit::tableCells(bool sortLines) const
{
    QStringList cells;
    for (int r = 0; r < table()->rowCount(); ++r) {
        for (int c = 0; c < table()->columnCount(); ++c) {
            QString text = cell(r, c);
            if (sortLines) {
                // Text and values are sorted each for itself: "a2\na1|a2\na1" becomes
                // "a1\na2|a1\na2". The result tells which entries a cell holds, but no longer
                // which text goes with which value.
                QStringList roles = text.split(QLatin1Char('|'));
                for (QString &role : roles) {
                    QStringList lines = role.split(QLatin1Char('\n'));
                    lines.sort();
                    role = lines.join(QLatin1Char('\n'));
                }
                text = roles.join(QLatin1Char('|'));
            }
            // Leaving out empty cells keeps the list short, and row and column in each entry still
            // show a value that turned up in the wrong place.
            if (text != QLatin1String("|"))
                cells << QStringLiteral("%1,%2:%3").arg(r).arg(c).arg(text);
        }
    }
    return cells;
}

// The window shows a tip through the event loop, not within the call that sets it, so the widget
// is waited for before its text is compared.
void TestCellEdit::verifyTipShown(const QString &text)
{
    QTRY_VERIFY(visibleTip());
    QCOMPARE(QToolTip::text(), text);
}

// ---------------------------------------------------------------------------

void TestCellEdit::noEditor_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<QString>("rowKey"); // empty: a table row beyond the rows of the view

    // With an empty key the test adds a table row of its own that the window's list of rows has no
    // entry for.
    QTest::newRow("row beyond the rows") << 0 << false << QString();
    QTest::newRow("row beyond the rows, customer mode") << 1 << true << QString();
    // Omega has no permanent schedule and x1 has no group, so for both rows there is no shift a
    // combo could offer.
    QTest::newRow("by person, group without permanent schedule") << 0 << false << QStringLiteral("o1");
    QTest::newRow("by person, employee without group") << 0 << false << QStringLiteral("x1");
    QTest::newRow("by schedule, group without employees") << 1 << false << QStringLiteral("Vacant/Day");
}

void TestCellEdit::noEditor()
{
    QFETCH(int, viewType);
    QFETCH(bool, customerMode);
    QFETCH(QString, rowKey);

    InfoList schedules = getDatabase().permanentSchedules;
    // Saving replaces the whole list of permanent schedules, so the present ones are passed along
    // with the new one. Vacant is a group no employee belongs to: its row exists, but there is
    // nobody to choose.
    schedules.append(
        Fixture::schedule(QStringLiteral("Vacant"), QStringLiteral("Day"), QStringLiteral("1;1;1;1;1;1;1")));
    QVERIFY(getDatabase().savePermanentSchedule(schedules));
    openWindow(viewType, customerMode);

    int row = 0;
    if (rowKey.isEmpty()) {
        row = table()->rowCount();
        // The delegate is asked about a row index past the end of the window's rows and has to
        // refuse it without looking it up.
        table()->setRowCount(row + 1);
    } else {
        row = rowOf(rowKey);
        QVERIFY(row >= 0);
    }
    m_window->cellDelegate->editRow = 0; // a previous cell: the new editor forgets it
    m_window->cellDelegate->editColumn = 0;

    QVERIFY(!openEditor(row, WedColumn));
    // Editors are children of the viewport. Searching there also finds a widget that was created
    // but never became the editor of the cell.
    QVERIFY(!table()->viewport()->findChild<QComboBox *>());
    QVERIFY(!table()->viewport()->findChild<StaffsSelect *>());
    QCOMPARE(m_window->cellDelegate->editRow, -1);
    QCOMPARE(m_window->cellDelegate->editColumn, -1);
}

void TestCellEdit::comboOffersTheRowsChoices_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("current");

    // Texts and values belong together by position, with the empty item first. Eve's shift is
    // missing because Alpha has no permanent schedule for it.
    const QStringList alphaShiftTexts{QString(), QStringLiteral("D"), QStringLiteral("L")};
    const QStringList alphaShiftValues{QString(), QStringLiteral("Day"), QStringLiteral("Late")};
    const QStringList alphaIds{QString(), QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")};
    const QStringList nightIds{QString(), QStringLiteral("n1"), QStringLiteral("n2")};

    QTest::newRow("by person, empty cell") << 0 << "a1" << QStringList() << alphaShiftTexts << alphaShiftValues << 0;
    QTest::newRow("by person, one shift")
        << 0 << "a1" << QStringList{rowText(Wed, Alpha, "Late", "a2;a1")} << alphaShiftTexts << alphaShiftValues << 2;
    // A current index of -1 means that no item is selected. A combo can show neither two shifts at
    // once nor a shift it does not list, and selecting the empty item instead would make a mere
    // commit clear the cell.
    QTest::newRow("by person, two shifts")
        << 0 << "a1" << QStringList{rowText(Wed, Alpha, "Day", "a1"), rowText(Wed, Alpha, "Late", "a1")}
        << alphaShiftTexts << alphaShiftValues << -1;
    QTest::newRow("by person, shift no longer offered")
        << 0 << "a1" << QStringList{rowText(Wed, Alpha, Fixture::EveShift, "a1")} << alphaShiftTexts << alphaShiftValues
        << -1;
    QTest::newRow("by person, group and shift with apostrophes")
        << 0 << "n2" << QStringList{rowText(Wed, Fixture::NightGroup, Fixture::EveShift, "n1;n2")}
        << QStringList{QString(), QStringLiteral("E'")} << QStringList{QString(), Fixture::EveShift} << 1;
    QTest::newRow("by schedule, empty cell") << 1 << "Alpha/Day" << QStringList() << alphaIds << alphaIds << 0;
    QTest::newRow("by schedule, one employee")
        << 1 << "Alpha/Late" << QStringList{rowText(Wed, Alpha, "Late", "a3")} << alphaIds << alphaIds << 3;
    QTest::newRow("by schedule, two employees")
        << 1 << "Alpha/Day" << QStringList{rowText(Wed, Alpha, "Day", "a1;a2")} << alphaIds << alphaIds << -1;
    // The apostrophe and the semicolon in these names show that group and shift pass through the
    // row lookup and the store unharmed. The combo lists only the employees of the row's own
    // group.
    QTest::newRow("by schedule, group with an apostrophe")
        << 1 << Fixture::NightGroup + "/" + Fixture::EveShift
        << QStringList{rowText(Wed, Fixture::NightGroup, Fixture::EveShift, "n2")} << nightIds << nightIds << 2;
}

void TestCellEdit::comboOffersTheRowsChoices()
{
    QFETCH(int, viewType);
    QFETCH(QString, rowKey);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);
    QFETCH(int, current);

    storeRows(stored);
    openWindow(viewType, false);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);

    auto *combo = qobject_cast<QComboBox *>(openEditor(row, WedColumn));
    QVERIFY(combo);
    QCOMPARE(comboTexts(combo), texts);
    QCOMPARE(comboValues(combo), values);
    QCOMPARE(combo->currentIndex(), current);
    QCOMPARE(combo->geometry(), table()->visualRect(indexOf(row, WedColumn))); // exactly the cell
    QCOMPARE(m_window->cellDelegate->editRow, row);
    QCOMPARE(m_window->cellDelegate->editColumn, WedColumn);
    QVERIFY(m_window->tipText.isEmpty()); // opening validates nothing
    // The lists are compared as they are, so a data row has to give its stored rows in the order
    // of storedRows: Day before Late for the same date and group.
    QCOMPARE(Fixture::storedRows(), stored);
}

void TestCellEdit::pickerOpensWithTheCellsValues_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("selected");

    // In customer mode the picker offers an employee every shift of the plan, also Eve's, for
    // which Alpha has no permanent schedule. The selection comes in the picker's order.
    QTest::newRow("by person: every shift")
        << 0 << "a1" << QStringList{rowText(Wed, Alpha, "Day", "a1"), rowText(Wed, Alpha, Fixture::EveShift, "a2;a1")}
        << QStringList{"D", "L", "E'"} << "Day\n" + Fixture::EveShift;
    // A row of customer mode's by-schedule view has no group, so all seven employees are offered,
    // x1 without a group among them. Stored as "n2;a1", the two are selected as a1 and n2, in the
    // order of the list.
    QTest::newRow("by schedule: every employee")
        << 1 << "/" + Fixture::EveShift << QStringList{rowText(Wed, QString(), Fixture::EveShift, "n2;a1")}
        << QStringList{"a1", "a2", "a3", "n1", "n2", "o1", "x1"} << "a1\nn2";
}

void TestCellEdit::pickerOpensWithTheCellsValues()
{
    QFETCH(int, viewType);
    QFETCH(QString, rowKey);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, texts);
    QFETCH(QString, selected);

    storeRows(stored);
    openWindow(viewType, true);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);

    auto *picker = qobject_cast<StaffsSelect *>(openEditor(row, WedColumn));
    QVERIFY(picker);
    QListWidget *list = pickerList(picker);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QCOMPARE(shown, texts);
    QCOMPARE(picker->getSelected(true), selected);
    // The delegate keeps the height it worked out and uses it again to place the editor, so it
    // must agree with the height of the widget.
    QCOMPARE(m_window->cellDelegate->editorHeight, picker->height());
    QVERIFY(picker->height() <= table()->height() - 40);
    QCOMPARE(m_window->cellDelegate->editRow, row);
    QCOMPARE(m_window->cellDelegate->editColumn, WedColumn);
    QVERIFY(m_window->tipText.isEmpty());

    // Near the top it opens downwards from the cell, as wide as the cell.
    const QRect cellRect = table()->visualRect(indexOf(row, WedColumn));
    QCOMPARE(picker->geometry(),
             QRect(cellRect.left(), cellRect.top(), cellRect.width(), m_window->cellDelegate->editorHeight));
}

void TestCellEdit::pickerNearTheBottomOpensUpwards()
{
    openWindow(0, true);
    // A low table brings the last row close to the bottom edge. The wait is needed because the new
    // height takes effect only with the next layout.
    table()->setFixedHeight(280);
    QTRY_COMPARE(table()->height(), 280);
    const int row = rowOf(QStringLiteral("x1")); // the last row
    QCOMPARE(row, table()->rowCount() - 1);

    auto *picker = qobject_cast<StaffsSelect *>(openEditor(row, SunColumn));
    QVERIFY(picker);
    const QRect cellRect = table()->visualRect(indexOf(row, SunColumn));
    const int height = m_window->cellDelegate->editorHeight;
    // Each entry takes 20 pixels and the frame 10, so three shifts make 70. In a table 280 high
    // the limit below is 241: a cell whose top is at 172 or further down has no room for the
    // picker, as 172 + 70 - 1 is 241.
    QCOMPARE(height, 3 * 20 + 10);                                  // three shifts
    QVERIFY(cellRect.top() + height - 1 >= table()->height() - 39); // it would not fit downwards
    // It ends on the row's bottom edge (the grid line included).
    const int rowBottom = cellRect.top() + table()->rowHeight(row) - 1;
    // Both edges count as part of the rectangle, hence the + 1. With a row that ends at pixel 199
    // and a height of 70, the picker starts at 130 and covers the pixels up to 199.
    QCOMPARE(picker->geometry(), QRect(cellRect.left(), rowBottom - height + 1, cellRect.width(), height));
}

void TestCellEdit::pickerNeverStartsAboveTheViewport()
{
    openWindow(1, true); // seven employees to choose from
    table()->setFixedHeight(130);
    QTRY_COMPARE(table()->height(), 130);
    // Row 1 lies between the two simple cases: too low for the picker to fit downwards, and too
    // near the top for it to fit upwards.
    const int row = 1;

    auto *picker = qobject_cast<StaffsSelect *>(openEditor(row, WedColumn));
    QVERIFY(picker);
    const QRect cellRect = table()->visualRect(indexOf(row, WedColumn));
    // Seven employees want 7 * 20 + 10 = 150 pixels, but a table 130 high allows only 130 - 40 =
    // 90. That is still more than the space above the bottom of row 1, so the top is held at 0 and
    // the picker covers cells below its own.
    const int height = m_window->cellDelegate->editorHeight;
    QVERIFY(height > cellRect.bottom() + 1); // opening upwards would start above the top
    QVERIFY(cellRect.top() + height - 1 >= table()->height() - 39);
    QCOMPARE(picker->geometry(), QRect(cellRect.left(), 0, cellRect.width(), height));
}

void TestCellEdit::pickerLeavesRoomForTheScrollBar_data()
{
    QTest::addColumn<int>("cycleDays");
    QTest::addColumn<bool>("scrollBar");
    QTest::newRow("seven days fit") << 7 << false;
    QTest::newRow("fourteen days scroll") << 14 << true;
}

// Seven employees would want 150 pixels; the picker gets at most the table's
// height less 40, and less another 20 while the table scrolls sideways.
void TestCellEdit::pickerLeavesRoomForTheScrollBar()
{
    QFETCH(int, cycleDays);
    QFETCH(bool, scrollBar);

    openWindow(1, true);
    // openWindow has set a cycle of seven days and checked for seven columns, so the longer cycle
    // is set afterwards and needs another refresh.
    Fixture::setOptions(0, cycleDays, QStringLiteral("1,2,3,4,5,6,7"), true);
    refresh();
    // At this height the wish and the limit meet: 190 - 40 = 150 is just what seven employees
    // need. With the scroll bar it is 190 - 60 = 130, so any change to either allowance shows in
    // the picker's height.
    table()->setFixedHeight(190);
    QTRY_COMPARE(table()->height(), 190);
    // The scroll bar comes with the layout. The editor is opened only once the bar has settled,
    // because its height depends on it.
    QTRY_COMPARE(table()->horizontalScrollBar()->isVisible(), scrollBar);

    auto *picker = qobject_cast<StaffsSelect *>(openEditor(0, 0));
    QVERIFY(picker);
    QCOMPARE(picker->height(), scrollBar ? 130 : 150);
    QCOMPARE(m_window->cellDelegate->editorHeight, picker->height());
}

// ---------------------------------------------------------------------------

void TestCellEdit::choosingIsValidatedAtOnce_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QString>("tip"); // empty: nothing to warn about

    // The test stores a holiday on Thursday for every data row, but it matters only to rows that
    // edit ThuColumn.
    QTest::newRow("by person, fits") << 0 << false << "a1" << WedColumn << QStringList() << QStringList{"Day"}
                                     << QString();
    // Alpha's counts for Late are 1;1;1;1;1;0;0, and SatColumn is 5, counted from 0, so the need
    // on that day is 0.
    QTest::newRow("by person, nobody needed on Saturdays")
        << 0 << false << "a1" << SatColumn << QStringList() << QStringList{"Late"} << tipNoNeed();
    // Day needs one employee and a1 is already there, so a2 would be the second.
    QTest::newRow("by person, shift already filled")
        << 0 << false << "a2" << WedColumn << QStringList{rowText(Wed, Alpha, "Day", "a1")} << QStringList{"Day"}
        << tipEnough();
    QTest::newRow("by person, holiday") << 0 << false << "a1" << ThuColumn << QStringList() << QStringList{"Day"}
                                        << tipHoliday();
    QTest::newRow("by person, apostrophes, fits")
        << 0 << false << "n1" << WedColumn << QStringList() << QStringList{Fixture::EveShift} << QString();
    // In a by-schedule row the choice takes the place of those listed. a1 does not count beside
    // a2, so the need of one is met exactly and there is no warning.
    QTest::newRow("by schedule, replacing the one listed")
        << 1 << false << "Alpha/Day" << WedColumn << QStringList{rowText(Wed, Alpha, "Day", "a1")} << QStringList{"a2"}
        << QString();
    QTest::newRow("by schedule, nobody needed on Sundays")
        << 1 << false << "Alpha/Late" << SunColumn << QStringList() << QStringList{"a3"} << tipNoNeed();
    QTest::newRow("by schedule, apostrophes, holiday")
        << 1 << false << Fixture::NightGroup + "/" + Fixture::EveShift << ThuColumn << QStringList()
        << QStringList{"n2"} << tipHoliday();
    QTest::newRow("customer mode, by person, two shifts fit")
        << 0 << true << "a1" << WedColumn << QStringList() << QStringList{"Day", "Late"} << QString();
    // Every checked shift is validated, not only the first: Day fits, but Eve's shift has no
    // permanent schedule in Alpha and so needs nobody.
    QTest::newRow("customer mode, by person, shift without permanent schedule")
        << 0 << true << "a1" << WedColumn << QStringList() << QStringList{"Day", Fixture::EveShift} << tipNoNeed();
    // An employee's choice is measured against the need of his own group: Night's Watch needs one
    // for the shift and n1 already fills it.
    QTest::newRow("customer mode, by person, apostrophes, filled")
        << 0 << true << "n2" << WedColumn << QStringList{rowText(Wed, Fixture::NightGroup, Fixture::EveShift, "n1")}
        << QStringList{Fixture::EveShift} << tipEnough();
}

void TestCellEdit::choosingIsValidatedAtOnce()
{
    QFETCH(int, viewType);
    QFETCH(bool, customerMode);
    QFETCH(QString, rowKey);
    QFETCH(int, column);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, choice);
    QFETCH(QString, tip);

    storeRows(stored);
    // The holiday is saved before the window opens, so that the window works with it from the
    // start.
    QVERIFY(getDatabase().saveHolidayInfo({Fixture::holiday(QStringLiteral("Feast"), Thu)}));
    openWindow(viewType, customerMode);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    const QString before = cell(row, column);

    QWidget *editor = openEditor(row, column);
    QVERIFY(editor);
    choose(editor, choice);
    QCOMPARE(m_window->tipText, tip);
    QVERIFY(!visibleTip()); // not at once: through the event loop
    if (!tip.isEmpty()) {
        QCOMPARE(m_window->cellDelegate->editRow, row);
        QCOMPARE(m_window->cellDelegate->editColumn, column);
        verifyTipShown(tip);
    }
    // A warning does not end the choice: the same editor stays open, and neither store nor table
    // has taken the value yet.
    QCOMPARE(table()->indexWidget(indexOf(row, column)), editor); // still choosing
    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, column), before);

    // Escape leaves the cell and the store as they were.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!table()->indexWidget(indexOf(row, column)));
    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, column), before);
}

void TestCellEdit::latestTipShowsUnderItsCell()
{
    openWindow(0, false);
    // Both calls come before the event loop runs, so only one tip is shown, and it must be the
    // later one with its own cell, not the text of one at the place of the other.
    m_window->showCellTip(0, 1, QStringLiteral("first"));
    m_window->showCellTip(1, 2, QStringLiteral("second"));
    QVERIFY(!visibleTip());
    verifyTipShown(QStringLiteral("second"));

    // Under the cell: its left edge and bottom edge, as positions in the table widget.
    const QPoint anchor = table()->mapToGlobal(
        QPoint(table()->columnViewportPosition(2), table()->rowViewportPosition(1) + table()->rowHeight(1)));
    const QPoint at = visibleTip()->pos();
    // Qt moves a tip a little away from the point it is given. Sideways that is 2 pixels here;
    // downwards the distance is allowed to vary, so a range of 32 pixels is accepted.
    QCOMPARE(at.x(), anchor.x() + 2);
    QVERIFY2(at.y() >= anchor.y() && at.y() <= anchor.y() + 32,
             qPrintable(QStringLiteral("tip at %1, cell bottom at %2").arg(at.y()).arg(anchor.y())));
}

// Committing with Tab opens the next cell's editor before the tip of the committed
// cell is shown; the tip still belongs under the committed cell.
void TestCellEdit::tipStaysWithItsCellWhenTheNextEditorOpens()
{
    openWindow(0, false);
    m_window->showCellTip(0, 1, QStringLiteral("failed"));
    // Opening this editor changes the row and column the delegate remembers. A tip placed by those
    // would appear under column 2, so the horizontal position alone tells the two cells apart.
    QVERIFY(openEditor(1, 2));
    verifyTipShown(QStringLiteral("failed"));
    const QPoint anchor = table()->mapToGlobal(
        QPoint(table()->columnViewportPosition(1), table()->rowViewportPosition(0) + table()->rowHeight(0)));
    QCOMPARE(visibleTip()->pos().x(), anchor.x() + 2);
}

// ---------------------------------------------------------------------------

void TestCellEdit::commitStores_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("cellAfter");
    QTest::addColumn<int>("rowHeight"); // -1: as before

    const QString night = Fixture::NightGroup;
    const QString eve = Fixture::EveShift;

    QTest::newRow("by person, first shift") << 0 << false << "a1" << WedColumn << QStringList() << QStringList{"Day"}
                                            << QStringList{rowText(Wed, Alpha, "Day", "a1")} << "D|Day" << -1;
    // A move touches two stored rows: a1 leaves Day, where a2 stays, and gets a Late row of his
    // own. The expected rows cover both halves.
    QTest::newRow("by person, moved to another shift")
        << 0 << false << "a1" << WedColumn << QStringList{rowText(Wed, Alpha, "Day", "a2;a1")} << QStringList{"Late"}
        << QStringList{rowText(Wed, Alpha, "Day", "a2"), rowText(Wed, Alpha, "Late", "a1")} << "L|Late" << -1;
    QTest::newRow("by person, cleared") << 0 << false << "a1" << WedColumn
                                        << QStringList{rowText(Wed, Alpha, "Day", "a1")} << QStringList{""}
                                        << QStringList() << "|" << -1;
    // The empty item takes the employee out of all his shifts of that day. Day is kept for a2,
    // while the Late row held a1 alone and disappears instead of staying with no staffs.
    QTest::newRow("by person, two shifts cleared with the empty item")
        << 0 << false << "a1" << WedColumn
        << QStringList{rowText(Wed, Alpha, "Day", "a1;a2"), rowText(Wed, Alpha, "Late", "a1")} << QStringList{""}
        << QStringList{rowText(Wed, Alpha, "Day", "a2")} << "|" << -1;
    QTest::newRow("by person, apostrophes") << 0 << false << "n1" << ThuColumn << QStringList() << QStringList{eve}
                                            << QStringList{rowText(Thu, night, eve, "n1")} << "E'|" + eve << -1;
    QTest::newRow("by schedule, added to an empty cell")
        << 1 << false << "Alpha/Day" << WedColumn << QStringList() << QStringList{"a3"}
        << QStringList{rowText(Wed, Alpha, "Day", "a3")} << "a3|a3" << -1;
    // The one chosen replaces everybody listed, so neither a1 nor a2 remains in the row.
    QTest::newRow("by schedule, two replaced by one")
        << 1 << false << "Alpha/Day" << WedColumn << QStringList{rowText(Wed, Alpha, "Day", "a1;a2")}
        << QStringList{"a3"} << QStringList{rowText(Wed, Alpha, "Day", "a3")} << "a3|a3" << -1;
    QTest::newRow("by schedule, cleared")
        << 1 << false << "Alpha/Day" << WedColumn << QStringList{rowText(Wed, Alpha, "Day", "a1")} << QStringList{""}
        << QStringList() << "|" << -1;
    QTest::newRow("by schedule, apostrophes, replaced")
        << 1 << false << night + "/" + eve << WedColumn << QStringList{rowText(Wed, night, eve, "n1")}
        << QStringList{"n2"} << QStringList{rowText(Wed, night, eve, "n2")} << "n2|n2" << -1;
    // The store sorts by shift name and so puts Eve's shift before Late, while the cell lists the
    // shifts in the picker's order, D, L, E'. The row grows to one line for each shift: 3 * 20 +
    // 10 = 70.
    QTest::newRow("customer mode, by person, three shifts")
        << 0 << true << "a1" << WedColumn << QStringList() << QStringList{"Day", "Late", eve}
        << QStringList{rowText(Wed, Alpha, "Day", "a1"), rowText(Wed, Alpha, eve, "a1"),
                       rowText(Wed, Alpha, "Late", "a1")}
        << "D\nL\nE'|Day\nLate\n" + eve << 3 * 20 + 10;
    QTest::newRow("customer mode, by person, one of two kept")
        << 0 << true << "a1" << WedColumn
        << QStringList{rowText(Wed, Alpha, "Day", "a1"), rowText(Wed, Alpha, "Late", "a1")} << QStringList{"Late"}
        << QStringList{rowText(Wed, Alpha, "Late", "a1")} << "L|Late" << 1 * 20 + 10;
    // The shift rows of customer mode store employees under an empty group. The choice names n1
    // first, but the picker's order decides what is stored, which gives "a2;n1".
    QTest::newRow("customer mode, by schedule, two employees")
        << 1 << true << "/" + eve << WedColumn << QStringList() << QStringList{"n1", "a2"}
        << QStringList{rowText(Wed, QString(), eve, "a2;n1")} << "a2\nn1|a2\nn1" << 2 * 20 + 10;
}

void TestCellEdit::commitStores()
{
    QFETCH(int, viewType);
    QFETCH(bool, customerMode);
    QFETCH(QString, rowKey);
    QFETCH(int, column);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, after);
    QFETCH(QString, cellAfter);
    QFETCH(int, rowHeight);

    storeRows(stored);
    openWindow(viewType, customerMode);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    // Outside customer mode an edit must leave the height of the row alone; -1 in the data asks
    // for a comparison with this value.
    const int heightBefore = table()->rowHeight(row);

    QWidget *editor = openEditor(row, column);
    QVERIFY(editor);
    choose(editor, choice);
    commit(row, column);

    QCOMPARE(Fixture::storedRows(), after);
    QCOMPARE(cell(row, column), cellAfter);
    QCOMPARE(table()->rowHeight(row), rowHeight < 0 ? heightBefore : rowHeight);

    // The table now shows what is stored (a cell of several values lists them in
    // the picker's order until the next refresh).
    const QStringList shown = tableCells(true);
    refresh();
    QCOMPARE(tableCells(true), shown);
}

void TestCellEdit::commitWithoutAChoiceKeepsTheCell_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("cellText");

    // The values hold what the cell showed before the editor opened, and the test expects the same
    // after each of the two ways of leaving it.
    QTest::newRow("by person, two shifts")
        << 0 << "a1" << QStringList{rowText(Wed, Alpha, "Day", "a1"), rowText(Wed, Alpha, "Late", "a1")}
        << "D\nL|Day\nLate";
    QTest::newRow("by person, shift no longer offered")
        << 0 << "a1" << QStringList{rowText(Wed, Alpha, Fixture::EveShift, "a1")} << "E'|" + Fixture::EveShift;
    QTest::newRow("by schedule, two employees")
        << 1 << "Alpha/Day" << QStringList{rowText(Wed, Alpha, "Day", "a1;a2")} << "a1\na2|a1\na2";
}

// A cell whose content the combo cannot show opens with no item current; leaving
// it without choosing an item is no choice and must not clear the cell.
void TestCellEdit::commitWithoutAChoiceKeepsTheCell()
{
    QFETCH(int, viewType);
    QFETCH(QString, rowKey);
    QFETCH(QStringList, stored);
    QFETCH(QString, cellText);

    storeRows(stored);
    openWindow(viewType, false);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    QCOMPARE(cell(row, WedColumn), cellText);

    auto *combo = qobject_cast<QComboBox *>(openEditor(row, WedColumn));
    QVERIFY(combo);
    // This is the state the test is about. With an item selected, the commit would be a real
    // choice and the rest would prove nothing.
    QCOMPARE(combo->currentIndex(), -1);
    commit(row, WedColumn);
    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, WedColumn), cellText);

    // Leaving it for another cell is no choice either.
    QVERIFY(openEditor(row, WedColumn));
    // When the current cell changes, the view commits the open editor before it closes it, so this
    // reaches the delegate by another way than the Enter key.
    table()->setCurrentIndex(indexOf(row, SunColumn));
    QTRY_VERIFY(!table()->indexWidget(indexOf(row, WedColumn)));
    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, WedColumn), cellText);
}

void TestCellEdit::unchangedPickerStoresNothing_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QStringList>("stored");

    // The cell lists Eve's shift before Late, as the store sorts them, while the picker lists Late
    // first. A plain comparison of the two strings would see a change where there is none.
    QTest::newRow("by person") << 0 << "a1"
                               << QStringList{rowText(Wed, Alpha, Fixture::EveShift, "a1;a3"),
                                              rowText(Wed, Alpha, "Late", "a1;a2")};
    QTest::newRow("by schedule") << 1 << "/Day" << QStringList{rowText(Wed, QString(), "Day", "n2;a1")};
    // An id the picker cannot list (the employee is gone) is not dropped by closing it.
    QTest::newRow("by schedule, unlisted id")
        << 1 << "/Day" << QStringList{rowText(Wed, QString(), "Day", "n2;gone;a1")};
}

// The picker lists its entries in its own order, the cell in the store's: the same
// choice in another order is no change, and the stored order of the employees stays.
void TestCellEdit::unchangedPickerStoresNothing()
{
    QFETCH(int, viewType);
    QFETCH(QString, rowKey);
    QFETCH(QStringList, stored);

    storeRows(stored);
    openWindow(viewType, true);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    const QString before = cell(row, WedColumn);
    Fixture::failScheduleWrites(true); // any attempt to store would show a tip

    auto *picker = qobject_cast<StaffsSelect *>(openEditor(row, WedColumn));
    QVERIFY(picker);
    // Checks the data rather than the program: were both orders the same, the data row could not
    // show that a different order counts as unchanged.
    QVERIFY(picker->getSelected(true) != before.section(QLatin1Char('|'), 1)); // another order
    commit(row, WedColumn);
    QVERIFY(m_window->tipText.isEmpty());
    QCOMPARE(cell(row, WedColumn), before);
    Fixture::failScheduleWrites(false);
    QCOMPARE(Fixture::storedRows(), stored);
}

// Two shifts of a group shown as "D": the cell's own shift is the one preselected,
// so that leaving the editor does not move the employee to the other one.
void TestCellEdit::shiftsSharingAnAbbreviationStayApart()
{
    // Both lists are saved whole, with the new entry appended. Dusk needs a permanent schedule in
    // Alpha as well, or the combo would not offer it to a1.
    InfoList shifts = getDatabase().shifts;
    shifts.append(
        Fixture::shift(QStringLiteral("Dusk"), QStringLiteral("D"), QStringLiteral("17:00"), QStringLiteral("21:00")));
    QVERIFY(getDatabase().saveShiftInfo(shifts));
    InfoList schedules = getDatabase().permanentSchedules;
    schedules.append(Fixture::schedule(Alpha, QStringLiteral("Dusk"), QStringLiteral("1;1;1;1;1;1;1")));
    QVERIFY(getDatabase().savePermanentSchedule(schedules));
    const QStringList stored{rowText(Wed, Alpha, "Dusk", "a1")};
    storeRows(stored);
    openWindow(0, false);
    const int row = rowOf(QStringLiteral("a1"));
    QCOMPARE(cell(row, WedColumn), QStringLiteral("D|Dusk"));

    auto *combo = qobject_cast<QComboBox *>(openEditor(row, WedColumn));
    QVERIFY(combo);
    QCOMPARE(comboTexts(combo).count(QStringLiteral("D")), 2);
    // Of the two items shown as "D" the one for Day comes first. Selecting by the shown text would
    // pick it, and the commit that follows would move a1 from Dusk to Day, so the stored name has
    // to decide.
    QCOMPARE(combo->currentData(Qt::UserRole).toString(), QStringLiteral("Dusk"));
    commit(row, WedColumn);
    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, WedColumn), QStringLiteral("D|Dusk"));

    // Choosing the other "D" moves the employee there.
    choose(openEditor(row, WedColumn), {QStringLiteral("Day")});
    // The shown text stays "D" with this commit; only the value behind it and the stored row
    // reveal the move.
    commit(row, WedColumn);
    QCOMPARE(Fixture::storedRows(), QStringList{rowText(Wed, Alpha, "Day", "a1")});
    QCOMPARE(cell(row, WedColumn), QStringLiteral("D|Day"));
}

// Someone else stored a2 for Wednesday's day shift after the table was filled:
// the cell still looks empty, but a2 is refused, before and on commit.
void TestCellEdit::refusedValueKeepsTheCell()
{
    openWindow(1, false);
    const int row = rowOf(QStringLiteral("Alpha/Day"));
    QVERIFY(row >= 0);
    // Stored without a refresh on purpose, so that table and store disagree from here on and only
    // a look into the store can reveal a2.
    Fixture::storeRow(Wed, Alpha, QStringLiteral("Day"), QStringLiteral("a2"));
    const QStringList stored = Fixture::storedRows();
    const QStringList shown = tableCells();

    QWidget *editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    choose(editor, {QStringLiteral("a2")});
    QCOMPARE(m_window->tipText, tipAssigned());
    verifyTipShown(tipAssigned());

    // The tip of the choice is taken away, so that the one checked after the commit can come only
    // from the commit.
    hideTips();
    m_window->tipText.clear();
    commit(row, WedColumn);
    QCOMPARE(m_window->tipText, tipAssigned());
    verifyTipShown(tipAssigned());
    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, WedColumn), QStringLiteral("|"));
    // The table still shows the state from before the other booking: a refused commit neither
    // writes the value nor refreshes the table.
    QCOMPARE(tableCells(), shown);
}

void TestCellEdit::failedStoreKeepsTheCell_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("choice");

    // The rows cover the ways an edit can write: taking an employee out of one row and putting him
    // into another, removing a row, adding one, and replacing its employees.
    QTest::newRow("by person, moved to another shift")
        << 0 << false << "a1" << QStringList{rowText(Wed, Alpha, "Day", "a2;a1")} << QStringList{"Late"};
    QTest::newRow("by person, cleared") << 0 << false << "a1" << QStringList{rowText(Wed, Alpha, "Day", "a1")}
                                        << QStringList{""};
    QTest::newRow("by schedule, added") << 1 << false << "Alpha/Day" << QStringList() << QStringList{"a1"};
    QTest::newRow("by schedule, apostrophes, replaced")
        << 1 << false << Fixture::NightGroup + "/" + Fixture::EveShift
        << QStringList{rowText(Wed, Fixture::NightGroup, Fixture::EveShift, "n1")} << QStringList{"n2"};
    QTest::newRow("customer mode, by person, shift added")
        << 0 << true << "a1" << QStringList{rowText(Wed, Alpha, "Day", "a1")} << QStringList{"Day", "Late"};
    QTest::newRow("customer mode, by schedule, employees replaced")
        << 1 << true << "/Day" << QStringList{rowText(Wed, QString(), "Day", "a1")} << QStringList{"a3", "n1"};
}

void TestCellEdit::failedStoreKeepsTheCell()
{
    QFETCH(int, viewType);
    QFETCH(bool, customerMode);
    QFETCH(QString, rowKey);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, choice);

    storeRows(stored);
    openWindow(viewType, customerMode);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    const QString before = cell(row, WedColumn);
    const int heightBefore = table()->rowHeight(row);
    const QStringList shown = tableCells();
    // The writes are blocked only now, after the starting rows are stored and the window has read
    // them.
    Fixture::failScheduleWrites(true);

    QWidget *editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    choose(editor, choice);
    // Choosing may have raised a warning of its own, as for a3 and n1 in the customer mode row,
    // where Day is to get two employees. It is cleared so that only the commit's tip is checked.
    hideTips();
    m_window->tipText.clear();
    commit(row, WedColumn);
    QCOMPARE(m_window->tipText, tipSaveFailed());
    verifyTipShown(tipSaveFailed());

    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, WedColumn), before);
    QCOMPARE(table()->rowHeight(row), heightBefore);
    QCOMPARE(tableCells(), shown);
    // Reading still works while writes are refused. The refresh fills the table from the store
    // again, so equal cells mean that the kept cell and the stored rows agree.
    refresh();
    QCOMPARE(tableCells(), shown);
    Fixture::failScheduleWrites(false);
}

void TestCellEdit::failedReadKeepsTheCell_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QString>("choice");
    QTest::newRow("by person") << 0 << "a1"
                               << "Late";
    QTest::newRow("by schedule") << 1 << "Alpha/Day"
                                 << "a2";
}

// The schedule rows cannot be read while the user chooses and commits: choosing
// stays silent, the commit says so under the cell and changes nothing.
void TestCellEdit::failedReadKeepsTheCell()
{
    QFETCH(int, viewType);
    QFETCH(QString, rowKey);
    QFETCH(QString, choice);

    const QStringList stored{rowText(Wed, Alpha, "Day", "a1")};
    storeRows(stored);
    openWindow(viewType, false);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    const QString before = cell(row, WedColumn);

    QWidget *editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    // The table is moved aside only after the window and the editor are open, since filling both
    // needs the schedule rows.
    Fixture::failScheduleReads(true);
    choose(editor, {choice});
    QVERIFY(m_window->tipText.isEmpty());
    commit(row, WedColumn);
    QCOMPARE(m_window->tipText, QStringLiteral("Get schedule failed"));
    verifyTipShown(QStringLiteral("Get schedule failed"));
    // storedRows reads the same table and would return its failure marker, so the table has to be
    // back before the comparison.
    Fixture::failScheduleReads(false);
    QCOMPARE(Fixture::storedRows(), stored);
    QCOMPARE(cell(row, WedColumn), before);
}

void TestCellEdit::viewMenuAloneChangesNoEditing_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QStringList>("texts"); // the editor's entries
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QStringList>("after");

    // The entries tell which kind of row the editor followed: shift abbreviations for an
    // employee's row, ids for a schedule's row. In each data row the menu is set to the other
    // kind.
    QTest::newRow("persons shown, menu by schedule")
        << 0 << false << "actionView_By_Schedule"
        << "a1" << QStringList{"", "D", "L"} << QStringList{"Day"} << QStringList{rowText(Wed, Alpha, "Day", "a1")};
    QTest::newRow("schedules shown, menu by person")
        << 1 << false << "actionView_By_Person"
        << "Alpha/Day" << QStringList{"", "a1", "a2", "a3"} << QStringList{"a2"}
        << QStringList{rowText(Wed, Alpha, "Day", "a2")};
    QTest::newRow("customer mode, persons shown, menu by schedule")
        << 0 << true << "actionView_By_Schedule"
        << "a1" << QStringList{"D", "L", "E'"} << QStringList{"Late"} << QStringList{rowText(Wed, Alpha, "Late", "a1")};
}

// The View menu only moves the tool bar's check marks; until the table is rebuilt
// its rows keep their kind, and editing a cell follows the rows shown.
void TestCellEdit::viewMenuAloneChangesNoEditing()
{
    QFETCH(int, viewType);
    QFETCH(bool, customerMode);
    QFETCH(QString, action);
    QFETCH(QString, rowKey);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, after);

    openWindow(viewType, customerMode);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    const QStringList headers = m_window->rowHeaders;
    auto *menuAction = m_window->findChild<QAction *>(action);
    QVERIFY(menuAction);
    menuAction->trigger();
    // There are two views, 0 and 1, so 1 - viewType is the one not shown. This makes sure that the
    // menu took effect and that tool bar and table really disagree.
    QCOMPARE(int(m_window->toolBar->viewType()), 1 - viewType);
    QCOMPARE(m_window->rowHeaders, headers); // nothing rebuilt

    QWidget *editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    QStringList shown;
    // Customer mode opens a picker where the normal mode opens a combo, and the entries are read
    // from whichever it is.
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        shown = comboTexts(combo);
    } else {
        QListWidget *list = pickerList(editor);
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
    }
    QCOMPARE(shown, texts);
    choose(editor, choice);
    commit(row, WedColumn);
    QCOMPARE(Fixture::storedRows(), after);
}

void TestCellEdit::windowDestroyedWhileEditing_data()
{
    QTest::addColumn<bool>("customerMode");
    QTest::newRow("combo") << false;
    QTest::newRow("picker") << true;
}

// The open editor commits when the dying window takes its focus away; nothing is
// stored then, and nothing crashes.
void TestCellEdit::windowDestroyedWhileEditing()
{
    QFETCH(bool, customerMode);
    openWindow(0, customerMode);
    const int row = rowOf(QStringLiteral("a1"));
    QWidget *editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    // The editor holds a valid, uncommitted choice when the window goes. Had the commit still
    // reached the store, a Day row for a1 would be there.
    choose(editor, {QStringLiteral("Day")});
    m_window.reset();
    QCOMPARE(Fixture::storedRows(), QStringList());
}

// Steps of the window's own controls: "click:<button>", "trigger:<action>",
// "menu:<generation menu entry>", "date:<yyyy-MM-dd>", "group:<index>", "open" (the
// plan again through Open Database), "repair" (the check status' Repair). Every
// question is answered Yes.
void TestCellEdit::runSteps(const QStringList &steps)
{
    for (const QString &step : steps) {
        // Everything after the first colon is the name, so a menu text may contain spaces. "open"
        // and "repair" have no colon and get an empty name.
        const QString name = step.section(QLatin1Char(':'), 1);
        // The answers are queued before the step starts, because its questions come up while it is
        // still running. Three are more than some steps ask for.
        for (int i = 0; i < 3; ++i)
            m_prompts->queueAnswer(Prompt::Yes);
        if (step.startsWith(QLatin1String("click:"))) {
            auto *button = m_window->findChild<QToolButton *>(name);
            QVERIFY2(button, qPrintable(step));
            button->click();
        } else if (step.startsWith(QLatin1String("trigger:"))) {
            auto *action = m_window->findChild<QAction *>(name);
            QVERIFY2(action, qPrintable(step));
            action->trigger();
        } else if (step.startsWith(QLatin1String("menu:"))) {
            QAction *found = nullptr;
            const QList<QAction *> actions = m_window->toolBar->generationMenu()->actions();
            // The entries of this menu are told apart by their shown text, so the data rows have
            // to quote it exactly.
            for (QAction *action : actions) {
                if (action->text() == name)
                    found = action;
            }
            QVERIFY2(found, qPrintable(step));
            found->trigger();
        } else if (step.startsWith(QLatin1String("date:"))) {
            m_window->findChild<QDateEdit *>(QStringLiteral("date_current"))
                ->setDate(QDate::fromString(name, QStringLiteral("yyyy-MM-dd")));
        } else if (step.startsWith(QLatin1String("group:"))) {
            m_window->findChild<QComboBox *>(QStringLiteral("cmb_group"))->setCurrentIndex(name.toInt());
        } else if (step == QLatin1String("open")) {
            // Open Database asks for a file. Answering with the plan already open keeps the stored
            // rows the same, while the window is still rebuilt.
            m_prompts->queueFileName(getDatabase().databaseName());
            m_window->findChild<QAction *>(QStringLiteral("actionOpen_Database"))->trigger();
        } else if (step == QLatin1String("repair")) {
            QVERIFY(QMetaObject::invokeMethod(m_window->scheduleStatus, "on_btn_repairSchedule_clicked"));
        } else {
            // A misspelled step fails here; passed over, it would leave a test that rebuilds
            // nothing and succeeds.
            QFAIL(qPrintable(step));
        }
        // Lets the queued work of a step finish before the next one starts, as it would between
        // two actions of a user.
        QCoreApplication::processEvents();
    }
}

void TestCellEdit::rebuildEndsTheOpenEditor_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QStringList>("steps");

    const QStringList day{QStringLiteral("Day")};
    const QStringList late{QStringLiteral("Late")};
    // Each path is listed once and run twice, with a combo and with a picker, so the 21 paths here
    // give 42 data rows. A new way to rebuild the table needs one more line.
    const struct
    {
        const char *name;
        QStringList steps;
    } paths[] = {
        {"date row", {"date:2024-03-20"}},
        {"next week", {"click:btn_nextweek"}},
        {"previous week", {"click:btn_preweek"}},
        {"next month", {"click:btn_nextmonth"}},
        {"previous month", {"click:btn_premonth"}},
        {"next year", {"click:btn_nextyear"}},
        {"previous year", {"click:btn_preyear"}},
        {"view by schedule", {"click:btn_bySchedule"}},
        {"view by person", {"click:btn_byPerson"}},
        {"one group", {"click:btn_oneGroup"}},
        {"one person", {"click:btn_onePerson"}},
        {"all groups", {"click:btn_allGroup"}},
        {"group chooser", {"group:2"}},
        {"view menu and refresh", {"trigger:actionView_By_Schedule", "click:btn_refreshSchedule"}},
        {"refresh", {"click:btn_refreshSchedule"}},
        {"generate", {"click:btn_zentorra"}},
        {"generate from the menu", {"menu:Auto Generate Schedule"}},
        {"copy previous cycle", {"menu:Copy Previous Cycle Schedule"}},
        {"clear", {"menu:Clear Schedule"}},
        {"open database", {"open"}},
        {"repair", {"repair"}},
    };
    for (const auto &path : paths) {
        // Nobody is stored for Late on that Wednesday, so a combo that did commit could add a row
        // for a1 there and give itself away.
        QTest::addRow("combo, %s", path.name) << 0 << false << "a1" << late << path.steps;
        QTest::addRow("picker, %s", path.name) << 0 << true << "a1" << day << path.steps;
    }
    QTest::newRow("combo by schedule, next week")
        << 1 << false << "Alpha/Day" << QStringList{QStringLiteral("a2")} << QStringList{"click:btn_nextweek"};
    QTest::newRow("combo by schedule, view by person")
        << 1 << false << "Alpha/Day" << QStringList{QStringLiteral("a2")} << QStringList{"click:btn_byPerson"};
}

// A rebuild drops the open editor: the value it held was never confirmed, and the
// table it belonged to is gone. What the steps store is exactly what they store
// without an editor open.
void TestCellEdit::rebuildEndsTheOpenEditor()
{
    QFETCH(int, viewType);
    QFETCH(bool, customerMode);
    QFETCH(QString, rowKey);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, steps);

    // The stored rows the steps leave without an editor.
    storeRows({rowText(Wed, Alpha, "Day", "a2")});
    openWindow(viewType, customerMode);
    // Generating draws random numbers. Both runs start from the same state, or two generated
    // schedules could differ without the editor having any part in it.
    ScheduleEngine::resetRandom();
    runSteps(steps);
    const QStringList expected = Fixture::storedRows();
    // The first window goes before the next plan is opened, because both use the one store of the
    // program.
    m_window.reset();

    Fixture::openPlan(QStringLiteral("celledit-rebuild"));
    storeRows({rowText(Wed, Alpha, "Day", "a2")});
    openWindow(viewType, customerMode);
    const int row = rowOf(rowKey);
    QVERIFY(row >= 0);
    // The pointer turns null when the editor is deleted, so the test can wait for its end without
    // touching a widget that is gone.
    QPointer<QWidget> editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    choose(editor, choice);
    ScheduleEngine::resetRandom();
    runSteps(steps);
    // The editor may be deleted only when the event loop runs again, so this waits. A null pointer
    // proves that it is destroyed and not merely hidden.
    QTRY_VERIFY(editor.isNull());
    QVERIFY(!table()->indexWidget(indexOf(row, WedColumn)));
    // Whatever the user does next commits nothing of the dropped editor.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(indexOf(0, 0)).center());
    QTest::keyClick(table(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Joined into one string, a mismatch prints all stored rows and not just the first that
    // differs.
    QCOMPARE(Fixture::storedRows().join(QLatin1String(" ; ")), expected.join(QLatin1String(" ; ")));
    // The steps may have asked questions, and cleanup expects a recorder without any.
    m_prompts->clear();
}

void TestCellEdit::commitWritesOnlyTheCellItWasOpenedOn_data()
{
    QTest::addColumn<bool>("customerMode");
    QTest::newRow("combo") << false;
    QTest::newRow("picker") << true;
}

// The delegate is handed another cell than its editor's (a view that resolved the
// editor against changed rows): it writes neither that cell nor the store.
void TestCellEdit::commitWritesOnlyTheCellItWasOpenedOn()
{
    QFETCH(bool, customerMode);
    openWindow(0, customerMode);
    const int row = rowOf(QStringLiteral("a1"));
    QWidget *editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    choose(editor, {QStringLiteral("Day")});
    const QStringList cells = tableCells();
    // One cell shares the editor's row and the other its column, so a check of the row alone or of
    // the column alone would let one of them through.
    for (const QModelIndex &other : {indexOf(row, ThuColumn), indexOf(rowOf(QStringLiteral("a2")), WedColumn)}) {
        // Calls the delegate directly, because the view itself would hand over the editor's own
        // cell.
        m_window->cellDelegate->setModelData(editor, table()->model(), other);
        QCOMPARE(Fixture::storedRows(), QStringList());
        QCOMPARE(tableCells(), cells);
    }
    // Its own cell it writes.
    m_window->cellDelegate->setModelData(editor, table()->model(), indexOf(row, WedColumn));
    QCOMPARE(Fixture::storedRows(), QStringList{rowText(Wed, Alpha, "Day", "a1")});
    // Escape closes the editor without another commit, so the test ends with no editor open.
    QTest::keyClick(editor, Qt::Key_Escape);
}

// In customer mode the by-employee view stores an employee under his group and the
// by-schedule view under none. The shift's cell shows both rows, and an edit there
// never stores an employee a second time for the date and shift.
void TestCellEdit::customerModeEditsNeverBookTwice()
{
    openWindow(0, true);
    int row = rowOf(QStringLiteral("a1"));
    QWidget *editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    choose(editor, {QStringLiteral("Day")});
    commit(row, WedColumn);
    QCOMPARE(Fixture::storedRows(), QStringList{rowText(Wed, Alpha, "Day", "a1")});

    m_window->toolBar->setViewType(ViewType::BySchedule);
    refresh();
    row = rowOf(QStringLiteral("/Day"));
    // The row was stored under Alpha, but the row of the shift has no group. The cell has to
    // collect the employees of the shift from every group.
    QCOMPARE(cell(row, WedColumn), QStringLiteral("a1|a1"));
    editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    choose(editor, {QStringLiteral("a1"), QStringLiteral("a2")});
    commit(row, WedColumn);
    // Only a2 is new, and he goes into a row without a group, which sorts first. a1 stays in
    // Alpha's row; storing the whole cell under the empty group would book him twice.
    QCOMPARE(Fixture::storedRows(),
             (QStringList{rowText(Wed, QString(), "Day", "a2"), rowText(Wed, Alpha, "Day", "a1")}));
    refresh();
    QCOMPARE(cell(row, WedColumn), QStringLiteral("a2\na1|a2\na1")); // in the store's order

    // Taking a1 off the shift's cell takes him out of his group's row.
    editor = openEditor(row, WedColumn);
    QVERIFY(editor);
    choose(editor, {QStringLiteral("a2")});
    commit(row, WedColumn);
    // The edit has to reach a row of another group than its own. Removing a1 leaves Alpha's row
    // without employees, so the row itself is gone.
    QCOMPARE(Fixture::storedRows(), QStringList{rowText(Wed, QString(), "Day", "a2")});
    refresh();
    QCOMPARE(cell(row, WedColumn), QStringLiteral("a2|a2"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// generates for it is included after it.
QTEST_MAIN(TestCellEdit)
#include "tst_celledit.moc"
