#include "platform/controls/focus_kept.h"

#include "platform/controls/focus_order.h"

#include <QApplication>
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
