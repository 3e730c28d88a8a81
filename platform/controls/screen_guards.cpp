/*
 * Tracks the program's mouse pointer value in file-level state and shows only the hourglass value
 * as Qt's wait cursor. This code pushes at most one override cursor and pops only the one it
 * pushed, so repeated calls cannot stack cursors. HourglassScope and RepaintSuspender restore
 * their earlier state in their destructors.
 */
#include "platform/controls/screen_guards.h"

#include <QApplication>
#include <QCursor>

namespace ctl {

namespace {
int mousePointer = kVbDefault;
bool cursorOverridden = false;
} // namespace

int screenMousePointer() { return mousePointer; }

void setScreenMousePointer(int pointer)
{
    mousePointer = pointer;
    const bool wait = pointer == kVbHourglass;
    // Only a change between wait and not-wait touches the cursor stack: setting 11 twice and then
    // 0 once leaves no override behind.
    if (wait && !cursorOverridden) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        cursorOverridden = true;
    } else if (!wait && cursorOverridden) {
        QApplication::restoreOverrideCursor();
        cursorOverridden = false;
    }
}

void resetScreenMousePointer() { setScreenMousePointer(kVbDefault); }

// The earlier pointer is read before the hourglass is set: an outer scope keeps 0 and an inner one
// keeps 11, so the inner end leaves the hourglass on and the outer end clears it.
HourglassScope::HourglassScope() : kept_(screenMousePointer())
{
    setScreenMousePointer(kVbHourglass);
}

HourglassScope::~HourglassScope() { setScreenMousePointer(kept_); }

// A null window is recorded as not enabled and ignored; QPointer makes the destructor skip a
// window deleted meanwhile.
RepaintSuspender::RepaintSuspender(QWidget* window) : window_(window), wasEnabled_(window && window->updatesEnabled())
{
    if (window_)
        window_->setUpdatesEnabled(false);
}

RepaintSuspender::~RepaintSuspender()
{
    if (!window_)
        return;
    window_->setUpdatesEnabled(wasEnabled_);
    // Repaints only when updates were on before, so a suspender nested inside another leaves the
    // window frozen for the outer one.
    if (wasEnabled_)
        window_->update();
}

} // namespace ctl
