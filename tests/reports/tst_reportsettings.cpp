// The titles dialog: what a stored text fills in, what accepting writes, and
// that the kinds it does not offer keep their stored titles.
#include "reports/reportdata.h"
#include "reports/reportsettings.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {
// Every element of the root as "name:attr=value,attr=value" in document order.
QStringList elements(const QString &text)
{
    QDomDocument document;
    // Unparsable text yields a one-entry list, which cannot equal the 13 entries of defaults(), so
    // the comparison fails instead of passing on an empty document.
    if (!document.setContent(text))
        return {QStringLiteral("not XML")};
    // The root's tag takes entry 0, so the element of kind k is expected at index k + 1.
    QStringList result{document.documentElement().tagName()};
    // Only direct children of the root are walked; anything nested below a kind's element does not
    // show up in the result.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QStringList attributes;
        const QDomNamedNodeMap map = e.attributes();
        for (int i = 0; i < map.count(); ++i)
            attributes.append(map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue());
        // The attribute map guarantees no order, so sorting makes the strings comparable:
        // printDetail comes before title however they were written.
        attributes.sort();
        result.append(e.tagName() + QLatin1Char(':') + attributes.join(QLatin1Char(',')));
    }
    return result;
}

// A titles text whose kind 0 element holds its title and levels more elements nested in each other.
QString nested(int levels)
{
    QString text = QStringLiteral("<report><type0 title=\"Deep\">");
    // Each level costs 7 characters, 3 for the opening tag and 4 for the closing one; the extra 32
    // leave room for the 17 of the tail. One allocation then serves even the 100000-level row.
    text.reserve(text.size() + levels * 7 + 32);
    for (int i = 0; i < levels; ++i)
        text += QStringLiteral("<x>");
    for (int i = 0; i < levels; ++i)
        text += QStringLiteral("</x>");
    return text + QStringLiteral("</type0></report>");
}

// What a dialog writes when nothing was filled in: the root, then kinds 0 to 11 in order. Only
// kinds 10 and 11 carry printDetail. Tests copy this list and replace single entries at kind + 1.
QStringList defaults()
{
    QStringList result{QStringLiteral("report")};
    for (int kind = 0; kind < 12; ++kind)
        result.append(kind >= 10 ? QStringLiteral("type%1:printDetail=0,title=").arg(kind)
                                 : QStringLiteral("type%1:title=").arg(kind));
    return result;
}
} // namespace

// QTest runs the private slots as tests. A slot ending in _data supplies the rows for the slot of
// the same name without the suffix, which then runs once per row with a new dialog.
class TestReportSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvInitTestEnvironment(); }
    void offeredKinds();
    void emptyText_data();
    void emptyText();
    void storedTextFillsForm();
    void hiddenKindsKeepTheirTitles();
    void missingDetailClearsBox();
    void nesting_data();
    void nesting();
    void indentedOneSpace();
};

