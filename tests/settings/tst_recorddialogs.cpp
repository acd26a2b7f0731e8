// The holiday, vacation and lock dialogs, built directly: what a record shows,
// what Ok refuses, what the dialog writes back, and the employee pop-up.
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "settings/holidaysettings.h"
#include "settings/lockemployee.h"
#include "settings/vacationsettings.h"
#include "tests/mainwindow/schedulefixture.h"
#include "widgets/staffsselect.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>

using Fields = QMap<QString, QString>;
// The alias is needed here: written out, the comma between the map's two template arguments would
// split the macro's argument in two.
Q_DECLARE_METATYPE(Fields)

namespace {
// "key=value|key=value"; a key without "=" is present and empty.
Fields fields(const QString &text)
{
    // Empty text gives an empty map, and of two parts with the same key the later wins. A value
    // cannot hold "|", since there is no escape for it.
    Fields result;
    for (const QString &part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Only the first "=" splits, so a value may hold more of them. "name= " gives name a
        // single blank, while "date" gives eq = -1 and the key date with a null string, which
        // compares equal to an empty one.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        result.insert(eq < 0 ? part : part.left(eq), eq < 0 ? QString() : part.mid(eq + 1));
    }
    return result;
}

InfoMap record(const Fields &values)
{
    // An empty Fields gives an InfoMap with no keys at all, which is how the rows for new records
    // differ from rows with keys that are present but empty.
    InfoMap m;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m.setValue(it.key(), it.value());
    return m;
}

// One of the three dialogs behind the same three calls.
struct Subject
{
    // Owns the dialog; set and get hold a plain pointer to the same object, so neither may be
    // called once this is reset. Moving a Subject moves only the ownership: the dialog stays where
    // it is and the pointers hold.
    std::unique_ptr<QDialog> dialog;
    std::function<void(const InfoMap &)> set;
    std::function<void(InfoMap &)> get;

