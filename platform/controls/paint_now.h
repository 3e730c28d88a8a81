#pragma once
// Painting a window that was just shown before the program blocks (a serial exchange
// runs no events while it waits): the window system maps a new window some time after
// show(), and a window not painted by then stays blank for the whole wait.
#include <QWidget>

namespace ctl {

// Waits until the shown window is exposed (at most a short while, running no user
// input), then paints it at once. Does nothing for a hidden window.
void paintNow(QWidget* window);

// paintNow for every shown top-level window.
void paintShownWindows();

} // namespace ctl
