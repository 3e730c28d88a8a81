#pragma once
// What the toolkit shows on the program's behalf: the program's icon on every window
// (the main window, its child windows, the dialogs) and the toolkit's own texts (the
// buttons of message boxes, the standard dialogs) in the language of the run.
#include <QIcon>

namespace startup {

// The program's icon, drawn at the sizes window systems ask for.
QIcon programIcon();

// Both for this process: the icon as every window's default and the toolkit's
// translation (ctl::installToolkitTranslation).
void applyApplicationLook(bool japanese);

} // namespace startup