    template <typename T>
    T *find(const char *name) const
    {
        // Searches the children at any depth and gives null when none has both this name and this
        // type. shown() and formsAsGiven() use that null to tell which fields a dialog has.
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
};

Subject make(const QString &kind)
{
    // The concrete pointer d is captured because the setters and getters are named differently in
    // each class and cannot be reached through QDialog. Any kind other than "holiday" and
    // "vacation" gives a LockEmployee.
    Subject s;
    if (kind == QLatin1String("holiday")) {
        auto *d = new HolidaySettings;
        s.dialog.reset(d);
        s.set = [d](const InfoMap &m) { d->setHolidayInfo(m); };
        s.get = [d](InfoMap &m) { d->getHolidayInfo(m); };
    } else if (kind == QLatin1String("vacation")) {
        auto *d = new VacationSettings(getDatabase());
        s.dialog.reset(d);
        s.set = [d](const InfoMap &m) { d->setVacationInfo(m); };
        s.get = [d](InfoMap &m) { d->getVacationInfo(m); };
    } else {
        auto *d = new LockEmployee(getDatabase());
        s.dialog.reset(d);
        s.set = [d](const InfoMap &m) { d->setLockInfo(m); };
        s.get = [d](InfoMap &m) { d->getLockInfo(m); };
    }
    return s;
}

// What the widgets show, under the record keys they edit.
Fields shown(const Subject &s)
{
    // A widget the dialog does not have leaves its key out instead of adding an empty value, so
    // comparing whole maps also checks which fields exist. The date and valid boxes are read
    // without a null test: each of the three dialogs must have them.
    Fields result;
    if (auto *name = s.find<QLineEdit>("ed_name"))
        result.insert(QStringLiteral("name"), name->text());
    if (auto *ids = s.find<QLineEdit>("ed_staffids"))
        result.insert(QStringLiteral("staffids"), ids->text());
    // Written in the record's form, not the box's own M/d/yyyy, so that the result compares
    // directly with the rows' dates.
    result.insert(QStringLiteral("date"), s.find<QDateEdit>("dt_date")->date().toString(QStringLiteral("yyyy-MM-dd")));
    if (auto *days = s.find<QSpinBox>("ed_days"))
        result.insert(QStringLiteral("days"), QString::number(days->value()));
    if (auto *repeat = s.find<QCheckBox>("ck_repeat"))
        result.insert(QStringLiteral("repeat"), repeat->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (auto *note = s.find<QLineEdit>("ed_note"))
        result.insert(QStringLiteral("note"), note->text());
    result.insert(QStringLiteral("valid"),
                  s.find<QCheckBox>("ck_valid")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return result;
}

// Sets widgets as a user would leave them: the same keys as shown().
void enter(const Subject &s, const Fields &values)
{
    // Only the keys given are touched; the other widgets keep what set() put there. The map is
    // walked in key order, not in the order of the row's text, so no row can depend on which
    // widget is set first. setText() also works on the read-only ed_staffids, which a user fills
    // through the pop-up. QFAIL marks the test as failed but returns only from this helper, so the
    // caller runs on.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == QLatin1String("name"))
            s.find<QLineEdit>("ed_name")->setText(value);
        else if (key == QLatin1String("staffids"))
            s.find<QLineEdit>("ed_staffids")->setText(value);
        else if (key == QLatin1String("date"))
            s.find<QDateEdit>("dt_date")->setDate(QDate::fromString(value, QStringLiteral("yyyy-MM-dd")));
        else if (key == QLatin1String("days"))
            s.find<QSpinBox>("ed_days")->setValue(value.toInt());
        else if (key == QLatin1String("repeat"))
            s.find<QCheckBox>("ck_repeat")->setChecked(value == QLatin1String("1"));
        else if (key == QLatin1String("note"))
            s.find<QLineEdit>("ed_note")->setText(value);
        else if (key == QLatin1String("valid"))
            s.find<QCheckBox>("ck_valid")->setChecked(value == QLatin1String("1"));
        else
            QFAIL(qPrintable(QStringLiteral("no widget for ") + key));
    }
}

QListWidget *pickerList(QDialog &dialog)
{
    // Null until the first click on btn_selStaff has made the pop-up, so callers click before they
    // ask.
    auto *picker = dialog.findChild<StaffsSelect *>();
    return picker ? picker->findChild<QListWidget *>(QStringLiteral("lst_staffs")) : nullptr;
}

// The entry that stands for id; an employee's shows the id itself.
QListWidgetItem *entry(QListWidget *list, const QString &id)
{
    // Compares the stored value, not the visible text: an entry shown as "gone (not found)" is
    // found by "gone". The comparison minds case, so "A1" and "a1" are different entries. Null
    // when nothing matches.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == id)
            return list->item(i);
    }
    return nullptr;
}

// Translates every text of one context as "context: text", and nothing else.
class OneContext : public QTranslator
{
public:
    explicit OneContext(const QByteArray &context)
        : m_context(context)
    {
    }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The comparison is by content, not by address. A null string tells Qt that this
        // translator has no text, so the lookup goes on and ends at the source text if no other
        // translator has one.
        if (m_context != context)
            return QString();
        // For the context HolidaySettings the title becomes "HolidaySettings: Holiday Settings",
        // so the prefix shows in which context a text was looked up.
        return QString::fromLatin1(context) + QStringLiteral(": ") + QString::fromUtf8(sourceText);
    }
    // The base class counts as empty while no translation file is loaded, and installTranslator()
    // returns false for an empty translator. Without this override the QVERIFY around the install
    // would fail.
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
};
} // namespace

// Qt Test finds the tests through the meta-object, so they must stay private slots. A slot named
// x_data fills the table for x, which then runs once for each row; initTestCase runs once, before
// all of them.
class TestRecordDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void presets_data();
    void presets();
    void results_data();
    void results();
    void okRefusesEmptyRequiredField_data();
    void okRefusesEmptyRequiredField();
    void formsAsGiven_data();
    void formsAsGiven();
    void textsInTheDialogsOwnContext_data();
    void textsInTheDialogsOwnContext();

    void vacationPicker_data();
    void vacationPicker();
    void vacationPickerIsMadeOnceAndKeepsItsChecks();
    void pickerStaysOnTheScreen();
    void vacationChosenInPickerThenOk();
    void lockPicker_data();
    void lockPicker();
    void lockPickerShownUntouchedKeepsTheId();
};

// The dialogs never write the store: one plan serves every test.
void TestRecordDialogs::initTestCase()
{
    Fixture::initEnvironment();
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
    // Must come before any dialog is built with getDatabase(). The picker tests count on this
    // plan's seven employees: a1, a2, a3, n1, n2, o1 and x1.
    Fixture::openPlan(QStringLiteral("dialogs"));
}

