// Actual-measurement scaling against the amplifier emulator: the opening's code and
// operation, the live reading per type, the value dialog's checks, and the sequences of
// Finish, Second Point, OK, Back and Close.
#if __has_include("tools/ampsim/ampsim.h")

#include "link/amplifier.h"
#include "wizards/scaling_measure.h"
#include "wizards/tests/scaling_test_support.h"

namespace {

using namespace wiz;
using scalingtest::changes;
using readtest::words;

// Each test in this file opens one channel or more and keeps a single session for all of its
// first- and second-point objects.
class ScalingMeasureTest : public scalingtest::ScalingFixture {
protected:
    // Display range 0 .. 99999 device units with the measured value's code 1 (type 1).
    void openWideRange()
    {
        // Range 0..99999 with C078 code 1 and scaling code 3 in C027. The opening tests use this
        // to see C027 change and then return to 3.
        openChannel(1, {{0xC076, 99999}, {0xC077, 0}, {0xC078, 1}, {0xC027, 3}});
        ASSERT_TRUE(fnkReadDisplayRange(amp(), 0));
        sim->clearLog();
    }
    // The values proposed and accepted by the first-point window live here, and the second-point
    // window built in the same test reads them.
    MeasureSession session;
};

TEST_F(ScalingMeasureTest, OpeningWritesTheFittedCodeAndLoadsTheScaling)
{
    openWideRange();
    FirstPointScaling first(amp(), session);
    WizardMessage refusal;
    ASSERT_TRUE(first.open(refusal));
    // For the wide range, opening writes the fitted code 2 to C027 and then runs operation 42.
    // Nothing else is written.
    EXPECT_EQ(changes(sent()), words("C027=2 op42"));
    const typParamImage& p = amp().image().gTypParamImage;
    EXPECT_EQ(p.lngScalingSubPoint, 2);
    EXPECT_EQ(p.dblScalingSubFactor, 100);
    EXPECT_EQ(p.lngScalingPoint, 2);
    // The proposed points are the range's ends in the fitted code: 0 and 99.999.
    EXPECT_DOUBLE_EQ(session.firstValue, 0);
    EXPECT_DOUBLE_EQ(session.secondValue, 99.999);
    EXPECT_FALSE(first.buttonsEnabled());
    // The dialog's starting text is the first value written in five digits at code 2.
    EXPECT_EQ(first.inputText(), QStringLiteral("000.00"));

    // B1 12.345: its code becomes the scaling code and the proposed B2 keeps its device
    // value (99.999 becomes 9.9999).
    first.beginInput();
    // The check runs between `beginInput` and `endInput`, in the order the dialog uses.
    const ValueCheck check = checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("12.345"));
    first.endInput();
    ASSERT_FALSE(check.message);
    first.accepted(check.value);
    EXPECT_TRUE(first.buttonsEnabled());
    // 12.345 has code 1, so the scaling code follows it from 2 to 1. The proposed B2 of 99.999
    // becomes 9.9999, which keeps the same device number 99999.
    EXPECT_EQ(p.lngScalingPoint, 1);
    // `EXPECT_NEAR` is used because dividing 99.999 by ten is not exact in binary.
    EXPECT_NEAR(session.secondValue, 9.9999, 1e-9);
}

TEST_F(ScalingMeasureTest, ARangeFiveDigitsCannotShowRefusesTheOpening)
{
    // 150 mm in four decimals: one division leaves 150000.
    openChannel(2, {{0xC091, 1000}, {0xC092, 500}, {0xC027, 3}}, [](ampsim::ChannelConfig& ch) { ch.scalingCode = 0; });
    ASSERT_TRUE(fnkReadDisplayRange(amp(), 0));
    sim->clearLog();
    FirstPointScaling first(amp(), session);
    WizardMessage refusal;
    // Opening fails, with message 312 in the refusal.
    EXPECT_FALSE(first.open(refusal));
    EXPECT_EQ(refusal.id, 312);
    // Nothing is written, and the image keeps scaling code 3.
    EXPECT_TRUE(changes(sent()).isEmpty());
    EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, 3);
}

