// The graph windows and panels together against the emulator: a run starts with its
// command list, reads once a second into the windows' charts, and stops.
#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/shell/main_window_globals.h"
#include "link/link_config.h"
#include "link/serial_link.h"
#include "frame/core/globals_text.h"
#include "frame/core/startup_globals.h"
#include "monitoring/graph/graph_chart_widget.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_scales.h"
#include "test_support/graph_screen_forms.h"
#include "test_support/graph_screen_support.h"
#include "platform/clock.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "platform/message_box.h"
#include "tools/ampsim/ampsim.h"
#include "test_support/link_fields.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QTimer>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace graphtest;

class GraphWindows : public GraphEmulatorTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        startEmulator(2);
        image.gDblChCount = 2;
        gIntGrpWindowCount = 2;
        model.settings.gIntDisplayNumber = 2;
        model.settings.gIntGrpDraw = 1;
        model.settings.gIntDrawMode = 2;
        setWaves({0, 1});
        model.settings.gAryScaleY.fill(9);
        model.settings.gAryOffSet.fill(0);
        openGraphScreen(main, sensor, setting, windows, screen);
        samplesDrawnIn = &screen.windowsInUse();
    }
    void TearDown() override
    {
        main.reset();
        core::resetStartupGlobals();
        gIntGraphOption = 0;
        gBytScreenMode = 0;
        GraphEmulatorTest::TearDown();
    }

    std::unique_ptr<ctl::MdiMainForm> main;
    FrmGrpSensor* sensor = nullptr;
    FrmGrpSetting* setting = nullptr;
    std::array<FrmGrpA*, 2> windows{};
};

TEST_F(GraphWindows, RunStartsReadsIntoEveryWindowAndStops)
{
    screen.startStopClicked();
    EXPECT_EQ(sim->commands(), (std::vector<std::string>{"0202A010000080010020", "0202A010000080010121",
                                                         "0202A011000080010200", "300580000024"}));
    EXPECT_TRUE(screen.running());
    EXPECT_TRUE(screen.timerRunning());
    EXPECT_FALSE(windows[0]->scrollGrp->isEnabled());
    EXPECT_EQ(sensor->tmrgrpDataCWF.interval(), 1);

    sim->clearLog();
    for (int second = 0; second < 3; ++second) {
        sensor->tmrgrpDataCWF.tick();
        sensor->tmrgrpDataCWF.tick();   // within the second: no read
        clock.offset += 1000;
    }
    EXPECT_EQ(sim->commands().size(), 3u);
    EXPECT_EQ(model.buffers().gLngWaveCount, 3);
    const mon::ChartData& first = windows[0]->Chart2D1->model().data;
    const mon::ChartData& second = windows[1]->Chart2D1->model().data;
    EXPECT_NE(first.high[0][2], mon::kChartHole);    // window 1 shows wave 1 in channel 1
    EXPECT_NE(second.high[1][2], mon::kChartHole);   // window 2 shows wave 2 in channel 2
    EXPECT_EQ(windows[0]->lblScaleX(0)->caption(), "0s");
    EXPECT_EQ(windows[0]->lblScaleX(5)->caption(), "250s");

    screen.startStopClicked();
    EXPECT_FALSE(screen.running());
    EXPECT_FALSE(screen.timerRunning());
    EXPECT_TRUE(windows[0]->scrollGrp->isEnabled());
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.value[3], mon::kNoValue);   // the block padded at Stop
    EXPECT_EQ(model.buffers().gLngLastBlockPos, 2);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A window showing another output than the one its scale was chosen for takes its own
// output's scale at Start, read from that channel's amplifier, before the run begins; a
// window whose scale belongs to its output keeps it.
TEST_F(GraphWindows, StartGivesAWindowShowingAnotherOutputItsOwnScale)
{
    image.gIntCurCh = 2;
    image.gAryAmpType = {0, 6, 6};
    model.axes.scaleOutputs = {1, 1, -2, -2, -2};   // both chosen for CH2, the current channel
    screen.startStopClicked();
    ASSERT_TRUE(screen.running());
    const std::vector<std::string> sent = sim->commands();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(sent.begin(), sent.begin() + 3)),
              (std::vector<std::string>{"0101D30001000001", "0101D10001000001", "0101D20001000001"}));
    // CH1 counts particles, 0 .. 59999: 2000 a step around 29999.5.
    EXPECT_EQ(model.settings.gAryScaleY[0], 4);
    EXPECT_EQ(windows[0]->lblScaleY(0)->caption(), "69999.5");
    EXPECT_EQ(windows[0]->lblScaleY(4)->caption(), "-10000.5");
    EXPECT_EQ(model.settings.gAryScaleY[1], 9);
    EXPECT_EQ(model.run.gAryStartScaleY[0], 4);   // the run starts from the scale it shows
    screen.startStopClicked();
}

