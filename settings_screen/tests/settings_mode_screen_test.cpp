// The settings mode as the shell knows it: its windows registered, and no settings window
// means nothing to check or apply.
#include "frame/shell/screen_registry.h"
#include "settings_screen/settings_mode_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsModeScreen, RegistersItsWindowsAndMode)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    cfgscr::registerScreens(registry);
    for (const char* name : {"frmCfg", "frmCfgSensor", "frmCfgSub"})
        EXPECT_TRUE(registry.hasWindow(QString::fromLatin1(name))) << name;
    shell::ModeScreen& settings = registry.modeScreen(3);
    EXPECT_EQ(settings.openPage(), 0);
    EXPECT_FALSE(settings.checkPage(0));   // no window: leaving the mode applies nothing
    registry.clear();
}

} // namespace