void TestRecordDialogs::presets_data()
{
    // "stored" goes into the dialog and "expected" is the complete result of shown(). Keys without
    // a widget, such as infotype and shiftname, therefore appear only on the stored side.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Fields>("stored");
    QTest::addColumn<Fields>("expected");

    // Today is 2024-03-13 (the fixture's clock).
    QTest::newRow("new holiday") << "holiday" << Fields{} << fields("name=|date=2024-03-13|days=1|repeat=1|valid=1");
    QTest::newRow("new vacation") << "vacation" << Fields{} << fields("staffids=|date=2024-03-13|days=1|note=|valid=1");
    // No days here: the lock dialog has no such box, so the key must be missing, not 1.
    QTest::newRow("new lock") << "lock" << Fields{} << fields("staffids=|date=2024-03-13|note=|valid=1");
    QTest::newRow("stored holiday") << "holiday"
                                    << fields("infotype=holiday|name=Christmas|date=2024-12-25|days=2|repeat=0|valid=1")
                                    << fields("name=Christmas|date=2024-12-25|days=2|repeat=0|valid=1");
    QTest::newRow("holiday not in force, repeating")
        << "holiday" << fields("name=May Day|date=2020-05-01|days=1|repeat=1|valid=0")
        << fields("name=May Day|date=2020-05-01|days=1|repeat=1|valid=0");
    // The key date is present without a value and is treated as if it were missing. The flags
    // really are missing, so they take their defaults, both on.
    QTest::newRow("empty date is today") << "holiday" << fields("name=x|date")
                                         << fields("name=x|date=2024-03-13|days=1|repeat=1|valid=1");
    // Here repeat is present but empty and reads as off, whereas the row above leaves the key out
    // and gets on. A present key with no value is thus not the same as no key.
    QTest::newRow("flags by number: empty is off, other numbers on")
        << "holiday" << fields("name=x|date=2024-01-02|repeat|valid=7")
        << fields("name=x|date=2024-01-02|days=1|repeat=0|valid=1");
    QTest::newRow("stored vacation of two")
        << "vacation" << fields("staffids=a1;n2|date=2024-07-01|days=14|note=summer, south|valid=1")
        << fields("staffids=a1;n2|date=2024-07-01|days=14|note=summer, south|valid=1");
    QTest::newRow("days 0 shows 1") << "vacation" << fields("staffids=a1|date=2024-07-01|days=0|valid=1")
                                    << fields("staffids=a1|date=2024-07-01|days=1|note=|valid=1");
    // Note and valid are missing too, so the row also covers their defaults: an empty note and a
    // set valid box.
    QTest::newRow("days no number shows 1") << "vacation" << fields("staffids=a1|date=2024-07-01|days=ten")
                                            << fields("staffids=a1|date=2024-07-01|days=1|note=|valid=1");
    // 5000 is cut to the box's maximum of 999, the limit that formsAsGiven() checks.
    QTest::newRow("days past the box's end") << "holiday" << fields("name=x|date=2024-07-01|days=5000")
                                             << fields("name=x|date=2024-07-01|days=999|repeat=1|valid=1");
    QTest::newRow("stored lock") << "lock" << fields("infotype=lock|staffids=o1|date=2024-03-20|shiftname=Day|valid=1")
                                 << fields("staffids=o1|date=2024-03-20|note=|valid=1");
}

void TestRecordDialogs::presets()
{
    QFETCH(QString, kind);
    QFETCH(Fields, stored);
    QFETCH(Fields, expected);
    Subject s = make(kind);
    // The dialog is never shown here, so what is compared comes from the constructor and set()
    // alone.
    s.set(record(stored));
    QCOMPARE(shown(s), expected);
}

