// The progress dialog of the settings dialog's long work: every Import, Export
// and Save shows one, modal to the dialog and without Cancel, once the work has
// run for the delay; the tests make the delay nothing (or very long) instead of
// making the work long.
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "settings/settings.h"
#include "settings/workprogress.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/settings/listsupport.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace ListSupport;
// Lets RecordKind travel through QVariant, which addColumn and QFETCH need for the "kind" column.
// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(RecordKind)

namespace {
// What a user saw of every progress dialog shown.
struct Shown
{
    QString label;
    int minimum = 0;
    int maximum = 0;
    bool modalToDialog = false;
    bool hasButton = false;
};

// Sees the progress dialogs from outside, since the tests hold no pointer to them. What matters is
// copied the moment a dialog is shown, because by the time the click returns the dialog is gone
// and could not be asked any more.
class ProgressWatcher : public QObject
{
public:
    explicit ProgressWatcher(QWidget *dialog)
        : m_dialog(dialog)
    {
        // A filter on the application object sees the events of every object in the main thread,
        // so a dialog needs no registration before it appears.
        qApp->installEventFilter(this);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    QList<Shown> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Show events of other widgets, such as the settings dialog itself, fail the cast and
            // are not recorded.
            if (auto *progress = qobject_cast<QProgressDialog *>(watched)) {
                // The values must follow the member order of Shown, as they are assigned by
                // position. The search for push buttons goes through all descendants, so a Cancel
                // button would be found at any depth.
                shown.append({progress->labelText(), progress->minimum(), progress->maximum(),
                              progress->windowModality() == Qt::WindowModal && progress->parentWidget() == m_dialog,
                              !progress->findChildren<QPushButton *>().isEmpty()});
            }
        }
        // False passes the event on; true would swallow it and change the behaviour being watched.
        return false;
    }

private:
    // Only compared by address with the parent of a progress dialog, never dereferenced or owned.
    QWidget *m_dialog;
};

QString newPath(const QString &name)
{
    // Counts over the whole run, so that no two calls share a file even with the same name:
    // "1-kind.csv", then "2-export.csv".
    static int counter = 0;
    QDir().mkpath(kvTestHome() + QStringLiteral("/progress"));
    return QStringLiteral("%1/progress/%2-%3.csv").arg(kvTestHome()).arg(++counter).arg(name);
}

// The buttons follow two naming patterns: Group with "Export" gives "btn_groupExport", while
// Holiday with "Export" gives "btn_export_holiday". The default branch serves Lock, and would give
// any kind not listed here the lock button's name.
QByteArray buttonName(RecordKind kind, const char *action)
{
    switch (kind) {
    case RecordKind::Group:
        return QByteArray("btn_group") + action;
    case RecordKind::Staff:
        return QByteArray("btn_staff") + action;
    case RecordKind::Shift:
        return QByteArray("btn_shift") + action;
    case RecordKind::PermanentSchedule:
        return QByteArray("btn_permanentSchedule") + action;
    case RecordKind::Holiday:
        return "btn_" + QByteArray(action).toLower() + "_holiday";
    case RecordKind::Vacation:
        return "btn_" + QByteArray(action).toLower() + "_vacation";
    default:
        return "btn_" + QByteArray(action).toLower() + "_lock";
    }
}

// The tests read prompts and stored rows right after this call, so they rely on the button's work
// being finished when click() returns.
void click(Settings &s, RecordKind kind, const char *action)
{
    const QByteArray name = buttonName(kind, action);
    kvChild<QAbstractButton>(&s, name.constData())->click();
}

