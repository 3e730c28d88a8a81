#include "platform/controls/focus_kept.h"

#include "platform/controls/focus_order.h"
#include "platform/controls/form.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace ctl {

FocusKept::FocusKept() : was_(QApplication::focusWidget()) {}

FocusKept::~FocusKept()
{
    QWidget* taken = QApplication::focusWidget();
    if (!was_ || taken == was_)
        return;
    // Given back once the events the windows posted are handled (a window changing its
    // state finishes first), and only when nothing else has moved the focus since: code
    // that chose a control on purpose (a screen switch) keeps its choice.
    QTimer::singleShot(0, was_, [was = was_, taken = QPointer<QWidget>(taken)] {
        if (!was || QApplication::focusWidget() != taken || !isTabStop(was))
            return;
        if (QWidget* top = was->window(); !top->isActiveWindow())
            top->activateWindow();
        was->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace ctl

namespace ctl {
namespace {

const Form* formOf(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (const auto* form = qobject_cast<const Form*>(w))
            return form;
    return nullptr;
}

// True when the control takes the keyboard: it is a stop and no dialog is open over it.
bool takeFocus(QWidget* control)
{
    if (!control || !isTabStop(control))
        return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != control->window())
        return false;
    if (QWidget* top = control->window(); !top->isActiveWindow())
        top->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

// Once the pending events are handled: the control takes the focus back when it has gone
// to another window or to no control.
void takeFocusAfterEvents(QWidget* control)
{
    QTimer::singleShot(0, control, [control = QPointer<QWidget>(control)] {
        if (!control)
            return;
        QWidget* now = QApplication::focusWidget();
        if (now != control && (!now || formOf(now) != formOf(control)))
            takeFocus(control);
    });
}

// Waits for the window of a control to be enabled again, then gives the control the
// focus; it ends with the window or the control.
class FocusWhenEnabled : public QObject {
public:
    FocusWhenEnabled(QWidget* control, QWidget* window) : QObject(window), control_(control), window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::EnabledChange && window_->isEnabled()) {
            window_->removeEventFilter(this);
            if (control_) {
                QWidget* now = QApplication::focusWidget();
                if (now != control_ && (!now || formOf(now) != formOf(control_)))
                    takeFocus(control_);
                takeFocusAfterEvents(control_);
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> control_;
    QPointer<QWidget> window_;
};

} // namespace

void returnFocusTo(QWidget* control)
{
    if (!control)
        return;
    if (!takeFocus(control) && control->isVisible()) {
        // Disabled with its window: the focus comes back when the window is enabled.
        QWidget* top = control->window();
        if (!top->isEnabled())
            new FocusWhenEnabled(control, top);
    }
    takeFocusAfterEvents(control);
}

} // namespace ctl
