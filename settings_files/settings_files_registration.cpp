/*
 * Forwards the settings files' screen registration to the Setting List windows.
 */
#include "settings_files/settings_files_registration.h"

#include "settings_files/list_window.h"

void sfile::registerScreens(shell::ScreenRegistry& registry)
{
    registerListWindows(registry);
}
