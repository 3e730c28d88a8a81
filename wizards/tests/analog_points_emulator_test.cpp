// The two-point window's procedures against the emulator, for every type the settings
// screen opens it for: the write sequence and its re-read, Set with and without
// changes, the answers to the questions, Close, Cancel, and a write that stops part way.
#include "link/amplifier.h"
#include "link/read_all.h"
#include "wizards/analog_points_session.h"
#include "wizards/tests/wizard_test_support.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace wiz;

class AnalogPointsEmulator : public wiztest::WizardFixture, public PointsWindow {
protected:
    // What the opener does before it shows the window, then the window's load.
    void open(AnalogPointsSession& s)
    {
        // The emulator's points at the ends of its display range.
        ASSERT_TRUE(lnk::readBlockOfType(amp(), amp().image().ampTypeOf(amp().image().gIntCurCh), 0));
        const double factor = amp().image().gTypParamImage.dblPointFactor;
        setParam(amp().image().gIntCurCh, 0xC017, std::llround(amp().image().gTypParamImage.dblRangeMax * factor));
        setParam(amp().image().gIntCurCh, 0xC01B, std::llround(amp().image().gTypParamImage.dblRangeMin * factor));
        ASSERT_TRUE(fnkReadMonitorFocusGroup(amp(), 0));
        s.window = this;
        s.open();
        sim->clearLog();
    }

    // The parameter writes sent, as "code=value text".
    QStringList writes() const
    {
        QStringList out;
        for (const std::string& c : sim->commands()) {
            const QString s = QString::fromStdString(c);
            if (s.startsWith(QLatin1String("0202")))
                out << s.mid(4, 4) + QLatin1Char('=') + s.mid(16);
        }
        return out;
    }
    static QString signedText(int64_t v)
    {
        return (v < 0 ? QStringLiteral("0100") : QStringLiteral("0000"))
               + QStringLiteral("%1").arg(v < 0 ? -v : v, 4, 16, QLatin1Char('0')).toUpper();
    }

    void focusField(int field) override { focused << field; }
    void enableWindow(bool on) override { enables << on; }
    QList<int> focused;
    QList<bool> enables;
};

TEST_F(AnalogPointsEmulator, SetWritesTheFourParametersTakesThemOverAndReadsThemBackForEveryType)
{
    for (int type = 0; type <= 5; ++type) {
        SCOPED_TRACE(type);
        auto c = startCase(type, 1, 1);
        AnalogPointsSession s(amp());
        open(s);
        AnalogPoints& p = s.points;
        const bool volts = type == 5;
        EXPECT_EQ(p.kind, volts ? kVoltageOutput : kCurrentOutput);
        p.output = {QStringLiteral("5"), QStringLiteral("3")};
        if (volts)
            p.output[1] = QStringLiteral("-5");
        boxes.answer(plat::MbYes);
        s.set();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxShows(0, 307));
        const auto in1 = static_cast<int64_t>(p.source.input[0]);
        const auto in2 = static_cast<int64_t>(p.source.input[1]);
        const int64_t out1 = volts ? 110 : 5;
        const int64_t out2 = volts ? 100 : 3;
        EXPECT_EQ(writes(), (QStringList{"C017=" + signedText(in1), "C019=" + signedText(out1),
                                         "C01B=" + signedText(in2), "C01D=" + signedText(out2)}));
        EXPECT_EQ(operations(), QStringList{"43"});
        EXPECT_EQ(param(0xC019), out1);
        // The group was read again: the image holds the amplifier's form, the fields the
        // values written.
        EXPECT_TRUE(tokens().contains(QStringLiteral("C017")));
        EXPECT_EQ(amp().image().gTypParamImage.dblMonitorFocusOutput1, out1);
        EXPECT_EQ(p.output[0], QStringLiteral("5"));
        EXPECT_TRUE(p.unchanged());
        EXPECT_EQ(enables, (QList<bool>{false, true}));
        enables.clear();
        boxes.clear();
    }
}

// The points an amplifier holds as it comes are inside the display range it reports:
// opened as the settings page opens it, without touching the points first, the window
// shows them and takes them as they are, and a Set that changes an output value sends
// them back unchanged.
TEST_F(AnalogPointsEmulator, TheAmplifiersOwnPointsAreTakenAsTheyAre)
{
    const struct {
        int type;
        std::array<QString, 2> display;
    } cases[] = {
        {0, {"50", "30"}}, {1, {"1", "0"}}, {2, {"50", "30"}},
        {3, {"1", "0"}},   {4, {"50", "-50"}}, {5, {"300", "50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto running = startCase(c.type, 1, 1);
        ASSERT_TRUE(fnkReadMonitorFocusGroup(amp(), 0));
        ASSERT_TRUE(lnk::readBlockOfType(amp(), amp().image().ampTypeOf(amp().image().gIntCurCh), 0));
        const int64_t point1 = param(0xC017);
        const int64_t point2 = param(0xC01B);
        AnalogPointsSession s(amp());
        s.window = this;
        s.open();
        EXPECT_EQ(s.points.display, c.display);
        EXPECT_TRUE(s.checkInputs());
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_TRUE(focused.isEmpty());

        s.points.output[0] = c.type == 5 ? QStringLiteral("3") : QStringLiteral("19");
        boxes.answer(plat::MbYes);
        s.set();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxShows(0, 307));
        EXPECT_EQ(operations(), QStringList{"43"});
        EXPECT_EQ(param(0xC017), point1);
        EXPECT_EQ(param(0xC01B), point2);
        EXPECT_EQ(s.points.display, c.display);
        boxes.clear();
        focused.clear();
    }
}

TEST_F(AnalogPointsEmulator, SetWithoutChangesOrAnsweredNoWritesNothing)
{
    auto c = startCase(1, 1, 1);
    AnalogPointsSession s(amp());
    open(s);
    s.set();
    EXPECT_TRUE(boxes.shown().isEmpty());
    s.points.switchKind(kVoltageOutput);
    boxes.answer(plat::MbNo);
    s.set();
    EXPECT_TRUE(boxShows(0, 307));
    EXPECT_TRUE(sim->commands().empty());
    // The edits stay after No; Cancel brings the amplifier's values back in mA.
    EXPECT_EQ(s.points.kind, kVoltageOutput);
    s.cancel();
    EXPECT_EQ(s.points.kind, kCurrentOutput);
    EXPECT_EQ(s.points.output, (std::array<QString, 2>{"20", "4"}));
}

TEST_F(AnalogPointsEmulator, ARefusedFieldShowsItsMessageTakesTheFocusAndWritesNothing)
{
    auto c = startCase(1, 1, 1);
    AnalogPointsSession s(amp());
    open(s);
    s.points.output[1] = QStringLiteral("2");
    s.set();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxShows(0, 469));
    EXPECT_EQ(focused, QList<int>{3});
    EXPECT_TRUE(sim->commands().empty());
}

