#include "frame/shell/shell_reset.h"

#include "frame/shell/main_window.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/progress_window.h"

void shell::resetShellLibrary()
{
    // The main window is a global of the shell too: a window that was only scheduled for
    // deletion would otherwise be the next run's main window, with the screens made for
    // it, until an event loop deletes it under them.
    shell::destroyMainWindow();
    shell::resetMainWindowGlobals();
    shell::resetProgressGlobals();
}
