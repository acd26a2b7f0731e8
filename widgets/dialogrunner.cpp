/*
 * Sends each dialog to one process-wide hook, which stays set until replaced, or to its own modal
 * loop.
 */
#include "widgets/dialogrunner.h"

#include <QDialog>

namespace {
DialogRunner::Hook &currentHook()
{
    static DialogRunner::Hook hook;
    return hook;
}
} // namespace

int DialogRunner::exec(QDialog &dialog)
{
    if (currentHook())
        return currentHook()(dialog);
    return dialog.exec();
}

void DialogRunner::setHook(const Hook &hook)
{
    currentHook() = hook;
}