void TestRecordDialogs::results_data()
{
    // "entered" is laid over what the dialog shows for "stored"; a key missing from it means the
    // user left that widget alone. "expected" is the whole record afterwards, including keys the
    // dialog does not edit.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Fields>("stored");
    QTest::addColumn<Fields>("entered");
    QTest::addColumn<Fields>("expected");

    // The expected record has no infotype: the dialog does not add one to a record that came
    // without it.
    QTest::newRow("new holiday") << "holiday" << Fields{} << fields("name=New Year|date=2025-01-01")
                                 << fields("name=New Year|date=2025-01-01|days=1|repeat=1|valid=1");
    QTest::newRow("holiday unchanged writes its values again")
        << "holiday" << fields("infotype=holiday|name=Fair|date=2024-09-02|days=3|repeat=0|valid=1") << Fields{}
        << fields("infotype=holiday|name=Fair|date=2024-09-02|days=3|repeat=0|valid=1");
    // The blanks around the name come back as typed, so the dialog must not trim it. The key
    // "extra" has no widget and must survive the edit.
    QTest::newRow("holiday edited; keys the dialog has not stay")
        << "holiday" << fields("infotype=holiday|extra=kept|name=Fair|date=2024-09-02|days=3|repeat=0|valid=1")
        << fields("name=  Fair  |date=2024-09-09|days=4|repeat=1|valid=0")
        << fields("infotype=holiday|extra=kept|name=  Fair  |date=2024-09-09|days=4|repeat=1|valid=0");
    // The user changes nothing, yet the record changes: days goes back as the box shows it, 1, not
    // as the 0 that was stored.
    QTest::newRow("vacation days 0 written back as 1")
        << "vacation" << fields("infotype=vacation|staffids=a1|date=2024-07-01|days=0|note=|valid=1") << Fields{}
        << fields("infotype=vacation|staffids=a1|date=2024-07-01|days=1|note=|valid=1");
    // Enters the box's upper limit and a date long past; Ok must refuse neither.
    QTest::newRow("vacation of 999 days in the past")
        << "vacation" << Fields{} << fields("staffids=a1;a2|date=2001-02-03|days=999|note= x |valid=0")
        << fields("staffids=a1;a2|date=2001-02-03|days=999|note= x |valid=0");
    // staffids is not entered, so o1 has to come through from the stored record, beside the two
    // keys that have no widget.
    QTest::newRow("lock keeps its infotype and shift name")
        << "lock" << fields("infotype=lock|staffids=o1|date=2024-03-20|shiftname=Day|note=|valid=1")
        << fields("date=2024-03-21|note=cover|valid=0")
        << fields("infotype=lock|staffids=o1|date=2024-03-21|shiftname=Day|note=cover|valid=0");
    // A date that is no date (a spreadsheet's 25.12.2024, say) cannot be shown; left
    // alone it goes back as it stood instead of as the box's initial date.
    QTest::newRow("unreadable date left alone")
        << "holiday" << fields("name=Xmas|date=25.12.2024|days=1|repeat=1|valid=1") << fields("name=Christmas")
        << fields("name=Christmas|date=25.12.2024|days=1|repeat=1|valid=1");
    // The text has the right form, but there is no month 13, so it is as unreadable as the date in
    // the row above. Once the user sets a date, that one is written.
    QTest::newRow("unreadable date replaced by the user")
        << "lock" << fields("staffids=o1|date=2024-13-40|note=|valid=1") << fields("date=2024-04-02")
        << fields("staffids=o1|date=2024-04-02|note=|valid=1");
    // The date is left alone here as well, but the record had none to keep, so the day the box
    // shows is written.
    QTest::newRow("new record on today") << "lock" << Fields{} << fields("staffids=a3")
                                         << fields("staffids=a3|date=2024-03-13|note=|valid=1");
}

void TestRecordDialogs::results()
{
    QFETCH(QString, kind);
    QFETCH(Fields, stored);
    QFETCH(Fields, entered);
    QFETCH(Fields, expected);
    Subject s = make(kind);
    s.set(record(stored));
    enter(s, entered);
    // Must exist before accept(), so that a refusal would be recorded and fail the next comparison
    // instead of going unnoticed.
    PromptRecorder prompts;
    s.dialog->show();
    s.dialog->accept();
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    // get() writes into the record it is handed. Starting from a copy of the stored one lets the
    // test see both which keys are overwritten and which are left as they were.
    InfoMap out = record(stored);
    s.get(out);
    // Compares the complete map, so a key that was dropped or added fails just as a wrong value
    // does.
    QCOMPARE(out.toMap(), expected);
}

void TestRecordDialogs::okRefusesEmptyRequiredField_data()
{
    // "message" is the exact text of the one warning, and "filled" supplies just the field whose
    // lack caused it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Fields>("entered");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Fields>("filled");

    // The single blank in "filled" is deliberate: it shows that only an empty name is refused. The
    // date, days and repeat values differ from the defaults, so losing them on refusal would be
    // noticed.
    QTest::newRow("holiday without a name")
        << "holiday" << fields("date=2024-12-24|days=2|repeat=0") << "Please input a name." << fields("name= ");
    QTest::newRow("vacation without employees")
        << "vacation" << fields("days=5|note=trip") << "Please select a employee." << fields("staffids=a2");
    QTest::newRow("lock without an employee")
        << "lock" << fields("note=cover") << "Please select a employee." << fields("staffids=o1");
}

