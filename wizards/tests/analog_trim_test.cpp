// The analogue output's fine adjustment: the count tables and adjustments, and the
// procedure against the emulator for every type the settings screen opens it for: the
// load's reads, Out, OK with its writes and take-over, Cancel, the refusals, a take-over
// the amplifier refuses, and an end of procedure that keeps failing.
#include "wizards/analog_trim.h"
#include "wizards/tests/wizard_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace wiz;

TEST(AnalogTrimTables, AdjustmentIsTheCountAboveTheTableCountOfTheStandard)
{
    struct Case { bool current; long count; long standard; long adjustment; };
    const Case cases[] = {
        {true, 56987 + 113, 20, 113}, {true, 8548, 3, 0},        {true, 59836 - 5, 21, -5},
        {true, 1000, 0, 0},           {true, 1000, 22, 0},       {false, 62686, 110, 0},
        {false, 5698 + 7, 100, 7},    {false, 34192, 105, 0},    {false, 34192, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnkLinearAdjustment(c.current, c.count, c.standard), c.adjustment) << c.count << " " << c.standard;
    EXPECT_EQ(currentTableCount(2), -1);
    EXPECT_EQ(voltageTableCount(-4), currentTableCount(4));
    EXPECT_EQ(voltageTableCount(4), currentTableCount(20));
}

// The standard of point 1 as the field shows it.
long typedStandard(const AnalogTrim& t)
{
    return t.standardText[0].toLong();
}

class AnalogTrimEmulator : public wiztest::WizardFixture, public TrimFields {
protected:
    // Both points at their nominal 20 mA and 4 mA.
    void nominalPoints()
    {
        setParam(1, 0xC02A, 56987);
        setParam(1, 0xC02B, 11397);
        setParam(1, 0xC02C, 20);
        setParam(1, 0xC02D, 4);
    }
    void prepare(AnalogTrim& t)
    {
        t.fields = this;
    }
    void focusField(int point, int field) override { focused << point * 10 + field; }
    QList<int> focused;
};

TEST_F(AnalogTrimEmulator, LoadReadsThePointsAndTheOutputKindForEveryType)
{
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        auto c = startCase(type, 1, 1);
        const bool volts = type == 5;
        setParam(1, 0xC02A, (volts ? 62686 : 56987) + 113);
        setParam(1, 0xC02B, 11397 - 20);
        setParam(1, 0xC02C, volts ? 110 : 20);
        setParam(1, 0xC02D, volts ? 101 : 4);
        AnalogTrim t(amp());
        ASSERT_TRUE(t.load());
        EXPECT_EQ(tokens().mid(0, 4), (QStringList{"C02A", "C02B", "C02C", "C02D"}));
        EXPECT_TRUE(tokens().mid(4).contains(QStringLiteral("C019")));
        EXPECT_EQ(t.unit(0), volts ? QStringLiteral("V") : QStringLiteral("mA"));
        EXPECT_EQ(t.standardText, volts ? (std::array<QString, 2>{"5", "-4"}) : (std::array<QString, 2>{"20", "4"}));
        EXPECT_EQ(t.changeText, (std::array<QString, 2>{"113", "-20"}));

        // Out drives the stored count; OK writes both points, takes them over, ends.
        sim->clearLog();
        t.out(0);
        const long count = (volts ? 62686 : 56987) + 113;
        EXPECT_EQ(sim->commands(), (std::vector<std::string>{
                                       QStringLiteral("30054501%1").arg(count, 4, 16, QLatin1Char('0')).toUpper().toStdString()}));
        EXPECT_TRUE(t.ok());
        EXPECT_EQ(operations(), (QStringList{"45", "44", "46"}));
        EXPECT_EQ(param(0xC02A), count);
        EXPECT_EQ(param(0xC02D), volts ? 101 : 4);
        EXPECT_EQ(amp().image().gTypParamImage.lngLinearAdjustDac1, count);
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(appEnds, 0);
    }
}

TEST_F(AnalogTrimEmulator, ANewStandardTakesItsTableCountPlusTheAdjustment)
{
    auto c = startCase(1, 1, 1);
    setParam(1, 0xC02A, 56987 + 113);
    setParam(1, 0xC02C, 20);
    setParam(1, 0xC02B, 11397);
    setParam(1, 0xC02D, 4);
    AnalogTrim t(amp());
    ASSERT_TRUE(t.load());
    t.standardText[0] = QStringLiteral("21");
    sim->clearLog();
    t.out(0);
    EXPECT_EQ(sim->operations().back().info, QStringLiteral("%1").arg(59836 + 113, 4, 16, QLatin1Char('0')).toUpper().toStdString());
    EXPECT_TRUE(t.ok());
    EXPECT_EQ(param(0xC02A), 59836 + 113);
    EXPECT_EQ(param(0xC02C), 21);
    // Written in order: count, standard, point 1 before point 2.
    QStringList writes;
    for (const QString& token : tokens())
        if (token.startsWith(QLatin1String("0202")))
            writes << token.mid(4, 4);
    EXPECT_EQ(writes, (QStringList{"C02A", "C02C", "C02B", "C02D"}));
}

