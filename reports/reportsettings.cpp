/*
 * Moves the report titles and detail switches between an XML text and the form, whose fields are
 * looked up by numbered names. setSettings parses a text and fills the fields; getSettings builds
 * a new document from the fields alone, so nothing else of a loaded text survives a save. Both
 * walk the kind numbers from 0 up to KindCount. setReportNames takes the full list once per
 * dialog, since it removes entries by their kind number.
 */
#include "reports/reportsettings.h"
#include "ui_reportsettings.h"

#include "datastore/infomap.h"
#include "reports/reportdata.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QDomElement>
#include <QLineEdit>

namespace {
using ReportData::KindCount;
using namespace ReportPrintConfig;

// The root and its kind elements are two levels; two more are allowed for elements readers ignore.
constexpr int MaxDepth = 4;

// The kinds are numbered in the text as in the form's field names.
bool hasDetailSwitch(int kind)
{
    return ReportData::isWorkHoursKind(ReportKind(kind));
}

QLineEdit *titleEdit(const QObject &dialog, int kind)
{
    // Kind 3 finds "ed_title3"; a form without that field gives null, which the callers test for.
    return dialog.findChild<QLineEdit *>(QStringLiteral("ed_title%1").arg(kind));
}

QCheckBox *detailBox(const QObject &dialog, int kind)
{
    return dialog.findChild<QCheckBox *>(QStringLiteral("ck_printDetail%1").arg(kind));
}
} // namespace

ReportSettings::ReportSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReportSettings)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(0);
}

ReportSettings::~ReportSettings() = default;

void ReportSettings::setReportNames(const QStringList &names)
{
    ui->comboBox->addItems(names);
    // The monthly reports print no title of their own choosing; dropping the
    // higher index first keeps the lower one where it is.
    for (int index : {SingleEmployeeMonthly, EmployeeMonthly}) {
        if (index < ui->comboBox->count())
            ui->comboBox->removeItem(index);
        // The page goes together with its name, so row and page numbers stay equal. removeWidget
        // neither deletes the page nor takes it from its parent, so titleEdit still finds its
        // field.
        if (index < ui->stackedWidget->count())
            ui->stackedWidget->removeWidget(ui->stackedWidget->widget(index));
    }
    // With no names the combo box stands at -1, and page 0 is shown.
    ui->stackedWidget->setCurrentIndex(ui->comboBox->currentIndex() < 0 ? 0 : ui->comboBox->currentIndex());
}

bool ReportSettings::parseSettings(const QString &text, QDomDocument &document)
{
    if (!isXmlWithinDepth(text, MaxDepth))
        return false;
    return bool(document.setContent(text));
}

void ReportSettings::setSettings(const QString &text)
{
    QDomDocument document;
    if (!parseSettings(text, document))
        return;
    const QDomElement root = document.documentElement();
    for (int kind = 0; kind < KindCount; ++kind) {
        // A kind missing from the text gives a null element and its fields keep their values,
        // while an element without a title attribute empties the title field.
        const QDomElement element = root.namedItem(elementName(kind)).toElement();
        if (element.isNull())
            continue;
        if (auto *title = titleEdit(*this, kind))
            title->setText(element.attribute(TitleKey));
        if (!hasDetailSwitch(kind))
            continue;
        // Text that is not a number converts to 0 and clears the box; any other number than 0
        // checks it.
        if (auto *detail = detailBox(*this, kind))
            detail->setChecked(element.attribute(DetailKey, QStringLiteral("0")).toInt(nullptr, 10) != 0);
    }
}

QString ReportSettings::getSettings() const
{
    QDomDocument document;
    QDomElement root = document.createElement(Root);
    document.appendChild(root);
    for (int kind = 0; kind < KindCount; ++kind) {
        QDomElement element = document.createElement(elementName(kind));
        if (auto *title = titleEdit(*this, kind))
            element.setAttribute(TitleKey, title->text());
        if (hasDetailSwitch(kind)) {
            if (auto *detail = detailBox(*this, kind))
                element.setAttribute(DetailKey, detail->isChecked() ? 1 : 0);
        }
        root.appendChild(element);
    }
    return document.toString(1);
}

void ReportSettings::on_comboBox_currentIndexChanged(int index)
{
    // The combo box reports -1 when it has no current entry, which matches no page.
    if (index >= 0)
        ui->stackedWidget->setCurrentIndex(index);
}
