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

} // namespace

// A sub-window takes the focus only when it is enabled itself: the frames are marked
// disabled for the hold (their own flag alone, so that no control inside changes its
// state or its look), and a window added to the area meanwhile is marked as it comes.
FocusHold::FocusHold(QMdiArea* area) : area_(area)
{
    ++holds();
    if (!area)
        return;
    for (QMdiSubWindow* window : area->subWindowList())
        hold(window);
    area->viewport()->installEventFilter(this);
}

FocusHold::~FocusHold()
{
    --holds();
    if (area_)
        area_->viewport()->removeEventFilter(this);
    // setEnabled(true) also gives a control made inside a held frame (which took the
    // frame's state) its own state back; a control disabled on purpose stays so.
    for (const QPointer<QMdiSubWindow>& window : held_)
        if (window)
            window->setEnabled(true);
}

bool FocusHold::active() { return holds() > 0; }

bool FocusHold::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        if (auto* window = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
            hold(window);
    return QObject::eventFilter(watched, event);
}

void FocusHold::hold(QMdiSubWindow* window)
{
    if (!window || !window->isEnabled() || window->testAttribute(Qt::WA_ForceDisabled))
        return;
    window->setAttribute(Qt::WA_Disabled, true);
    held_.append(window);
}

} // namespace ctl
