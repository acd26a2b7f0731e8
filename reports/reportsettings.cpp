#include "reports/reportsettings.h"
#include "ui_reportsettings.h"

#include "datastore/infomap.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QDomElement>
#include <QLineEdit>

namespace {
constexpr int KindCount = 12;
// The root and its kind elements are two levels; two more are allowed for elements readers ignore.
constexpr int MaxDepth = 4;
const QString TitleKey = QStringLiteral("title");
const QString DetailKey = QStringLiteral("printDetail");

QString elementName(int kind)
{
    return QStringLiteral("type%1").arg(kind);
}

bool hasDetailSwitch(int kind)
{
    return kind == 10 || kind == 11;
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
    for (int index : {4, 3}) {
        if (index < ui->comboBox->count())
            ui->comboBox->removeItem(index);
        if (index < ui->stackedWidget->count())
            ui->stackedWidget->removeWidget(ui->stackedWidget->widget(index));
    }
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
        const QDomElement element = root.namedItem(elementName(kind)).toElement();
        if (element.isNull())
            continue;
        if (auto *title = findChild<QLineEdit *>(QStringLiteral("ed_title%1").arg(kind)))
            title->setText(element.attribute(TitleKey));
        if (!hasDetailSwitch(kind))
            continue;
        if (auto *detail = findChild<QCheckBox *>(QStringLiteral("ck_printDetail%1").arg(kind)))
            detail->setChecked(element.attribute(DetailKey, QStringLiteral("0")).toInt(nullptr, 10) != 0);
    }
}

QString ReportSettings::getSettings() const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("report"));
    document.appendChild(root);
    for (int kind = 0; kind < KindCount; ++kind) {
        QDomElement element = document.createElement(elementName(kind));
        if (auto *title = findChild<QLineEdit *>(QStringLiteral("ed_title%1").arg(kind)))
            element.setAttribute(TitleKey, title->text());
        if (hasDetailSwitch(kind)) {
            if (auto *detail = findChild<QCheckBox *>(QStringLiteral("ck_printDetail%1").arg(kind)))
                element.setAttribute(DetailKey, detail->isChecked() ? 1 : 0);
        }
        root.appendChild(element);
    }
    return document.toString(1);
}

void ReportSettings::on_comboBox_currentIndexChanged(int index)
{
    if (index >= 0)
        ui->stackedWidget->setCurrentIndex(index);
}
