#pragma once
// Fixture of the graph model tests: a graph model of its own, the amplifier system's state of its link and every
// graph global back to their start, the live
// graph settings of one wave on output 0 at the 50 s time base, recorders of the redraw
// hooks, and the monitoring services with the graph's own.
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/language_library.h"
#include "frame/core/message_compose.h"
#include "frame/core/own_strings.h"
#include "link/amplifier.h"
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/shared_reset.h"

#include "frame/config/app_config.h"
#include "link/link_config.h"
#include "link/serial_link.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "test_support/emulator_port.h"
#include "test_support/plain_link.h"
#include "test_support/program_graph_model.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

namespace graphtest {

// The text a message box of that id shows, composed as the program composes it, so that
// a test names the message it expects by its id.
inline QString messageText(long id, const QString& insert1 = {})
{
    struct Texts final : MessageTexts {
        QString language(long n) const override { return fncFenwickLoadResString(n); }
        QString own(int n) const override { return fnkLoadAppString(n); }
    };
    return core::composeMessage(id, insert1, {}, {}, Texts()).text;
}

class GraphModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = lnk::SystemImage{};
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
        mon::resetGraphLibrary(testsupport::programGraphModel());
        services.provide(screen);
        model.settings.gLngScaleX = 4;
        model.settings.gLngScaleXLive = 4;
        model.run.gIntHoldGraphFlag = 0;
        model.settings.gIntGrpDraw = 0;
        model.settings.gIntDrawMode = 0;
        model.settings.gIntParticleType = 0;
        setWaves({0});
    }
    void TearDown() override
    {
        mon::resetGraphLibrary(testsupport::programGraphModel());
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
        image = lnk::SystemImage{};
    }

    // The graph's waves follow the outputs given, in order.
    void setWaves(std::initializer_list<int> outputs)
    {
        model.settings.gAryTargetOut.fill(-1);
        int n = 0;
        for (int out : outputs)
            model.settings.gAryTargetOut[static_cast<size_t>(n++)] = out;
        gIntWaveNumber = n;
    }

    // The graph's state, as the graph screen of the test keeps it.
    mon::GraphModel model;
    // What the graph reaches of the program: a program without a main window or a bank
    // panel (every channel counts as an output).
    mon::GraphScreenHost host;
    // The link of the test, with plain services (messages to the scripted boxes).
    testsupport::PlainLink plainLink;
    // The amplifier system's state the graph screen reads through its roles: its link's
    // amplifier's, which a test sets.
    lnk::SystemImage& image = plainLink.amp().image();
    // The monitoring services the graph screen is made with, with the graph's own (the
    // screen); the other screens' do nothing unless a test provides them.
    mon::MonitoringServices services;
    // The graph screen, reaching the program through host and the amplifier of the test's
    // link.
    mon::GraphScreen screen{model, host, services, plainLink.amp(), plainLink.amp()};

    // Stores one tick's samples (one value per wave, the head naming output 1).
    void storeTick(std::initializer_list<double> values, int32_t head = 0x01010010)
    {
        int wave = 0;
        const int count = static_cast<int>(values.size());
        for (double v : values) {
            ++wave;
            mon::storeSample(model, wave, model.settings.gAryTargetOut[static_cast<size_t>(wave - 1)], v, head, mon::waveRing(model, wave),
                               mon::drawBlocks(model, wave), wave == count, drawnIn_);
        }
    }

    QList<int> redraws;
    int axisRefreshes = 0;
    // What the acquisition asks of the windows, recorded in the two above.
    mon::AcquisitionView& recorder() { return recorder_; }
    // Where the samples are drawn: the recorder, or the graph windows in use in a test
    // that made them.
    mon::AcquisitionView* samplesDrawnIn = &recorder_;
    // What storeTick and the acquisitions of the fixtures draw in: samplesDrawnIn as it is
    // when they draw.
    mon::AcquisitionView& drawnIn() { return drawnIn_; }

private:
    // Records what the acquisition asks of the windows.
    class Recorder final : public mon::AcquisitionView {
    public:
        explicit Recorder(GraphModelTest& test) : test_(test) {}
        void redrawWindows(int point) override { test_.redraws << point; }
        void refreshTimeAxes() override { ++test_.axisRefreshes; }

    private:
        GraphModelTest& test_;
    };
    Recorder recorder_{*this};

    class DrawnIn final : public mon::AcquisitionView {
    public:
        explicit DrawnIn(GraphModelTest& test) : test_(test) {}
        void redrawWindows(int point) override { test_.samplesDrawnIn->redrawWindows(point); }
        void refreshTimeAxes() override { test_.samplesDrawnIn->refreshTimeAxes(); }
        void setWaveFactor(double factor) override { test_.samplesDrawnIn->setWaveFactor(factor); }

    private:
        GraphModelTest& test_;
    };
    DrawnIn drawnIn_{*this};
};

// A monotonic clock that stands still while the exchanges run (the emulator answers at
// once) and moves only by the test's offset or a sleep, so that a test decides when a
// second has passed.
class StillClock : public plat::Clock {
public:
    int64_t monotonicMs() override { return base_ + offset; }
    QDateTime localNow() override { return real_.localNow(); }
    void sleepMs(int ms) override
    {
        real_.sleepMs(ms);
        offset += ms;
    }
    int64_t offset = 0;

private:
    plat::Clock& real_ = plat::clock();
    int64_t base_ = real_.monotonicMs();
};

// The graph model online against the amplifier emulator with `channels` air-particle
// channels on COM1, the Judge category starting at unit slot 20h, message boxes answered
// from a script.
class GraphEmulatorTest : public GraphModelTest {
protected:
    void startEmulator(int channels)
    {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        while (static_cast<int>(config.channels.size()) < channels)
            config.channels.push_back(ampsim::defaultChannel(6));
        startEmulator(config);
    }
    void startEmulator(const ampsim::SystemConfig& config)
    {
        plat::setMessageBoxService(&boxes);
        plat::setClock(&clock);
        sim = std::make_unique<testsupport::EmulatorOnPort>(config);
        ASSERT_TRUE(sim->started()) << sim->error();
        image.gLngOnline = 1;
        ASSERT_TRUE(fnkOpenPort(plainLink.amp(), 1, QStringLiteral("38400,n,8,1")));
        judgeFirst_ = gTypAppConfig.lngUnitLayout[4 * CatJudge];
        gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x20;
        sim->clearLog();
    }
    void TearDown() override
    {
        gTypAppConfig.lngUnitLayout[4 * CatJudge] = judgeFirst_;
        subClosePort(plainLink.amp());
        sim.reset();
        plat::resetClock();
        plat::resetMessageBoxService();
        GraphModelTest::TearDown();
    }

    plat::ScriptedMessageBoxes boxes;
    StillClock clock;
    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    // The graph's reads of the test's link; its amplifier tells its feed of them.
    lnk::ReadingFeed& readings = plainLink.amp().feed();
    mon::GraphAcquisition acquisition{model, plainLink.amp(), drawnIn()};

private:
    int judgeFirst_ = 0;
};

} // namespace graphtest
