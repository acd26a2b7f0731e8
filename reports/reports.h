#pragma once

#include "datastore/infomap.h"
#include "reports/reportdata.h"
#include "reports/reportpainter.h"

#include <QDialog>
#include <QLocale>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class ScheduleDatabase;

namespace Ui {
class Reports;
}

// The reports dialog: the twelve kinds, the date range, the group and person
// choosers, and preview, print and PDF output of the chosen report, gathered
// from the store it is given. Page margins, the PDF switch and the per-kind
// titles are kept in config.ini.
class Reports : public QDialog
{
    Q_OBJECT

public:
    // customerMode is the "employee lock schedule" option the window runs with.
    explicit Reports(ScheduleDatabase &store, QWidget *parent = nullptr, bool customerMode = false);
    ~Reports() override;

    bool checkInput();
    // The twelve per-kind records of a stored titles text; empty ones for a text that is not XML.
    void loadReportSettings(const QString &text);
    void loadPageMargins(QPrinter *printer);
    void savePageMargins(QPrinter *printer);
    bool eventFilter(QObject *watched, QEvent *event) override;
    static bool hasAssignedStaff(const InfoList &rows) { return ReportData::hasAssignedStaff(rows); }

    // The choices of the widgets as the gathering and the painters take them.
    ReportData::Request request() const;
    ReportPageSetup pageSetup() const;
    // The language of the interface, for month and weekday names.
    static QLocale interfaceLocale();

    InfoList reportSettings; // one record per kind: "title", "printDetail"
    QStringList reportNames;
    bool use24h = false;
    QStringList workWeek;
    bool customerMode = false;
    // The preview widget of the open preview dialog; null once that dialog is gone.
    QPointer<QPrintPreviewWidget> previewWidget;

public slots:
    void printPreview(QPrinter *printer);

private slots:
    void on_cmb_group_currentIndexChanged(int index);
    void on_btn_print_clicked();
    void on_btn_preview_clicked();
    void on_listWidget_doubleClicked(const QModelIndex &index);
    void on_ck_printPdf_clicked();
    void previewModeChange();
    void on_btn_settings_clicked();

private:
    enum class Rendering { Drawn, Nothing, Failed };
    // Draws the chosen report on the printer; "Print failed" is told here.
    Rendering render(QPrinter *printer);
    static void drawSections(ReportPainter &pages, ReportKind kind, QVector<ReportData::Section> &sections);

    ScheduleDatabase &store;
    std::unique_ptr<Ui::Reports> ui;
};
