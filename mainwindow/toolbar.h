#pragma once

#include "engine/viewkinds.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QMenu;

namespace Ui {
class ToolBar;
}

// The row of large buttons above the schedule table. Its two exclusive button
// groups hold the current view type and scope for the whole program; the
// buttons and the generation menu only say what was asked for, the window acts.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBar(QWidget *parent = nullptr);
    ~ToolBar() override;

    ViewType viewType() const;
    ViewScope scope() const;
    // Only move the check mark: nothing is rebuilt.
    void setViewType(ViewType type);
    void setScope(ViewScope scope);

    QMenu *generationMenu() const { return m_generationMenu; }

signals:
    void settingsRequested();
    void helpRequested();
    void generateRequested();
    void generateDatesRequested();
    void copyPreviousRequested();
    void copySpecifiedRequested();
    void clearRequested();
    void clearDatesRequested();
    void refreshRequested();
    void reportsRequested();
    // A view or scope button was clicked: the rows and cells follow, the cycle stays.
    void viewChanged();

private slots:
    void on_btn_by_clicked();

private:
    std::unique_ptr<Ui::ToolBar> ui;
    QButtonGroup *m_viewGroup = nullptr;
    QButtonGroup *m_scopeGroup = nullptr;
    QMenu *m_generationMenu = nullptr;
};
