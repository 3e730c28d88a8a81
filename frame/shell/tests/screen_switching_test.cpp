// Screen switching: leaving modes, the guards, the read of all settings and placing.
#include "test_support/main_window_test_support.h"

#include "frame/shell/window_layout.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "test_support/plain_link.h"
#include "test_support/link_fields.h"

#include <QFile>
#include <QProcess>

using namespace mainwin_test;

namespace {

class SwitchTest : public MainWindowFixture {};

TEST_F(SwitchTest, FirstSwitchAfterTheStartReadsOnceThenOnlyForSettings)
{
    gLngStartupRunning = 0;
    // Six switches with the start-up counted as over: the first switch reads all settings, and
    // each later switch reads again only when it goes to the settings screen.
    for (unsigned char mode : {ScreenMain, ScreenLogging, ScreenGraph, ScreenSettings, ScreenMain, ScreenSettings}) {
        // Each test sets gBytScreenMode to the mode it then passes to subSwitchScreen, so the two
        // agree in every switch here.
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
    }
    // First switch, then the two switches to the settings screen.
    EXPECT_EQ(calls.count(QStringLiteral("readAll")), 3);
    EXPECT_EQ(calls.count(QStringLiteral("copySets")), 1);   // offline: once, at the first switch
}

TEST_F(SwitchTest, NothingHappensWhileADialogIsOpen)
{
    // A single open dialog is enough: neither the switch nor the activation shows the logging
    // screen, and no step of either is recorded.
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
    // With page 4 reported open, the expected trace reads: check4 first, then apply4/0. The log=0
    // part shows the logging screen was not yet visible when the page was applied.
    settings.openPageFn = [] { return 4; };
    settings.checkPageFn = [this](int page) {
        calls << QStringLiteral("check%1").arg(page);
        return true;
    };
    settings.applyPageFn = [this](int page, int mode) {
        calls << QStringLiteral("apply%1/%2 log=%3").arg(page).arg(mode).arg(visible("frmLog"));
    };
    // Drops the calls made while entering the settings screen, so only the steps of leaving it are
    // compared.
    calls.clear();
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("check4"), QStringLiteral("apply4/0 log=0")}));
    EXPECT_TRUE(visible("frmLog"));
    EXPECT_FALSE(visible("frmCommonOffline"));
}

TEST_F(SwitchTest, RefusedValidationLeavesWithoutApplying)
{
    gBytScreenMode = ScreenSettings;
    subSwitchScreen(ScreenSettings, 0);
    bool applied = false;
    // The check refuses, yet the switch still goes on to the main screen; only the apply is
    // skipped.
    settings.checkPageFn = [](int) { return false; };
    settings.applyPageFn = [&](int, int) { applied = true; };
    subSwitchScreen(ScreenMain, 0);
    EXPECT_FALSE(applied);
    EXPECT_TRUE(visible("frmDigMain"));
}

TEST_F(SwitchTest, LeavingTheGraphStopsARunningAcquisition)
{
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    ASSERT_TRUE(visible("frmGrpSensor"));
    // The stop callback clears the flag, so a false flag afterwards proves the switch asked for
    // the stop when it left the graph.
    bool running = true;
    graph.acquisitionRunningFn = [&] { return running; };
    graph.stopAcquisitionFn = [&] { running = false; };
    subSwitchScreen(ScreenMain, 0);
    EXPECT_FALSE(running);
    EXPECT_FALSE(visible("frmGrpSensor"));
    EXPECT_TRUE(visible("frmGrp_A#0"));   // the screens themselves stay
}

TEST_F(SwitchTest, FailedReadEndsTheSwitchBeforeTheModeIsShown)
{
    // The fixture's read of all settings now fails, and the settings screen stays hidden.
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
    // Only the bank panel is expected to stay in view after this switch.
    gBytScreenMode = ScreenOneShot;
    subSwitchScreen(ScreenOneShot, 0);
    for (const char* panel : {"frmGrpSetting", "frmGrpSensor", "frmGrpSub", "frmDigEditSub", "frmCfgSub"})
        EXPECT_FALSE(visible(panel)) << panel;
    EXPECT_TRUE(visible("frmCfgBank"));
}

TEST_F(SwitchTest, WaitsForTheBusyLinkUpToItsBound)
{
    plat::FakeClock clock;
    // Under the fake clock the wait moves fake time rather than real time; the clock is removed
    // again before the checks.
    plat::setClock(&clock);
    const int64_t start = clock.monotonicMs();
    // The amplifier the screens were handed is busy; one made later for something else is
    // not the switch's to wait for.
    testsupport::linkFields(amp()).linkBusy = -1;
    testsupport::PlainLink other;
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    plat::setClock(nullptr);
    // Restored after the switch so the fixture's amplifier is not left marked busy.
    testsupport::linkFields(amp()).linkBusy = 0;
    EXPECT_GE(clock.monotonicMs() - start, kLinkWaitMs);
    EXPECT_LE(clock.monotonicMs() - start, kLinkWaitMs + 10);
    EXPECT_TRUE(visible("frmLog"));
}

// A stored top and left in twips, with the place the logging screen is expected to get.
struct PlaceCase {
    int32_t top, left;
    int32_t expectTop, expectLeft;
};

class StoredPlaceTest : public MainWindowFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(StoredPlaceTest, StoredPlaceOrTheCornerWhenOutsideTheMainWindow)
{
    const PlaceCase& c = GetParam();
    main->setWindowState(ctl::kVbNormal);
    // At 15 twips per pixel the main window is 12000 x 8940 twips. A top of 10500 or a left of
    // 13500 lies outside it and falls back to the corner (0, 0). The first case, 300 and 450, lies
    // inside and is kept.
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
    EXPECT_EQ(log->width(), 400 * 15);
}

INSTANTIATE_TEST_SUITE_P(Places, StoredPlaceTest,
                         ::testing::Values(PlaceCase{300, 450, 300, 450},
                                           PlaceCase{700 * 15, 450, 0, 0},      // below the main window
                                           PlaceCase{300, 900 * 15, 0, 0}));    // right of it

TEST_F(SwitchTest, WithoutAStoredPlaceTheScreenGetsTheCornerAndItsDefaultSize)
{
    // No stored width or height is set here, so the logging screen takes its default 468 x 502
    // pixels.
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    ctl::Form* log = screen("frmLog");
    EXPECT_EQ(log->left(), 0);
    EXPECT_EQ(log->top(), 0);
    EXPECT_EQ(log->width(), 468 * 15);
    EXPECT_EQ(log->height(), 502 * 15);
}

} // namespace

namespace {

// The guard runs first, then the trigger mode is set, then the graph windows are placed from
// window 4 down to window 0.
TEST_F(SwitchTest, GraphSwitchSetsTheTriggerModeThenPreparesTheWindowsFromTheLast)
{
    graph.prepareFn = [this] { calls << QStringLiteral("trigger"); };
    graph.windowPlacedFn = [this](int window) { calls << QStringLiteral("window%1").arg(window); };
    digital.switchStartingFn = [this] { calls << QStringLiteral("guard"); };
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("guard"), QStringLiteral("trigger"),
                                  QStringLiteral("window4"), QStringLiteral("window3"), QStringLiteral("window2"),
                                  QStringLiteral("window1"), QStringLiteral("window0")}));
}

} // namespace
