#include "platform/controls/paint_now.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

namespace {

// How long a window may take to be mapped before it is painted anyway.
constexpr int kExposeWaitMs = 500;

bool exposed(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && handle->isExposed();
}

} // namespace

void ctl::paintNow(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    QWidget* top = window->window();
    const QDeadlineTimer deadline(kExposeWaitMs);
    while (!exposed(top) && !deadline.hasExpired() && top->isVisible()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!exposed(top))
            QThread::msleep(2);
    }
    if (!top->isVisible())
        return;
    top->repaint();
    // The painted picture goes to the window system now, not at the next event round.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ctl::paintShownWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            paintNow(window);
    }
}
