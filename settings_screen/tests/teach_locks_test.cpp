// While it teaches, the teaching panel locks the other screens through the locks its
// host was handed, and the Setting List button of the Current Settings window its host
// was handed; nothing else, and nothing without them.
#include "frame/shell/screen_locks.h"
#include "platform/controls/command_button.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/teach_window.h"
#include "test_support/main_window_test_support.h"

#include <vector>

using namespace mainwin_test;

namespace {

class TeachLocks : public MainWindowFixture {
protected:
    void registerScreens() override
    {
        MainWindowFixture::registerScreens();
        panel = shell::screenRegistry().registerWindow(QStringLiteral("frmCfgSensor"), [this](shell::MainWindowAccess& m, int) {
            return new FrmCfgSensor(amp(), &m.mainForm());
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

// The host locks through the locks it was handed and no others: the screens are the
// handed locks' business, the Setting List button the panel's.
TEST_F(TeachLocks, TheHostGoesThroughTheLocksItWasHanded)
{
    struct RecordedLocks final : shell::ScreenLocks {
        void enableShownScreens(bool enabled) override { shown.push_back(enabled); }
        void enableScreensBesideGraph(bool enabled) override { settings.push_back(enabled); }
        std::vector<bool> shown;
        std::vector<bool> settings;
    } recorded;
    ctl::Form* log = screen("frmLog");
    log->show();
    auto* sensor = panel.windowAs<FrmCfgSensor>();
    ASSERT_NE(sensor, nullptr);
    cfgscr::ProgramTeachHost host(nullptr, nullptr, &recorded, panel);
    host.lockOthers(false);
    host.lockOthers(true);
    EXPECT_EQ(recorded.shown, (std::vector<bool>{false, true}));
    EXPECT_TRUE(recorded.settings.empty());
    EXPECT_TRUE(log->isEnabled()) << "the handed locks decide";

    // Without a Current Settings window made, none is made to lock its button.
    shell::forgetScreens();
    EXPECT_EQ(panel.ifCreated(), nullptr);
    host.lockOthers(false);
    EXPECT_EQ(panel.ifCreated(), nullptr);
}

} // namespace