// The first Start after installing: no display range was stored, so every window's scale
// counts as the current channel's. A scale, centre and unit the user set in the window of
// another channel's output are the window's own: Start keeps what the window shows.
TEST_F(GraphWindows, AScaleTheUserSetSurvivesTheFirstStart)
{
    image.gIntCurCh = 1;
    image.gAryAmpType = {0, 0, 6};
    image.gTypParamImage.dblValueMax = 100000;
    image.gTypParamImage.dblValueMin = -100000;
    const QStringList units = gTypAppConfig.strUnit;
    gTypAppConfig.strUnit = {QStringLiteral("mm"), QStringLiteral("%"), QStringLiteral("pcs"), QStringLiteral("None")};
    windows[1]->CmbUnit->clear();
    for (const QString& unit : gTypAppConfig.strUnit)
        windows[1]->CmbUnit->addItem(unit);
    model.axes.scaleOutputs = {0, 0, -2, -2, -2};
    shell::activeGraphNumber = 1;
    // Window 2 (CH2): one step coarser, the centre one step up, the unit "%".
    setting->updHeight->onStep(ctl::kSpinUp);
    setting->updOffset->onStep(ctl::kSpinUp);
    windows[1]->CmbUnit->setListIndex(1);
    Q_EMIT windows[1]->CmbUnit->activated(1);
    ASSERT_EQ(model.settings.gAryScaleY[1], 8);
    ASSERT_EQ(windows[1]->lblScaleY(0)->caption(), "2100");
    ASSERT_EQ(windows[1]->lblScaleY(4)->caption(), "-1900");

    screen.startStopClicked();
    ASSERT_TRUE(screen.running());
    EXPECT_EQ(model.settings.gAryScaleY[1], 8);
    EXPECT_EQ(model.settings.gAryOffSet[1], 100);
    EXPECT_EQ(windows[1]->lblScaleY(0)->caption(), "2100");
    EXPECT_EQ(windows[1]->lblScaleY(4)->caption(), "-1900");
    EXPECT_EQ(gAryGraphUnit[1], 1);
    EXPECT_EQ(windows[1]->CmbUnit->text(), "%");
    EXPECT_EQ(model.run.gAryStartScaleY[1], 8);   // the run starts from what the window shows
    EXPECT_EQ(model.run.gAryStartOffSet[1], 100);
    screen.startStopClicked();
    gTypAppConfig.strUnit = units;
}

TEST_F(GraphWindows, TheTimerWakesWhenTheNextReadIsDue)
{
    screen.startStopClicked();
    ASSERT_EQ(sensor->tmrgrpDataCWF.interval(), 1);   // the first read at once
    sim->clearLog();
    struct Step {
        int64_t advanceMs;
        int openDialogs;
        size_t readsSoFar;
        int interval;
    };
    const Step steps[] = {
        {0, 0, 1, 1000},      // read, then asleep for a second
        {400, 0, 1, 600},     // too soon: asleep until the read is due
        {600, 0, 2, 1000},    // due: read
        {1000, 1, 2, 10},     // due but held back by a dialog: looked for again shortly
        {5, 0, 3, 1000},      // the dialog gone: read
    };
    for (const Step& step : steps) {
        clock.offset += step.advanceMs;
        gIntOpenDialogs = step.openDialogs;
        sensor->tmrgrpDataCWF.tick();
        EXPECT_EQ(sim->commands().size(), step.readsSoFar) << "after " << step.advanceMs << " ms";
        EXPECT_EQ(sensor->tmrgrpDataCWF.interval(), step.interval) << "after " << step.advanceMs << " ms";
    }
    gIntOpenDialogs = 0;
    screen.startStopClicked();
    EXPECT_EQ(sensor->tmrgrpDataCWF.interval(), 0);
    const int32_t stored = model.buffers().gLngWaveCount;
    clock.offset += 1000;
    sensor->tmrgrpDataCWF.tick();   // a tick already queued when the run stopped
    EXPECT_EQ(sensor->tmrgrpDataCWF.interval(), 0);
    EXPECT_EQ(sim->commands().size(), 3u) << "nothing is read after Stop";
    EXPECT_EQ(model.buffers().gLngWaveCount, stored);
}

