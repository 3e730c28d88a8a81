#include "frame/startup/screen_wiring.h"

#include "frame/shell/screen_registry.h"
#include "frame/shell/standins/standin_windows.h"
#include "monitoring/graph_mode_screen.h"
#include "settings_files/settings_files_registration.h"
#include "settings_screen/bank_screens.h"

void startup::registerScreens()
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    // Stand-ins first: a screen folder's own factory replaces the stand-in of its window.
    shell::registerStandinWindows(registry);
    mon::registerScreens(registry);
    sfile::registerScreens(registry);
    bank::registerScreens(registry);
    ifu::registerScreens(registry);
}
