// The settings mode as the shell knows it: its windows registered, and no settings window
// means nothing to check or apply.
#include "frame/shell/screen_registry.h"
#include "frame/core/interface_state.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_mode_screen.h"
#include "settings_screen/settings_file_services.h"
#include "settings_screen/settings_screen_actions.h"
#include "settings_screen/settings_screen_outside.h"
#include "test_support/plain_link.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(SettingsModeScreen, RegistersItsWindowsAndMode)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    struct NoLinks : CfgScreenLinks {
        void openWizard(const QString&) override {}
        void setGraphCursors(double, double) override {}
    } links;
    cfgscr::SettingsScreenOutside outside;
    struct NoFiles : SettingsFileActions {
        void exportSettings(int) override {}
        void importSettings(int) override {}
        void settingList(int, int) override {}
    } files;
    testsupport::PlainLink link;
    cfgscr::registerScreens(registry, link.amp(), {links, outside, files});
    for (const char* name : {"frmCfg", "frmCfgSensor", "frmCfgSub", "frmDialogDouble"})
        EXPECT_TRUE(registry.hasWindow(QString::fromLatin1(name))) << name;
    shell::ModeScreen& settings = registry.modeScreen(3);
    EXPECT_EQ(settings.openPage(), 0);
    EXPECT_FALSE(settings.checkPage(0));   // no window: leaving the mode applies nothing
    registry.clear();
}

TEST(SettingsModeScreen, FirstActivationOfASideWindowRaisesThePanelsOnce)
{
    struct Case { const char* activated; unsigned char mode; bool online; QStringList raised; };
    const std::vector<Case> cases = {
        {"frmCfgSensor", ScreenSettings, true, {"frmCfgSub", "frmCommon", "frmCfgSensor"}},
        {"frmCfgSensor", ScreenSettings, false, {}},
        {"frmCfgSub", ScreenSettings, true, {"frmCommon", "frmCfgSensor", "frmCfgSub"}},
        {"frmCfgSub", ScreenSettings, false, {"frmCommonOffline", "frmCfgSub"}},
        {"frmCfgSub", ScreenGraph, true, {}},
    };
    for (const Case& c : cases) {
        gIntSideWindowsRaised = 0;
        EXPECT_EQ(cfgscr::settingsSideWindowsToRaise(QString::fromLatin1(c.activated), c.mode, c.online), c.raised)
            << c.activated << " mode " << int(c.mode) << " online " << c.online;
        EXPECT_EQ(gIntSideWindowsRaised, c.mode == ScreenSettings ? 1 : 0);
        // Once raised, a later activation raises nothing.
        EXPECT_TRUE(cfgscr::settingsSideWindowsToRaise(QString::fromLatin1(c.activated), c.mode, c.online).isEmpty());
    }
    gIntSideWindowsRaised = 0;
}

} // namespace
