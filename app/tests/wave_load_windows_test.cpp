// Loading a wave .dat file into the graph windows against the emulator: the windows and
// trace slots of each view type, the overlay of a live wave, and the live settings that
// a Start brings back.
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/comment_block.h"
#include "frame/core/globals_text.h"
#include "link/head_word.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_chart_widget.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_info_panels.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_placing.h"
#include "monitoring/wave/oneshot_mode_screen.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "test_support/graph_screen_forms.h"
#include "test_support/graph_screen_support.h"
#include "monitoring/graph/wave_load_windows.h"
#include "monitoring/wave/wave_save.h"
#include "monitoring/wave/wave_state.h"
#include "frame/shell/screen_registry.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/scroll_bar.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include "test_support/program_graph_model.h"

namespace {

using namespace graphtest;

constexpr int kJudge = 0x20;   // first unit of the judge category in the emulator set-up

class WaveLoadWindows : public GraphEmulatorTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        if (config_)
            startEmulator(*config_);
        else
            startEmulator(3);
        ASSERT_TRUE(dir.isValid());
        ctl::setFileDialogService(&dialogs);
        core::resetCommentBlock();
        wave::resetWaveState();
        gStrDelimit = QStringLiteral(",");
        plainLink.amp().image().gDblChCount = 3;
        plainLink.amp().image().gTypParamImage.lngPoint = 4;
        plainLink.amp().image().gTypParamImage.lngIntensityMode = 0;
        model.run.gAryWaveFactor.fill(10000);
        model.settings.gAryScaleY.fill(9);
        model.settings.gAryOffSet.fill(0);
        // The configuration lays out the three outputs in every trigger mode.
        savedLayout_ = gTypAppConfig.lngUnitLayout;
        savedBackupLayout_ = gTypAppConfigBackup.lngUnitLayout;
        for (int mode = 0; mode < 3; ++mode) {
            gTypAppConfig.lngUnitLayout[static_cast<size_t>(4 * CatJudge + 1 + mode)] = 3;
            gTypAppConfigBackup.lngUnitLayout[static_cast<size_t>(4 * CatJudge + 1 + mode)] = 3;
        }
        openGraphScreen(main, sensor, setting, windows, screen);
        // The graph shows its unit in the one-shot viewer as well.
        mon::registerOneShotMode(shell::screenRegistry(), services, plainLink.amp());
        samplesDrawnIn = &screen.windowsInUse();
        liveSettings();
    }
    wave::MainWindowFile shownFile;

    void TearDown() override
    {
        main.reset();
        // The viewer the unit text made reaches this test's graph: it goes with the test.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* viewer = dynamic_cast<FrmGrpApp*>(top))
                delete viewer;
        gTypAppConfig.lngUnitLayout = savedLayout_;
        gTypAppConfigBackup.lngUnitLayout = savedBackupLayout_;
        ctl::setFileDialogService(nullptr);
        wave::resetWaveState();
        core::resetCommentBlock();
        plainLink.amp().image() = lnk::SystemImage();
        cfg::resetViewFileGlobals();
        GraphEmulatorTest::TearDown();
    }

    // The live graph: one window per output for outputs 0 and 1.
    void liveSettings()
    {
        model.settings.gIntGrpDraw = 1;
        model.settings.gIntDrawMode = 2;
        model.settings.gIntDrawTarget = 1;
        model.settings.gIntDisplayNumber = 2;
        gIntGrpWindowCount = 2;
        model.run.gLngGrpChNo = 0;
        setWaves({0, 1});
    }

    // A .dat file of view type v whose three rows come from the records of outputs 0, 1
    // and 2 (channels 1 to 3), saved with outputs 0 and 2 chosen; the rings are left empty
    // (no live data).
    QString savedFile(int viewType)
    {
        mon::resetGraphBuffers(model);
        for (int i = 0; i < 3; ++i) {
            mon::waveRing(model, 1).value[static_cast<size_t>(i)] = 1000.0 * (i + 1);
            mon::waveRing(model, 1).head[static_cast<size_t>(i)] = static_cast<double>((i + 1) << 16);
        }
        model.buffers().gLngWaveCount = 3;
        model.run.sensorPanel.lUpDataCnt = 3;
        model.buffers().gLngBlockCount = 1;
        const int drawMode = model.settings.gIntDrawMode;
        model.settings.gIntDrawMode = viewType;
        wave::panelState.SelectWaveData = QStringLiteral("0,2,");
        const QString file = dir.filePath(QStringLiteral("view%1.dat").arg(viewType));
        wave::writeWaveDat(file, wave::snapshotFromGraph(screen, plainLink.amp().image()));
        model.settings.gIntDrawMode = drawMode;
        mon::resetGraphBuffers(model);
        model.run.sensorPanel.lUpDataCnt = 0;
        return file;
    }

    bool load(const QString& file)
    {
        dialogs.answerFile(file);
        return wave::loadWave(plainLink.amp(), shownFile, screen);
    }

    // The slots of window n that are on, as (control, slot, unit) triples.
    std::vector<std::array<int, 3>> onSlots(int n) const
    {
        std::vector<std::array<int, 3>> on;
        const mon::WindowTraceSlots& table = mon::traceSlots(model, n);
        for (int c = 0; c < 2; ++c)
            for (int s = 0; s < kGrpWaveSlots; ++s)
                if (table[static_cast<size_t>(c)][static_cast<size_t>(s)].on)
                    on.push_back({c, s, table[static_cast<size_t>(c)][static_cast<size_t>(s)].unitNo});
        return on;
    }

    std::optional<ampsim::SystemConfig> config_;   // the emulator's system (three particle channels)
    decltype(gTypAppConfig.lngUnitLayout) savedLayout_{};
    decltype(gTypAppConfig.lngUnitLayout) savedBackupLayout_{};
    QTemporaryDir dir;
    ctl::ScriptedFileDialogs dialogs;
    std::unique_ptr<ctl::MdiMainForm> main;
    FrmGrpSensor* sensor = nullptr;
    FrmGrpSetting* setting = nullptr;
    std::array<FrmGrpA*, kGrpWindowCount> windows{};
};

