/*
 * Puts the form's buttons into two groups, one for the view type and one for the scope, and turns
 * clicks into signals. The checked buttons are the only record of the current choice: viewType()
 * and scope() read them back, setViewType() and setScope() move them. The enum values serve as
 * button ids, which ties the two directions together.
 */
#include "mainwindow/toolbar.h"

#include "mainwindow/startup.h"
#include "ui_toolbar.h"

#include <QButtonGroup>
#include <QMenu>

ToolBar::ToolBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ToolBar)
{
    // Comes before setupUi(), so that icon paths used by the form can already be resolved while it
    // builds the buttons.
    kvInitGuiResources();
    ui->setupUi(this);

    // A QButtonGroup is exclusive by default, so checking one button unchecks its neighbour.
    m_viewGroup = new QButtonGroup(this);
    ui->btn_byPerson->setCheckable(true);
    ui->btn_bySchedule->setCheckable(true);
    m_viewGroup->addButton(ui->btn_byPerson, int(ViewType::ByPerson));
    m_viewGroup->addButton(ui->btn_bySchedule, int(ViewType::BySchedule));
    // idClicked reports clicks, not setChecked(), so this default and later setViewType() calls
    // emit no viewChanged().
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
    connect(ui->btn_settings, &QToolButton::clicked, this, &ToolBar::settingsRequested);
    connect(ui->btn_help, &QToolButton::clicked, this, &ToolBar::helpRequested);
    connect(ui->btn_zentorra, &QToolButton::clicked, this, &ToolBar::generateRequested);
    connect(ui->btn_refreshSchedule, &QToolButton::clicked, this, &ToolBar::refreshRequested);
    connect(ui->btn_reports, &QToolButton::clicked, this, &ToolBar::reportsRequested);

    struct Entry
    {
        const char *text;
        void (ToolBar::*signal)();
    };
    // An entry without text stands for a separator. QT_TR_NOOP only marks the texts for
    // translation; tr() in the loop looks them up, once, so translators must be installed before
    // the tool bar is built.
    const Entry entries[] = {
        {QT_TR_NOOP("Auto Generate Schedule"), &ToolBar::generateRequested},
        {QT_TR_NOOP("Auto Generate Specified Date Schedule"), &ToolBar::generateDatesRequested},
        {QT_TR_NOOP("Copy Previous Cycle Schedule"), &ToolBar::copyPreviousRequested},
        {QT_TR_NOOP("Copy Specified Cycle Schedule"), &ToolBar::copySpecifiedRequested},
        {nullptr, nullptr},
        {QT_TR_NOOP("Clear Schedule"), &ToolBar::clearRequested},
        {QT_TR_NOOP("Clear Specified Date Schedule"), &ToolBar::clearDatesRequested},
    };
    for (const Entry &entry : entries) {
        if (!entry.text) {
            m_generationMenu->addSeparator();
            continue;
        }
        QAction *action = m_generationMenu->addAction(tr(entry.text));
        connect(action, &QAction::triggered, this, entry.signal);
    }
    ui->btn_zentorra->setMenu(m_generationMenu);
}

ToolBar::~ToolBar() = default;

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
    // button() gives nullptr for an id that no button has; the check mark then stays where it was.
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
    emit viewChanged();
}
