// Arbitrary-input scaling against the amplifier emulator: the measured range it accepts
// per type, the checks of the typed values, the write sequences and what Back, Close and
// a failure leave in the image.
#if __has_include("tools/ampsim/ampsim.h")

#include "link/amplifier.h"
#include "link/system_image.h"
#include "wizards/scaling_arbitrary.h"
#include "wizards/tests/scaling_test_support.h"

namespace {

using namespace wiz;
using scalingtest::changes;
using readtest::words;
using Values = ArbitraryScaling::Values;

// Each test builds its own amplifier channel through the fixture, so nothing written by one test
// reaches the next. `logic` is an optional so that `openOn` can replace the `ArbitraryScaling`
// every time a channel is opened. A test that opens several channels in turn, such as the loop
// over types, always works on the object built for the newest channel.
class ScalingArbitraryTest : public scalingtest::ScalingFixture {
protected:
    // Opens the window's logic on a channel as the mode choice leaves it.
    void openOn(int type, const std::map<uint16_t, int64_t>& params = {}, int scalingCode = -1)
    {
        // The lambda changes the channel's scaling code only for values of 0 or more. The default
        // argument -1 leaves the type's own code in place.
        openChannel(type, params, [scalingCode](ampsim::ChannelConfig& ch) {
            if (scalingCode >= 0)
                ch.scalingCode = scalingCode;
        });
        // The display range goes into the image before the logic is built and opened. A failed
        // `ASSERT_TRUE` inside this void helper returns only from the helper, not from the test,
        // so the calling test keeps running with `logic` possibly left unset.
        ASSERT_TRUE(fnkReadDisplayRange(amp(), 0));
        // `emplace` destroys any earlier `ArbitraryScaling` and builds a new one from the
        // amplifier and from this fixture itself.
        logic.emplace(amp(), *this);
        WizardMessage refusal;
        // `open` reports a refusal through the out-parameter and returns false. Every case in this
        // file needs the opening to succeed.
        ASSERT_TRUE(logic->open(refusal));
        // The log is cleared here, so `sent()` in a test sees only the commands caused by that
        // test's own calls, not the opening's reads.
        sim->clearLog();
    }
    // Made afresh on each channel opened.
    std::optional<ArbitraryScaling> logic;
};

TEST_F(ScalingArbitraryTest, AcceptedMeasuredRangeByType)
{
    struct Case {
        const char* name;
        int type;
        std::map<uint16_t, int64_t> params;
        int scalingCode;
        double low, high;
        // `subCode` is the value expected in the image's `lngScalingSubPoint` after opening.
        int32_t subCode;
    };
    // Example rows: type 4 with C093=100 and C094=0 accepts -199.99 to 599.99 with sub code 2. A
    // range of ±99999 with scaling code 1 accepts -99.999 to 99.999, also with sub code 2.
    const Case cases[] = {
        {"type 0", 0, {}, -1, 30, 50, 1},
        {"type 1", 1, {}, -1, 0, 1, 0},
        {"type 2 from tenths", 2, {}, -1, 30, 50, 1},
        {"type 3", 3, {}, -1, 0, 1, 0},
        {"type 4 fixed", 4, {{0xC093, 100}, {0xC094, 0}}, -1, -199.99, 599.99, 2},
        {"type 5", 5, {}, -1, 50, 300, 3},
        {"five-digit fit", 0, {{0xC01F, 99999}, {0xC020, -99999}}, 1, -99.999, 99.999, 2},
    };
    for (const Case& c : cases) {
        openOn(c.type, c.params, c.scalingCode);
        // `EXPECT_DOUBLE_EQ` allows a difference of a few units in the last place, so a range
        // worked out by division still compares equal.
        EXPECT_DOUBLE_EQ(logic->measuredLow(), c.low) << c.name;
        EXPECT_DOUBLE_EQ(logic->measuredHigh(), c.high) << c.name;
        EXPECT_EQ(amp().image().gTypParamImage.lngScalingSubPoint, c.subCode) << c.name;
        // The scaling values start from the measured value's own code.
        EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, amp().image().gTypParamImage.lngPoint) << c.name;
    }
    // The notes name the accepted range in the measured value's five digits.
    EXPECT_EQ(logic->noteA(), QStringLiteral("-100.00") + QStringLiteral("100.00"));
    // Both notes are checked after the loop, so they belong to the last case opened, "five-digit
    // fit". Each expected string is two range texts joined with nothing between them, for example
    // "-19999" followed by "59999".
    EXPECT_EQ(logic->noteB2(), QStringLiteral("-1999959999"));