TEST_F(AnalogTrimEmulator, RefusedFieldsShowTheirMessageAndSendNothing)
{
    struct Case { int point; const char* standard; const char* change; long id; int focus; const char* i1; const char* i2; };
    const Case cases[] = {
        {0, "", "0", 435, 0, "", ""},
        {0, "a", "0", 436, 0, "", ""},
        {0, "22", "0", 439, 0, "3mA ", "21mA "},
        {0, "20", "1000", 439, 1, "-999", "999"},
        {0, "20", "1.5", 438, 1, "", ""},
        {1, "4", "", 435, 11, "", ""},
        {1, "4.0", "1", 438, 10, "", ""},
    };
    auto c = startCase(1, 1, 1);
    nominalPoints();
    AnalogTrim t(amp());
    prepare(t);
    ASSERT_TRUE(t.load());
    sim->clearLog();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.standard + std::string("/") + k.change);
        t.fillFields();
        t.standardText[static_cast<size_t>(k.point)] = QString::fromLatin1(k.standard);
        t.changeText[static_cast<size_t>(k.point)] = QString::fromLatin1(k.change);
        const auto failure = t.checkPoint(k.point);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->messageId, k.id);
        EXPECT_EQ(failure->insert1, QString::fromLatin1(k.i1));
        EXPECT_EQ(failure->insert2, QString::fromLatin1(k.i2));
        focused.clear();
        boxes.clear();
        EXPECT_FALSE(t.ok());
        EXPECT_EQ(focused, QList<int>{k.focus});
        EXPECT_TRUE(boxShows(0, k.id));
    }
    // A stored standard of 0 shows 0 and no adjustment, and is refused until corrected.
    EXPECT_TRUE(operations().isEmpty());
    t.standard[0] = 0;
    t.fillFields();
    EXPECT_EQ(t.standardText[0], QStringLiteral("0"));
    EXPECT_EQ(t.changeText[0], QStringLiteral("0"));
    EXPECT_EQ(t.checkPoint(0)->messageId, 439);
}

TEST_F(AnalogTrimEmulator, ARefusedTakeOverSaysSoAndKeepsTheWrittenValues)
{
    auto c = startCase(1, 1, 1);
    nominalPoints();
    sim->addFault(ampsim::FaultRule("300544", ampsim::FaultKind::Response, "2203"));
    AnalogTrim t(amp());
    ASSERT_TRUE(t.load());
    t.changeText[0] = QStringLiteral("12");
    const long written = 12 + currentTableCount(typedStandard(t));
    EXPECT_FALSE(t.ok());
    EXPECT_EQ(boxesShowing(335), 1);
    EXPECT_EQ(t.changeText[0], QStringLiteral("12"));
    EXPECT_EQ(param(0xC02A), written);
    EXPECT_EQ(operations(), QStringList{"44"});
    // Cancel still ends the adjustment and closes.
    EXPECT_TRUE(t.cancel());
    EXPECT_EQ(operations(), (QStringList{"44", "46"}));
}

TEST_F(AnalogTrimEmulator, AFailedEndKeepsTheWindowOnceAndLetsItGoTheSecondTime)
{
    // "1103" answered Cancel: the program closes the normal way and the link sends nothing
    // more meanwhile, so every later command fails too, without a further word; the second
    // failed end lets the window go.
    auto c = startCase(1, 1, 1);
    nominalPoints();
    sim->addFault(ampsim::FaultRule("300546", ampsim::FaultKind::Response, "1103"));
    AnalogTrim t(amp());
    ASSERT_TRUE(t.load());
    EXPECT_FALSE(t.cancel());
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(immediateEnds, 0);
    EXPECT_FALSE(t.ok());
    EXPECT_TRUE(t.cancel());
    EXPECT_EQ(boxesShowing(432), 0);
    EXPECT_EQ(operations(), QStringList{"46"});
}

TEST_F(AnalogTrimEmulator, AFailedReadStopsTheLoadWithAReport)
{
    auto c = startCase(1, 1, 1);
    sim->addFault(ampsim::FaultRule("0201C02B", ampsim::FaultKind::Response, "1103"));
    AnalogTrim t(amp());
    EXPECT_FALSE(t.load());
    EXPECT_FALSE(t.loaded);
    // The link's box told the failure; its Cancel closes the program, and the failure
    // is not reported a second time.
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(boxesShowing(432), 0);
    EXPECT_EQ(tokens(), (QStringList{"C02A", "C02B"}));
    EXPECT_TRUE(t.standardText[0].isEmpty());
    EXPECT_FALSE(t.cancel());
    EXPECT_TRUE(t.cancel());
}

} // namespace
