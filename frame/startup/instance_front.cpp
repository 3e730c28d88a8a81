/*
 * Answers a second start by raising the visible top-level windows: the first visible main form,
 * maximized again when minimized, then every other visible one, restored to normal size, so that
 * dialogs stand over the main window.
 */
#include "frame/startup/instance_front.h"

#include "platform/controls/mdi_main_form.h"

#include <QApplication>
#include <QWidget>

void startup::bringWindowsToFront()
{
    QWidget* main = nullptr;
    QList<QWidget*> others;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (!main && qobject_cast<ctl::MdiMainForm*>(window))
            main = window;
        else
            others.append(window);
    }
    // The main window first, then what stands over it (dialogs, the progress window).
    if (main) {
        if (main->isMinimized())
            main->showMaximized();
        main->raise();
    }
    for (QWidget* window : others) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
    }
    // A modal window keeps the focus; without one, the main window becomes active, else the last
    // of the other windows.
    QWidget* active = QApplication::activeModalWidget();
    if (!active)
        active = main ? main : (others.isEmpty() ? nullptr : others.last());
    if (active)
        active->activateWindow();
}
