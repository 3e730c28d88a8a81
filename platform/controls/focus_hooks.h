#pragma once
// GotFocus and LostFocus of a control, over its Qt widget. onGotFocus runs when the
// control receives the focus and onLostFocus when it gives it up, for the focus changes
// that count (the user's or the code's, not window activation or popups; see
// gotFocusCounts / lostFocusCounts). A mouse press whose focus change a Validate
// elsewhere refused is swallowed. A control with a Validate step of its own runs it in
// lostFocusRuns, which decides whether LostFocus follows.
#include "platform/controls/event.h"
#include "platform/controls/focus_validation.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace ctl {

template <class Widget>
class FocusHooks : public Widget {
public:
    Event<void()> onGotFocus;
    Event<void()> onLostFocus;

protected:
    using Widget::Widget;

    void focusInEvent(QFocusEvent* event) override
    {
        Widget::focusInEvent(event);
        if (gotFocusRuns(event))
            onGotFocus();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Widget::focusOutEvent(event);
        if (lostFocusRuns(event))
            onLostFocus();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (focusguard::takeRefused(this)) {
            event->ignore();
            return;
        }
        Widget::mousePressEvent(event);
    }

    // Whether GotFocus and LostFocus run for this focus change.
    virtual bool gotFocusRuns(const QFocusEvent* event) { return gotFocusCounts(this, event); }
    virtual bool lostFocusRuns(const QFocusEvent* event) { return lostFocusCounts(event); }
};

} // namespace ctl