// The dialog stays open with what the user entered; once the field is filled
// (a name of blanks counts) Ok closes it.
void TestRecordDialogs::okRefusesEmptyRequiredField()
{
    QFETCH(QString, kind);
    QFETCH(Fields, entered);
    QFETCH(QString, message);
    QFETCH(Fields, filled);
    Subject s = make(kind);
    // An empty record leaves the required field empty, and no row's "entered" fills it.
    s.set(InfoMap());
    enter(s, entered);
    // Taken before Ok, to prove below that the refusal resets none of the widgets.
    const Fields before = shown(s);
    PromptRecorder prompts;
    s.dialog->show();
    s.dialog->accept();
    QCOMPARE(prompts.texts(), QStringList{message});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
    QVERIFY(s.dialog->isVisible());
    // Rejected is also the result of a dialog that has not been closed yet, so this means "still
    // open" only together with the visibility check above.
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(shown(s), before);

    enter(s, filled);
    // Drops the recorded warning, so that the comparison below sees only what the second Ok brings
    // up.
    prompts.clear();
    s.dialog->accept();
    QCOMPARE(prompts.texts(), QStringList());
    QVERIFY(!s.dialog->isVisible());
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
}

void TestRecordDialogs::textsInTheDialogsOwnContext_data()
{
    // "title" and "refusal" carry the prefix that OneContext adds. A text looked up in any other
    // context would come back without it and fail the comparison.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("holiday") << "holiday" << QByteArray("HolidaySettings") << "HolidaySettings: Holiday Settings"
                             << "HolidaySettings: Please input a name.";
    QTest::newRow("vacation") << "vacation" << QByteArray("VacationSettings") << "VacationSettings: Vacation Settings"
                              << "VacationSettings: Please select a employee.";
    QTest::newRow("lock") << "lock" << QByteArray("LockEmployee") << "LockEmployee: Lock Employee Settings"
                          << "LockEmployee: Please select a employee.";
}

// The vacation and lock dialogs share their code, not their translations: each
// shows its own.
void TestRecordDialogs::textsInTheDialogsOwnContext()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, context);
    QFETCH(QString, title);
    QFETCH(QString, refusal);
    // Installed before the dialog is built, because the title is set during construction, and kept
    // until after accept(), because the refusal text is looked up only then.
    OneContext translator(context);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Subject s = make(kind);
    s.set(InfoMap());
    PromptRecorder prompts;
    s.dialog->show();
    s.dialog->accept();
    // Both texts exist by now: the title is in the window and the refusal in the recorder. The
    // translator is taken out before the comparisons, which leave the function when they fail.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(s.dialog->windowTitle(), title);
    QCOMPARE(prompts.texts(), QStringList{refusal});
    QVERIFY(s.dialog->isVisible());
}

void TestRecordDialogs::formsAsGiven_data()
{
    // Vacation and lock have the same size, so only the title tells them apart here.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("holiday") << "holiday"
                             << "Holiday Settings" << QSize(231, 186);
    QTest::newRow("vacation") << "vacation"
                              << "Vacation Settings" << QSize(326, 185);
    QTest::newRow("lock") << "lock"
                          << "Lock Employee Settings" << QSize(326, 185);
}

void TestRecordDialogs::formsAsGiven()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    Subject s = make(kind);
    // Neither set() nor show() is called, so title and size are those the constructor left.
    QCOMPARE(s.dialog->windowTitle(), title);
    QCOMPARE(s.dialog->size(), size);
    QVERIFY(s.find<QDateEdit>("dt_date")->calendarPopup());
    QCOMPARE(s.find<QDateEdit>("dt_date")->displayFormat(), QStringLiteral("M/d/yyyy"));
    // Null for the lock dialog, which has no number of days. The limits explain two rows of
    // presets_data(): 0 shows as 1 and 5000 as 999.
    if (auto *days = s.find<QSpinBox>("ed_days")) {
        QCOMPARE(days->minimum(), 1);
        QCOMPARE(days->maximum(), 999);
    }
    // Null for the holiday dialog, which names no employees. Where the field exists it is
    // read-only, because ids are meant to come from the pop-up.
    if (auto *ids = s.find<QLineEdit>("ed_staffids")) {
        QVERIFY(ids->isReadOnly());
        QVERIFY(s.find<QToolButton>("btn_selStaff"));
        QVERIFY(!s.dialog->findChild<StaffsSelect *>()); // made on the first click only
    }
}

