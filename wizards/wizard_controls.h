#pragma once
// Building the adjustment windows: a control placed in twips, a member of a control
// array, a text box that selects its whole text when it receives the focus, and the
// load and the closing steps of a window over an amplifier procedure.
#include "platform/controls/control_util.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace ctl {
class Form;
class TextBox;
} // namespace ctl

namespace wiz {

template <class W>
W* place(W* w, int left, int top, int width, int height)
{
    ctl::setGeometryTwips(w, left, top, width, height);
    return w;
}

// A member of a control array: its index for the text routines and automation.
template <class W>
W* indexed(W* w, int index)
{
    ctl::setControlIndex(w, index);
    return w;
}

// The text box selects its whole text when it receives the focus.
void selectAllOnFocus(ctl::TextBox* box);

// The window counts as an open dialog (gIntOpenDialogs) from its load until its
// QueryUnload. Its load runs its text routine, centres it and runs the procedure's
// load (a run-time error is reported and ends that part), then shows the state.
void attachDialogLoad(ctl::Form& window, std::function<void()> load, std::function<void()> show);
// A step of the procedure behind a button: a run-time error is reported; the state is
// shown again; the window unloads when the step says the procedure is over.
void runClosingStep(ctl::Form& window, const std::function<bool()>& step, const std::function<void()>& show);

} // namespace wiz
