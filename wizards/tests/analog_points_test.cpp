// The analogue output's two points as plain state: the kinds and their conversion, the
// fields from the amplifier's values, the checks, the row marks, presets, spin steps,
// the values a write sends, and the grid and range texts.
#include "frame/core/core_reset.h"
#include "frame/core/globals_text.h"
#include "wizards/analog_points.h"
#include "wizards/tests/wizard_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace wiz;

// A type-1 amplifier with two decimals: display range -50.00 .. 250.00.
PointsSource source(double out1 = 20, double out2 = 4, int ampType = 1)
{
    // The raw inputs are divided by the factor: 25000 / 100 = 250 and -5000 / 100 = -50. The load
    // shows these in the display fields, and the outputs 20 and 4 are in the current form.
    PointsSource s;
    s.input = {25000, -5000};
    s.output = {out1, out2};
    s.pointCode = 2;
    s.factor = 100;
    s.rangeMin = -50;
    s.rangeMax = 250;
    s.ampType = ampType;
    return s;
}

// Copies the source in and fills the text fields from it, so each test starts with fields that
// match the source and unchanged() holds.
AnalogPoints loaded(const PointsSource& s)
{
    AnalogPoints p;
    p.source = s;
    p.loadFields();
    return p;
}

class AnalogPointsTest : public ::testing::Test {
protected:
    // The checks and texts read and write decimals with the global decimal character, so it is
    // fixed to a point here; TearDown resets the core library so nothing a test set carries into
    // the next.
    void SetUp() override { gStrDecimal = QStringLiteral("."); }
    void TearDown() override
    {
        core::resetCoreLibrary();
    }
};

TEST_F(AnalogPointsTest, KindConversionRoundsHalfToEvenAndClamps)
{
    // The cases fit V = (mA - 12) / 2 and mA = 2 * V + 12, with mA clamped to 3..21 and V held at
    // -5 or above. So 3 mA gives -4.5, rounded to -4, and 5 V gives 22 mA, clamped to 21.
    struct Case { double from; int volts; int milliamps; };
    // mA -> V, and V -> mA of the same number.
    // -4.5 and 4.5 go to the even neighbour; the rest is clamped.
    const Case cases[] = {{20, 4, 21}, {4, -4, 20}, {12, 0, 21}, {3, -4, 18}, {21, 4, 21},
                          {5, -4, 21}, {-5, -5, 3}, {0, -5, 12}, {1, -5, 14}};
    for (const Case& c : cases) {
        EXPECT_EQ(voltsFromMilliamps(c.from), c.volts) << c.from;
        EXPECT_EQ(milliampsFromVolts(c.from), c.milliamps) << c.from;
    }
    // Stored outputs from 100 to 110 inclusive are the voltage form; 99 and 111 fall just outside.
    EXPECT_TRUE(isVoltageForm(100));
    EXPECT_TRUE(isVoltageForm(110));
    EXPECT_FALSE(isVoltageForm(99));
    EXPECT_FALSE(isVoltageForm(111));
}

TEST_F(AnalogPointsTest, LoadFindsTheKindAndKeepsTheAmplifierFormInTheSource)
{
    // 109 and 101 are in the voltage form, and the fields show them less 105: 4 and -4.
    const AnalogPoints volts = loaded(source(109, 101));
    EXPECT_EQ(volts.kind, kVoltageOutput);
    EXPECT_EQ(volts.loadedKind, kVoltageOutput);
    EXPECT_EQ(volts.output, (std::array<QString, 2>{"4", "-4"}));
    EXPECT_EQ(volts.display, (std::array<QString, 2>{"250", "-50"}));
    EXPECT_EQ(volts.source.output[0], 109);   // the amplifier's form stays
    // Right after a load no row is marked, since the fields still match what was loaded.
    EXPECT_FALSE(volts.displayDiffers(0) || volts.outputDiffers(0) || volts.outputDiffers(1));

    const AnalogPoints amps = loaded(source(20, 4));
    EXPECT_EQ(amps.kind, kCurrentOutput);
    EXPECT_EQ(amps.output, (std::array<QString, 2>{"20", "4"}));
    EXPECT_TRUE(amps.unchanged());
}

