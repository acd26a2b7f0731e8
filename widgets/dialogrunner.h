#pragma once

#include <functional>

class QDialog;

// Runs the window's own modal range dialogs. Tests install a hook that fills
// the dialog's fields and ends it, so no test waits on a modal loop.
class DialogRunner
{
public:
    using Hook = std::function<int(QDialog &dialog)>;

    static int exec(QDialog &dialog);      // the dialog's result
    static void setHook(const Hook &hook); // an empty hook restores exec()
};
