/*
 * Passes messages, questions and file dialogs on to the one installed prompter and supplies a
 * neutral answer when there is none. The prompter is a pointer shared by the whole program,
 * changed through install, which hands back the former one so that it can be restored. The
 * recorder builds on this: it installs itself for its lifetime, logs each call as an entry and
 * answers from two queues filled beforehand.
 */
#include "datastore/prompt.h"

namespace {
// Returns a reference to the pointer, so install can assign through it while the others just read
// it.
Prompter *&activePrompter()
{
    static Prompter *prompter = nullptr;
    return prompter;
}
} // namespace

Prompter::~Prompter() = default;

Prompt::Button Prompter::askTitled(QObject *parent, const QString &, const QString &text, Prompt::Buttons buttons,
                                   Prompt::Button defaultButton)
{
    // Drops the title, so a prompter that shows none has to implement only ask.
    return ask(parent, text, buttons, defaultButton);
}

namespace Prompt {
// Takes no ownership: the prompter has to outlive its installation, and the caller keeps the
// returned pointer if it wants to put it back.
Prompter *install(Prompter *prompter)
{
    Prompter *previous = activePrompter();
    activePrompter() = prompter;
    return previous;
}

Prompter *installed()
{
    return activePrompter();
}

void warn(QObject *parent, const QString &text)
{
    if (Prompter *prompter = activePrompter())
        prompter->warn(parent, text);
}

void inform(QObject *parent, const QString &text)
{
    if (Prompter *prompter = activePrompter())
        prompter->inform(parent, text);
}

Button ask(QObject *parent, const QString &text, Buttons buttons, Button defaultButton)
{
    if (Prompter *prompter = activePrompter())
        return prompter->ask(parent, text, buttons, defaultButton);
    // The caller can't tell this from a real answer, so the default button should be one it can
    // act on unasked.
    return defaultButton;
}

Button ask(QObject *parent, const QString &title, const QString &text, Buttons buttons, Button defaultButton)
{
    if (Prompter *prompter = activePrompter())
        return prompter->askTitled(parent, title, text, buttons, defaultButton);
    return defaultButton;
}

QString openFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (Prompter *prompter = activePrompter())
        return prompter->openFileName(parent, caption, dir, filter);
    return QString();
}

QString saveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (Prompter *prompter = activePrompter())
        return prompter->saveFileName(parent, caption, dir, filter);
    return QString();
}
} // namespace Prompt

PromptRecorder::PromptRecorder()
    : m_previous(Prompt::install(this))
{
}

PromptRecorder::~PromptRecorder()
{
    // A recorder that has been replaced in the meantime leaves the newer prompter in place. Nested
    // recorders therefore have to end in the reverse order of their creation.
    if (Prompt::installed() == this)
        Prompt::install(m_previous);
}

void PromptRecorder::record(Kind kind, const QString &text, Prompt::Buttons buttons, Prompt::Button defaultButton)
{
    Entry entry;
    entry.kind = kind;
    entry.text = text;
    entry.buttons = buttons;
    entry.defaultButton = defaultButton;
    entries.append(entry);
}

void PromptRecorder::warn(QObject *, const QString &text)
{
    // A message has no choice to record, so Ok stands for both the buttons and the default.
    record(Warning, text, Prompt::Ok, Prompt::Ok);
}

void PromptRecorder::inform(QObject *, const QString &text)
{
    record(Information, text, Prompt::Ok, Prompt::Ok);
}

Prompt::Button PromptRecorder::ask(QObject *, const QString &text, Prompt::Buttons buttons,
                                   Prompt::Button defaultButton)
{
    record(Question, text, buttons, defaultButton);
    // The queued answer is returned as it is, without a check that it is among the offered
    // buttons.
    return m_answers.isEmpty() ? defaultButton : m_answers.takeFirst();
}

Prompt::Button PromptRecorder::askTitled(QObject *parent, const QString &title, const QString &text,
                                         Prompt::Buttons buttons, Prompt::Button defaultButton)
{
    const Prompt::Button answer = ask(parent, text, buttons, defaultButton);
    // Must follow ask, which appends the entry; before it, the last entry would be that of an
    // earlier call or none at all.
    entries.last().title = title;
    return answer;
}

QString PromptRecorder::openFileName(QObject *, const QString &caption, const QString &, const QString &)
{
    // Only the caption is kept; the directory and the filter are not recorded.
    record(OpenFile, caption, Prompt::NoButton, Prompt::NoButton);
    return takeFileName();
}

QString PromptRecorder::saveFileName(QObject *, const QString &caption, const QString &, const QString &)
{
    record(SaveFile, caption, Prompt::NoButton, Prompt::NoButton);
    return takeFileName();
}

void PromptRecorder::queueAnswer(Prompt::Button button)
{
    m_answers.append(button);
}

void PromptRecorder::queueFileName(const QString &path)
{
    m_fileNames.append(path);
}

QStringList PromptRecorder::texts() const
{
    QStringList result;
    for (const Entry &entry : entries)
        result.append(entry.text);
    return result;
}

QString PromptRecorder::lastText() const
{
    // The test is needed because constLast may not be called on an empty list.
    return entries.isEmpty() ? QString() : entries.constLast().text;
}

void PromptRecorder::clear()
{
    // Unused answers go as well, so none is left over for a later question. The recorder stays
    // installed.
    entries.clear();
    m_answers.clear();
    m_fileNames.clear();
}

QString PromptRecorder::takeFileName()
{
    // Open and save dialogs draw from the same queue, so paths have to be queued in the order the
    // dialogs appear.
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}