TEST_F(AnalogPointsTest, SwitchingTheKindConvertsBothFieldsAndMarksEveryPointRow)
{
    AnalogPoints p = loaded(source(20, 4));
    // Each output field goes through voltsFromMilliamps: 20 mA gives 4 V and 4 mA gives -4 V.
    p.switchKind(kVoltageOutput);
    EXPECT_EQ(p.output, (std::array<QString, 2>{"4", "-4"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(p.displayDiffers(i) && p.outputDiffers(i));
    EXPECT_FALSE(p.unchanged());
    EXPECT_TRUE(p.changedForClose());
    // A second conversion would have turned the 4 V into -4.
    p.switchKind(kVoltageOutput);   // the selected kind again: nothing changes
    EXPECT_EQ(p.output, (std::array<QString, 2>{"4", "-4"}));
    // Back through milliampsFromVolts, 4 and -4 become 20 and 4 again, the loaded texts, so
    // unchanged() holds once more.
    p.switchKind(kCurrentOutput);
    EXPECT_EQ(p.output, (std::array<QString, 2>{"20", "4"}));
    EXPECT_TRUE(p.unchanged());

    // A field without a whole number is left as it is.
    p.output = {QStringLiteral("x"), QStringLiteral("3.5")};
    p.switchKind(kVoltageOutput);
    EXPECT_EQ(p.output, (std::array<QString, 2>{"x", "3.5"}));
}

TEST_F(AnalogPointsTest, ChecksRefuseTheFirstBadFieldInOrder)
{
    struct Case {
        const char* d0;
        const char* d1;
        const char* o0;
        const char* o1;
        int kind;
        int field;
        long id;
        const char* i1;
        const char* i2;
    };
    // Fields are numbered display 0, display 1, output 0, output 1. The first case has display 0
    // and both outputs empty yet names field 0, so displays are checked before outputs. A range
    // refusal names its bounds: the display range with two decimals, or the output range with its
    // unit.
    const Case cases[] = {
        {"", "1", "", "", kCurrentOutput, 0, 435, "", ""},
        {"1", "abc", "20", "4", kCurrentOutput, 1, 460, "", ""},
        {"250.01", "1", "20", "4", kCurrentOutput, 0, 464, "-50.00", "250.00"},
        {"1", "1", "", "4", kCurrentOutput, 2, 435, "", ""},
        {"1", "1", "20", "a", kCurrentOutput, 3, 467, "", ""},
        {"1", "1", "22", "4", kCurrentOutput, 2, 469, "3mA ", "21mA "},
        {"1", "1", ".5", "4", kCurrentOutput, 2, 469, "3mA ", "21mA "},
        {"1", "1", "3.5", "4", kCurrentOutput, 2, 468, "", ""},
        {"1", "1", "4", "-6", kVoltageOutput, 3, 469, "-5V ", "5V "},
        {"1", "1", ".5", "4", kVoltageOutput, 2, 468, "", ""},
    };
    for (const Case& c : cases) {
        AnalogPoints p = loaded(source());
        p.kind = c.kind;
        p.display = {QString::fromLatin1(c.d0), QString::fromLatin1(c.d1)};
        p.output = {QString::fromLatin1(c.o0), QString::fromLatin1(c.o1)};
        const auto failure = p.check();
        ASSERT_TRUE(failure) << c.d0 << " " << c.o0;
        EXPECT_EQ(failure->field, c.field) << c.d0 << " " << c.o0;
        EXPECT_EQ(failure->messageId, c.id) << c.d0 << " " << c.o0;
        EXPECT_EQ(failure->insert1, QString::fromLatin1(c.i1));
        EXPECT_EQ(failure->insert2, QString::fromLatin1(c.i2));
    }
    // More decimals than the code shows are taken; the write rounds them.
    AnalogPoints p = loaded(source());
    p.display = {QStringLiteral("12.345"), QStringLiteral("-50")};
    EXPECT_FALSE(p.check());
}

TEST_F(AnalogPointsTest, ADisplayValueThatAWriteCannotCarryIsRefusedWithTheLimitsThatFit)
{
    // Factor 1 with a range of plus or minus 99999: the range alone would allow 70000, but the
    // refusal names plus or minus 65535, and 65535 itself passes.
    PointsSource s = source();
    s.pointCode = 4;
    s.factor = 1;
    s.rangeMin = -99999;
    s.rangeMax = 99999;
    s.input = {100, 0};
    AnalogPoints p = loaded(s);
    p.display[0] = QStringLiteral("70000");
    const auto failure = p.check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->messageId, 464);
    EXPECT_EQ(failure->insert1, QStringLiteral("-65535"));
    EXPECT_EQ(failure->insert2, QStringLiteral("65535"));
    p.display[0] = QStringLiteral("65535");
    EXPECT_FALSE(p.check());
}

TEST_F(AnalogPointsTest, WritesSendTheDeviceFormOfEveryField)
{
    AnalogPoints p = loaded(source(109, 101));
    p.display = {QStringLiteral("12.5"), QStringLiteral("-3")};
    p.output = {QStringLiteral("5"), QStringLiteral("-5")};
    // Writes go in the order point 1 display, point 1 output, point 2 display, point 2 output.
    // Displays go out times the factor, 12.5 * 100 = 1250 and -3 * 100 = -300. Volts go out plus
    // 105, 5 + 105 = 110 and -5 + 105 = 100.
    const std::vector<PointWrite> w = p.writes();
    ASSERT_EQ(w.size(), 4u);
    const QString codes[] = {"C017", "C019", "C01B", "C01D"};
    const double values[] = {1250, 110, -300, 100};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w[i].code, codes[i]);
        EXPECT_DOUBLE_EQ(w[i].value, values[i]);
    }
    // The switch turns 5 V into 2 * 5 + 12 = 22 mA, clamped to 21, and current goes out as it
    // stands.
    p.switchKind(kCurrentOutput);
    EXPECT_DOUBLE_EQ(p.writes()[1].value, 21);
}