    // Calculation function A-B on a range of 20000: the low end -20000 becomes -19999.
    openChannel(0, {{0xC01F, 20000}, {0xC020, 0}}, [](ampsim::ChannelConfig& ch) { ch.scalingCode = 4; });
    // This part calls `openChannel` directly instead of `openOn`. That makes room to set the
    // calculation function in the image before the display range is read and before `open` runs,
    // so both of them see it.
    logic.emplace(amp(), *this);
    amp().image().gTypParamImage.lngCalculationFunction = 1;
    ASSERT_TRUE(fnkReadDisplayRange(amp(), 0));
    WizardMessage refusal;
    ASSERT_TRUE(logic->open(refusal));
    // With function 1 the accepted low end is -19999 instead of the range's -20000, while the high
    // end stays at 20000.
    EXPECT_DOUBLE_EQ(logic->measuredLow(), -19999);
    EXPECT_DOUBLE_EQ(logic->measuredHigh(), 20000);
}

TEST_F(ScalingArbitraryTest, ChecksStopAtTheFirstFaultWithItsMessageAndBox)
{
    openOn(1, {{0xC076, 20000}, {0xC077, -10000}});   // accepts -1.0000 .. 2.0000
    using F = ArbitraryScaling::CheckFailure;
    // A measured value out of range is refused with message 464 and the range's texts in the
    // measured value's decimals. A displayed value out of range gets the same message with -19999
    // and 59999, as seen at 285.
    const WizardMessage measured{464, QStringLiteral("-1.0000"), QStringLiteral("2.0000"), {}};
    const WizardMessage shown{464, QStringLiteral("-19999"), QStringLiteral("59999"), {}};
    struct Case {
        const char* name;
        int mode;
        Values v;
        // An empty `want` means the check must pass. The third field of `CheckFailure` is given as
        // false only in the empty-field cases.
        std::optional<F> want;
    };
    // The rules depend on the mode. In one-point mode a four-digit A such as "-1.234" is refused
    // with 461. In two-point mode negative A values of any length pass ("-1", "-0.5") and are
    // checked only against the range. B1 accepts -199.99 and refuses -200.00 and 600.00.
    const Case cases[] = {
        {"one point fine", 0, {"1.2345", "599.99", "", ""}, std::nullopt},
        {"A1 empty", 0, {"", "12345", "", ""}, F{{435}, ArbitraryScaling::BoxA1, false}},
        {"B1 empty", 0, {"1.2345", "", "", ""}, F{{435}, ArbitraryScaling::BoxB1, false}},
        {"A1 not numeric", 0, {"1.2a45", "12345", "", ""}, F{{460}, ArbitraryScaling::BoxA1}},
        {"A1 four digits", 0, {"1.234", "12345", "", ""}, F{{461}, ArbitraryScaling::BoxA1}},
        {"A1 negative four digits", 0, {"-1.234", "12345", "", ""}, F{{461}, ArbitraryScaling::BoxA1}},
        {"A1 above the range", 0, {"2.0001", "12345", "", ""}, F{measured, ArbitraryScaling::BoxA1}},
        {"B1 plus sign", 0, {"1.0000", "+1234", "", ""}, F{{461}, ArbitraryScaling::BoxB1}},
        {"B1 600.00", 0, {"1.0000", "600.00", "", ""}, F{shown, ArbitraryScaling::BoxB1}},
        {"B1 -199.99", 0, {"1.0000", "-199.99", "", ""}, std::nullopt},
        {"B1 -200.00", 0, {"1.0000", "-200.00", "", ""}, F{shown, ArbitraryScaling::BoxB1}},
        {"two points fine", 1, {"-1.0000", "10.000", "2.0000", "20.000"}, std::nullopt},
        {"A2 empty", 1, {"1.0000", "10.000", "", "20.000"}, F{{435}, ArbitraryScaling::BoxA2, false}},
        {"decimals differ before A1's range", 1, {"9.9999", "12.345", "1.0000", "123.45"},
         F{{466}, ArbitraryScaling::BoxB2}},
        {"negative A of any length", 1, {"-1", "10.000", "-0.5", "20.000"}, std::nullopt},
        {"negative A out of range", 1, {"-1.5", "10.000", "1.0000", "20.000"}, F{measured, ArbitraryScaling::BoxA1}},
        {"B2 out of B1's range", 1, {"1.0000", "10.000", "1.5000", "-99.999"}, F{shown, ArbitraryScaling::BoxB2}},
        {"B2 not numeric", 1, {"1.0000", "10.000", "1.5000", "2O.000"}, F{{466}, ArbitraryScaling::BoxB2}},
    };
    for (const Case& c : cases) {
        const auto got = c.mode == 0 ? logic->checkOnePoint(c.v) : logic->checkTwoPoints(c.v);
        // Presence is compared first. The failures themselves are compared only when both exist,
        // so a case that passes when it should fail gives one clear mismatch instead of a
        // dereference of an empty optional.
        EXPECT_EQ(got.has_value(), c.want.has_value()) << c.name;
        if (got && c.want) {
            EXPECT_EQ(*got, *c.want) << c.name;
        }
    }
    // The checks never talk to the amplifier: after all the cases together, no command has been
    // sent.
    EXPECT_TRUE(sim->commands().empty());
}

