// Screen switching: leaving modes, the guards, the read of all settings and placing.
#include "frame/tests/main_window_test_support.h"

#include "frame/window_layout.h"
#include "monitoring/graph_display_windows.h"
#include "platform/clock.h"
#include "platform/com/igraph.h"
#include "platform/com/variant.h"
#include "platform/paths.h"

#include <QFile>
#include <QProcess>

using namespace mainwin_test;

namespace {

class SwitchTest : public MainWindowFixture {};

TEST_F(SwitchTest, FirstSwitchAfterTheStartReadsOnceThenOnlyForSettings)
{
    // Zero makes a read-all due at the next switch, unlike the fixture's 999.
    gLngStartupRunning = 0;
    for (unsigned char mode : {ScreenMain, ScreenLogging, ScreenGraph, ScreenSettings, ScreenMain, ScreenSettings}) {
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
    }
    // First switch, then the two switches to the settings screen.
    EXPECT_EQ(calls.count(QStringLiteral("readAll")), 3);
    EXPECT_EQ(calls.count(QStringLiteral("copySets")), 1);   // offline: once, at the first switch
}

TEST_F(SwitchTest, NothingHappensWhileADialogIsOpen)
{
    // One open dialog blocks both the switch and the activation: no screen shows and no service is
    // called.
    gIntOpenDialogs = 1;
    subSwitchScreen(ScreenLogging, 0);
    subActivateScreen(ScreenLogging);
    EXPECT_FALSE(visible("frmLog"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SwitchTest, LeavingTheSettingsScreenAppliesTheOpenPageBeforeTheNewMode)
{
    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    ASSERT_TRUE(visible("frmCfg"));
    ScreenServices& s = fnkScreenServices();
    // The settings screen reports page 4 as open; the recorders log the check and the apply, and
    // whether the log screen is already visible when applying.
    s.settingsOpenPage = [] { return 4; };
    s.settingsCheck = [this](int page) {
        calls << QStringLiteral("check%1").arg(page);
        return true;
    };
    s.settingsApply = [this](int page, int mode) {
        calls << QStringLiteral("apply%1/%2 log=%3").arg(page).arg(mode).arg(visible("frmLog"));
    };
    calls.clear();
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    // log=0 shows the page was applied, with mode 0, before the logging screen appeared.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("check4"), QStringLiteral("apply4/0 log=0")}));
    EXPECT_TRUE(visible("frmLog"));
    EXPECT_FALSE(visible("frmCommonOffline"));
}

TEST_F(SwitchTest, RefusedValidationLeavesWithoutApplying)
{
    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    bool applied = false;
    // A refused check skips the apply, yet the switch still goes on to the main screen.
    fnkScreenServices().settingsCheck = [](int) { return false; };
    fnkScreenServices().settingsApply = [&](int, int) { applied = true; };
    subSwitchScreen(ScreenMain, 0);
    EXPECT_FALSE(applied);
    EXPECT_TRUE(visible("frmDigMain"));
}

TEST_F(SwitchTest, LeavingTheGraphStopsARunningAcquisition)
{
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    ASSERT_TRUE(visible("frmGrpSensor"));
    bool running = true;
    // The running flag lets the test see that leaving the graph called the stop service.
    fnkScreenServices().graphAcquisitionRunning = [&] { return running; };
    fnkScreenServices().stopGraphAcquisition = [&] { running = false; };
    subSwitchScreen(ScreenMain, 0);
    EXPECT_FALSE(running);
    EXPECT_FALSE(visible("frmGrpSensor"));
    EXPECT_TRUE(visible("frmGrp_A#0"));   // the screens themselves stay
}

TEST_F(SwitchTest, FailedReadEndsTheSwitchBeforeTheModeIsShown)
{
    // A failed read, due here because the target is the settings screen, stops the switch before
    // frmCfg is shown.
    readAllResult = false;
    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    EXPECT_FALSE(visible("frmCfg"));
}

TEST_F(SwitchTest, OneShotHidesTheOtherPanelsAndShowsNoScreen)
{
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    ASSERT_TRUE(visible("frmGrpSetting"));
    // Coming from the graph screen, one-shot hides each listed panel while the bank panel stays
    // visible.
    gBytScreenMode = ScreenOneShot;
    subSwitchScreen(ScreenOneShot, 0);
    for (const char* panel : {"frmGrpSetting", "frmGrpSensor", "frmGrpSub", "frmDigEditSub", "frmCfgSub"})
        EXPECT_FALSE(visible(panel)) << panel;
    EXPECT_TRUE(visible("frmCfgBank"));
}

TEST_F(SwitchTest, WaitsForTheBusyLinkUpToItsBound)
{
    plat::FakeClock clock;
    plat::setClock(&clock);
    const int64_t start = clock.monotonicMs();
    // -1 keeps the link busy for the whole wait, so the switch must give up after kLinkWaitMs on
    // the fake clock and then carry on to the log screen.
    gIntLinkBusy = -1;
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    // Unhooked before any check so later tests get the default clock and an idle link.
    plat::setClock(nullptr);
    gIntLinkBusy = 0;
    // The wait may overshoot its bound by at most 10 ms.
    EXPECT_GE(clock.monotonicMs() - start, kLinkWaitMs);
    EXPECT_LE(clock.monotonicMs() - start, kLinkWaitMs + 10);
    EXPECT_TRUE(visible("frmLog"));
}

// A stored top and left, and the place the log screen is expected at.
struct PlaceCase {
    int32_t top, left;
    int32_t expectTop, expectLeft;
};

class StoredPlaceTest : public MainWindowFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(StoredPlaceTest, StoredPlaceOrTheCornerWhenOutsideTheMainWindow)
{
    const PlaceCase& c = GetParam();
    main->setWindowState(ctl::kVbNormal);
    // The main window spans 800*15 by 596*15; a stored place outside it is replaced by the corner.
    main->move(0, 0, 800 * 15, 596 * 15);
    gLngLogTop = c.top;
    gLngLogLeft = c.left;
    gLngLogWidth = 400 * 15;
    gLngLogHeight = 300 * 15;
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    ctl::Form* log = screen("frmLog");
    EXPECT_EQ(log->top(), c.expectTop);
    EXPECT_EQ(log->left(), c.expectLeft);
    // The width is kept in every case; only the place changes.
    EXPECT_EQ(log->width(), 400 * 15);
}

// Second case: top 700*15 = 10500 exceeds the main height 596*15 = 8940; third: left 900*15 =
// 13500 exceeds the width 800*15 = 12000; the first lies inside and is kept.
INSTANTIATE_TEST_SUITE_P(Places, StoredPlaceTest,
                         ::testing::Values(PlaceCase{300, 450, 300, 450},
                                           PlaceCase{700 * 15, 450, 0, 0},      // below the main window
                                           PlaceCase{300, 900 * 15, 0, 0}));    // right of it

TEST_F(SwitchTest, WithoutAStoredPlaceTheScreenGetsTheCornerAndItsDefaultSize)
{
    // With the fixture's cleared places the log screen goes to 0,0 at 468*15 by 502*15.
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    ctl::Form* log = screen("frmLog");
    EXPECT_EQ(log->left(), 0);
    EXPECT_EQ(log->top(), 0);
    EXPECT_EQ(log->width(), 468 * 15);
    EXPECT_EQ(log->height(), 502 * 15);
}

TEST_F(SwitchTest, GraphWindowsGetTheirNumberedCaptionOnce)
{
    // Two windows show frmGrp_A#0 and #1 but not #2; captions count from 1, so window #1 reads 2_,
    // and the first window becomes active.
    gIntGrpWindowCount = 2;
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    EXPECT_TRUE(visible("frmGrp_A#0"));
    EXPECT_TRUE(visible("frmGrp_A#1"));
    EXPECT_FALSE(visible("frmGrp_A#2"));
    EXPECT_TRUE(screen("frmGrp_A#1")->caption().startsWith(QStringLiteral("2_")));
    EXPECT_EQ(gIntActiveGrp, 0);
}

} // namespace

namespace {

// The graph windows host the registered graph control and pass it the line switches.
class GraphControlSwitchTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // Skips unless the control library and its registration tool were built; the library is
        // copied into the temporary program folder and registered before the base SetUp creates
        // the main window.
        const QString built = plat::joinPath(buildProgramDir(), QStringLiteral("libQuillet.so"));
        const QString regsvr = plat::joinPath(buildProgramDir(), QStringLiteral("regsvr"));
        if (!QFile::exists(built) || !QFile::exists(regsvr))
            GTEST_SKIP() << "graph control library not built";
        ASSERT_TRUE(QFile::copy(built, plat::joinPath(programDir.path(), QStringLiteral("libQuillet.so"))));
        ASSERT_EQ(QProcess::execute(regsvr, {plat::joinPath(programDir.path(), QStringLiteral("libQuillet.so"))}), 0);
        MainWindowFixture::SetUp();
    }
    // Base members such as programDir are built first, so this registry file path already lies
    // inside the temporary folder.
    ScopedEnv registry{"QEL_REGISTRY", plat::joinPath(programDir.path(), QStringLiteral("registry.reg"))};
};

TEST_F(GraphControlSwitchTest, OffsetLinesAndPassLineReachTheControl)
{
    ctl::Form* graph = fnkGraphWindow(0);
    ASSERT_TRUE(graph);
    qcom::IGraph* control = fnkGraphControl(0);
    ASSERT_NE(control, nullptr);
    // P is switched on beforehand; after the switch L1 and L2 are on and P and H off, although
    // ActGrp1.H_OnOff is set.
    control->put_P_OnOff(qcom::VARIANT_TRUE);
    gTypGrpWindows[0].offsetLineFlag = true;
    gTypGrpWindows[0].thresholdFlag = -1;
    gTypGrpWindows[0].ActGrp1.H_OnOff = true;
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    qcom::VariantBool value = 0;
    control->get_L1_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_TRUE);
    control->get_L2_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_TRUE);
    control->get_P_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_FALSE);
    control->get_H_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_FALSE);

    // Of the three colours passed, the third is the one read back as the line colour.
    main->subSetGraphColours(0x112233, 0x445566, 0x778899);
    qcom::OleColor colour = 0;
    control->get_LineColor(&colour);
    EXPECT_EQ(colour, 0x778899u);
}

} // namespace

