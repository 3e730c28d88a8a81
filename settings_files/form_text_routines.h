#pragma once
// The text routines of this folder's windows (comparison windows, Setting Lists, the
// comment dialog) by window name. They work on the windows' own types, so the form-text
// dispatcher below does not hold them: each window runs its own through
// texts::runWindowFormTexts when it loads.
#include <QString>

#include <functional>

class QWidget;

namespace sfile {
// The routine of the named window of this folder; empty for any other name. A routine
// that works on the window itself (the comment dialog's) works on `window`, and does
// nothing without one: no window is looked up by its name.
std::function<void()> formTextRoutineOf(const QString& windowName, QWidget* window = nullptr);
// Runs the window's own routine through the dispatcher's error reporting.
void runFormTextRoutineOf(QWidget& window);
} // namespace sfile