// The read waits while another screen's exchange holds the link, and events run
// meanwhile: a Stop made then leaves the reply unstored.
TEST_F(GraphWindows, AStopWhileTheReadWaitsForTheLinkStoresNothing)
{
    screen.startStopClicked();
    ASSERT_TRUE(screen.running());
    testsupport::linkFields(plainLink.amp()).linkBusy = -1;
    QTimer::singleShot(0, [this] {
        screen.startStopClicked();
        testsupport::linkFields(plainLink.amp()).linkBusy = 0;
    });
    sensor->tmrgrpDataCWF.tick();
    EXPECT_FALSE(screen.running());
    EXPECT_EQ(model.buffers().gLngWaveCount, 0);
    EXPECT_EQ(model.run.sensorPanel.lUpDataCnt, 0);
}

// Offline the grey picture is all the panel shows: it cannot be clicked, and a click
// that reaches the panel anyway starts no run and locks nothing.
TEST_F(GraphWindows, OfflineTheGreyStartPictureStartsNothing)
{
    image.gLngOnline = 0;
    sensor->applyOfflineLook();
    EXPECT_TRUE(sensor->imgStart(2)->isVisibleTo(sensor));
    EXPECT_FALSE(sensor->imgStart(2)->isEnabled());
    screen.startStopClicked();
    EXPECT_FALSE(screen.running());
    EXPECT_FALSE(screen.timerRunning());
    EXPECT_TRUE(windows[0]->scrollGrp->isEnabled());
    EXPECT_EQ(model.run.sensorPanel.Now_Getting_Data, 0);
    EXPECT_TRUE(sim->commands().empty());
    image.gLngOnline = 1;
}

TEST_F(GraphWindows, NoOutputRefusesTheStart)
{
    image.gDblChCount = 0;
    boxes.answer(plat::MbOk);
    screen.startStopClicked();
    EXPECT_FALSE(screen.running());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, messageText(11806));
    EXPECT_TRUE(sim->commands().empty());
}

// Stored outputs of channels that are not connected (a view file of a larger system):
// Start holds the choice to the connected ones, or says that no output can be drawn.
TEST_F(GraphWindows, StartHoldsTheStoredOutputsToTheConnectedChannels)
{
    setWaves({0, 3});   // CH1 and CH4 of a system of two channels
    screen.startStopClicked();
    ASSERT_TRUE(screen.running());
    EXPECT_EQ(model.settings.gAryTargetOut[0], 0);
    EXPECT_EQ(model.settings.gAryTargetOut[1], -1);
    EXPECT_EQ(gIntWaveNumber, 1);
    EXPECT_EQ(gIntGrpWindowCount, 1);
    EXPECT_TRUE(windows[0]->visible());
    EXPECT_FALSE(windows[1]->visible());
    EXPECT_TRUE(boxes.shown().isEmpty());
    screen.startStopClicked();

    setWaves({2, 3});
    boxes.answer(plat::MbOk);
    screen.startStopClicked();
    EXPECT_FALSE(screen.running());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, messageText(11806));
    EXPECT_EQ(model.settings.gAryTargetOut[0], 2);   // the choice is left for Graph Option
}

TEST_F(GraphWindows, AStoredTimeBaseOutsideTheLiveRangeIsHeldAndTheUserIsTold)
{
    const struct {
        int32_t stored;
        int32_t live;
        bool told;
    } cases[] = {{2, 4, true}, {6, 6, false}, {9, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        model.settings.gLngScaleX = c.stored;
        const qsizetype before = boxes.shown().size();
        screen.startStopClicked();
        ASSERT_TRUE(screen.running());
        EXPECT_EQ(model.settings.gLngScaleX, c.live);
        EXPECT_EQ(sensor->lblWidth->caption(), mon::timeBaseLabelText(c.live));
        EXPECT_EQ(sensor->tmrgrpDataCWF.interval(), 1);   // the run reads
        ASSERT_EQ(boxes.shown().size() - before, c.told ? 1 : 0);
        if (c.told) {
            const QString text = boxes.shown().last().text;
            EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(1991).trimmed())) << text.toStdString();
            EXPECT_TRUE(text.endsWith(mon::timeBaseLabelText(c.live))) << text.toStdString();
        }
        screen.startStopClicked();
    }
}

TEST_F(GraphWindows, ScaleStepsRelabelTheActiveWindow)
{
    shell::activeGraphNumber = 0;
    model.settings.gAryOffSet[0] = 50;
    model.settings.gAryScaleY[0] = 13;   // step 2
    screen.stepScaleY(0);  // coarser: step 5
    EXPECT_EQ(model.settings.gAryScaleY[0], 12);
    EXPECT_EQ(windows[0]->lblScaleY(0)->caption(), "150");
    EXPECT_EQ(windows[0]->lblScaleY(4)->caption(), "-50");
    EXPECT_EQ(windows[0]->Chart2D1->model().data.yMax, 150);
    EXPECT_EQ(model.run.gAryStartScaleYTop[0], 150);
}

