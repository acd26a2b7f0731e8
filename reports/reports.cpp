#include "reports/reports.h"
#include "ui_reports.h"

#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/languages.h"
#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "datastore/userfile.h"
#include "reports/reportsettings.h"
#include "widgets/dialogrunner.h"

#include <QAction>
#include <QDomDocument>
#include <QDomElement>
#include <QEvent>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

namespace {
// The list shows the kinds in their order, so its row is the kind (none below 0).
ReportKind kindOfRow(int row)
{
    return static_cast<ReportKind>(row);
}

// The default "show from week" -1 keeps today; a weekday 0 .. 6 starts on the
// latest such day on or before today (0 Monday).
QDate defaultFirstDate(const QDate &day, int showFromWeek)
{
    if (showFromWeek < 0)
        return day;
    const int weekday = day.dayOfWeek();
    if (showFromWeek < weekday)
        return day.addDays(showFromWeek + 1 - weekday);
    return day.addDays(showFromWeek - weekday - 6);
}

// The file a rendering writes, or none: a printer, or the preview dialog drawing its pages (which
// draws on a picture engine of its own, whatever file name the printer carries).
QString outputFile(QPrinter *printer)
{
    const QPaintEngine *engine = printer->paintEngine();
    if (engine && engine->type() == QPaintEngine::Picture)
        return QString();
    return printer->outputFileName();
}

// Whether the PDF file is whole. The PDF writer reports no failed write, but a lost block moves
// everything after it, so every object and the cross-reference table must stand where that table
// says, and the file must end with its trailer.
bool isCompletePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size <= 0)
        return false;
    const uchar *mapped = file.map(0, size);
    const QByteArray copy = mapped ? QByteArray() : file.readAll();
    const QByteArray data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size))
                                   : copy;
    if (!data.startsWith("%PDF-"))
        return false;
    const qsizetype eof = data.lastIndexOf("%%EOF");
    if (eof < 0 || !data.mid(eof + 5).trimmed().isEmpty())
        return false;
    const qsizetype start = data.lastIndexOf("startxref", eof);
    if (start < 0)
        return false;
    bool ok = false;
    const qsizetype xref = data.mid(start + 9, eof - start - 9).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= start || data.mid(xref, 5) != "xref\n")
        return false;
    const qsizetype headEnd = data.indexOf('\n', xref + 5);
    const QList<QByteArray> head = data.mid(xref + 5, headEnd - xref - 5).trimmed().split(' ');
    const int count = head.size() == 2 && head.at(0) == "0" ? head.at(1).toInt(&ok) : 0;
    if (!ok || count < 1)
        return false;
    // Each entry is 20 bytes: a ten-digit offset, the generation, "n" or "f", a space, a line end.
    constexpr qsizetype EntrySize = 20;
    qsizetype entry = headEnd + 1;
    if (entry + count * EntrySize > start)
        return false;
    for (int object = 0; object < count; ++object, entry += EntrySize) {
        const char kind = data.at(entry + 17);
        if (data.at(entry + EntrySize - 1) != '\n' || (kind != 'n' && kind != 'f'))
            return false;
        if (kind == 'f')
            continue;
        const qsizetype offset = data.mid(entry, 10).toLongLong(&ok);
        const QByteArray label = QByteArray::number(object) + " 0 obj";
        if (!ok || offset <= 0 || offset >= xref || data.mid(offset, label.size()) != label)
            return false;
    }
    return data.mid(entry, 7) == "trailer";
}
} // namespace

