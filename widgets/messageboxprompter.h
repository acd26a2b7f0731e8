#pragma once

#include "datastore/prompt.h"

// The program's own Prompter: the QMessageBox static functions with an empty
// title (or the one a question brings) and the QFileDialog static functions.
class MessageBoxPrompter : public Prompter
{
public:
    void warn(QObject *parent, const QString &text) override;
    void inform(QObject *parent, const QString &text) override;
    Prompt::Button ask(QObject *parent, const QString &text, Prompt::Buttons buttons,
                       Prompt::Button defaultButton) override;
    Prompt::Button askTitled(QObject *parent, const QString &title, const QString &text, Prompt::Buttons buttons,
                             Prompt::Button defaultButton) override;
    QString openFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override;
};
