#pragma once
// The room a desktop window manager's title bar needs to show a window's title whole, so
// that a window of its own (a dialog, a message box) is never narrower than its title.
#include <QString>

namespace ctl {

// The title in a bold face of at least 11 points (the largest title font of the common
// desktops), centred in the bar between the window's icon and its three buttons: room for
// four squares as high as the bar beside it, and a margin of 8 px at either end.
int desktopTitleBarWidth(const QString& title);

} // namespace ctl
