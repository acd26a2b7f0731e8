#include "datastore/prompt.h"

#include <QFileDialog>

namespace {
PromptRecorder *&activeRecorder()
{
    static PromptRecorder *recorder = nullptr;
    return recorder;
}

void record(PromptRecorder::Kind kind, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::NoButton,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    PromptRecorder::Entry entry;
    entry.kind = kind;
    entry.text = text;
    entry.buttons = buttons;
    entry.defaultButton = defaultButton;
    activeRecorder()->entries.append(entry);
}
} // namespace

namespace Prompt {
void warn(QWidget *parent, const QString &text)
{
    if (activeRecorder()) {
        record(PromptRecorder::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMessageBox::warning(parent, QString(), text);
}

void inform(QWidget *parent, const QString &text)
{
    if (activeRecorder()) {
        record(PromptRecorder::Information, text, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMessageBox::information(parent, QString(), text);
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    if (activeRecorder()) {
        record(PromptRecorder::Question, text, buttons, defaultButton);
        return activeRecorder()->takeAnswer(defaultButton);
    }
    return QMessageBox::question(parent, QString(), text, buttons, defaultButton);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (activeRecorder()) {
        record(PromptRecorder::OpenFile, caption);
        return activeRecorder()->takeFileName();
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (activeRecorder()) {
        record(PromptRecorder::SaveFile, caption);
        return activeRecorder()->takeFileName();
    }
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}
} // namespace Prompt

PromptRecorder::PromptRecorder()
    : m_previous(activeRecorder())
{
    activeRecorder() = this;
}

PromptRecorder::~PromptRecorder()
{
    if (activeRecorder() == this)
        activeRecorder() = m_previous;
}

void PromptRecorder::queueAnswer(QMessageBox::StandardButton button)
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
    return entries.isEmpty() ? QString() : entries.constLast().text;
}

void PromptRecorder::clear()
{
    entries.clear();
    m_answers.clear();
    m_fileNames.clear();
}

QMessageBox::StandardButton PromptRecorder::takeAnswer(QMessageBox::StandardButton defaultButton)
{
    return m_answers.isEmpty() ? defaultButton : m_answers.takeFirst();
}

QString PromptRecorder::takeFileName()
{
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}