namespace {

TEST_F(SwitchTest, GraphSwitchSetsTheTriggerModeThenPreparesTheWindowsFromTheLast)
{
    ScreenServices& s = fnkScreenServices();
    // The guard is cleared first, then the trigger mode set, then windows 4 down to 0 prepared:
    // five calls, though the fixture sets one graph window.
    s.graphTriggerMode = [this] { calls << QStringLiteral("trigger"); };
    s.prepareGraphWindow = [this](int window) { calls << QStringLiteral("window%1").arg(window); };
    s.clearLiveTimerGuard = [this] { calls << QStringLiteral("guard"); };
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("guard"), QStringLiteral("trigger"),
                                  QStringLiteral("window4"), QStringLiteral("window3"), QStringLiteral("window2"),
                                  QStringLiteral("window1"), QStringLiteral("window0")}));
}

TEST_F(SwitchTest, ResetGraphFlagReinitialisesTheActiveGraph)
{
    // With the hold flag set and -1 as the second argument, the switch clears the flag and
    // reinitialises the active graph.
    gIntHoldGraphFlag = 1;
    fnkScreenServices().reinitActiveGraph = [this] { calls << QStringLiteral("reinit"); };
    gBytScreenMode = ScreenMain;
    subSwitchScreen(ScreenMain, -1);
    EXPECT_EQ(gIntHoldGraphFlag, 0);
    EXPECT_TRUE(calls.contains(QStringLiteral("reinit")));
}

} // namespace