void TestRecordDialogs::vacationPicker_data()
{
    // Ids in the field are joined by ";". Mind the two spellings: "toggles" holds values such as
    // gone, while "notFound" and "checkedOnOpen" hold visible texts such as gone (not found).
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("toggles");  // values of the entries whose box the user clicks, in order
    QTest::addColumn<QStringList>("notFound"); // the entries listed after the employees
    QTest::addColumn<QStringList>("checkedOnOpen");
    QTest::addColumn<QString>("expected");

    // n1 is clicked first, yet the field reads a2;n1: the list's order decides, not the order of
    // the clicks.
    QTest::newRow("two checked come in list order")
        << "" << QStringList{"n1", "a2"} << QStringList{} << QStringList{} << "a2;n1";
    QTest::newRow("unchecking every employee empties the field")
        << "a1;o1" << QStringList{"a1", "o1"} << QStringList{} << QStringList{"a1", "o1"} << "";
    // An id that names no employee is listed after them, checked, and stays while it is.
    QTest::newRow("removed employee kept when another is toggled")
        << "gone;a1" << QStringList{"a3"} << QStringList{"gone (not found)"} << QStringList{"a1", "gone (not found)"}
        << "a1;a3;gone";
    // Changing an employee writes the field anew from all checked entries, so the unknown id must
    // be one of them or it would be lost here.
    QTest::newRow("removed employee kept when the others are unchecked")
        << "a1;gone" << QStringList{"a1"} << QStringList{"gone (not found)"} << QStringList{"a1", "gone (not found)"}
        << "gone";
    // Ids are matched with case, so A1 is not the employee a1 and is listed as not found. The
    // field then has the employees n2 and o1 first and A1 last, although A1 was stored first.
    QTest::newRow("id in another case kept") << "A1;n2" << QStringList{"o1"} << QStringList{"A1 (not found)"}
                                             << QStringList{"n2", "A1 (not found)"} << "n2;o1;A1";
    // Nobody unchecks A1 here: checking a1 has to do that, or the field would read a1;A1.
    QTest::newRow("id in another case gives way when its employee is checked")
        << "A1" << QStringList{"a1"} << QStringList{"A1 (not found)"} << QStringList{"A1 (not found)"} << "a1";
    QTest::newRow("removed employee unchecked goes")
        << "a1;gone" << QStringList{"gone"} << QStringList{"gone (not found)"} << QStringList{"a1", "gone (not found)"}
        << "a1";
    // Of the four stored ids only a1 is an employee. The other three follow the employees in the
    // order they were stored: gone, A2, gone2.
    QTest::newRow("unchecking every entry empties the field")
        << "gone;a1;A2;gone2" << QStringList{"gone", "a1", "gone2", "A2"}
        << QStringList{"gone (not found)", "A2 (not found)", "gone2 (not found)"}
        << QStringList{"a1", "gone (not found)", "A2 (not found)", "gone2 (not found)"} << "";
    // An unchecked unknown id leaves the field but not the list, or the third click would find no
    // entry. The steps give an empty field, then n1, then n1;gone.
    QTest::newRow("removed employee unchecked and checked again")
        << "gone" << QStringList{"gone", "n1", "gone"} << QStringList{"gone (not found)"}
        << QStringList{"gone (not found)"} << "n1;gone";
}

