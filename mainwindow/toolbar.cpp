#include "mainwindow/toolbar.h"

#include "mainwindow/startup.h"
#include "mainwindow/zentorramain.h"
#include "ui_toolbar.h"

#include <QButtonGroup>
#include <QMenu>

ToolBar::ToolBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ToolBar)
{
    kvInitGuiResources();
    ui->setupUi(this);

    m_viewGroup = new QButtonGroup(this);
    ui->btn_byPerson->setCheckable(true);
    ui->btn_bySchedule->setCheckable(true);
    m_viewGroup->addButton(ui->btn_byPerson, int(ViewType::ByPerson));
    m_viewGroup->addButton(ui->btn_bySchedule, int(ViewType::BySchedule));
    ui->btn_byPerson->setChecked(true);
    connect(m_viewGroup, &QButtonGroup::idClicked, this, &ToolBar::on_btn_by_clicked);

    m_scopeGroup = new QButtonGroup(this);
    ui->btn_allGroup->setCheckable(true);
    ui->btn_oneGroup->setCheckable(true);
    ui->btn_onePerson->setCheckable(true);
    m_scopeGroup->addButton(ui->btn_allGroup, int(ViewScope::AllGroups));
    m_scopeGroup->addButton(ui->btn_oneGroup, int(ViewScope::OneGroup));
    m_scopeGroup->addButton(ui->btn_onePerson, int(ViewScope::OnePerson));
    ui->btn_allGroup->setChecked(true);
    connect(m_scopeGroup, &QButtonGroup::idClicked, this, &ToolBar::on_btn_by_clicked);

    m_generationMenu = new QMenu(this);
    ZentorraMain *w = mainWindow;
    // A tool bar built without a main window (a test of the buttons alone) has no commands to reach.
    if (w) {
        connect(ui->btn_settings, &QToolButton::clicked, w, &ZentorraMain::on_actionGroup_Settings_triggered);
        connect(ui->btn_help, &QToolButton::clicked, w, &ZentorraMain::on_action_Help_triggered);
        connect(ui->btn_zentorra, &QToolButton::clicked, w, &ZentorraMain::on_auto_schedule);
        connect(ui->btn_refreshSchedule, &QToolButton::clicked, w, &ZentorraMain::on_refresh_schedule);
        connect(ui->btn_reports, &QToolButton::clicked, w, &ZentorraMain::on_reports_clicked);
    }

    struct Entry
    {
        const char *text;
        void (ZentorraMain::*slot)();
    };
    const Entry entries[] = {
        {QT_TR_NOOP("Auto Generate Schedule"), &ZentorraMain::on_auto_schedule},
        {QT_TR_NOOP("Auto Generate Specified Date Schedule"), &ZentorraMain::on_auto_date_schedule},
        {QT_TR_NOOP("Copy Previous Cycle Schedule"), &ZentorraMain::on_copyPreCycle_schedule},
        {QT_TR_NOOP("Copy Specified Cycle Schedule"), &ZentorraMain::on_copySpecifiedCycle_schedule},
        {nullptr, nullptr},
        {QT_TR_NOOP("Clear Schedule"), &ZentorraMain::on_clear_schedule},
        {QT_TR_NOOP("Clear Specified Date Schedule"), &ZentorraMain::on_clear_date_schedule},
    };
    for (const Entry &entry : entries) {
        if (!entry.text) {
            m_generationMenu->addSeparator();
            continue;
        }
        QAction *action = m_generationMenu->addAction(tr(entry.text));
        if (w)
            connect(action, &QAction::triggered, w, entry.slot);
    }
    ui->btn_zentorra->setMenu(m_generationMenu);
}

ToolBar::~ToolBar()
{
    delete ui;
}

ViewType ToolBar::viewType() const
{
    if (ui->btn_byPerson->isChecked())
        return ViewType::ByPerson;
    if (ui->btn_bySchedule->isChecked())
        return ViewType::BySchedule;
    return ViewType::None;
}

ViewScope ToolBar::scope() const
{
    if (ui->btn_allGroup->isChecked())
        return ViewScope::AllGroups;
    if (ui->btn_oneGroup->isChecked())
        return ViewScope::OneGroup;
    if (ui->btn_onePerson->isChecked())
        return ViewScope::OnePerson;
    return ViewScope::None;
}

void ToolBar::setViewType(ViewType type)
{
    if (QAbstractButton *button = m_viewGroup->button(int(type)))
        button->setChecked(true);
}

void ToolBar::setScope(ViewScope scope)
{
    if (QAbstractButton *button = m_scopeGroup->button(int(scope)))
        button->setChecked(true);
}

void ToolBar::on_btn_by_clicked()
{
    // The cycle stays as it is; only the rows and cells follow the new view.
    if (mainWindow) {
        mainWindow->buildScheduleRows();
        mainWindow->fillScheduleTable();
    }
}
