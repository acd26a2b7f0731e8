/*
 * Turns the abstract prompts into modal Qt boxes and file dialogs. Each call blocks until the user
 * has answered, and nothing is kept between calls. Button sets and answers cross between the two
 * enums by plain casts, which rest on the compile-time check below.
 */
#include "widgets/messageboxprompter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {
// The casts in ask() and askTitled() carry the numeric value over unchanged, so a differing value
// would show or report the wrong button. A button added to Prompt needs its own line here, or a
// mismatch goes unnoticed.
static_assert(Prompt::Ok == static_cast<unsigned>(QMessageBox::Ok)
                  && Prompt::Save == static_cast<unsigned>(QMessageBox::Save)
                  && Prompt::Open == static_cast<unsigned>(QMessageBox::Open)
                  && Prompt::Yes == static_cast<unsigned>(QMessageBox::Yes)
                  && Prompt::No == static_cast<unsigned>(QMessageBox::No)
                  && Prompt::Abort == static_cast<unsigned>(QMessageBox::Abort)
                  && Prompt::Cancel == static_cast<unsigned>(QMessageBox::Cancel)
                  && Prompt::Discard == static_cast<unsigned>(QMessageBox::Discard)
                  && Prompt::RestoreDefaults == static_cast<unsigned>(QMessageBox::RestoreDefaults),
              "Prompt::Button mirrors QMessageBox::StandardButton");

// Gives null when parent is null or not a widget; the box then opens without a parent window.
QWidget *parentWidget(QObject *parent)
{
    return qobject_cast<QWidget *>(parent);
}
} // namespace

void MessageBoxPrompter::warn(QObject *parent, const QString &text)
{
    QMessageBox::warning(parentWidget(parent), QString(), text);
}

void MessageBoxPrompter::inform(QObject *parent, const QString &text)
{
    QMessageBox::information(parentWidget(parent), QString(), text);
}

Prompt::Button MessageBoxPrompter::ask(QObject *parent, const QString &text, Prompt::Buttons buttons,
                                       Prompt::Button defaultButton)
{
    // Buttons are combined flags, so the whole set converts as one integer: Yes | No arrives as
    // the same two bits.
    const QMessageBox::StandardButtons boxButtons(static_cast<int>(buttons.toInt()));
    const auto answer = QMessageBox::question(parentWidget(parent), QString(), text, boxButtons,
                                              static_cast<QMessageBox::StandardButton>(defaultButton));
    return static_cast<Prompt::Button>(answer);
}

Prompt::Button MessageBoxPrompter::askTitled(QObject *parent, const QString &title, const QString &text,
                                             Prompt::Buttons buttons, Prompt::Button defaultButton)
{
    const QMessageBox::StandardButtons boxButtons(static_cast<int>(buttons.toInt()));
    const auto answer = QMessageBox::question(parentWidget(parent), title, text, boxButtons,
                                              static_cast<QMessageBox::StandardButton>(defaultButton));
    return static_cast<Prompt::Button>(answer);
}

QString MessageBoxPrompter::openFileName(QObject *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    // An empty string means that the user cancelled; the same holds for saveFileName().
    return QFileDialog::getOpenFileName(parentWidget(parent), caption, dir, filter);
}

QString MessageBoxPrompter::saveFileName(QObject *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getSaveFileName(parentWidget(parent), caption, dir, filter);
}