TEST_F(AnalogPointsTest, PresetsAndSpinSteps)
{
    AnalogPoints p = loaded(source(20, 4));
    p.display = {QStringLiteral("1"), QStringLiteral("2")};
    // Default takes the display range's ends, the maximum for point 1 and the minimum for point 2.
    // It also sets the kind's nominal outputs: 20 and 4 mA, or 4 and -4 V.
    p.applyPreset(PointsPreset::Default);
    EXPECT_EQ(p.display, (std::array<QString, 2>{"250", "-50"}));
    EXPECT_EQ(p.output, (std::array<QString, 2>{"20", "4"}));
    p.switchKind(kVoltageOutput);
    p.applyPreset(PointsPreset::Default);
    EXPECT_EQ(p.output, (std::array<QString, 2>{"4", "-4"}));
    p.applyPreset(PointsPreset::OneToFiveVolts);
    EXPECT_EQ(p.output, (std::array<QString, 2>{"5", "1"}));
    p.applyPreset(PointsPreset::ZeroToFiveVolts);
    EXPECT_EQ(p.output, (std::array<QString, 2>{"5", "0"}));

    // Output steps stop at the kind's limits; display steps move by the last decimal.
    p.stepOutput(0, 0);
    EXPECT_EQ(p.output[0], QStringLiteral("5"));
    // The second argument picks the direction: 0 steps up and is held at 5 V, 1 steps down.
    p.stepOutput(0, 1);
    EXPECT_EQ(p.output[0], QStringLiteral("4"));
    p.switchKind(kCurrentOutput);
    p.output[0] = QStringLiteral("21");
    p.stepOutput(0, 0);
    // 21 mA is the current limit, so an upward step keeps it.
    EXPECT_EQ(p.output[0], QStringLiteral("21"));
    p.display[0] = QStringLiteral("249.99");
    // 249.99 plus one step of 0.01 reaches the range end 250, and the text drops the trailing
    // zeros; the next step is held there.
    p.stepDisplay(0, 0);
    EXPECT_EQ(p.display[0], QStringLiteral("250"));
    p.stepDisplay(0, 0);
    EXPECT_EQ(p.display[0], QStringLiteral("250"));
    p.display[1] = QStringLiteral("x");
    // A field that is no number is left alone by a step.
    p.stepDisplay(1, 1);
    p.stepOutput(1, 1);
    EXPECT_EQ(p.display[1], QStringLiteral("x"));
}

TEST_F(AnalogPointsTest, GridRowsAndRangeTextByType)
{
    ASSERT_TRUE(wiztest::loadLanguage());
    using wiztest::text;
    // Type 0 with intensity mode and the scaling flag set gives the six-row grid, with the points
    // starting at row 2.
    PointsSource s = source(109, 101, 0);
    s.intensityMode = 1;
    s.scalingFlag = 1;
    AnalogPoints p = loaded(s);
    const auto rows = p.gridRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0][0], text(599));
    EXPECT_EQ(rows[0][1], text(552));
    EXPECT_EQ(rows[1][1], text(574));
    EXPECT_EQ(rows[2][0], text(2160) + text(206));
    EXPECT_EQ(rows[2][1], QStringLiteral("250"));   // no unit in intensity mode
    EXPECT_EQ(rows[5][0], text(2163) + text(207));
    EXPECT_EQ(rows[5][1], QStringLiteral("-4V"));
    EXPECT_EQ(p.firstPointRow(), 2);

    // Type 4 gives one row fewer, and its display value carries unit text 217; type 6 gives no
    // grid at all.
    p.source.ampType = 4;
    EXPECT_EQ(p.gridRows().size(), 5u);
    EXPECT_EQ(p.gridRows()[1][1], QStringLiteral("250") + text(217));
    // The range text is heading 2167, then the display range with the unit on each end, then the
    // output range from -5 V to 5 V for the voltage kind.
    EXPECT_EQ(p.rangeText(), text(2167) + "\n" + text(2168) + "-50" + text(217) + text(2169) + "250" + text(217) +
                                 "\n" + text(2170) + " -5V" + text(619) + "5V");
    p.source.ampType = 6;
    EXPECT_TRUE(p.gridRows().empty());
}

} // namespace
