#pragma once
// Validation on focus change, shared by the controls that have a Validate event: when
// the focus leaves such a control for a control that causes validation (the default),
// its Validate runs first; a cancel keeps the focus where it was, and the control that
// would have received it gets neither the focus nor (for a button) the click.
#include "platform/controls/event.h"

class QFocusEvent;
class QWidget;

namespace ctl {

// Whether a focus event is one that GotFocus / LostFocus report: the user's (or the
// code's) focus changes, not the activation of another window or a popup, nor the
// focus coming back after a refused validation. A control that received the focus
// while a Validate handler showed a modal box hears its GotFocus when its window is
// active again.
bool gotFocusCounts(QWidget* self, const QFocusEvent* event);
bool lostFocusCounts(const QFocusEvent* event);
// Whether the focus is the one a window gives when it opens (its first activation since
// it was shown puts the focus on its first control): a field's GotFocus runs for it as
// for any other. Taken once per opening.
bool givenByOpeningWindow(const QWidget* self, const QFocusEvent* event);

// The Validate step of a control that loses the focus (call from focusOutEvent after
// the base class): runs onValidate when the focus goes to a control that causes
// validation; on cancel takes the focus back. Returns whether LostFocus should run.
bool validateOnFocusOut(QWidget* self, const QFocusEvent* event, const Event<void(int& cancel)>& onValidate);

// CausesValidation of a control (true unless set otherwise).
void setCausesValidation(QWidget* w, bool causes);
bool causesValidation(const QWidget* w);

namespace focusguard {
// The control whose focus a refused validation took back; it ignores the mouse press
// that tried to focus it.
void markRefused(QWidget* target);
bool takeRefused(const QWidget* target);
// True while a refused validation moves the focus back: focus events meanwhile are
// not the user's and run no events.
bool restoring();
void setRestoring(bool on);
// A control whose GotFocus is owed (it got the focus during a modal box).
void setPendingGotFocus(QWidget* target);
bool takePendingGotFocus(const QWidget* target);
// No refused control, no focus being restored, no GotFocus owed.
void reset();
} // namespace focusguard

} // namespace ctl