TEST_F(ScalingMeasureTest, ValueDialogChecks)
{
    openWideRange();
    FirstPointScaling first(amp(), session);
    WizardMessage refusal;
    ASSERT_TRUE(first.open(refusal));
    // The display range and code are set directly in the image after opening. The B1 refusal below
    // must then name 0.00 and 999.99.
    amp().image().gTypParamImage.dblRangeMax = 999.99;
    amp().image().gTypParamImage.dblRangeMin = 0;
    amp().image().gTypParamImage.lngPoint = 2;
    struct Case {
        const char* name;
        ValueTarget target;
        const char* text;
        std::optional<WizardMessage> message;
    };
    const Case cases[] = {
        {"empty", ValueTarget::FirstPoint, "", WizardMessage{435}},
        {"not numeric", ValueTarget::FirstPoint, "12a45", WizardMessage{436}},
        {"wrong length", ValueTarget::FirstPoint, "1234", WizardMessage{437}},
        {"no decimal position", ValueTarget::FirstPoint, ".12345", WizardMessage{437}},
        {"B1 70000 names the display range", ValueTarget::FirstPoint, "70000",
         WizardMessage{464, QStringLiteral("0.00"), QStringLiteral("999.99"), {}}},
        {"B2 other decimals", ValueTarget::SecondPoint, "1.2345", WizardMessage{466}},
        {"B2 beyond its bounds", ValueTarget::SecondPoint, "700.00",
         WizardMessage{464, QStringLiteral("-199.99"), QStringLiteral("599.99"), {}}},
        {"B2 accepted", ValueTarget::SecondPoint, "-199.99", std::nullopt},
    };
    for (const Case& c : cases) {
        // A `nullopt` expectation means the text passes. B2 is held to the wider -199.99..599.99
        // and must have the same decimals as B1.
        const ValueCheck check = checkScalingValue(amp().image().gTypParamImage, c.target, QString::fromLatin1(c.text));
        EXPECT_EQ(check.message, c.message) << c.name;
    }
    // A negative first value is passed on with its sign.
    EXPECT_EQ(checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("-1234.5")).value, -1234.5);
    // The checks alone move the image's scaling point: it was 2 after opening and is 3 here.
    EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, 3);
}

TEST_F(ScalingMeasureTest, LiveReadingShowsTheSignOfEveryType)
{
    for (int type : {0, 1, 2, 3, 4, 5}) {
        // A display range below zero with thresholds around -500 in it keeps the
        // emulated value negative, near -500.
        openChannel(type, {{0xC000, -480}, {0xC004, -520}}, [](ampsim::ChannelConfig& ch) {
            ch.rangeMax = 0;
            ch.rangeMin = -1000;
        });
        // A sub factor of 10 divides the emulated value near -500 down to around -50.
        amp().image().gTypParamImage.dblScalingSubFactor = 10;
        const LiveReading r = readLiveValue(amp(), *this, 10);
        ASSERT_TRUE(r.ok) << type;
        EXPECT_LT(r.shown, -40) << type;
        EXPECT_GT(r.shown, -60) << type;
        // Types 1, 3 and 4 read the live value with a command starting "0101C0", and the other
        // types with one starting "0101E2".
        const QString expected = type == 1 || type == 3 || type == 4 ? QStringLiteral("0101C0") : QStringLiteral("0101E2");
        EXPECT_TRUE(QString::fromStdString(sim->commands().back()).startsWith(expected)) << type;
    }
    // A failed read halts the monitor.
    sim->addFault({"0101E2", ampsim::FaultKind::Response, "1103"});
    EXPECT_FALSE(readLiveValue(amp(), *this, 10).ok);
    // The monitor is halted once through the fixture's `halts` counter.
    EXPECT_EQ(halts, 1);
}

TEST_F(ScalingMeasureTest, FinishWritesThePointAndExecutes)
{
    struct Case {
        const char* name;
        int type;
        bool inverse;
        const char* writes;
    };
    const Case cases[] = {
        {"type 1", 1, false, "C025=1234 C027=1 op41"},
        {"type 1 inverse", 1, true, "C02E=1234 C027=1 op41"},
        {"type 0 inverse", 0, true, "C044=1234 C027=1 op41"},
    };
    for (const Case& c : cases) {
        openChannel(c.type);
        FirstPointScaling first(amp(), session);
        WizardMessage refusal;
        ASSERT_TRUE(first.open(refusal)) << c.name;
        sim->clearLog();
        const ValueCheck check = checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("1.2340"));
        ASSERT_FALSE(check.message);
        first.accepted(check.value);
        // 1.2340 has code 0; typed as 01.234 it has code 1.
        const ValueCheck code1 = checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("01.234"));
        // A second accepted value replaces the first, so the write carries 1234 with code 1
        // instead of code 0.
        first.accepted(code1.value);
        // Inverse moves the write from C025 to C02E for type 1 and to C044 for type 0.
        const StepOutcome out = first.finish(c.inverse);
        EXPECT_EQ(changes(sent()), words(c.writes)) << c.name;
        ASSERT_EQ(out.messages.size(), 1u) << c.name;
        EXPECT_EQ(out.messages[0].id, 309) << c.name;
        EXPECT_EQ(out.next, ScalingStep::Done) << c.name;
        EXPECT_EQ(param(0x8010), 1) << c.name;
    }
}