void TestRecordDialogs::vacationPicker()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, toggles);
    QFETCH(QStringList, notFound);
    QFETCH(QStringList, checkedOnOpen);
    QFETCH(QString, expected);

    // Built directly and not through make(), because the test needs the staffsSelect member, which
    // Subject does not offer.
    VacationSettings dialog(getDatabase());
    InfoMap vacation;
    vacation.setValue(QStringLiteral("staffids"), stored);
    vacation.setValue(QStringLiteral("date"), QStringLiteral("2024-05-06"));
    dialog.setVacationInfo(vacation);
    dialog.show();
    // The pop-up's place is compared with the button's global position below, so the window has to
    // be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *button = dialog.findChild<QToolButton *>(QStringLiteral("btn_selStaff"));
    QTest::mouseClick(button, Qt::LeftButton);

    QListWidget *list = pickerList(dialog);
    QVERIFY(list);
    QVERIFY(dialog.staffsSelect);
    QVERIFY(dialog.staffsSelect->windowFlags().testFlag(Qt::Popup));
    QVERIFY(dialog.staffsSelect->isVisible());
    // Under the button's bottom-left corner, give or take the offscreen platform's window frame.
    const QPoint corner = button->mapToGlobal(button->contentsRect().bottomLeft());
    // The Manhattan length adds both offsets: 2 pixels right and 2 down make 4 and pass, 3 and 2
    // make 5 and fail.
    QVERIFY2((dialog.staffsSelect->pos() - corner).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(dialog.staffsSelect->x()).arg(dialog.staffsSelect->y())));
    QCOMPARE(list->count(), 7 + notFound.size()); // every employee, valued by id, then what names none
    QStringList after;
    // Rows 0 to 6 are the seven employees, so row 7 is the first unknown id. With none the loop
    // does not run and "after" stays empty, as notFound then is.
    for (int i = 7; i < list->count(); ++i) {
        after.append(list->item(i)->text());
        QVERIFY(list->item(i)->flags() & Qt::ItemIsUserCheckable);
    }
    QCOMPARE(after, notFound);
    QStringList checked;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            checked.append(list->item(i)->text());
    }
    QCOMPARE(checked, checkedOnOpen);

    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("ed_staffids"));
    QCOMPARE(field->text(), stored); // opening changes nothing
    for (const QString &id : toggles) {
        QListWidgetItem *item = entry(list, id);
        QVERIFY2(item, qPrintable(id));
        // Changing the state in code makes the list report a changed item, as a click on the box
        // would, and the dialog reacts to that.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    QCOMPARE(field->text(), expected);
    // The list shows checked exactly what the field holds.
    QStringList checkedValues;
    // Collects values this time, not texts, because the field holds bare ids. This also catches an
    // entry that left the field but still looks checked.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            checkedValues.append(list->item(i)->data(Qt::UserRole).toString());
    }
    QCOMPARE(checkedValues.join(QLatin1Char(';')), expected);
    InfoMap out;
    dialog.getVacationInfo(out);
    QCOMPARE(out.getValue(QStringLiteral("staffids")), expected);
}

// The pop-up is made on the first click and keeps its checks; it is not loaded
// again from the field.
void TestRecordDialogs::vacationPickerIsMadeOnceAndKeepsItsChecks()
{
    VacationSettings dialog(getDatabase());
    dialog.setVacationInfo(InfoMap());
    dialog.show();
    auto *button = dialog.findChild<QToolButton *>(QStringLiteral("btn_selStaff"));
    QTest::mouseClick(button, Qt::LeftButton);
    // Kept to compare after the second click: the same address means that the pop-up was shown
    // again, not replaced.
    StaffsSelect *first = dialog.staffsSelect;
    QVERIFY(first);
    entry(pickerList(dialog), QStringLiteral("a3"))->setCheckState(Qt::Checked);
    first->hide();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(dialog.staffsSelect, first);
    // The member alone would not reveal a second pop-up left among the dialog's children, so they
    // are counted too.
    QCOMPARE(dialog.findChildren<StaffsSelect *>().size(), 1);
    QVERIFY(first->isVisible());
    QCOMPARE(entry(pickerList(dialog), QStringLiteral("a3"))->checkState(), Qt::Checked);
    entry(pickerList(dialog), QStringLiteral("x1"))->setCheckState(Qt::Checked);
    // a3 was checked before the pop-up was hidden and x1 after it was shown again; both in the
    // field prove that the connection to the list survived too.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("ed_staffids"))->text(), QStringLiteral("a3;x1"));
}

// A dialog in the screen's bottom-right corner opens the list above the button
// and to the left, not partly off the screen.
void TestRecordDialogs::pickerStaysOnTheScreen()
{
    VacationSettings dialog(getDatabase());
    dialog.setVacationInfo(InfoMap());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect room = dialog.screen()->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. With a last pixel of 799 and a frame
    // 300 wide, x is 799 - 300 + 1 = 500 and the dialog covers 500 to 799.
    dialog.move(room.right() - dialog.frameGeometry().width() + 1, room.bottom() - dialog.frameGeometry().height() + 1);
    auto *button = dialog.findChild<QToolButton *>(QStringLiteral("btn_selStaff"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(dialog.staffsSelect);
    // The offscreen platform shows a pop-up 2 pixels off where it was moved to.
    QVERIFY2(room.adjusted(0, 0, 2, 2).contains(dialog.staffsSelect->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(dialog.staffsSelect->x())
                            .arg(dialog.staffsSelect->y())
                            .arg(dialog.staffsSelect->width())
                            .arg(dialog.staffsSelect->height())));
    // Being on the screen is not enough, since the list could still cover the button. Its lower
    // edge must lie above the button's top, with the same 2 pixels allowed.
    QVERIFY(dialog.staffsSelect->frameGeometry().bottom() < button->mapToGlobal(QPoint(0, 0)).y() + 2);
}

void TestRecordDialogs::vacationChosenInPickerThenOk()
{
    VacationSettings dialog(getDatabase());
    dialog.setVacationInfo(InfoMap());
    dialog.show();
    PromptRecorder prompts;
    // The refused Ok comes first on purpose: the same dialog must still be usable through the
    // pop-up afterwards.
    dialog.accept();
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Please select a employee.")});
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("btn_selStaff")), Qt::LeftButton);
    entry(pickerList(dialog), QStringLiteral("n2"))->setCheckState(Qt::Checked);
    dialog.staffsSelect->hide();
    prompts.clear();
    dialog.accept();
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Starts empty, so the id read below can only have come from the dialog.
    InfoMap out;
    dialog.getVacationInfo(out);
    QCOMPARE(out.getValue(QStringLiteral("staffids")), QStringLiteral("n2"));
}

