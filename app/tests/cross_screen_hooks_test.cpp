// The hooks by which the screens reach one another, as the program wires them: the
// channel header into the settings window, the graph into the bank panel, the settings
// files into the settings screen and the program's end values, and the monitoring
// screens into one another through the services the program hands them.
#include "link/amplifier.h"
#include "app/cross_screen_hooks.h"
#include "test_support/main_window_test_support.h"

#include "frame/config/setting_ini.h"
#include "frame/core/language_library.h"
#include "link/system_image.h"
#include "app/cross_screen_hooks.h"
#include "app/tests/program_screens_of_test.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/logging/log_screen.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "monitoring/wave/wave_panel.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "monitoring/shared/graph/graph_state.h"
#include "frame/config/app_config.h"
#include "settings_screen/bank_panel_model.h"
#include "settings_screen/bank_routines.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_file_services.h"
#include "settings_screen/settings_mode_screen.h"
#include "settings_files/form_text_routines.h"
#include "texts/form_texts.h"
#include "test_support/program_graph_model.h"

#include <QMdiSubWindow>

using namespace mainwin_test;

namespace {

class CrossScreenHooksTest : public MainWindowFixture {
protected:
    void registerScreens() override { program.registerOver(amp()); }
    // The program's screens, and the services its monitoring screens were handed.
    apptest::ProgramScreensOfTest program;
    mon::MonitoringServices* monitoring = &program.monitoring;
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
    // The host the program makes beside the services it hands its monitoring screens.
    startup::GraphHostWithBanks host(*monitoring);
    for (const Case& c : {Case{{}, -1}, Case{{0}, 0}, Case{{0, 3, 7}, 2}}) {
        gAryBankOutputs = c.outputs;
        EXPECT_EQ(host.bankOutputCount(lnk::SystemImage{}), c.count) << c.outputs.size() << " elements";
    }
}

// Each monitoring screen the program registers answers for itself in the services the
// others are handed: none is left to the stand-in that does nothing.
TEST_F(CrossScreenHooksTest, MonitoringScreensAnswerThroughTheServicesTheProgramHandsThem)
{
    ASSERT_NE(monitoring, nullptr);
    // The graph: the unit of the active window.
    auto* graph = dynamic_cast<FrmGrpA*>(screen("frmGrp_A#0"));
    ASSERT_NE(graph, nullptr);
    shell::activeGraphNumber = 0;
    graph->lblTani->setCaption(QStringLiteral("mm"));
    EXPECT_EQ(monitoring->graph().activeUnitText(), QStringLiteral("mm"));
    EXPECT_FALSE(monitoring->graph().running());
    // The wave panel: a running acquisition disables both buttons.
    auto* panel = dynamic_cast<FrmGrpSub*>(screen("frmGrpSub"));
    ASSERT_NE(panel, nullptr);
    for (const bool locked : {true, false}) {
        monitoring->wavePanel().lockButtons(locked);
        EXPECT_EQ(panel->cmdHakeiHozon->isEnabled(), !locked);
        EXPECT_EQ(panel->cmdHakeiYobi->isEnabled(), !locked);
    }
    // The logging screen: the centre value and the text of one division.
    auto* log = dynamic_cast<FrmLog*>(screen("frmLog"));
    ASSERT_NE(log, nullptr);
    monitoring->logging().showScaleLabels(QStringLiteral("12.5"), QStringLiteral("0.2"));
    EXPECT_EQ(log->lbl_Offset->caption(), QStringLiteral("12.5"));
    EXPECT_EQ(log->lblHeight->caption(), QStringLiteral("0.2"));
    // The channel header: the model it shows.
    auto* header = dynamic_cast<FrmCommon*>(screen("frmCommon"));
    ASSERT_NE(header, nullptr);
    header->cmbAmp->addItem(QStringLiteral("KQ-MV2"));
    header->cmbAmp->setListIndex(header->cmbAmp->listCount() - 1);
    EXPECT_EQ(monitoring->channelHeader().modelText(), QStringLiteral("KQ-MV2"));
    // The one-shot viewer: the unit, written into the viewer loaded and hidden.
    monitoring->oneShot().showUnit(QStringLiteral("kPa"));
    FrmGrpApp* viewer = oneshot::viewer(monitoring->graph(), amp().image());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->loaded());
    EXPECT_FALSE(viewer->visible());
    EXPECT_EQ(viewer->lblOffsetmm(0)->caption(), QStringLiteral("kPa"));
}

