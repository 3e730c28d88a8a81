// The hooks by which the screens reach one another, as the program wires them: the
// channel header into the settings window, the graph into the bank panel, the settings
// files into the settings screen and the program's end values.
#include "app/cross_screen_hooks.h"
#include "test_support/main_window_test_support.h"

#include "frame/config/setting_ini.h"
#include "frame/core/language_library.h"
#include "link/param_image.h"
#include "app/cross_screen_hooks.h"
#include "app/screen_wiring.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/shared/graph/graph_state.h"
#include "frame/config/app_config.h"
#include "settings_screen/bank_panel_model.h"
#include "settings_screen/bank_routines.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_file_services.h"
#include "settings_screen/settings_mode_screen.h"
#include "texts/form_texts.h"

using namespace mainwin_test;

namespace {

class CrossScreenHooksTest : public MainWindowFixture {
protected:
    void registerScreens() override { startup::registerScreens(); }
    void TearDown() override
    {
        bank::resetBankRoutineGlobals();
        subResetSettingFileGlobals();
        cfg::resetSettingIniGlobals();
        MainWindowFixture::TearDown();
    }
};

} // namespace

TEST_F(CrossScreenHooksTest, GraphCountsTheOutputsOfTheCurrentBank)
{
    struct Case {
        std::vector<int16_t> outputs;
        int count;
    };
    for (const Case& c : {Case{{}, -1}, Case{{0}, 0}, Case{{0, 3, 7}, 2}}) {
        gAryBankOutputs = c.outputs;
        EXPECT_EQ(startup::graphHostWithBanks().bankOutputCount(), c.count) << c.outputs.size() << " elements";
    }
}

TEST_F(CrossScreenHooksTest, SettingsFilesKeepTheFileNameAndTheSubDisplayValue)
{
    startup::ProgramSettingsFilesReach hooks;
    hooks.recordFileName(QStringLiteral("/data/line 4.txt"));
    EXPECT_EQ(gStrSettingFileName, QStringLiteral("/data/line 4.txt"));

    struct Case {
        int before;
        int32_t oldMode, newMode;
        int after;
    };
    for (const Case& c : {Case{2, 0, 1, 1}, Case{0, 0, 1, 0}, Case{2, 1, 2, 3}, Case{2, 0, 2, 2}}) {
        gIntSubDigitalIndex = c.before;
        hooks.intensityModeWritten(c.oldMode, c.newMode);
        EXPECT_EQ(gIntSubDigitalIndex, c.after) << c.before << " " << c.oldMode << "->" << c.newMode;
    }
}

TEST_F(CrossScreenHooksTest, ChannelHeaderReachesTheSettingsWindowOnlyWhenItExists)
{
    mon::ChannelHeaderSettings& hooks = startup::channelHeaderSettings();
    EXPECT_FALSE(hooks.settingsVisible());
    EXPECT_EQ(hooks.settingsSelectedTab(), 1);
    EXPECT_FALSE(hooks.cfg_Koushin_Chk(0));
    hooks.unloadSettings();   // nothing to unload
    hooks.selectSettingsTab(3);

    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    ASSERT_TRUE(cfgscr::settingsWindowIfCreated());
    EXPECT_TRUE(hooks.settingsVisible());
    hooks.selectSettingsTab(3);
    EXPECT_EQ(hooks.settingsSelectedTab(), 3);
    hooks.selectSettingsTab(99);   // outside the tab strip: kept
    EXPECT_EQ(hooks.settingsSelectedTab(), 3);

    hooks.unloadSettings();
    EXPECT_FALSE(hooks.settingsVisible());
}

// Once the program has registered its screens, the form-text dispatcher reaches a
// routine for every window name it knows.
TEST_F(CrossScreenHooksTest, EveryWindowNameOfTheDispatcherHasItsTextRoutine)
{
    for (const QString& name : texts::formTextWindowNames())
        EXPECT_TRUE(texts::hasFormTextRoutine(name)) << name.toStdString();
}

TEST_F(CrossScreenHooksTest, TheBankPanelReachesTheGraphAndItsTriggerMode)
{
    bank::GraphRefresh* graph = &startup::bankPanelGraph();
    // No graph window is shown: the panel leaves the graph alone.
    EXPECT_FALSE(graph->graphWindowVisible());
    // The trigger mode follows the current bank of set 0.
    gIntTriggerMode = -1;
    graph->graphTriggerMode();
    EXPECT_EQ(gIntTriggerMode, fnkCurrentTrigger(gTypAppConfig, gTypBank));
}

// Save Settings takes over the settings screen's open page first: an edit still pending
// there is asked about (303) and, on Yes, applied before anything is saved; without the
// settings screen in front there is nothing to ask.
TEST_F(CrossScreenHooksTest, SaveSettingsTakesOverTheOpenPagesPendingEdit)
{
    startup::ProgramSettingsFilesReach hooks;
    hooks.commitOpenPage();
    EXPECT_EQ(boxesShown(), 0);

    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    FrmCfg* cfg = cfgscr::settingsWindowIfCreated();
    ASSERT_TRUE(cfg);
    ASSERT_EQ(cfg->selectedPage(), 0);
    const int32_t before = gTypParamImage.lngAverage;
    const int32_t edited = before == 64 ? 128 : 64;
    cfg->model().combo().text = edited == 64 ? QStringLiteral("64") : QStringLiteral("128");
    boxes.answer(plat::MbYes);
    hooks.commitOpenPage();
    ASSERT_GE(boxesShown(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(fncFenwickLoadResString(303).left(12)));
    EXPECT_EQ(gTypParamImage.lngAverage, edited);
}
