#pragma once
// Building the adjustment windows' controls: a control placed in twips, a member of a
// control array, and a text box that selects its whole text when it receives the focus.
#include "platform/controls/control_util.h"

#include <QWidget>

namespace ctl {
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

} // namespace wiz