TEST_F(AnalogPointsEmulator, CloseAsksOnlyWhenSomethingChangedAndWritesWithoutAskingAgain)
{
    auto c = startCase(1, 1, 1);
    AnalogPointsSession s(amp());
    open(s);
    EXPECT_TRUE(s.close());
    EXPECT_TRUE(boxes.shown().isEmpty());

    s.points.output[0] = QStringLiteral("19");
    boxes.answer(plat::MbNo);
    EXPECT_TRUE(s.close());
    EXPECT_TRUE(boxShows(0, 311));
    EXPECT_TRUE(sim->commands().empty());

    boxes.clear();
    s.points.display[0] = QStringLiteral("");
    boxes.answer(plat::MbYes);
    EXPECT_FALSE(s.close());   // the refused field keeps the window open
    EXPECT_TRUE(boxShows(1, 435));
    EXPECT_TRUE(sim->commands().empty());

    boxes.clear();
    s.points.display[0] = QStringLiteral("1");
    boxes.answer(plat::MbYes);
    EXPECT_TRUE(s.close());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(param(0xC019), 19);
    EXPECT_EQ(operations(), QStringList{"43"});
}

TEST_F(AnalogPointsEmulator, AWriteThatStopsPartWayKeepsTheImageWithTheAmplifier)
{
    // "230F": taken without a word, yet not "0000", so the sequence stops there.
    auto c = startCase(1, 1, 1);
    sim->addFault(ampsim::FaultRule("0202C01B", ampsim::FaultKind::Response, "230F"));
    AnalogPointsSession s(amp());
    open(s);
    s.points.output = {QStringLiteral("18"), QStringLiteral("6")};
    boxes.answer(plat::MbYes);
    s.set();
    EXPECT_TRUE(boxShows(1, 308));
    EXPECT_TRUE(operations().isEmpty());
    EXPECT_EQ(param(0xC019), 18);
    EXPECT_EQ(param(0xC01D), 4);
    // The image follows what the amplifier took; the fields keep the entries, and only
    // the rows the amplifier did not take are marked.
    EXPECT_EQ(amp().image().gTypParamImage.dblMonitorFocusOutput1, 18);
    EXPECT_EQ(s.points.output[1], QStringLiteral("6"));
    EXPECT_FALSE(s.points.outputDiffers(0));
    EXPECT_TRUE(s.points.outputDiffers(1));
}

TEST_F(AnalogPointsEmulator, ARefusedTakeOverReportsTheFailure)
{
    auto c = startCase(1, 1, 1);
    sim->addFault(ampsim::FaultRule("300543", ampsim::FaultKind::Response, "2203"));
    AnalogPointsSession s(amp());
    open(s);
    s.points.output[0] = QStringLiteral("17");
    boxes.answer(plat::MbYes);
    s.set();
    EXPECT_TRUE(boxShows(1, 308));
    EXPECT_EQ(param(0xC019), 17);
    EXPECT_EQ(amp().image().gTypParamImage.dblMonitorFocusOutput1, 17);
}

TEST_F(AnalogPointsEmulator, AWriteTheUserEndsStopsWithoutMoreTraffic)
{
    // A refused write whose box is answered Cancel closes the program the normal way:
    // nothing more is sent.
    auto c = startCase(1, 1, 1);
    sim->addFault(ampsim::FaultRule("0202C019", ampsim::FaultKind::Response, "2203"));
    AnalogPointsSession s(amp());
    open(s);
    s.points.output[0] = QStringLiteral("17");
    boxes.answer(plat::MbYes);
    s.set();
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(appEnds, 0);
    // The response box told the failure and the user chose the end: the window adds no
    // box of its own for the same fault.
    EXPECT_EQ(boxes.shown().size(), 1);   // the question of Set
    EXPECT_FALSE(boxShows(1, 308));
    QStringList sent;
    for (const std::string& command : sim->commands())
        sent << QString::fromStdString(command).left(8);
    EXPECT_EQ(sent, (QStringList{"0202C017", "0202C019"}));
}

} // namespace
