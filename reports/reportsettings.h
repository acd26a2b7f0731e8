#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QDomDocument;

namespace Ui {
class ReportSettings;
}

// The names of the stored titles text ("print configure"): the root, one element
// per report kind, and the attributes of an element.
namespace ReportPrintConfig {
inline const QString Root = QStringLiteral("report");
inline const QString TitleKey = QStringLiteral("title");
inline const QString DetailKey = QStringLiteral("printDetail");
// "type0" .. "type11": the element of a kind, by its number.
inline QString elementName(int kind)
{
    return QStringLiteral("type%1").arg(kind);
}
} // namespace ReportPrintConfig

// Edits the per-report page titles and the detail switch of the two work-hours
// reports. The choices travel as one XML text: a root "report" with one child
// "type0" .. "type11" per report kind, each with "title" and, for kinds 10 and
// 11, "printDetail" ("1" or "0").
class ReportSettings : public QDialog
{
    Q_OBJECT

public:
    explicit ReportSettings(QWidget *parent = nullptr);
    ~ReportSettings() override;

    // The twelve report names in kind order. The two monthly reports are left
    // out of the choice; their fields stay in the dialog, so their stored titles
    // are written back unchanged.
    void setReportNames(const QStringList &names);
    // Fills the fields from a stored text; a text that is not XML changes nothing.
    void setSettings(const QString &text);
    QString getSettings() const;

    // Reads a stored text into document, as the dialog and the printing both do. A text that is
    // not XML, or is nested deeper than the root and its kind elements need (with a little room
    // for what readers ignore), is no settings: the DOM parser would spend minutes on a text
    // nested a hundred thousand deep.
    static bool parseSettings(const QString &text, QDomDocument &document);

private slots:
    void on_comboBox_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::ReportSettings> ui;
};
