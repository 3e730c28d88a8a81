#pragma once
// Validation on focus change, shared by the controls that have a Validate event: when
// the focus leaves such a control for a control that causes validation (the default),
// its Validate runs first; a cancel keeps the focus where it was, and the control that
// would have received it gets neither the focus nor (for a button) the click.
class QWidget;

namespace ctl {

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
} // namespace focusguard

} // namespace ctl
