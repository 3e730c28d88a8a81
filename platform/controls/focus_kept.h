#pragma once
// Keeps the keyboard where it is while windows are hidden and shown again.
#include <QPointer>
#include <QWidget>

namespace ctl {

// While it lives, code may hide windows and show them again (a window shown takes the
// focus). After it ends, once the pending events are handled, the control that had the
// focus when it was made takes it back, when the keyboard can still use that control and
// nothing else has moved the focus in between; otherwise the focus stays where it went.
class FocusKept {
public:
    FocusKept();
    ~FocusKept();
    FocusKept(const FocusKept&) = delete;
    FocusKept& operator=(const FocusKept&) = delete;

private:
    QPointer<QWidget> was_;
};

// Gives the keyboard back to a control that was in use before a box or a change of
// the screen took it away: at once when the control can take it, else as soon as its
// window is enabled again (code that locked the window while it asked releases it after
// the box). Should the window system or the layout then put the focus in another window,
// or on no control, once the pending events are handled, the control takes it back; a
// control of its own window chosen since keeps it.
void returnFocusTo(QWidget* control);

} // namespace ctl