void TestRecordDialogs::lockPicker_data()
{
    // An empty "currentOnOpen" stands for no current row. Unlike the vacation's list this one
    // chooses by the current row, so each choice replaces the one before.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("currentOnOpen");
    QTest::addColumn<QStringList>("chosen"); // rows the user makes current, in order
    QTest::addColumn<QString>("expected");

    QTest::newRow("new lock") << ""
                              << "" << QStringList{"n1"} << "n1";
    QTest::newRow("another replaces the id") << "a2"
                                             << "a2" << QStringList{"o1"} << "o1";
    // o1 is current for a moment and must leave no trace: the field reads x1, not o1;x1.
    QTest::newRow("one employee only") << "a2"
                                       << "a2" << QStringList{"o1", "x1"} << "x1";
    // No employee matches gone, so no row is current on opening, and the field must keep the id as
    // long as nothing is chosen.
    QTest::newRow("removed employee kept until another is chosen") << "gone"
                                                                   << "" << QStringList{} << "gone";
    QTest::newRow("removed employee replaced by the chosen one") << "gone"
                                                                 << "" << QStringList{"a1"} << "a1";
}

void TestRecordDialogs::lockPicker()
{
    QFETCH(QString, stored);
    QFETCH(QString, currentOnOpen);
    QFETCH(QStringList, chosen);
    QFETCH(QString, expected);

    LockEmployee dialog(getDatabase());
    InfoMap lock;
    lock.setValue(QStringLiteral("staffids"), stored);
    dialog.setLockInfo(lock);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("btn_selStaff")), Qt::LeftButton);
    QListWidget *list = pickerList(dialog);
    QVERIFY(list);
    QCOMPARE(list->currentItem() ? list->currentItem()->text() : QString(), currentOnOpen);
    // A row without a box has no value at all for this role; a stored Unchecked would still draw
    // an empty box.
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(!list->item(i)->data(Qt::CheckStateRole).isValid()); // no check boxes
    for (const QString &id : chosen)
        list->setCurrentItem(entry(list, id));
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("ed_staffids"));
    QCOMPARE(field->text(), expected);
}

// A list that gets the focus with no current row makes its first row current;
// for the lock's pop-up that would choose an employee the user never picked.
void TestRecordDialogs::lockPickerShownUntouchedKeepsTheId()
{
    LockEmployee dialog(getDatabase());
    InfoMap lock;
    // An id that matches no employee leaves the list without a current row, the one state in which
    // gaining the focus could choose the first.
    lock.setValue(QStringLiteral("staffids"), QStringLiteral("gone"));
    dialog.setLockInfo(lock);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("btn_selStaff")), Qt::LeftButton);
    QListWidget *list = pickerList(dialog);
    QVERIFY(list);
    dialog.staffsSelect->activateWindow();
    list->setFocus(Qt::PopupFocusReason);
    // Sent by hand so that the list handles a focus event even where the platform does not give
    // the pop-up the real focus.
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(list, &in);
    // Runs whatever the focus change has queued, so that a late change of the current row would
    // reach the field before it is read.
    QApplication::processEvents();
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("ed_staffids"))->text(), QStringLiteral("gone"));
    dialog.staffsSelect->hide();
    InfoMap out;
    dialog.getLockInfo(out);
    QCOMPARE(out.getValue(QStringLiteral("staffids")), QStringLiteral("gone"));
}

// Creates the application object that widgets need and runs the class's slots. The include after
// it is needed because a class with Q_OBJECT that is defined in a .cpp file has its generated code
// compiled in here.
QTEST_MAIN(TestRecordDialogs)
#include "tst_recorddialogs.moc"
