/*
 * Keeps one program-wide SettingsScreenOutside. Until one is set, or after null is set, calls go
 * to a default that does nothing.
 */
#include "settings_screen/settings_screen_outside.h"

namespace cfgscr {

namespace {
SettingsScreenOutside* gOutside = nullptr;
} // namespace

void setSettingsScreenOutside(SettingsScreenOutside* outside)
{
    gOutside = outside;
}

SettingsScreenOutside& settingsScreenOutside()
{
    static SettingsScreenOutside none;
    return gOutside ? *gOutside : none;
}

} // namespace cfgscr