Reports::Reports(ScheduleDatabase &store, QWidget *parent, bool customerMode)
    : QDialog(parent)
    , customerMode(customerMode)
    , store(store)
    , ui(new Ui::Reports)
{
    ui->setupUi(this);
    connect(ui->btn_close, &QToolButton::clicked, this, &QWidget::close);

    reportNames = ReportData::reportNames();
    ui->listWidget->addItems(reportNames);
    ui->listWidget->setCurrentRow(0);

    ui->ck_printPdf->setChecked(SettingKeys::PrintPdf.value());
    loadReportSettings(SettingKeys::PrintConfigure.value());

    use24h = SettingKeys::Use24h.value();
    workWeek = SettingKeys::WorkWeek.value().split(QLatin1Char(','));

    ui->cmb_group->addItem(tr("<All>"));
    ui->cmb_group->addItem(tr("<None>"));
    for (const InfoMap &group : store.groups)
        ui->cmb_group->addItem(group.getValue(Keys::Name));

    const QDate first = defaultFirstDate(today(), SettingKeys::ShowFromWeek.value());
    ui->date_from->setDate(first);
    ui->date_to->setDate(first.addDays(SettingKeys::CycleDays.value()));
}

Reports::~Reports() = default;

void Reports::on_cmb_group_currentIndexChanged(int index)
{
    ui->cmb_person->clear();
    const InfoList &groups = store.groups;
    QString group;
    if (index > 1 && index - 2 < groups.size())
        group = groups.at(index - 2).getValue(Keys::Name);
    else if (index > 1)
        group = ui->cmb_group->itemText(index);
    for (const InfoMap &staff : store.staffs) {
        if (index > 0 && staff.getValue(Keys::GroupName) != group)
            continue;
        ui->cmb_person->addItem(staff.getValue(Keys::Id));
    }
}

bool Reports::checkInput()
{
    const ReportKind kind = kindOfRow(ui->listWidget->currentRow());
    if (!ReportData::isValidKind(kind))
        return false;
    if (ui->date_from->date() > ui->date_to->date()) {
        Prompt::warn(this, tr("The start date can not be earlier than the end date"));
        return false;
    }
    if (ReportData::isPersonKind(kind) && ui->cmb_person->currentText().isEmpty()) {
        Prompt::warn(this, tr("Please select a person"));
        return false;
    }
    return true;
}

void Reports::loadReportSettings(const QString &text)
{
    reportSettings.clear();
    QDomDocument document;
    const bool parsed = ReportSettings::parseSettings(text, document);
    const QDomElement root = document.documentElement();
    for (int kind = 0; kind < ReportData::KindCount; ++kind) {
        InfoMap settings;
        if (parsed)
            settings.fromDomNode(root.namedItem(ReportPrintConfig::elementName(kind)));
        reportSettings.append(settings);
    }
}

void Reports::loadPageMargins(QPrinter *printer)
{
    const QRectF margins = SettingKeys::PageMargins.value();
    // A margin the page cannot hold is refused by the layout; the printer then keeps its own.
    printer->setPageMargins(QMarginsF(margins.x(), margins.y(), margins.width(), margins.height()), QPageLayout::Inch);
}

void Reports::savePageMargins(QPrinter *printer)
{
    const QMarginsF margins = printer->pageLayout().margins(QPageLayout::Inch);
    SettingKeys::PageMargins.setValue(QRectF(margins.left(), margins.top(), margins.right(), margins.bottom()));
}

void Reports::on_btn_preview_clicked()
{
    if (!checkInput())
        return;
    QPrinter printer(QPrinter::HighResolution);
    loadPageMargins(&printer);
    if (ui->ck_printPdf->isChecked())
        printer.setOutputFormat(QPrinter::PdfFormat);

    QPrintPreviewDialog preview(&printer, window(), Qt::Dialog | Qt::WindowMaximizeButtonHint);
    preview.setWindowState(Qt::WindowMaximized);
    preview.setWindowTitle(QStringLiteral("%1 %2:%3").arg(tr("Print"), tr("Preview"), QString()));
    previewWidget = preview.findChild<QPrintPreviewWidget *>();
    if (previewWidget)
        previewWidget->installEventFilter(this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &Reports::printPreview);
    DialogRunner::exec(preview);
    if (previewWidget)
        previewWidget->removeEventFilter(this);
    previewWidget = nullptr;
    savePageMargins(&printer);
}