TEST_F(WaveLoadWindows, EachViewTypeLaysOutItsWindowsAndTraceSlots)
{
    using OnSlots = std::vector<std::array<int, 3>>;
    struct Case {
        int viewType;
        std::array<OnSlots, kGrpWindowCount> on;   // per window: (control, slot, unit)
        int windowCount, waveNumber;
    };
    // Output 1 was not chosen when the file was saved: its slot is given but stays off.
    const Case cases[] = {
        {1, {OnSlots{{0, 0, 0x20}, {0, 2, 0x22}, {1, 0, 0x20}, {1, 2, 0x22}}, {}, {}, {}, {}}, 1, 2},
        {2, {OnSlots{{0, 0, 0x20}, {1, 0, 0x20}}, {}, OnSlots{{0, 2, 0x22}, {1, 2, 0x22}}, {}, {}}, 3, 2},
        {0, {OnSlots{{0, 0, 0x20}, {1, 0, 0x20}}, {}, {}, {}, {}}, 1, 1},
    };
    for (const Case& c : cases) {
        const QString file = savedFile(c.viewType);
        liveSettings();
        model.run.gIntLiveSettingsSaved = 0;
        ASSERT_TRUE(load(file)) << c.viewType;
        EXPECT_EQ(model.settings.gIntDrawMode, c.viewType);
        EXPECT_EQ(gIntGrpWindowCount, c.windowCount) << c.viewType;
        EXPECT_EQ(model.settings.gIntDisplayNumber, c.windowCount) << c.viewType;
        EXPECT_EQ(gIntWaveNumber, c.waveNumber) << c.viewType;
        EXPECT_EQ(model.buffers().gLngWaveCount, 3) << c.viewType;
        for (int n = 0; n < kGrpWindowCount; ++n) {
            EXPECT_EQ(onSlots(n), c.on[static_cast<size_t>(n)]) << "view type " << c.viewType << " window " << n;
            EXPECT_EQ(windows[static_cast<size_t>(n)]->visible(), n < c.windowCount)
                << "view type " << c.viewType << " window " << n;
        }
        // The output not saved has its slot, switched off.
        const int offWindow = c.viewType == 2 ? 1 : 0;
        EXPECT_EQ(mon::traceSlots(model, offWindow)[0][1].unitNo, 0x21) << c.viewType;
        EXPECT_EQ(mon::traceSlots(model, offWindow)[0][1].chNo, plainLink.amp().image().gIntUnitNo) << c.viewType;
        // Finished: the loaded rows drawn, the time base in force and the start copies.
        EXPECT_GE(model.buffers().gLngBlockCount, 1) << c.viewType;
        EXPECT_EQ(model.settings.gLngScaleXLive, model.settings.gLngScaleX) << c.viewType;
        for (size_t w = 0; w < model.run.gAryStartScaleY.size(); ++w)
            EXPECT_EQ(model.run.gAryStartScaleY[w], model.settings.gAryScaleY[w]) << c.viewType;
        EXPECT_DOUBLE_EQ(model.axes.gDblCursorOrigin, model.buffers().gLngWaveTimeBase / 1000.0) << c.viewType;
        EXPECT_EQ(model.run.sensorPanel.WaveData_A0, 0x20) << c.viewType;
        EXPECT_EQ(model.run.sensorPanel.WaveData_A1, 0x21) << c.viewType;
        EXPECT_EQ(model.run.sensorPanel.piWaveMode, 0);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The graph shown in a main window that is then made larger (1590 x 1150): the windows a
// Load Wave places stand clear of the wave and cursor information, which follow the
// bottom of the larger area.
TEST_F(WaveLoadWindows, LoadedWindowsStandClearOfTheInformationPanels)
{
    FrmGrpInfo* scale = mon::createGrpScale(main.get());
    FrmGrpInfo* cursor = mon::createGrpCursor(main.get());
    ASSERT_TRUE(scale && cursor);
    // Where the screen switch puts them when none is stored.
    gLngGrpScaleLeft = 0;
    gLngGrpScaleTop = gLngGrpCursorTop = 515 * 15 - 2000;
    gLngGrpCursorLeft = scale->width();
    scale->move(gLngGrpScaleLeft, gLngGrpScaleTop, scale->width(), scale->height());
    cursor->move(gLngGrpCursorLeft, gLngGrpCursorTop, cursor->width(), cursor->height());
    scale->show();
    main->show();
    mon::resetWindowPlacing(model);
    for (int n = 0; n < gIntGrpWindowCount; ++n)
        windows[static_cast<size_t>(n)]->show();
    screen.placeWindowsSideBySide();
    main->resize(1590, 1150);
    QApplication::processEvents();
    const QString file = savedFile(2);
    liveSettings();
    ASSERT_TRUE(load(file));
    QApplication::processEvents();
    const QRect info(scale->left(), scale->top(), scale->width() + cursor->width(), scale->height());
    ASSERT_TRUE(scale->visible());
    EXPECT_EQ(info.bottom() + 1, main->area()->viewport()->height() * 15) << "the information at the area's bottom";
    ASSERT_EQ(gIntGrpWindowCount, 3);
    for (int n = 0; n < gIntGrpWindowCount; ++n) {
        const FrmGrpA* w = windows[static_cast<size_t>(n)];
        const QRect r(w->left(), w->top(), w->width(), w->height());
        EXPECT_FALSE(r.intersects(info)) << "Graph_" << n + 1 << " under the information panels";
    }
    delete scale;
    delete cursor;
}

TEST_F(WaveLoadWindows, OverlayShowsTheLoadedAndTheLiveTraceInTheFirstWindow)
{
    const QString file = savedFile(0);
    model.settings.gIntDrawMode = 0;
    model.settings.gIntGrpDraw = 0;
    model.settings.gIntDisplayNumber = gIntGrpWindowCount = 1;
    setWaves({0});
    // Three live samples of output 0 (channel 1), the same output as the file's first rows.
    for (int i = 0; i < 3; ++i) {
        mon::waveRing(model, 1).value[static_cast<size_t>(i)] = 500;
        mon::waveRing(model, 1).head[static_cast<size_t>(i)] = static_cast<double>(1 << 16);
    }
    model.buffers().gLngWaveCount = 3;
    model.run.sensorPanel.lUpDataCnt = 3;
    // The windows were left looking back in history; the scale holds both waves.
    windows[0]->scrollGrp->setValue(4);
    model.settings.gAryScaleY.fill(6);
    FrmGrpInfo* waveTable = mon::createGrpScale(main.get());
    ASSERT_NE(waveTable, nullptr);
    boxes.answer(plat::MbNo);   // draw over the live data
    ASSERT_TRUE(load(file));
    EXPECT_EQ(model.run.sensorPanel.piDrawFlag, 1);
    // Both traces on the chart where the user looks: the newest position, the loaded wave
    // in the first trace's colour (black), the live one in the second's (red).
    EXPECT_EQ(windows[0]->scrollGrp->value(), 16);
    TrendChartWidget* chart = windows[0]->Chart2D1;
    ASSERT_GT(chart->width(), 50);
    ASSERT_GT(chart->height(), 50);
    QImage image(chart->size(), QImage::Format_RGB32);
    chart->render(&image);
    int black = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            black += c == QColor(0, 0, 0) ? 1 : 0;
            red += c == QColor(255, 0, 0) ? 1 : 0;
        }
    EXPECT_GT(black, 0) << "the loaded trace";
    EXPECT_GT(red, 0) << "the live trace";
    // Both waves are of channel 1: the live trace's other number is only its colour.
    mon::setWaveGrid(model);
    EXPECT_EQ(waveTable->grid->textMatrix(1, 1), QStringLiteral("CH1"));
    EXPECT_EQ(waveTable->grid->textMatrix(2, 1), QStringLiteral("CH1"));
    // The live trace moved to the next output so that the two traces differ.
    EXPECT_EQ(lnk::HeadWord::fromStored(model.buffers().gAryWaveRingSub.head[0]).output(), 2);
    EXPECT_EQ(onSlots(0), (std::vector<std::array<int, 3>>{{0, 0, 0x20}, {0, 1, 0x21}, {1, 0, 0x20}, {1, 1, 0x21}}));
    for (int n = 1; n < kGrpWindowCount; ++n)
        EXPECT_TRUE(onSlots(n).empty()) << n;
    EXPECT_EQ(gIntWaveNumber, 2);
    EXPECT_EQ(gIntGrpWindowCount, 1);
    EXPECT_EQ(model.axes.gDblCursorOrigin, 0);
    EXPECT_EQ(model.run.sensorPanel.WaveData_A0, 0x20);
    EXPECT_EQ(model.run.sensorPanel.WaveData_A1, 0x21);
}

// A loaded wave keeps its own start and row times: saved again, loaded and saved once
// more, the file holds the times it was recorded with, whether a run came before the
// load or none did.
TEST_F(WaveLoadWindows, ASavedLoadedWaveKeepsItsOwnTimes)
{
    // Recorded from 12:53:20.927: three rows a second apart.
    mon::resetGraphBuffers(model);
    for (int i = 0; i < 3; ++i) {
        mon::waveRing(model, 1).value[static_cast<size_t>(i)] = -1234.5 * (i + 1);
        mon::waveRing(model, 1).head[static_cast<size_t>(i)] = static_cast<double>(1 << 16);
    }
    model.buffers().gLngWaveCount = 3;
    model.run.sensorPanel.lUpDataCnt = 3;
    model.buffers().gLngBlockCount = 1;
    model.run.gTypGrpStart = GraphStartTime{2026, 12, 1, 14, 12, 53, 20, 927};
    wave::panelState.SelectWaveData = QStringLiteral("0,");
    const QString recorded = dir.filePath(QStringLiteral("w1.dat"));
    wave::writeWaveDat(recorded, wave::snapshotFromGraph(screen, plainLink.amp().image()));
    // The times of a file: its START TIME and the Time field of each row.
    auto timesOf = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList times;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(',');
            if (fields[0] == "START TIME" || (fields.size() > 2 && fields[0].toInt() > 0))
                times << QString::fromLatin1(fields[1]);
        }
        return times;
    };
    const QStringList expected{QStringLiteral("12:53:20.927"), QStringLiteral("12:53:20.927"),
                               QStringLiteral("12:53:21.927"), QStringLiteral("12:53:22.927")};
    ASSERT_EQ(timesOf(recorded), expected);

    const struct {
        const char* what;
        GraphStartTime before;   // the start of the run before the load, if any
    } cases[] = {
        {"after a run", GraphStartTime{2026, 12, 1, 14, 13, 22, 20, 738}},
        {"without a run before", GraphStartTime{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString from = recorded;
        for (int round = 1; round <= 2; ++round) {
            mon::resetGraphBuffers(model);
            model.run.sensorPanel.lUpDataCnt = 0;
            model.run.gTypGrpStart = c.before;
            ASSERT_TRUE(load(from));
            const QString again = dir.filePath(QStringLiteral("again%1.dat").arg(round));
            wave::panelState.SelectWaveData = QStringLiteral("0,");
            wave::writeWaveDat(again, wave::snapshotFromGraph(screen, plainLink.amp().image()));
            EXPECT_EQ(timesOf(again), expected) << "round " << round;
            from = again;
        }
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(WaveLoadWindows, StartBringsTheLiveSettingsBack)
{
    const QString file = savedFile(1);
    ASSERT_TRUE(load(file));
    ASSERT_EQ(model.run.gIntLiveSettingsSaved, -1);
    EXPECT_EQ(model.settings.gIntDrawMode, 1);
    EXPECT_EQ(gIntGrpWindowCount, 1);
    // A second file while the first is shown keeps the live settings held aside.
    ASSERT_TRUE(load(savedFile(0)));
    EXPECT_EQ(model.run.gIntSavedDrawMode, 2);
    EXPECT_EQ(model.run.gIntSavedDisplayNumber, 2);

    screen.startStopClicked();
    ASSERT_TRUE(screen.running());
    EXPECT_EQ(model.run.gIntLiveSettingsSaved, 0);
    EXPECT_EQ(model.settings.gIntGrpDraw, 1);
    EXPECT_EQ(model.settings.gIntDrawMode, 2);
    EXPECT_EQ(model.settings.gIntDrawTarget, 1);
    EXPECT_EQ(gIntGrpWindowCount, 2);
    EXPECT_EQ(model.settings.gIntDisplayNumber, 2);
    EXPECT_EQ(gIntWaveNumber, 2);
    EXPECT_EQ(model.run.gLngGrpChNo, 0);
    EXPECT_EQ(model.settings.gAryTargetOut[0], 0);
    EXPECT_EQ(model.settings.gAryTargetOut[1], 1);
    EXPECT_EQ(model.settings.gAryTargetOut[2], -1);
    EXPECT_TRUE(windows[0]->visible());
    EXPECT_TRUE(windows[1]->visible());
    // The live plot slots: each window follows its own output.
    EXPECT_EQ(mon::traceSlots(model, 0)[0][0], (mon::TraceSlotSetting{kJudge, plainLink.amp().image().gIntUnitNo, true}));
    EXPECT_EQ(mon::traceSlots(model, 1)[0][1], (mon::TraceSlotSetting{kJudge + 1, plainLink.amp().image().gIntUnitNo, true}));
    EXPECT_FALSE(mon::traceSlots(model, 0)[0][2].on);
    screen.startStopClicked();
    EXPECT_FALSE(screen.running());
}

TEST_F(WaveLoadWindows, TheUnitTextLoadsTheOneShotViewerHidden)
{
    windows[0]->CmbUnit->addItem(QStringLiteral("mm"));
    windows[0]->CmbUnit->setListIndex(windows[0]->CmbUnit->listCount() - 1);
    windows[0]->subSetGrpUnit();
    FrmGrpApp* viewer = oneshot::viewer(screen, plainLink.amp().image());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->loaded());
    EXPECT_FALSE(viewer->visible());
    EXPECT_EQ(viewer->lblOffsetmm(0)->caption(), QStringLiteral("mm"));
}

} // namespace

namespace {

// The live graph against the emulator, saved as a .dat file and loaded back: the ring
// holds the same values and the same judgement, the chart draws the same points, the
// wave table names the same channel, and the rows hold the values as they were shown.
class WaveRoundTrip : public WaveLoadWindows {
protected:
    WaveRoundTrip()
    {
        // Output 0 a displacement amplifier with four decimals, beside two particle ones.
        ampsim::SystemConfig config = testsupport::unitOf({1, 6, 6});
        config.channels[0].decimalCode = 0;
        config_ = config;
    }
};

TEST_F(WaveRoundTrip, ASavedWaveLoadsBackAsTheLiveGraphShowedIt)
{
    model.settings.gIntGrpDraw = 0;
    model.settings.gIntDrawMode = 0;
    model.settings.gIntDrawTarget = 0;
    model.settings.gIntDisplayNumber = gIntGrpWindowCount = 1;
    setWaves({0});
    model.settings.gLngScaleX = 4;
    FrmGrpInfo* waveTable = mon::createGrpScale(main.get());
    ASSERT_NE(waveTable, nullptr);
    // Raw values of output 0, one a second: below 1, negative, the largest the graph
    // keeps, the amplifier's error and no data.
    const uint32_t raws[] = {4346, 1, 4294967293u, 2147483632u, 4294967294u - 2147483646u, 2147483646u, 2147483647u,
                             50000};
    screen.startStopClicked();
    ASSERT_TRUE(screen.running());
    for (uint32_t raw : raws) {
        sim->withDevice([raw](ampsim::Device& d) { d.live().pin(1, 1, raw); });
        clock.offset += 1000;
        ASSERT_TRUE(acquisition.tick());
    }
    screen.startStopClicked();
    ASSERT_FALSE(screen.running());
    const int32_t count = model.buffers().gLngWaveCount;
    ASSERT_EQ(count, 8);
    const WaveRing live = mon::waveRing(model, 1);
    const mon::ChartData liveChart = windows[0]->chart()->prpChartObj()->data;
    mon::setWaveGrid(model);
    const QString liveChannel = waveTable->grid->textMatrix(1, 1);
    EXPECT_EQ(liveChannel, QStringLiteral("CH1"));

    wave::panelState.SelectWaveData = QStringLiteral("0,");
    gIntCommentChoice = 0;
    gStrComment.clear();
    const QString file = dir.filePath(QStringLiteral("round.dat"));
    wave::writeWaveDat(file, wave::snapshotFromGraph(screen, plainLink.amp().image()));
    // The Data column holds the values as the graph showed them.
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    for (const char* data : {",0.4346,", ",0.0001,", ",-0.0001,", ",214748.3632,", ",-214748.3646,", ",E,"})
        EXPECT_TRUE(bytes.contains(data)) << data;
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("round.csv"))));

    boxes.answer(plat::MbYes);   // 509: the live data is cleared
    ASSERT_TRUE(load(file));
    ASSERT_EQ(model.buffers().gLngWaveCount, count);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        SCOPED_TRACE(i);
        const double expected = mon::isNoValue(live.value[i]) ? 2147483646.0 : live.value[i];
        EXPECT_EQ(mon::waveRing(model, 1).value[i], expected);
        const lnk::HeadWord was = lnk::HeadWord::fromStored(live.head[i]);
        const lnk::HeadWord now = lnk::HeadWord::fromStored(mon::waveRing(model, 1).head[i]);
        EXPECT_EQ(now.output(), was.output());
        EXPECT_EQ(now.judgementCode(), was.judgementCode());
        EXPECT_EQ(now.timingInput(), was.timingInput());
    }
    EXPECT_EQ(model.settings.gAryTargetOut[0], 0);
    EXPECT_EQ(model.settings.gAryTargetOut[1], -1);
    mon::setWaveGrid(model);
    EXPECT_EQ(waveTable->grid->textMatrix(1, 1), liveChannel);
    const mon::ChartData loadedChart = windows[0]->chart()->prpChartObj()->data;
    EXPECT_EQ(loadedChart.high[0], liveChart.high[0]);
    EXPECT_EQ(loadedChart.low[0], liveChart.low[0]);
}

} // namespace