// The graph's part of a switch to the graph screen: the trigger mode sends the time base,
// then every one of the five windows, placed from the last to the first, re-applies the
// display and sends it again, whether the window is in use or not: six frames, nothing else.
TEST_F(GraphWindows, SwitchSendsTheTimeBaseForTheTriggerModeAndOnceForEachWindow)
{
    gBytScreenMode = 2;
    mon::GraphModeScreen graphMode(screen);
    graphMode.prepare();
    for (int number = kGrpWindowCount - 1; number >= 0; --number)
        graphMode.windowPlaced(number);
    EXPECT_EQ(sim->commands(), std::vector<std::string>(6, "300580000023"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(GraphWindows, ReapplyingTheDisplaySendsTheTimeBaseAndRestampsOnlyOnRequest)
{
    shell::activeGraphNumber = 0;
    gBytScreenMode = 2;
    model.settings.gAryOffSet[0] = 50;
    model.settings.gAryScaleY[0] = 12;   // step 5
    const GraphStartTime started{2026, 5, 1, 4, 10, 20, 30, 400};
    model.run.gTypGrpStart = started;

    screen.subReSetGrpDisplay(0);
    EXPECT_EQ(sim->commands(), (std::vector<std::string>{"300580000023"}));
    EXPECT_EQ(windows[0]->lblScaleY(0)->caption(), "150");
    EXPECT_EQ(setting->lbl_Offset->caption(), "50");
    EXPECT_EQ(sensor->lblWidth->caption(), mon::timeBaseLabelText(4));
    EXPECT_EQ(model.run.gTypGrpStart, started);

    screen.subReSetGrpDisplay(-1);
    EXPECT_EQ(model.run.gTypGrpStart, GraphStartTime{});
}

// Graph Option's Set re-applies the display: a stopped run keeps the start time that
// dates its samples, so a wave saved afterwards keeps its START TIME and row times.
TEST_F(GraphWindows, GraphOptionSetKeepsTheStartTimeOfARecordedRun)
{
    screen.startStopClicked();
    sensor->tmrgrpDataCWF.tick();
    screen.startStopClicked();
    ASSERT_EQ(model.buffers().gLngWaveCount, 1);
    const GraphStartTime started = model.run.gTypGrpStart;
    ASSERT_FALSE(started == GraphStartTime{});   // the time of day the run started
    screen.SetOptionData();
    EXPECT_EQ(model.run.gTypGrpStart, started);
}

// No window shows the judgement strip: every one collapses it and gives its plot the
// strip's room, the first as well, and a window sized while hidden (placed before it is
// shown) as well.
TEST_F(GraphWindows, EveryWindowGivesItsPlotTheJudgementStripsRoom)
{
    gBytScreenMode = 1;   // a window sizes itself as a graph screen wherever it is
    main->show();
    for (const bool sizedHidden : {false, true}) {
        SCOPED_TRACE(sizedHidden ? "sized while hidden" : "sized while shown");
        for (FrmGrpA* w : windows) {
            w->setVisible(!sizedHidden);
            w->move(0, 0, 700 * 15.0, 600 * 15.0);
            w->move(0, 0, 617 * 15.0, 515 * 15.0);
            w->show();
            QCoreApplication::processEvents();
        }
        for (FrmGrpA* w : windows) {
            EXPECT_EQ(w->picGrp1->width(), 500) << w->Form_No;
            EXPECT_EQ(w->picGrp1->height(), 403) << w->Form_No;
            EXPECT_EQ(w->picGrp2->height(), 1) << w->Form_No;
            EXPECT_FALSE(w->picGrp2->isVisible()) << w->Form_No;
        }
        for (FrmGrpA* w : windows)
            w->move(0, 0, 617 * 15.0, 300 * 15.0);
    }
}

// The frame edges above and left of the plot and the tick lines of the vertical labels
// follow the plot as the window is laid out.
TEST_F(GraphWindows, FrameEdgesAndTickLinesFollowThePlot)
{
    gBytScreenMode = 1;
    main->show();
    const std::array<std::array<int, 2>, 2> sizes{{{617, 515}, {800, 640}}};
    for (const auto& size : sizes) {
        for (FrmGrpA* w : windows) {
            w->show();
            w->move(0, 0, size[0] * 15.0, size[1] * 15.0);
            const QRect plot = w->picGrp1->geometry();
            const int below = w->scrollGrp->height() + w->picGrp2->height();
            EXPECT_EQ(w->pic3DT->width(), plot.width() + 4) << size[0];
            EXPECT_EQ(w->pic3DT->y() + w->pic3DT->height(), plot.top()) << size[0];
            EXPECT_EQ(w->pic3DL->height(), plot.height() + below + 4) << size[0];
            EXPECT_EQ(w->pic3DL->x() + w->pic3DL->width(), plot.left()) << size[0];
            for (int k = 0; k < 5; ++k) {
                const ctl::Label* label = w->lblScaleY(k);
                EXPECT_EQ(w->Line16(k)->y1(), label->y() + label->height()) << size[0] << " line " << k;
                EXPECT_EQ(w->Line16(k)->y2(), w->Line16(k)->y1());
                EXPECT_EQ(w->Line16(k)->x1(), label->x());
                EXPECT_EQ(w->Line16(k)->x2(), w->pic3DL->x());
            }
            EXPECT_EQ(w->Line16(4)->y1() - w->Line16(0)->y1(), plot.height()) << size[0];
        }
    }
}

TEST_F(GraphWindows, GraphOptionMenuFollowsTheChannelAndTheHoldSetting)
{
    QMenu* menu = new QMenu(main.get());
    menu->menuAction()->setObjectName(QStringLiteral("M_GRAPH"));
    menu->menuAction()->setEnabled(false);
    std::array<QAction*, 4> items{};
    const char* names[] = {"M_GRAPH_NOR", "M_GRAPH_HOLD", "M_GRAPH_PV", "M_GRAPH_FV"};
    for (size_t k = 0; k < items.size(); ++k) {
        items[k] = menu->addAction(QString::fromLatin1(names[k]));
        items[k]->setObjectName(QString::fromLatin1(names[k]));
        items[k]->setCheckable(true);
    }
    shell::activeGraphNumber = 0;
    gIntStartupChoice = StartNone;
    image.gTypParamImage.lngHold = 0;   // no hold: the hold graph is not allowed
    gIntGraphOption = 1;
    subSetGrpModeMenu(services.channelHeader(), image, main.get());
    EXPECT_TRUE(menu->menuAction()->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_FALSE(items[1]->isChecked());
    EXPECT_EQ(gIntGraphOption, 0);
    EXPECT_TRUE(items[2]->isVisible());   // two channels

    gIntGraphOption = 2;   // multi-channel present: the legend shows both channels
    subSetGrpModeMenu(services.channelHeader(), image, main.get());
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_FALSE(windows[0]->linChanel(0)->isHidden());
    EXPECT_FALSE(windows[0]->lblChanel(1)->isHidden());
    EXPECT_TRUE(windows[0]->lblChanel(2)->isHidden());

    gIntStartupChoice = StartOffline;
    subSetGrpModeMenu(services.channelHeader(), image, main.get());
    EXPECT_FALSE(menu->menuAction()->isVisible());
    EXPECT_TRUE(windows[0]->lblChanel(0)->isHidden());
    gIntStartupChoice = StartNone;
}

TEST_F(GraphWindows, CentreValueFromTheLoggingScreen)
{
    shell::activeGraphNumber = 0;
    model.settings.gAryOffSet[0] = 0;
    model.settings.gAryScaleY[0] = 16;   // step 0.2: one decimal allowed
    image.gTypParamImage.dblValueMin = -1000;
    image.gTypParamImage.dblValueMax = 1000;
    FrmDialog dialog(services.graph(), services.logging(), image);
    dialog.load();
    mon::prepareCentreInput(dialog, QStringLiteral("lbl_LoggingOffset"));
    EXPECT_EQ(dialog.lblOffset(1)->caption(), "0.2");
    EXPECT_EQ(dialog.lblOffset(3)->caption(), ")");
    EXPECT_EQ(dialog.lblMin->caption(), "-1000.0");

    boxes.answer(plat::MbOk);
    dialog.txtValue->setText(QStringLiteral("abc"));
    EXPECT_FALSE(dialog.accept());
    EXPECT_EQ(dialog.txtValue->text(), "abc");   // the typed text stays for this target

    dialog.txtValue->setText(QStringLiteral("12.5"));
    EXPECT_TRUE(dialog.accept());
    EXPECT_EQ(model.settings.gAryOffSet[0], 12.5);
    EXPECT_DOUBLE_EQ(model.settings.gAryScaleYTop[0], 16.5);
    EXPECT_DOUBLE_EQ(model.settings.gAryScaleYBot[0], 8.5);
}

TEST_F(GraphWindows, AStoredUnitChoiceOutsideTheListSelectsNothingAndTheOfflineStateStillFollows)
{
    gTypAppConfig.strUnit = QStringList{QStringLiteral("mm"), QStringLiteral("V")};
    image.gLngOnline = 0;
    const struct {
        int32_t stored;
        int selected;
    } cases[] = {{1, 1}, {2, -1}, {-5, -1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        gAryGraphUnit[0] = c.stored;
        windows[0]->cmdStart->setVisible(true);
        windows[0]->runFormTexts();
        EXPECT_EQ(windows[0]->CmbUnit->listCount(), 2);
        EXPECT_EQ(windows[0]->CmbUnit->listIndex(), c.selected);
        EXPECT_TRUE(windows[0]->cmdStart->isHidden());
        EXPECT_TRUE(windows[0]->cmdWaveClr->isHidden());
    }
    image.gLngOnline = 1;
}

TEST_F(GraphWindows, TheUserCannotCloseTheLastWindowOfARun)
{
    main->show();
    const struct {
        const char* name;
        bool secondShown;
        int running;
        int mode;
        int refused;
    } cases[] = {
        {"last window during a run", false, -1, ctl::kVbFormControlMenu, 1},
        {"another window still shown", true, -1, ctl::kVbFormControlMenu, 0},
        {"no run", false, 0, ctl::kVbFormControlMenu, 0},
        {"closed by the program", false, -1, ctl::kVbFormCode, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows[0]->show();
        c.secondShown ? windows[1]->show() : windows[1]->hide();
        model.run.sensorPanel.Now_Getting_Data = c.running;
        int cancel = 0;
        windows[0]->onQueryUnload(cancel, c.mode);
        EXPECT_EQ(cancel, c.refused);
    }
    model.run.sensorPanel.Now_Getting_Data = 0;
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(GraphWindows, AWindowLeftAboveTheScreenComesBackWhenItLosesTheFocus)
{
    main->show();
    windows[0]->show();
    const struct {
        const char* name;
        int state;
        int top;
        int expectedTop;
    } cases[] = {
        {"normal, caption above the screen", ctl::kVbNormal, -300, 0},
        {"normal, within the screen", ctl::kVbNormal, 450, 450},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows[0]->setWindowState(c.state);
        windows[0]->setTop(c.top);
        windows[0]->onDeactivate();
        EXPECT_EQ(windows[0]->top(), c.expectedTop);
    }
}

TEST_F(GraphWindows, ClearingTheWaveAsksOnlyWhenTold)
{
    const struct {
        const char* name;
        int flag;
        int answer;
        int result;
        bool asked;
    } cases[] = {
        {"asked, No", -1, plat::MbNo, 0, true},
        {"asked, Yes", -1, plat::MbYes, -1, true},
        {"from the screen reopening", 0, plat::MbNo, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = boxes.shown().size();
        if (c.asked)
            boxes.answer(c.answer);
        EXPECT_EQ(windows[0]->fnkWaveClr(c.flag), c.result);
        ASSERT_EQ(boxes.shown().size() - before, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(boxes.shown().last().text, messageText(11812));
            EXPECT_EQ(boxes.shown().last().buttons, plat::MbButtons::YesNo);
        }
    }
}

TEST_F(GraphWindows, TheOptionDialogRefusesAnEmptyChoiceAndAsksBeforeDroppingAChange)
{
    const auto layout = gTypAppConfigBackup.lngUnitLayout;
    for (int mode = 0; mode < 3; ++mode)
        gTypAppConfigBackup.lngUnitLayout[static_cast<size_t>(4 * CatJudge + 1 + mode)] = 2;
    enum Button { Set, Close };
    const struct {
        const char* name;
        int comboIndex;   // the output chosen in the list (-1: none)
        Button button;
        long message;     // 0: no message
        int answer;
        int target;       // the first wave's output afterwards
        bool closed;
    } cases[] = {
        {"Set without an output", -1, Set, 410, plat::MbOk, 0, false},
        {"Set with an output", 1, Set, 0, 0, 1, true},
        {"Close after a change, kept", 1, Close, 324, plat::MbYes, 1, true},
        {"Close after a change, dropped", 1, Close, 324, plat::MbNo, 0, true},
        {"Close without an output", -1, Close, 410, plat::MbOk, 0, false},
        {"Close without a change", 0, Close, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.settings.gIntGrpDraw = 0;
        model.settings.gIntDrawTarget = 0;
        setWaves({0});
        FrmGrpOption dialog(model, image, [this] { screen.SetOptionData(); });
        dialog.load();
        ASSERT_EQ(dialog.cmbOutNo->listIndex(), 0);
        dialog.cmbOutNo->setListIndex(c.comboIndex);
        const qsizetype before = boxes.shown().size();
        if (c.message != 0)
            boxes.answer(c.answer);
        (c.button == Set ? dialog.cmdSet : dialog.cmdClose)->onClick();
        ASSERT_EQ(boxes.shown().size() - before, c.message != 0 ? 1 : 0);
        if (c.message != 0) {
            EXPECT_EQ(boxes.shown().last().text, messageText(c.message));
        }
        EXPECT_EQ(model.settings.gAryTargetOut[0], c.target);
        EXPECT_EQ(dialog.loaded(), !c.closed);
    }
    gTypAppConfigBackup.lngUnitLayout = layout;
}

TEST_F(GraphWindows, ControlsAreDescribedByTheirNames)
{
    EXPECT_EQ(windows[0]->scrollGrp->accessibleDescription(), "scrollGrp");
    EXPECT_EQ(windows[0]->lblScaleY(2)->accessibleDescription(), "lblScaleY(2)");
    // A control name is never what a screen reader says.
    EXPECT_EQ(windows[0]->picGrp1->accessibleName(), "");
}

// The graph windows in use on a main window without side panels: three windows, one per
// output, placed as the screen switch places them.
class GraphWindowPlaces : public GraphEmulatorTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        startEmulator(3);
        image.gDblChCount = 3;
        gIntGrpWindowCount = model.settings.gIntDisplayNumber = 3;
        model.settings.gIntGrpDraw = 1;
        model.settings.gIntDrawMode = 2;
        model.settings.gIntDrawTarget = 1;
        setWaves({0, 1, 2});
        model.settings.gAryScaleY.fill(9);
        model.settings.gAryOffSet.fill(0);
        gAryGrpWidth.fill(0);
        // The configuration lays out the three outputs in every trigger mode.
        layout = gTypAppConfigBackup.lngUnitLayout;
        for (int mode = 0; mode < 3; ++mode)
            gTypAppConfigBackup.lngUnitLayout[static_cast<size_t>(4 * CatJudge + 1 + mode)] = 3;
        samplesDrawnIn = &screen.windowsInUse();
        openGraphScreen(main, sensor, setting, windows, screen);
        main->show();
        QCoreApplication::processEvents();
        area = main->area()->viewport()->size();
        for (int n = 0; n < 3; ++n)
            windows[static_cast<size_t>(n)]->show();
    }
    void TearDown() override
    {
        main.reset();
        gAryGrpWidth.fill(0);
        gTypAppConfigBackup.lngUnitLayout = layout;
        GraphEmulatorTest::TearDown();
    }
    QRect place(int n) const
    {
        const FrmGrpA* w = windows[static_cast<size_t>(n)];
        return QRect(w->left() / 15, w->top() / 15, w->width() / 15, w->height() / 15);
    }
    void moveTo(int n, const QRect& r) { windows[static_cast<size_t>(n)]->move(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15); }
    void expectSideBySide(int count)
    {
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(place(i))) << "window " << i + 1;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(place(i).intersects(place(j))) << "windows " << j + 1 << " and " << i + 1;
        }
    }

    std::unique_ptr<ctl::MdiMainForm> main;
    FrmGrpSensor* sensor = nullptr;
    FrmGrpSetting* setting = nullptr;
    std::array<FrmGrpA*, kGrpWindowCount> windows{};
    QSize area;
    decltype(gTypAppConfigBackup.lngUnitLayout) layout{};
};

// The windows stand left of the docked panels of other screens that the screen reaches
// through its host (the bank panel here), not of a window found by its name.
TEST_F(GraphWindowPlaces, TheWindowsStandLeftOfTheBankPanelTheHostHandsIn)
{
    struct BankPanelHost final : mon::GraphScreenHost {
        ctl::Form* panel = nullptr;
        ctl::Form* bankPanel() override { return panel; }
    } bankHost;
    auto* bank = new ctl::Form(QStringLiteral("frmCfgBank"), main.get());
    const int bankLeft = area.width() - 200;
    bank->move(bankLeft * 15, 0, 187 * 15, 300 * 15);
    bank->show();
    bankHost.panel = bank;
    mon::GraphScreen withBank(model, bankHost, services, plainLink.amp(), plainLink.amp());
    withBank.placeWindowsSideBySide();
    expectSideBySide(3);
    for (int n = 0; n < 3; ++n)
        EXPECT_LE(place(n).right(), bankLeft) << "window " << n + 1;
}

// After one run of the program window 1 has a stored place over the whole area; windows 2
// and 3 have none (the screen switch puts them at the top left). Placed, none covers
// another.
TEST_F(GraphWindowPlaces, AStoredFullWidthFirstWindowLeavesRoomForTheOthers)
{
    gAryGrpWidth[0] = area.width() * 15;
    moveTo(0, QRect(QPoint(0, 0), area));
    moveTo(1, QRect(0, 0, 617, 515));
    moveTo(2, QRect(0, 0, 617, 515));
    screen.placeWindowsSideBySide();
    expectSideBySide(3);
}

// A window the user moved stays where the user put it through Start, Stop and a Graph
// Option closed without a change; another set of windows is placed side by side again.
TEST_F(GraphWindowPlaces, AWindowTheUserMovedStaysThroughStartAndGraphOption)
{
    screen.placeWindowsSideBySide();
    expectSideBySide(3);
    const QRect moved(place(1).x() + 37, place(1).y() + 11, place(1).width() - 40, place(1).height() - 20);
    moveTo(1, moved);
    ASSERT_EQ(place(1), moved);

    screen.startStopClicked();
    ASSERT_TRUE(screen.running());
    EXPECT_EQ(place(1), moved);
    screen.startStopClicked();
    ASSERT_FALSE(screen.running());
    EXPECT_EQ(place(1), moved);

    auto closeOption = [this] {
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                if (auto* close = dialog->findChild<ctl::CommandButton*>(QStringLiteral("cmdClose")))
                    close->onClick();
        });
        screen.graphOptionClicked();
    };
    closeOption();
    EXPECT_EQ(place(1), moved);
    EXPECT_TRUE(boxes.shown().isEmpty());   // nothing changed: no question

    // Two windows in use instead of three: both side by side over the area.
    gIntGrpWindowCount = model.settings.gIntDisplayNumber = 2;
    setWaves({0, 1});
    closeOption();
    EXPECT_NE(place(1), moved);
    expectSideBySide(2);
}

// The graph screen's numbers, run once with "." and once with "," as the decimal
// character chosen in Configuration: the scale labels, the step per division and the
// centre show it; the centre dialog shows the centre and its range with it, takes the
// value it shows back without a word, takes a typed value with it, and refuses one typed
// with the other character as no number.
class GraphWindowsDecimal : public GraphWindows, public ::testing::WithParamInterface<char> {
protected:
    void TearDown() override
    {
        core::resetTextGlobals();
        GraphWindows::TearDown();
    }
    QString shown(QString pointText) const { return pointText.replace(QLatin1Char('.'), QChar::fromLatin1(GetParam())); }
};

TEST_P(GraphWindowsDecimal, ScaleLabelsAndTheCentreDialogShowAndTakeTheChosenCharacter)
{
    gStrDecimal = QString(QChar::fromLatin1(GetParam()));
    shell::activeGraphNumber = 0;
    gBytScreenMode = 2;
    image.gTypParamImage.dblValueMin = -1000.5;
    image.gTypParamImage.dblValueMax = 1000.5;
    model.settings.gAryOffSet[0] = 12.5;
    model.settings.gAryScaleY[0] = 18;   // step 0.05: two decimals, "0.5 /div"
    screen.subReSetGrpDisplay(0);
    EXPECT_EQ(windows[0]->lblScaleY(0)->caption(), shown("13.5"));
    EXPECT_EQ(windows[0]->lblScaleY(4)->caption(), shown("11.5"));
    EXPECT_EQ(setting->lbl_Offset->caption(), shown("12.5"));
    EXPECT_EQ(setting->lblHeight->caption(), shown(fncFenwickLoadResString(837)));

    FrmDialog dialog(services.graph(), services.logging(), image);
    dialog.load();
    mon::prepareCentreInput(dialog, QStringLiteral("lbl_Offset"));
    EXPECT_EQ(dialog.lblMin->caption(), shown("-1000.50"));   // two decimals, as the scale
    EXPECT_EQ(dialog.lblMax->caption(), shown("1000.50"));
    EXPECT_EQ(dialog.txtValue->text(), shown("12.5"));
    EXPECT_TRUE(dialog.accept());   // the value as shown: taken, nothing said
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(model.settings.gAryOffSet[0], 12.5);

    FrmDialog typed(services.graph(), services.logging(), image);
    typed.load();
    mon::prepareCentreInput(typed, QStringLiteral("lbl_Offset"));
    typed.txtValue->setText(shown("-3.7"));
    EXPECT_TRUE(typed.accept());
    EXPECT_EQ(model.settings.gAryOffSet[0], -3.7);

    FrmDialog other(services.graph(), services.logging(), image);
    other.load();
    mon::prepareCentreInput(other, QStringLiteral("lbl_Offset"));
    other.txtValue->setText(GetParam() == '.' ? QStringLiteral("4,1") : QStringLiteral("4.1"));
    boxes.answer(plat::MbOk);
    EXPECT_FALSE(other.accept());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, messageText(436));
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, GraphWindowsDecimal, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

} // namespace
