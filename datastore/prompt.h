#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box and file dialog of the program goes through here. The boxes
// have an empty title. A test installs a PromptRecorder to capture texts and
// to answer questions and file dialogs from a script.
namespace Prompt {
void warn(QWidget *parent, const QString &text);
void inform(QWidget *parent, const QString &text);
QMessageBox::StandardButton ask(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton);
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
} // namespace Prompt

class PromptRecorder
{
public:
    enum Kind { Warning, Information, Question, OpenFile, SaveFile };
    struct Entry
    {
        Kind kind;
        QString text; // message text, or the caption of a file dialog
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButtons buttons = QMessageBox::NoButton;
    };

    PromptRecorder();  // installs itself; the newest one records
    ~PromptRecorder(); // uninstalls

    // Answers, used in order; when none is queued a question gets its default
    // button and a file dialog the empty text (cancelled).
    void queueAnswer(QMessageBox::StandardButton button);
    void queueFileName(const QString &path);

    QList<Entry> entries;
    QStringList texts() const;
    QString lastText() const;
    void clear();

    // used by the seam
    QMessageBox::StandardButton takeAnswer(QMessageBox::StandardButton defaultButton);
    QString takeFileName();

private:
    QList<QMessageBox::StandardButton> m_answers;
    QStringList m_fileNames;
    PromptRecorder *m_previous = nullptr; // the recorder active before this one, back on destruction
};
