#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;

// Every message box and file dialog of the program goes through here, so the
// core can ask and tell without knowing about widgets. The GUI installs a
// Prompter that shows message boxes with an empty title and file dialogs; a
// test installs a PromptRecorder to capture texts and to answer from a script.
// Without any Prompter a message goes nowhere, a question gets its default
// button and a file dialog is cancelled.
namespace Prompt {
// The values are those of the standard buttons of Qt's message box, so the GUI's
// Prompter converts with a plain cast.
enum Button : unsigned {
    NoButton = 0x00000000,
    Ok = 0x00000400,
    Save = 0x00000800,
    SaveAll = 0x00001000,
    Open = 0x00002000,
    Yes = 0x00004000,
    YesToAll = 0x00008000,
    No = 0x00010000,
    NoToAll = 0x00020000,
    Abort = 0x00040000,
    Retry = 0x00080000,
    Ignore = 0x00100000,
    Close = 0x00200000,
    Cancel = 0x00400000,
    Discard = 0x00800000,
    Help = 0x01000000,
    Apply = 0x02000000,
    Reset = 0x04000000,
    RestoreDefaults = 0x08000000
};
using Buttons = QFlags<Button>;
} // namespace Prompt
Q_DECLARE_OPERATORS_FOR_FLAGS(Prompt::Buttons)

class Prompter
{
public:
    virtual ~Prompter();
    // parent: the widget the box belongs to, or nullptr
    virtual void warn(QObject *parent, const QString &text) = 0;
    virtual void inform(QObject *parent, const QString &text) = 0;
    virtual Prompt::Button ask(QObject *parent, const QString &text, Prompt::Buttons buttons,
                               Prompt::Button defaultButton) = 0;
    // A question with a title of its own; a prompter that shows no titles asks it as above.
    virtual Prompt::Button askTitled(QObject *parent, const QString &title, const QString &text,
                                     Prompt::Buttons buttons, Prompt::Button defaultButton);
    virtual QString openFileName(QObject *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QObject *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
};

namespace Prompt {
// Makes prompter the one every call goes to (nullptr: none) and returns the one before.
Prompter *install(Prompter *prompter);
Prompter *installed();

void warn(QObject *parent, const QString &text);
void inform(QObject *parent, const QString &text);
Button ask(QObject *parent, const QString &text, Buttons buttons, Button defaultButton);
Button ask(QObject *parent, const QString &title, const QString &text, Buttons buttons, Button defaultButton);
QString openFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter);
} // namespace Prompt

class PromptRecorder : public Prompter
{
public:
    enum Kind { Warning, Information, Question, OpenFile, SaveFile };
    struct Entry
    {
        Kind kind;
        QString text;  // message text, or the caption of a file dialog
        QString title; // the title of a question that has one
        Prompt::Button defaultButton = Prompt::NoButton;
        Prompt::Buttons buttons = Prompt::NoButton;
    };

    PromptRecorder();           // installs itself; the newest one records
    ~PromptRecorder() override; // puts back the one it replaced

    // Answers, used in order; when none is queued a question gets its default
    // button and a file dialog the empty text (cancelled).
    void queueAnswer(Prompt::Button button);
    void queueFileName(const QString &path);

    QList<Entry> entries;
    QStringList texts() const;
    QString lastText() const;
    void clear();

    void warn(QObject *parent, const QString &text) override;
    void inform(QObject *parent, const QString &text) override;
    Prompt::Button ask(QObject *parent, const QString &text, Prompt::Buttons buttons,
                       Prompt::Button defaultButton) override;
    Prompt::Button askTitled(QObject *parent, const QString &title, const QString &text, Prompt::Buttons buttons,
                             Prompt::Button defaultButton) override;
    QString openFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override;

private:
    void record(Kind kind, const QString &text, Prompt::Buttons buttons, Prompt::Button defaultButton);
    QString takeFileName();

    QList<Prompt::Button> m_answers;
    QStringList m_fileNames;
    Prompter *m_previous = nullptr;
};