void Reports::on_listWidget_doubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index);
    on_btn_preview_clicked();
}

bool Reports::eventFilter(QObject *watched, QEvent *event)
{
    // The preview lays out its pages when it is first shown; the zoom is set after that.
    if (watched == previewWidget && event->type() == QEvent::Show)
        QTimer::singleShot(100, this, &Reports::previewModeChange);
    return QDialog::eventFilter(watched, event);
}

void Reports::previewModeChange()
{
    if (!previewWidget)
        return;
    previewWidget->setCurrentPage(1);
    previewWidget->fitToWidth();
    // The zoom was set on the widget; the dialog's tool bar is told by the action's
    // object name (not its text, which follows the language), and only shows the mode.
    if (auto *fitWidth = previewWidget->window()->findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->setChecked(true);
}

void Reports::on_btn_print_clicked()
{
    if (!checkInput())
        return;
    QPrinter printer(QPrinter::HighResolution);
    loadPageMargins(&printer);
    if (ui->ck_printPdf->isChecked()) {
        const QString file = Prompt::saveFileName(this, tr("Print PDF File"), QString(), tr("PDF File(*.pdf)"));
        if (file.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
        dialog.setWindowTitle(QStringLiteral("%1:%2").arg(tr("Print"), QString()));
        if (DialogRunner::exec(dialog) != QDialog::Accepted)
            return;
    }
    // The preview shows an empty report as no page; on paper or as a file it would be nothing at all.
    if (render(&printer) == Rendering::Nothing)
        Prompt::inform(this, tr("There is nothing to print for this choice."));
    savePageMargins(&printer);
}

void Reports::on_ck_printPdf_clicked()
{
    SettingKeys::PrintPdf.setValue(ui->ck_printPdf->isChecked());
}

void Reports::on_btn_settings_clicked()
{
    ReportSettings dialog(nullptr);
    dialog.setReportNames(reportNames);
    dialog.setSettings(SettingKeys::PrintConfigure.value());
    if (DialogRunner::exec(dialog) != QDialog::Accepted)
        return;
    const QString text = dialog.getSettings();
    SettingKeys::PrintConfigure.setValue(text);
    loadReportSettings(text);
}

ReportData::Request Reports::request() const
{
    ReportData::Request request;
    request.kind = kindOfRow(ui->listWidget->currentRow());
    request.from = ui->date_from->date();
    request.to = ui->date_to->date();
    request.groupIndex = ui->cmb_group->currentIndex();
    request.groupText = ui->cmb_group->currentText();
    request.person = ui->cmb_person->currentText();
    return request;
}

QLocale Reports::interfaceLocale()
{
    const QString code = interfaceLanguageCode();
    if (code.isEmpty())
        return QLocale(QLocale::English, QLocale::UnitedStates);
    const QStringList parts = code.split(QLatin1Char('_'));
    return QLocale(parts.size() > 1 ? parts.at(0) + QLatin1Char('_') + parts.at(1).toUpper() : code);
}

ReportPageSetup Reports::pageSetup() const
{
    ReportPageSetup setup;
    const int row = ui->listWidget->currentRow();
    setup.kind = kindOfRow(row);
    setup.from = ui->date_from->date();
    setup.to = ui->date_to->date();
    if (ReportData::isValidKind(row)) {
        const InfoMap &settings = reportSettings.at(row);
        setup.title = settings.getValue(ReportPrintConfig::TitleKey);
        setup.reportName = reportNames.at(row);
        setup.printDetail = settings.getIntValue(ReportPrintConfig::DetailKey, 0) != 0;
    }
    setup.customerMode = customerMode;
    setup.use24h = use24h;
    setup.workWeek = workWeek;
    setup.person = ui->cmb_person->currentText();
    setup.shifts = store.shifts;
    setup.permanentSchedules = store.permanentSchedules;
    setup.locale = interfaceLocale();
    return setup;
}

void Reports::printPreview(QPrinter *printer)
{
    render(printer);
}

Reports::Rendering Reports::render(QPrinter *printer)
{
    const ReportData::Request choice = request();
    if (!ReportData::isValidKind(choice.kind))
        return Rendering::Nothing;
    // Everything is read before the first page, so a failed query leaves no
    // blank or half report that looks like a real one.
    ReportData::Gathering gathering = ReportData::gather(choice, store);
    if (!gathering.ok) {
        Prompt::warn(this, tr("Print failed"));
        return Rendering::Failed;
    }
    // Without a page to draw no painter is begun, so no empty page or file is made.
    if (gathering.sections.isEmpty())
        return Rendering::Nothing;
    const ReportPageSetup setup = pageSetup();
    // Among other groups, a calendar with nothing on it would be a page of headings
    // only; chosen alone, its page still says so.
    if (gathering.sections.size() > 1) {
        QVector<ReportData::Section> shown;
        for (const ReportData::Section &section : gathering.sections) {
            if (!ReportPainter::calendarShowsNothing(setup, section.group, section.rows))
                shown.append(section);
        }
        if (!shown.isEmpty())
            gathering.sections = shown;
    }

    // A file is written under a temporary name beside the chosen one and takes that name only
    // once it is whole, so a failure, a full disk or a kill leaves the old file as it was.
    const QString target = outputFile(printer);
    PendingFile output(target);
    if (!target.isEmpty()) {
        if (!output.begin()) {
            Prompt::warn(this, tr("Print failed"));
            return Rendering::Failed;
        }
        printer->setOutputFileName(output.path());
    }
    QPainter painter;
    const bool begun = painter.begin(printer);
    bool failed = !begun;
    if (begun) {
        ReportPainter pages(printer, &painter, setup);
        drawSections(pages, choice.kind, gathering.sections);
        failed = !painter.end() || pages.failed();
    }
    if (!target.isEmpty()) {
        printer->setOutputFileName(target);
        const bool pdf = printer->outputFormat() == QPrinter::PdfFormat;
        failed = failed || (pdf && !isCompletePdf(output.path())) || !output.commit();
    }
    if (failed) {
        Prompt::warn(this, tr("Print failed"));
        return Rendering::Failed;
    }
    return Rendering::Drawn;
}

void Reports::drawSections(ReportPainter &pages, ReportKind kind, QVector<ReportData::Section> &sections)
{
    bool firstPage = true;
    for (ReportData::Section &section : sections) {
        bool drawn = true;
        switch (kind) {
        case EmployeeWeekly:
        case SingleEmployeeWeekly:
            drawn = pages.printWeeklyGrid(section.group, firstPage, section.staff, section.rows);
            break;
        case ScheduleAssignmentWeekly:
            drawn = pages.printWeeklyAssignment(section.group, firstPage, section.rows, section.lines);
            break;
        case EmployeeMonthly:
        case SingleEmployeeMonthly:
        case EmployeeByDate:
            drawn = pages.printMonthlyGrid(section.group, firstPage, section.staff, section.rows);
            break;
        case EmployeeCalendar:
        case SingleEmployeeCalendar:
            drawn = pages.printCalendar(section.group, firstPage, section.rows);
            break;
        case EmployeeTimesheet:
            drawn = pages.printEmployeeTimesheet(section.group, firstPage, section.rows);
            break;
        case ScheduleAssignment:
            drawn = pages.printAssignmentList(section.group, firstPage, section.rows);
            break;
        case EmployeeWorkHours:
        case SingleEmployeeWorkHours:
            drawn = pages.printEmployeeWorkHours(section.group, firstPage, section.staff, section.entries);
            break;
        }
        if (!drawn)
            break;
    }
}
