#include "platform/controls/focus_hold.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ctl {
namespace {

int& holds()
{
    static int count = 0;
    return count;
}

FocusHold*& innermost()
{
    static FocusHold* hold = nullptr;
    return hold;
}

} // namespace

// A sub-window takes the focus only when it is enabled itself: the frames are marked
// disabled for the hold (their own flag alone, so that no control inside changes its
// state or its look), and a window added to the area meanwhile is marked as it comes.
FocusHold::FocusHold(QMdiArea* area, const QList<QMdiSubWindow*>& resizing) : area_(area), outer_(innermost())
{
    for (QMdiSubWindow* window : resizing)
        resizing_.append(window);
    ++holds();
    innermost() = this;
    if (!area)
        return;
    if (QMdiSubWindow* active = area->activeSubWindow())
        activatedLast_ = active->widget();
    for (QMdiSubWindow* window : area->subWindowList())
        hold(window);
    area->viewport()->installEventFilter(this);
}

FocusHold::~FocusHold()
{
    --holds();
    innermost() = outer_;
    if (area_)
        area_->viewport()->removeEventFilter(this);
    // Inside another hold of the same area the windows stay held until that one ends (a
    // window made during this hold was held by this one alone).
    if (outer_ && outer_->area_ == area_ && area_) {
        for (const QPointer<QMdiSubWindow>& window : held_)
            if (window)
                outer_->held_.append(window);
        return;
    }
    // setEnabled(true) also gives a control made inside a held frame (which took the
    // frame's state) its own state back; a control disabled on purpose stays so.
    for (const QPointer<QMdiSubWindow>& window : held_)
        if (window)
            window->setEnabled(true);
}

bool FocusHold::active() { return holds() > 0; }

bool FocusHold::takesActivation(QWidget* window)
{
    FocusHold* hold = innermost();
    if (!hold || !window || window == hold->activatedLast_)
        return false;
    hold->activatedLast_ = window;
    return true;
}

bool FocusHold::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        if (auto* window = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
            hold(window);
    return QObject::eventFilter(watched, event);
}

void FocusHold::hold(QMdiSubWindow* window)
{
    if (!window || resizing_.contains(window) || !window->isEnabled() || window->testAttribute(Qt::WA_ForceDisabled))
        return;
    window->setAttribute(Qt::WA_Disabled, true);
    held_.append(window);
}

} // namespace ctl