TEST_F(CrossScreenHooksTest, SettingsFilesKeepTheFileNameAndTheSubDisplayValue)
{
    mon::NoGraphService noGraph;
    startup::ProgramSettingsFilesReach hooks(noGraph);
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
    startup::ProgramChannelHeaderSettings hooks;
    startup::SettingsScreenWindows listMarks;
    EXPECT_FALSE(hooks.settingsVisible());
    EXPECT_EQ(hooks.settingsFrame(), nullptr);
    EXPECT_EQ(listMarks.settingsWindow(), nullptr);
    EXPECT_EQ(hooks.settingsSelectedTab(), 1);
    EXPECT_FALSE(hooks.cfg_Koushin_Chk(0));
    hooks.unloadSettings();   // nothing to unload
    hooks.selectSettingsTab(3);

    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    FrmCfg* cfg = cfgscr::settingsWindowIfCreated();
    ASSERT_TRUE(cfg);
    EXPECT_TRUE(hooks.settingsVisible());
    // The frame whose repainting an offline model change stops is the settings window's.
    EXPECT_EQ(hooks.settingsFrame(), cfg->subWindow());
    // The Setting List reads its marks from the settings window and its Current Settings
    // panel.
    EXPECT_EQ(listMarks.settingsWindow(), cfg);
    EXPECT_EQ(listMarks.currentSettingsPanel(), shell::screenIfCreated(QStringLiteral("frmCfgSensor")));
    EXPECT_NE(listMarks.currentSettingsPanel(), nullptr);
    hooks.selectSettingsTab(3);
    EXPECT_EQ(hooks.settingsSelectedTab(), 3);
    hooks.selectSettingsTab(99);   // outside the tab strip: kept
    EXPECT_EQ(hooks.settingsSelectedTab(), 3);

    hooks.unloadSettings();
    EXPECT_FALSE(hooks.settingsVisible());
}

// Every window name the form-text dispatcher knows has a text routine: the dispatcher's
// own, or the one the settings-files window runs itself (and only one of the two).
TEST_F(CrossScreenHooksTest, EveryWindowNameOfTheDispatcherHasItsTextRoutine)
{
    for (const QString& name : texts::formTextWindowNames()) {
        const bool own = static_cast<bool>(sfile::formTextRoutineOf(name));
        EXPECT_NE(texts::hasFormTextRoutine(name), own) << name.toStdString();
    }
}

TEST_F(CrossScreenHooksTest, TheBankPanelReachesTheGraphAndItsTriggerMode)
{
    startup::GraphHostWithBanks host(*monitoring);
    mon::GraphModel graphModel;
    mon::GraphScreen graphScreen(graphModel, host, *monitoring, amp(), amp());
    startup::BankPanelGraph panelGraph(graphScreen);
    bank::GraphRefresh* graph = &panelGraph;
    // No graph window is shown: the panel leaves the graph alone.
    EXPECT_FALSE(graph->graphWindowVisible());
    // The trigger mode follows the current bank of set 0.
    graphModel.run.gIntTriggerMode = -1;
    graph->graphTriggerMode();
    EXPECT_EQ(graphModel.run.gIntTriggerMode, fnkCurrentTrigger(gTypAppConfig, gTypBank));
}

// Save Settings takes over the settings screen's open page first: an edit still pending
// there is asked about (303) and, on Yes, applied before anything is saved; without the
// settings screen in front there is nothing to ask.
TEST_F(CrossScreenHooksTest, SaveSettingsTakesOverTheOpenPagesPendingEdit)
{
    mon::NoGraphService noGraph;
    startup::ProgramSettingsFilesReach hooks(noGraph);
    hooks.commitOpenPage();
    EXPECT_EQ(boxesShown(), 0);

    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    FrmCfg* cfg = cfgscr::settingsWindowIfCreated();
    ASSERT_TRUE(cfg);
    ASSERT_EQ(cfg->selectedPage(), 0);
    const int32_t before = amp().image().gTypParamImage.lngAverage;
    const int32_t edited = before == 64 ? 128 : 64;
    cfg->model().combo().text = edited == 64 ? QStringLiteral("64") : QStringLiteral("128");
    boxes.answer(plat::MbYes);
    hooks.commitOpenPage();
    ASSERT_GE(boxesShown(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(fncFenwickLoadResString(303).left(12)));
    EXPECT_EQ(amp().image().gTypParamImage.lngAverage, edited);
}
