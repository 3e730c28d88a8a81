// The adjustment procedures talk to the amplifier they are handed. The program makes its
// amplifier once, but tests, and a registration made again, make more: another amplifier
// made afterwards (its port never opened) must take none of the procedure's commands.
#include "link/amplifier.h"
#include "link/link_hooks.h"
#include "platform/serial_port.h"
#include "wizards/analog_points_session.h"
#include "wizards/analog_trim.h"
#include "wizards/linearity_correction.h"
#include "wizards/scaling_entry.h"
#include "wizards/scaling_measure.h"
#include "wizards/scaling_windows.h"
#include "wizards/tests/wizard_test_support.h"
#include "test_support/link_fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace wiz;

// The services of the amplifier made afterwards: whatever its line asks of the program is
// counted, and every box is cancelled, so that a command sent there fails at once.
class LaterServices final : public lnk::LinkMessages,
                            public lnk::ProgramEnds,
                            public lnk::LinkPacing,
                            public lnk::CurrentBanks {
public:
    long messageBox(long, long, const QString&, const QString&, const QString&) override
    {
        ++asked;
        return lnk::LinkMsg::Cancel;
    }
    QString resString(long) override { return {}; }
    void reportError(const QString&) override { ++asked; }
    void appEnd() override { ++asked; }
    void endAtOnce() override { ++asked; }
    void closeProgram(lnk::SystemImage&) override { ++asked; }
    void closeProgramTold(lnk::SystemImage&) override { ++asked; }
    void processEvents() override {}
    void progress(int) override {}
    long currentBank(long) override { return 0; }
    int asked = 0;
};

class HandedAmplifier : public wiztest::WizardFixture {};

TEST_F(HandedAmplifier, EveryProcedureTalksToTheAmplifierItWasHanded)
{
    ScalingHost host;   // empty texts, no monitor to halt
    const struct {
        const char* name;
        std::function<bool(lnk::Amplifier&)> run;   // true when the procedure's reads answered
        const char* firstCommand;                   // what the emulator hears first
    } cases[] = {
        {"two-point write", [](lnk::Amplifier& amp) { return AnalogPointsSession(amp).write(); }, "0202C017"},
        {"fine adjustment load", [](lnk::Amplifier& amp) { return AnalogTrim(amp).load(); }, "0201C02A"},
        {"linearity load",
         [](lnk::Amplifier& amp) {
             LinearityCorrection correction(amp);
             correction.load();
             return correction.started;
         },
         "02018015"},
        {"scaling entry load",
         [&host](lnk::Amplifier& amp) {
             ScalingEntry entry(amp, host);
             entry.load();
             return entry.loaded();
         },
         "0101D4"},
        {"live scaling value", [&host](lnk::Amplifier& amp) { return readLiveValue(amp, host, 10).ok; }, "0101C0"},
    };
    for (const auto& c : cases) {
        auto running = startCase(1, 1, 1);
        // Made after the test's own: the last amplifier that lives, its port never opened.
        plat::SerialPort laterPort;
        LaterServices laterServices;
        lnk::Amplifier later(laterPort, lnk::servicesOf(laterServices));
        boxes.clear();
        EXPECT_TRUE(c.run(amp())) << c.name;
        EXPECT_TRUE(boxes.shown().isEmpty()) << c.name;
        EXPECT_EQ(laterServices.asked, 0) << c.name;
        ASSERT_FALSE(sim->commands().empty()) << c.name;
        EXPECT_TRUE(QString::fromStdString(sim->commands().front()).startsWith(QLatin1String(c.firstCommand)))
            << c.name << ": " << sim->commands().front();
        EXPECT_FALSE(laterPort.isOpen()) << c.name;
    }
}

// The two windows that show the measured value live take the live reads apart from the
// settings access: each tick reads through the reads it was handed, here a second
// amplifier over the same line, and nothing of it through the settings access.
TEST_F(HandedAmplifier, TheMeasuringWindowsReadTheLiveValueThroughTheReadsTheyWereHanded)
{
    ScalingHost host;
    MeasureSession session;
    const struct {
        const char* name;
        std::function<void(lnk::Amplifier& access, lnk::Amplifier& reads)> tick;
    } cases[] = {
        {"frmScaling1",
         [&](lnk::Amplifier& access, lnk::Amplifier& reads) {
             auto window = std::make_unique<FrmScaling1>(access, reads, session, host);
             window->tmrDigData.tick();
         }},
        {"frmScaling2",
         [&](lnk::Amplifier& access, lnk::Amplifier& reads) {
             auto window = std::make_unique<FrmScaling2>(access, reads, session, host);
             window->tmrDigData.tick();
         }},
    };
    for (const auto& c : cases) {
        auto running = startCase(1, 1, 1);
        LaterServices measuringServices;
        lnk::Amplifier measuring(port, lnk::servicesOf(measuringServices));   // the line already open
        measuring.image() = amp().image();   // the same amplifier system, online
        testsupport::linkFields(amp()).lastCommand.clear();
        boxes.clear();
        c.tick(amp(), measuring);
        EXPECT_TRUE(testsupport::linkFields(measuring).lastCommand.startsWith(QLatin1String("0101C0"))) << c.name << ": "
                                                                               << testsupport::linkFields(measuring).lastCommand.toStdString();
        EXPECT_TRUE(testsupport::linkFields(amp()).lastCommand.isEmpty()) << c.name << ": " << testsupport::linkFields(amp()).lastCommand.toStdString();
        EXPECT_EQ(measuringServices.asked, 0) << c.name;
        EXPECT_TRUE(boxes.shown().isEmpty()) << c.name;
        ASSERT_EQ(sim->commands().size(), 1u) << c.name;
    }
}

} // namespace
