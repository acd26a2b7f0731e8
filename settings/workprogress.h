#pragma once

#include "datastore/progress.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The progress of an import, export or Save of the settings dialog. Short work
// shows nothing; once the work has run for the delay (about a second), a
// progress dialog, modal to the dialog, shows how far it is and keeps the
// windows painted. It has no Cancel button: a table or list stopped half way
// would show or store half of its rows, so the work always runs to its end.
class WorkProgress
{
public:
    WorkProgress(QWidget *parent, const QString &label);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    // The whole work, in percent: 0 to 100. The time counts from the first report,
    // so that a file dialog before the work does not count as work.
    void report(int percent);
    // A part of the work, from percent from to percent to, told in steps: done of total.
    ProgressFunction part(int from, int to);
    // Takes the dialog away for a question or a message; should the work go on
    // after it, its time counts anew.
    void hide();

    // How long work may run before the dialog shows, in milliseconds; 1000 unless a test chooses.
    static void setDelay(int milliseconds);
    static int delay();

private:
    QWidget *m_parent;
    QString m_label;
    QElapsedTimer m_timer;
    int m_percent = -1;
    std::unique_ptr<QProgressDialog> m_dialog;
};