TEST_F(ScalingArbitraryTest, WritesOneOrTwoPointsAndExecutes)
{
    struct Case {
        const char* name;
        int type;
        int mode;
        bool inverse;
        Values v;
        // The expected writes in send order. For example, A1 "0.5000" goes to C028 as 5000, and B1
        // "123.45" goes to C025 as 12345 with code 2 in C027. With inverse on, B1 goes to C044 for
        // type 0 and to C02E for type 5 instead of C025.
        const char* writes;
    };
    const Case cases[] = {
        {"one point", 1, 0, false, {"0.5000", "123.45", "", ""}, "C025=12345 C028=5000 C027=2 op41"},
        {"one point inverse, type 0", 0, 0, true, {"40.000", "-1.2345", "", ""}, "C044=-12345 C028=40000 C027=0 op41"},
        {"one point inverse, type 5", 5, 0, true, {"100.00", "12345.", "", ""}, "C02E=12345 C028=1000 C027=4 op41"},
        {"two points ignore inverse", 2, 1, true, {"30.000", "0.0000", "50.000", "1.0000"}, ""},
    };
    for (const Case& c : cases) {
        openOn(c.type);
        const StepOutcome out = logic->execute(c.mode, c.v, c.inverse);
        // Writes are compared only for one-point cases. The two-point case has an empty `writes`
        // and is checked separately after the loop, because it shows that the inverse flag is
        // ignored.
        if (c.mode == 0) {
            EXPECT_EQ(changes(sent()), words(c.writes)) << c.name;
        }
        ASSERT_EQ(out.messages.size(), 1u) << c.name;
        EXPECT_EQ(out.messages[0].id, 309) << c.name;
        EXPECT_TRUE(out.close) << c.name;
        // Every successful execute ends with message 309, a close, and parameter 8010 set to 1 on
        // the amplifier.
        EXPECT_EQ(param(0x8010), 1) << c.name;
    }
    // Two points: display 1, measured 1, code, display 2, measured 2 (the code from B1).
    openOn(2);
    logic->execute(1, {"30.000", "-1000.0", "50.000", "2000.0"}, false);
    // B1 "-1000.0" and B2 "2000.0" go out as -10000 and 20000 under the single code 3. The
    // measured values 30.000 and 50.000 go out as 30000 and 50000.
    EXPECT_EQ(changes(sent()), words("C025=-10000 C028=30000 C027=3 C026=20000 C029=50000 op41"));
}

TEST_F(ScalingArbitraryTest, AFailureKeepsTheWindowAndTheImageMatchesTheAmplifier)
{
    openOn(1);
    // The operation refused after the writes: the image is read back from the amplifier.
    sim->addFault({"300541", ampsim::FaultKind::Response, "2203"});
    const Values v{"0.5000", "10.000", "0.8000", "20.000"};
    const StepOutcome out = logic->execute(1, v, false);
    EXPECT_EQ(out.messages, (std::vector<WizardMessage>{{312}}));
    EXPECT_FALSE(out.close);
    const QStringList sent = this->sent();
    EXPECT_EQ(changes(sent), words("C025=10000 C028=5000 C027=1 C026=20000 C029=8000 op41"));
    // The last command is a C077 read, part of reading the image back after the refusal, so the
    // image holds what the amplifier accepted.
    EXPECT_EQ(sent.last(), QLatin1String("C077"));
    const typParamImage& p = amp().image().gTypParamImage;
    EXPECT_EQ(p.dblScalingDisplay2, 20000);
    EXPECT_EQ(p.lngScalingPoint, 1);
    EXPECT_EQ(p.intScalingFlag, param(0x8010));
    // The window's measured code is still there for the next attempt.
    EXPECT_EQ(p.lngScalingSubPoint, 0);
    EXPECT_EQ(p.dblScalingSubFactor, 10000);

    // A scaling value beyond the 16 bits of a write is not sent: nothing reached the
    // amplifier and the image is as before.
    sim->clearFaults();
    sim->clearLog();
    // This is a copy, not a reference, so the comparisons after the failed write measure against
    // the state before it.
    const typParamImage before = p;
    // 99999 does not fit the 16 bits of one write, so `execute` fails with 312 before anything is
    // sent.
    EXPECT_EQ(logic->execute(0, {"0.5000", "99999", "", ""}, false).messages, (std::vector<WizardMessage>{{312}}));
    EXPECT_TRUE(sim->commands().empty());
    EXPECT_EQ(p.dblScalingDisplay1, before.dblScalingDisplay1);
    EXPECT_EQ(p.lngScalingPoint, before.lngScalingPoint);
}