TEST_F(ScalingMeasureTest, SecondPointCarriesOnToOk)
{
    openChannel(5);
    FirstPointScaling first(amp(), session);
    WizardMessage refusal;
    ASSERT_TRUE(first.open(refusal));
    first.accepted(checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("100.00")).value);
    sim->clearLog();
    // Second Point writes B1 and its code (10000, code 2) without running the operation, then
    // hands over to the second-point window.
    const StepOutcome next = first.secondPoint(false);
    EXPECT_EQ(next.next, ScalingStep::SecondPoint);
    EXPECT_TRUE(next.close);
    EXPECT_EQ(changes(sent()), words("C025=10000 C027=2"));

    // The second window gets the same session as the first and so starts from its values.
    SecondPointScaling second(amp(), session);
    second.open();
    EXPECT_FALSE(second.okEnabled());
    // The note is two range texts joined: "-700" and "900".
    EXPECT_EQ(second.prohibitionNote(), QStringLiteral("-700900"));
    const ValueCheck b2 = checkScalingValue(amp().image().gTypParamImage, ValueTarget::SecondPoint, QStringLiteral("500.00"));
    ASSERT_FALSE(b2.message);
    second.accepted(b2.value);
    EXPECT_TRUE(second.okEnabled());
    sim->clearLog();
    const StepOutcome out = second.ok();
    // OK writes only B2 to C026 and then runs operation 41.
    EXPECT_EQ(changes(sent()), words("C026=50000 op41"));
    EXPECT_EQ(out.messages.at(0).id, 309);
    EXPECT_EQ(param(0x8010), 1);
}

TEST_F(ScalingMeasureTest, BackAndCloseLeaveTheAmplifierAsItWas)
{
    openWideRange();
    {
        FirstPointScaling first(amp(), session);
        WizardMessage refusal;
        ASSERT_TRUE(first.open(refusal));
        first.accepted(checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("12.345")).value);
        sim->clearLog();
        // Back writes the original code 3 back and then reads C000. The image is left at code 3
        // too.
        const StepOutcome back = first.back();
        EXPECT_EQ(back.next, ScalingStep::ModeChoice);
        EXPECT_EQ(sent(), words("C027=3 C000"));
        EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, 3);
        EXPECT_EQ(param(0xC027), 3);
    }
    {
        // Back when the probe fails: the window stays.
        FirstPointScaling first(amp(), session);
        WizardMessage refusal;
        ASSERT_TRUE(first.open(refusal));
        sim->addFault({"0201C000", ampsim::FaultKind::Response, "1103"});
        // When the C000 read is refused, Back keeps the window open, and the image keeps code 3.
        EXPECT_FALSE(first.back().close);
        EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, 3);
    }
    {
        // Close: the code back, the probe's result unused.
        openWideRange();
        FirstPointScaling first(amp(), session);
        WizardMessage refusal;
        ASSERT_TRUE(first.open(refusal));
        sim->clearLog();
        const StepOutcome close = first.close();
        EXPECT_EQ(close.next, ScalingStep::Done);
        // Close sends the same two commands as Back.
        EXPECT_EQ(sent(), words("C027=3 C000"));
        EXPECT_EQ(param(0xC027), 3);
    }
}

TEST_F(ScalingMeasureTest, AFailedFinishEndsTheWizardWithTheImageReadBack)
{
    openChannel(1, {{0xC027, 3}});
    FirstPointScaling first(amp(), session);
    WizardMessage refusal;
    ASSERT_TRUE(first.open(refusal));
    first.accepted(checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("1.0000")).value);
    sim->addFault({"300541", ampsim::FaultKind::Response, "2203"});
    sim->clearLog();
    // The refused operation still closes the wizard, unlike the arbitrary window, which stays
    // open.
    const StepOutcome out = first.finish(false);
    EXPECT_EQ(out.messages, (std::vector<WizardMessage>{{312}}));
    EXPECT_TRUE(out.close);
    // After the refused operation the original code 3 is written back.
    EXPECT_EQ(changes(sent()), words("C025=10000 C027=0 op41 C027=3"));
    EXPECT_EQ(amp().image().gTypParamImage.dblScalingDisplay1, 10000);
    EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, 3);
    // The image is read back: display 1 is as written, the code is 3, and the flag is the
    // amplifier's.
    EXPECT_EQ(amp().image().gTypParamImage.intScalingFlag, param(0x8010));
}

