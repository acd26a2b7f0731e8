#pragma once

#include <QtGlobal>

#include <functional>

// How far a long piece of work has come: done of total steps. Long loops call
// it now and then, on the thread that runs them, so that a window can show how
// far they are; it may let the window process its events. Empty: nobody asks.
using ProgressFunction = std::function<void(qint64 done, qint64 total)>;