TEST_F(ScalingArbitraryTest, BackAndCloseRestoreTheCodesOfTheImage)
{
    // No display range is read and `open` is not called here, so the loop below opens each
    // `ArbitraryScaling` by hand.
    openChannel(0, {{0xC027, 3}});
    amp().image().gTypParamImage.lngScalingSubPoint = 4;
    // Sub point 4 and factor 1 are set as markers. The checks at 397 show that `open` overwrites
    // them, and the checks at 403 and 404 show that Back and Close put them back.
    amp().image().gTypParamImage.dblScalingSubFactor = 1;
    const int32_t point = amp().image().gTypParamImage.lngScalingPoint;
    // Back and then Close, each on a freshly built object that starts from the same image.
    for (bool back : {true, false}) {
        ArbitraryScaling l{amp(), *this};
        WizardMessage refusal;
        ASSERT_TRUE(l.open(refusal));
        EXPECT_NE(amp().image().gTypParamImage.lngScalingSubPoint, 4);
        const StepOutcome out = back ? l.back() : l.close();
        // Back returns to the entry window and Close ends the wizard. Both close the current
        // window.
        EXPECT_EQ(out.next, back ? ScalingStep::Entry : ScalingStep::Done);
        EXPECT_TRUE(out.close);
        EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, point);
        // The restored factor must equal `fnkPointFactor` of the restored code, so the code and
        // the factor stay paired.
        EXPECT_EQ(amp().image().gTypParamImage.dblScalingFactor, fnkPointFactor(point));
        EXPECT_EQ(amp().image().gTypParamImage.lngScalingSubPoint, 4);
        EXPECT_EQ(amp().image().gTypParamImage.dblScalingSubFactor, 1);
    }
    // Neither Back nor Close writes anything to the amplifier.
    EXPECT_TRUE(changes(sent()).isEmpty());
}

// The arbitrary-input window run once with "." and once with "," as the decimal character
// chosen in Configuration: the notes name the ranges with the chosen character, values
// typed with it are checked and written as typed, one typed with the other character is
// no number, and a refusal names its range with the chosen character.
class ScalingArbitraryDecimal : public ScalingArbitraryTest, public ::testing::WithParamInterface<char> {
protected:
    // `pointText` is taken by value, so `replace` changes only the copy. Every '.' becomes the
    // chosen character.
    QString shown(QString pointText) const { return pointText.replace(QLatin1Char('.'), QChar::fromLatin1(GetParam())); }
};

TEST_P(ScalingArbitraryDecimal, TheValuesAreTakenWithTheChosenCharacter)
{
    // The decimal character is set both before and after `openOn`. Whatever the channel opening
    // does to the global, the checks below run with the chosen character.
    gStrDecimal = QString(QChar::fromLatin1(GetParam()));
    openOn(1, {{0xC076, 20000}, {0xC077, -10000}});   // accepts -1.0000 .. 2.0000
    gStrDecimal = QString(QChar::fromLatin1(GetParam()));
    EXPECT_EQ(logic->noteA(), shown("-1.0000") + shown("2.0000"));
    using F = ArbitraryScaling::CheckFailure;
    // The same value typed with the character that was not chosen.
    const QString otherA1 = GetParam() == '.' ? QStringLiteral("0,5000") : QStringLiteral("0.5000");
    // A value typed with the other character is refused as not numeric (460), just as "1.2a45" is
    // in the fixed-point test.
    EXPECT_EQ(logic->checkOnePoint({otherA1, shown("123.45"), "", ""}), (F{{460}, ArbitraryScaling::BoxA1}));
    // Just above the accepted 2.0000. The refusal's range texts use the chosen character too.
    EXPECT_EQ(logic->checkOnePoint({shown("2.0001"), shown("123.45"), "", ""}),
              (F{{464, shown("-1.0000"), shown("2.0000"), {}}, ArbitraryScaling::BoxA1}));
    const Values v{shown("0.5000"), shown("-123.45"), "", ""};
    // `checkOnePoint` returns an optional failure, so false here means the values passed.
    EXPECT_FALSE(logic->checkOnePoint(v));
    EXPECT_EQ(logic->execute(0, v, false).messages.at(0).id, 309);
    // -123.45 goes out as -12345 with code 2 whichever character it was typed with.
    EXPECT_EQ(changes(sent()), words("C025=-12345 C028=5000 C027=2 op41"));
}

// The name generator maps the parameter to "Point" or "Comma", because GoogleTest accepts only
// letters, digits and underscores in parameter names, and '.' or ',' would be rejected.
INSTANTIATE_TEST_SUITE_P(PointAndComma, ScalingArbitraryDecimal, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

} // namespace

#endif