// The scaling value dialogs run once with "." and once with "," as the decimal character
// chosen in Configuration: the text each dialog starts with is taken back as it stands, a
// value typed with the chosen character is written as typed, one typed with the other
// character is no number, and a refusal names its range with the chosen character.
class ScalingMeasureDecimal : public ScalingMeasureTest, public ::testing::WithParamInterface<char> {
protected:
    QString shown(QString pointText) const { return pointText.replace(QLatin1Char('.'), QChar::fromLatin1(GetParam())); }
    QString otherCharacter(QString pointText) const
    {
        // With '.' chosen, every '.' becomes ','. With ',' chosen, the '.' text is returned
        // unchanged, because '.' is then the character that was not chosen.
        return GetParam() == '.' ? pointText.replace(QLatin1Char('.'), QLatin1Char(',')) : pointText;
    }
};

TEST_P(ScalingMeasureDecimal, TheDialogsTakeBackWhatTheyShow)
{
    openChannel(5);
    // The character is set after the channel opens and before the window opens, so the starting
    // text is built with it.
    gStrDecimal = QString(QChar::fromLatin1(GetParam()));
    FirstPointScaling first(amp(), session);
    WizardMessage refusal;
    ASSERT_TRUE(first.open(refusal));
    const QString firstStart = first.inputText();
    // For type 5 the first dialog starts at 50.0 written as "0050.0" in the chosen character.
    EXPECT_EQ(firstStart, shown("0050.0"));
    first.beginInput();
    // The starting text passes its own check.
    EXPECT_FALSE(checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, firstStart).message) << qPrintable(firstStart);
    const ValueCheck b1 = checkScalingValue(amp().image().gTypParamImage, ValueTarget::FirstPoint, shown("100.25"));
    first.endInput();
    ASSERT_FALSE(b1.message);
    EXPECT_DOUBLE_EQ(b1.value, 100.25);
    first.accepted(b1.value);
    EXPECT_EQ(first.inputText(), shown("100.25"));
    sim->clearLog();
    ASSERT_EQ(first.secondPoint(false).next, ScalingStep::SecondPoint);
    // 100.25 goes out as 10025 with code 2.
    EXPECT_EQ(changes(sent()), words("C025=10025 C027=2"));

    SecondPointScaling second(amp(), session);
    second.open();
    const QString secondStart = second.inputText();
    // The second dialog's starting text never contains the character that was not chosen.
    EXPECT_FALSE(secondStart.contains(GetParam() == '.' ? QLatin1Char(',') : QLatin1Char('.'))) << qPrintable(secondStart);
    EXPECT_FALSE(checkScalingValue(amp().image().gTypParamImage, ValueTarget::SecondPoint, secondStart).message) << qPrintable(secondStart);
    // 500.00 typed with the other character is refused as not numeric (436).
    EXPECT_EQ(checkScalingValue(amp().image().gTypParamImage, ValueTarget::SecondPoint, otherCharacter("500.00")).message, WizardMessage{436});
    EXPECT_EQ(checkScalingValue(amp().image().gTypParamImage, ValueTarget::SecondPoint, shown("700.00")).message,
              (WizardMessage{464, shown("-199.99"), shown("599.99"), {}}));
    const ValueCheck b2 = checkScalingValue(amp().image().gTypParamImage, ValueTarget::SecondPoint, shown("-100.50"));
    ASSERT_FALSE(b2.message);
    second.accepted(b2.value);
    sim->clearLog();
    EXPECT_EQ(second.ok().messages.at(0).id, 309);
    // -100.50 goes out as -10050.
    EXPECT_EQ(changes(sent()), words("C026=-10050 op41"));
}

// The name generator maps the parameter to "Point" or "Comma", because GoogleTest accepts only
// letters, digits and underscores in parameter names, and '.' or ',' would be rejected.
INSTANTIATE_TEST_SUITE_P(PointAndComma, ScalingMeasureDecimal, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

} // namespace

#endif