void TestReportSettings::offeredKinds()
{
    ReportSettings dialog;
    dialog.setReportNames(ReportData::reportNames());
    auto *combo = kvChild<QComboBox>(&dialog, "comboBox");
    auto *stack = kvChild<QStackedWidget>(&dialog, "stackedWidget");
    // Ten of the twelve kinds are offered; 3 and 4 have no row.
    QCOMPARE(combo->count(), 10);
    QCOMPARE(stack->count(), 10);
    QCOMPARE(combo->itemText(2), QStringLiteral("Schedule Assignment Weekly"));
    QCOMPARE(combo->itemText(3), QStringLiteral("Employee Calendar"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page0"));
    // From row 3 on, the row is no longer the kind: row 3 shows page5 and row 9 shows page11, an
    // offset of two. Selecting by row alone would open the wrong page.
    combo->setCurrentIndex(3);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page5"));
    combo->setCurrentIndex(9);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page11"));
    // Searching from the current page, not from the dialog, proves that the box sits on that very
    // page.
    QVERIFY(stack->currentWidget()->findChild<QCheckBox *>(QStringLiteral("ck_printDetail11")));
}

void TestReportSettings::emptyText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing stored") << QString();
    // The tag is cut off before it closes, so parsing fails although the start looks valid.
    QTest::newRow("not XML") << QStringLiteral("<report><type0 title=\"x\"");
    QTest::newRow("plain text") << QStringLiteral("Weekly plan");
}

void TestReportSettings::emptyText()
{
    QFETCH(QString, stored);
    ReportSettings dialog;
    dialog.setReportNames(ReportData::reportNames());
    dialog.setSettings(stored);
    QCOMPARE(kvChild<QLineEdit>(&dialog, "ed_title0")->text(), QString());
    QVERIFY(!kvChild<QCheckBox>(&dialog, "ck_printDetail10")->isChecked());
    // Unreadable input still leads to a complete document on output, with all twelve kinds present
    // and empty.
    QCOMPARE(elements(dialog.getSettings()), defaults());
}

void TestReportSettings::storedTextFillsForm()
{
    ReportSettings dialog;
    dialog.setReportNames(ReportData::reportNames());
    // The root's name does not matter on loading, and report is written back. For kind 11 a
    // printDetail of 2 counts as checked and is saved as 1, while the unknown attribute and the
    // unknown element are dropped.
    dialog.setSettings(QStringLiteral("<anything><type0 title=\"Wall &amp; door\"/><type10 title=\"Hours\" "
                                      "printDetail=\"0\"/><type11 printDetail=\"2\" extra=\"x\"/><other/></anything>"));
    QCOMPARE(kvChild<QLineEdit>(&dialog, "ed_title0")->text(), QStringLiteral("Wall & door"));
    QCOMPARE(kvChild<QLineEdit>(&dialog, "ed_title10")->text(), QStringLiteral("Hours"));
    QVERIFY(!kvChild<QCheckBox>(&dialog, "ck_printDetail10")->isChecked());
    QVERIFY(kvChild<QCheckBox>(&dialog, "ck_printDetail11")->isChecked());
    QTest::keyClicks(kvChild<QLineEdit>(&dialog, "ed_title7"), QStringLiteral("By day"));
    QStringList expected = defaults();
    expected[1] = QStringLiteral("type0:title=Wall & door");
    expected[8] = QStringLiteral("type7:title=By day");
    expected[11] = QStringLiteral("type10:printDetail=0,title=Hours");
    expected[12] = QStringLiteral("type11:printDetail=1,title=");
    QCOMPARE(elements(dialog.getSettings()), expected);
}

void TestReportSettings::hiddenKindsKeepTheirTitles()
{
    QString text = QStringLiteral("<report><type3 title=\"Month\"/><type4 title=\"My month\"/></report>");
    // Each round uses a new dialog fed with the previous round's output, so the titles of kinds 3
    // and 4 survive only if they are both loaded and written.
    for (int round = 0; round < 2; ++round) {
        ReportSettings dialog;
        dialog.setReportNames(ReportData::reportNames());
        dialog.setSettings(text);
        text = dialog.getSettings();
    }
    QStringList expected = defaults();
    expected[4] = QStringLiteral("type3:title=Month");
    expected[5] = QStringLiteral("type4:title=My month");
    QCOMPARE(elements(text), expected);
}

void TestReportSettings::missingDetailClearsBox()
{
    ReportSettings dialog;
    dialog.setReportNames(ReportData::reportNames());
    // The box is checked first, so that the next load into the same dialog shows an absent
    // attribute clearing it rather than leaving it alone.
    dialog.setSettings(QStringLiteral("<report><type10 printDetail=\"1\"/></report>"));
    QVERIFY(kvChild<QCheckBox>(&dialog, "ck_printDetail10")->isChecked());
    dialog.setSettings(QStringLiteral("<report><type10 title=\"t\"/></report>"));
    QVERIFY(!kvChild<QCheckBox>(&dialog, "ck_printDetail10")->isChecked());
    // A kind without an element keeps what the form holds.
    dialog.setSettings(QStringLiteral("<report/>"));
    QCOMPARE(kvChild<QLineEdit>(&dialog, "ed_title10")->text(), QStringLiteral("t"));
}

void TestReportSettings::nesting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("title"); // of kind 0 once loaded
    QTest::newRow("root and kinds") << nested(0) << "Deep";
    // Together with the next row this pins the limit: root, kind and two more make four levels and
    // load, while a fifth is refused.
    QTest::newRow("two levels more") << nested(2) << "Deep";
    QTest::newRow("three levels more") << nested(3) << "";
    QTest::newRow("a hundred thousand levels") << nested(100000) << "";
}

// A text nested deeper than the format needs is no settings, like a text that is not XML,
// and is refused at once: the DOM parser would spend minutes on the deepest one.
void TestReportSettings::nesting()
{
    QFETCH(QString, stored);
    QFETCH(QString, title);
    ReportSettings dialog;
    dialog.setReportNames(ReportData::reportNames());
    dialog.setSettings(stored);
    QCOMPARE(kvChild<QLineEdit>(&dialog, "ed_title0")->text(), title);
    QStringList expected = defaults();
    // For refused rows the title is empty, so this entry equals the default and the whole output
    // must match an untouched form.
    expected[1] = QStringLiteral("type0:title=") + title;
    QCOMPARE(elements(dialog.getSettings()), expected);
}

void TestReportSettings::indentedOneSpace()
{
    ReportSettings dialog;
    const QStringList lines = dialog.getSettings().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The opening root tag, twelve kinds and the closing tag make 14; the split drops empty parts,
    // so a final newline does not count. No names or settings were given to this dialog, and the
    // output is still complete.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.first(), QStringLiteral("<report>"));
    QCOMPARE(lines.at(1), QStringLiteral(" <type0 title=\"\"/>"));
    QCOMPARE(lines.last(), QStringLiteral("</report>"));
}

// Supplies a main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestReportSettings)
#include "tst_reportsettings.moc"
