#include "frame/shell/shell_reset.h"

#include "frame/shell/main_window_globals.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_switching.h"

void shell::resetShellLibrary()
{
    shell::resetMainWindowGlobals();
    shell::resetProgressGlobals();
    shell::resetSwitchSteps();
}