// The progress dialogs on screen.
int visibleProgressDialogs()
{
    // A QProgressDialog is a window even with a parent, so it is found among the top-level
    // widgets. One that is hidden but not yet deleted is not counted.
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog *>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

// Records, with every message, how many progress dialogs were on screen.
class WatchingPrompts : public PromptRecorder
{
public:
    QList<int> progressAtMessage;

    // The count is taken while the message is being given; a check after the click could not tell
    // whether the progress dialog was still up at that moment. The base call keeps the text
    // available through texts().
    void warn(QObject *parent, const QString &text) override
    {
        progressAtMessage << visibleProgressDialogs();
        PromptRecorder::warn(parent, text);
    }
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void longWorkShowsProgress_data();
    void longWorkShowsProgress();
    void shortWorkShowsNothing();
    void refusalTakesProgressAway();

private:
    std::unique_ptr<Settings> dialog;
};

void TestProgress::initTestCase()
{
    Fixture::initEnvironment();
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
}

void TestProgress::init()
{
    dialog = openDialogOnStoredLists(QStringLiteral("progress"));
    QVERIFY(dialog);
}

// Qt Test runs this after each data row, also after a failed one. The delay is set on the class
// and not on the dialog, so a test's 0 or huge value would otherwise leak into the next.
void TestProgress::cleanup()
{
    dialog.reset();
    WorkProgress::setDelay(1000);
}

// Seven kinds with three actions each give 21 rows. The action serves twice: as part of the button
// name and, for Export and Import, as the text the recorder is expected to hold for the file
// dialog.
void TestProgress::longWorkShowsProgress_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("label");
    const QList<QPair<RecordKind, QString>> kinds = {
        {RecordKind::Group, QStringLiteral("Groups")},
        {RecordKind::Staff, QStringLiteral("Employees")},
        {RecordKind::Shift, QStringLiteral("Shifts")},
        {RecordKind::PermanentSchedule, QStringLiteral("Permanent Schedules")},
        {RecordKind::Holiday, QStringLiteral("Permanent holidays")},
        {RecordKind::Vacation, QStringLiteral("Vacations of employee")},
        {RecordKind::Lock, QStringLiteral("Lock employee work date")},
    };
    for (const auto &kind : kinds) {
        const QByteArray name = kind.second.toLatin1();
        QTest::addRow("%s, export", name.constData())
            << kind.first << QStringLiteral("Export") << QStringLiteral("Exporting %1...").arg(kind.second);
        QTest::addRow("%s, import", name.constData())
            << kind.first << QStringLiteral("Import") << QStringLiteral("Importing %1...").arg(kind.second);
        QTest::addRow("%s, save", name.constData())
            << kind.first << QStringLiteral("Save") << QStringLiteral("Saving %1...").arg(kind.second);
    }
}

void TestProgress::longWorkShowsProgress()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, action);
    QFETCH(QString, label);
    // An import reads the kind's own export, so that it brings rows to show.
    const QString path = newPath(QStringLiteral("kind"));
    PromptRecorder prompts;
    if (action == QLatin1String("Import")) {
        prompts.queueFileName(path);
        click(*dialog, kind, "Export");
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Export")});
        QVERIFY(QFile::exists(path));
        // Drops the text of the preparing export, so that the check after the import sees only its
        // own.
        prompts.clear();
    }
    if (kind == RecordKind::Shift && action == QLatin1String("Save")) {
        // The fixture's name with ";" would be refused.
        auto *shifts = dialog->shiftTable;
        for (int row = 0; row < shifts->rowCount(); ++row) {
            if (shifts->item(row, 0)->text().contains(QLatin1Char(';')))
                QVERIFY(shifts->model()->setData(shifts->model()->index(row, 0), QStringLiteral("Eve")));
        }
    }
    // Taken before the click, so that the last check can tell whether a save kept the stored
    // records.
    const QStringList storedBefore = stored(kind);
    // The delay and the watcher are set only after the preparing export, so that the single dialog
    // expected below can only come from the action under test.
    WorkProgress::setDelay(0);
    ProgressWatcher watcher(dialog.get());
    // An export gets a fresh path, an import the file just written. A save asks for no file, so
    // nothing is queued for it.
    if (action != QLatin1String("Save"))
        prompts.queueFileName(action == QLatin1String("Export") ? newPath(QStringLiteral("export")) : path);
    click(*dialog, kind, action.toLatin1().constData());

    // Only the file dialog was asked, and nothing went wrong.
    QCOMPARE(prompts.texts(), action == QLatin1String("Save") ? QStringList() : QStringList{action});
    QCOMPARE(watcher.shown.size(), 1);
    const Shown &shown = watcher.shown.first();
    QCOMPARE(shown.label, label);
    QCOMPARE(shown.minimum, 0);
    QCOMPARE(shown.maximum, 100);
    QVERIFY(shown.modalToDialog);
    // Stopping half way could leave half a table or list shown or stored.
    QVERIFY(!shown.hasButton);
    // Gone with the work.
    QCOMPARE(visibleProgressDialogs(), 0);
    // Order is ignored, as only the set of records has to survive the save. Shifts are left out
    // because the renaming above may have changed them on purpose.
    if (action == QLatin1String("Save") && kind != RecordKind::Shift)
        QCOMPARE(sorted(stored(kind)), sorted(storedBefore));
}

