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

#if __has_include("tools/ampsim/ampsim.h")

#include "frame/shell/main_window.h"
#include "settings_screen/bank_panel_model.h"
#include "settings_screen/bank_screens.h"
#include "settings_screen/ifu_window.h"
#include "settings_screen/tests/settings_test_support.h"

namespace {

// The program registers its screens again with another amplifier (as the tests do): the
// windows made after that reach the amplifier of the last registration, never one an
// earlier registration was handed.
class RegisteredAmplifier : public settingstest::UnitFixture {
protected:
    void TearDown() override
    {
        shell::destroyMainWindow();
        shell::screenRegistry().clear();
        UnitFixture::TearDown();
    }
    // The window of the name as the registry makes it for the main window.
    ctl::Form* make(const char* name)
    {
        const shell::WindowFactory* factory = shell::screenRegistry().factory(QString::fromLatin1(name));
        return factory ? (*factory)(frmMAIN(amp()), 0) : nullptr;
    }
};

TEST_F(RegisteredAmplifier, WindowsMadeAfterASecondRegistrationReachItsAmplifier)
{
    testsupport::PlainLink first;   // registered first; its line is never opened
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(0), ampsim::defaultChannel(6)};
    auto c = startCase(config, 1);
    amp().image().gDblChCount = 2;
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
    struct NoGraph : bank::GraphRefresh {
        bool graphWindowVisible() override { return false; }
        void refreshGraph() override {}
        void graphTriggerMode() override {}
    } graph;
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    for (lnk::Amplifier* amplifier : {&first.amp(), &amp()}) {
        cfgscr::registerScreens(registry, *amplifier, {links, outside, files});
        bank::registerScreens(registry, *amplifier, graph);
        ifu::registerScreens(registry, *amplifier);
    }
    // A box asking to retry an exchange (none is expected) gives up at once.
    for (int i = 0; i < 20; ++i)
        boxes.answer(plat::MbCancel);

    // The settings window reads a page back from the emulated amplifier.
    auto* settings = dynamic_cast<FrmCfg*>(make("frmCfg"));
    ASSERT_NE(settings, nullptr);
    settings->load();
    sim->clearLog();
    EXPECT_TRUE(settings->cfg_SetteiUpdate(1));
    EXPECT_FALSE(sent().isEmpty());
    // The interface-unit window reads the unit's areas from it.
    auto* unit = dynamic_cast<FrmIFUSetting*>(make("frmIFUSetting"));
    ASSERT_NE(unit, nullptr);
    sim->clearLog();
    EXPECT_TRUE(unit->editor().load());
    EXPECT_TRUE(sent().contains(QStringLiteral("0201A00600008001")));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace

#endif
