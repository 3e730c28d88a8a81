#include "platform/controls/screen_guards.h"

#include <QApplication>
#include <QCursor>

namespace ctl {

namespace {
int gPointer = kVbDefault;
bool gOverride = false;
} // namespace

int screenMousePointer() { return gPointer; }

void setScreenMousePointer(int pointer)
{
    gPointer = pointer;
    const bool wait = pointer == kVbHourglass;
    if (wait && !gOverride) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        gOverride = true;
    } else if (!wait && gOverride) {
        QApplication::restoreOverrideCursor();
        gOverride = false;
    }
}

HourglassScope::HourglassScope() : kept_(screenMousePointer())
{
    setScreenMousePointer(kVbHourglass);
}

HourglassScope::~HourglassScope() { setScreenMousePointer(kept_); }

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
    if (wasEnabled_)
        window_->update();
}

} // namespace ctl