void TestProgress::shortWorkShowsNothing()
{
    // 3,600,000 against the 1000 that cleanup() sets, so none of the four jobs below can reach the
    // delay.
    WorkProgress::setDelay(3600 * 1000);
    ProgressWatcher watcher(dialog.get());
    PromptRecorder prompts;
    const QString path = newPath(QStringLiteral("short"));
    prompts.queueFileName(path);
    click(*dialog, RecordKind::Staff, "Export");
    // The same path again: the import reads what the export has just written.
    prompts.queueFileName(path);
    click(*dialog, RecordKind::Staff, "Import");
    click(*dialog, RecordKind::Staff, "Save");
    click(*dialog, RecordKind::Holiday, "Save");
    QCOMPARE(prompts.texts(), (QStringList{QStringLiteral("Export"), QStringLiteral("Import")}));
    QCOMPARE(watcher.shown.size(), 0);
}

// A message of the work comes without the progress dialog behind it.
void TestProgress::refusalTakesProgressAway()
{
    WorkProgress::setDelay(0);
    ProgressWatcher watcher(dialog.get());
    WatchingPrompts prompts;
    // A file read to its end that holds no holidays.
    const QString foreign = newPath(QStringLiteral("foreign"));
    {
        // The inner block closes the file at its end, so the content is on disk before the import
        // opens it.
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("colour;size\nred;1\nblue;2\n");
    }
    prompts.queueFileName(foreign);
    click(*dialog, RecordKind::Holiday, "Import");
    QCOMPARE(prompts.texts(), (QStringList{QStringLiteral("Import"), QStringLiteral("The content is empty!")}));
    QCOMPARE(watcher.shown.size(), 1);
    // Rows the dialog refuses: two employees of one id.
    auto *staff = dialog->staffTable;
    const QString first = staff->item(0, 2)->text();
    // The change of case shows that IDs differing only in case count as equal. Index 1 is the "Row
    // 2" of the message, which quotes the ID as typed in that later row.
    QVERIFY(staff->model()->setData(staff->model()->index(1, 2), first.toUpper(), Qt::EditRole));
    click(*dialog, RecordKind::Staff, "Save");
    // Skips the two texts left by the import above, as the recorder is not cleared between the
    // steps.
    QCOMPARE(prompts.texts().mid(2),
             QStringList{QStringLiteral("Row 2: the ID \"%1\" is already used in row 1.").arg(first.toUpper())});
    QCOMPARE(watcher.shown.size(), 2);
    // Rows the database refuses: two groups of one name.
    auto *groups = kvChild<QTableWidget>(dialog.get(), "groupTable");
    QVERIFY(groups->model()->setData(groups->model()->index(1, 0), groups->item(0, 0)->text(), Qt::EditRole));
    click(*dialog, RecordKind::Group, "Save");
    QCOMPARE(prompts.texts().size(), 4);
    // Only the fixed beginning is compared; the text after the line break is left open.
    QVERIFY(prompts.texts().at(3).startsWith(QStringLiteral("Save failed!\n")));
    QCOMPARE(watcher.shown.size(), 3);
    // Three entries for four texts, because the file dialog's "Import" does not pass through
    // warn(). The watcher's count of three proves that a dialog did appear each time, so the zeros
    // mean it was taken away before the message.
    QCOMPARE(prompts.progressAtMessage, (QList<int>{0, 0, 0}));
    QCOMPARE(visibleProgressDialogs(), 0);
}

// Supplies main() with a QApplication, which the widgets and the application-wide event filter
// need.
QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
