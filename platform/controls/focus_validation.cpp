#include "platform/controls/focus_validation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace ctl {

namespace {
const char* const kCausesValidation = "ctlCausesValidation";
QPointer<QWidget> refusedTarget;
QPointer<QWidget> pendingGotFocus;
bool restoringFocus = false;
} // namespace

void setCausesValidation(QWidget* w, bool causes)
{
    w->setProperty(kCausesValidation, causes);
}

bool causesValidation(const QWidget* w)
{
    if (!w)
        return false;
    const QVariant v = w->property(kCausesValidation);
    return !v.isValid() || v.toBool();
}

namespace focusguard {

void markRefused(QWidget* target)
{
    refusedTarget = target;
    // The mark only concerns the event under way (the press that moved the focus).
    QTimer::singleShot(0, [] { refusedTarget = nullptr; });
}

bool takeRefused(const QWidget* target)
{
    if (!refusedTarget || refusedTarget != target)
        return false;
    refusedTarget = nullptr;
    return true;
}

bool restoring() { return restoringFocus; }
void setRestoring(bool on) { restoringFocus = on; }

void setPendingGotFocus(QWidget* target) { pendingGotFocus = target; }

bool takePendingGotFocus(const QWidget* target)
{
    if (!pendingGotFocus || pendingGotFocus != target)
        return false;
    pendingGotFocus = nullptr;
    return true;
}

void reset()
{
    refusedTarget = nullptr;
    pendingGotFocus = nullptr;
    restoringFocus = false;
}

} // namespace focusguard

namespace {
bool userReason(Qt::FocusReason r)
{
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}
} // namespace

bool gotFocusCounts(QWidget* self, const QFocusEvent* event)
{
    if (focusguard::restoring())
        return false;
    if (focusguard::takePendingGotFocus(self))
        return true;
    return userReason(event->reason());
}

bool lostFocusCounts(const QFocusEvent* event)
{
    return !focusguard::restoring() && userReason(event->reason());
}

bool validateOnFocusOut(QWidget* self, const QFocusEvent* event, const Event<void(int& cancel)>& onValidate)
{
    if (!lostFocusCounts(event))
        return false;
    QWidget* next = QApplication::focusWidget();
    if (!onValidate || !next || next == self || !causesValidation(next))
        return true;
    int cancel = 0;
    onValidate(cancel);
    if (cancel != 0) {
        // Take the focus back before the other control hears of it.
        focusguard::markRefused(next);
        focusguard::setRestoring(true);
        self->setFocus(Qt::OtherFocusReason);
        focusguard::setRestoring(false);
        return false;
    }
    // A box shown by the handler took the activation: the control the focus was going
    // to hears its GotFocus when the window is active again.
    if (QApplication::focusWidget() != next)
        focusguard::setPendingGotFocus(next);
    return true;
}

} // namespace ctl
