// While it teaches, the teaching panel locks the other screens through the locks its
// host was handed, and the Setting List button of the Current Settings window its host
// was handed; nothing else, and nothing without them.
#include "frame/shell/screen_locks.h"
#include "platform/controls/command_button.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/teach_window.h"
#include "test_support/main_window_test_support.h"

using namespace mainwin_test;

namespace {

class TeachLocks : public MainWindowFixture {
protected:
    void registerScreens() override
    {
        MainWindowFixture::registerScreens();
        panel = shell::screenRegistry().registerWindow(QStringLiteral("frmCfgSensor"), [](shell::MainWindowAccess& m, int) {
            return new FrmCfgSensor(&m.mainForm());
        });
    }
    shell::WindowHandle panel;
};

TEST_F(TeachLocks, TheShownScreensAndTheSettingListAreLockedThroughTheHost)
{
    ctl::Form* log = screen("frmLog");
    log->show();
    ctl::Form* settings = screen("frmCfg");   // made, not shown
    auto* sensor = panel.windowAs<FrmCfgSensor>();
    ASSERT_NE(sensor, nullptr);
    shell::ScreenLocks screens;
    cfgscr::ProgramTeachHost host(nullptr, nullptr, &screens, panel);

    host.lockOthers(false);
    EXPECT_FALSE(log->isEnabled()) << "the logging screen that is shown";
    EXPECT_TRUE(settings->isEnabled()) << "a hidden screen keeps its state";
    EXPECT_FALSE(sensor->cmdIchiran->isEnabled());
    EXPECT_TRUE(sensor->isEnabled()) << "the panel that teaches stays usable";

    host.lockOthers(true);
    EXPECT_TRUE(log->isEnabled());
    EXPECT_TRUE(sensor->cmdIchiran->isEnabled());
}

// A host handed no locks locks nothing, and makes no Current Settings window to lock its
// button.
TEST_F(TeachLocks, AHostWithoutLocksLocksNothing)
{
    ctl::Form* log = screen("frmLog");
    log->show();
    cfgscr::ProgramTeachHost host(nullptr, nullptr);
    host.lockOthers(false);
    EXPECT_TRUE(log->isEnabled());
    cfgscr::ProgramTeachHost withPanel(nullptr, nullptr, nullptr, panel);
    withPanel.lockOthers(false);
    EXPECT_EQ(panel.ifCreated(), nullptr);
}

} // namespace
