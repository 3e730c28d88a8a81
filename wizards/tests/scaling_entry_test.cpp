// The entry window and the mode choice of the scaling wizard against the amplifier
// emulator: what each sends per amplifier type, the choices it offers, Quick Inverse's
// writes and the failures that end the wizard.
#if __has_include("tools/ampsim/ampsim.h")

#include "link/system_image.h"
#include "wizards/scaling_entry.h"
#include "wizards/tests/scaling_test_support.h"

namespace {

using namespace wiz;
using scalingtest::changes;
using readtest::words;

// Needs nothing beyond the shared scaling fixture.
class ScalingEntryTest : public scalingtest::ScalingFixture {};

// The read of the measured value's decimal code by type.
const char* const kScalingCodeRead[] = {"@D6", "C078", "@D8", "C078", "C095", "@D8"};

TEST_F(ScalingEntryTest, LoadReadsTheChannelAndFillsTheGridForEveryType)
{
    // `rows` is the expected grid size. `high` and `low` are the expected starts of the last two
    // rows' values.
    struct Case {
        int type;
        size_t rows;
        const char* high;
        const char* low;
    };
    // Type 0 fills five rows and every other type fills four. The last two rows give the display
    // range, for example 599.99 down to -199.99 for type 4.
    const Case cases[] = {{0, 5, "50", "30"}, {1, 4, "1", "0"},         {2, 4, "50", "30"},
                          {3, 4, "1", "0"},   {4, 4, "599.99", "-199.99"}, {5, 4, "300", "50"}};
    for (const Case& c : cases) {
        openChannel(c.type);
        ScalingEntry entry{amp(), *this};
        entry.load();
        // This `ASSERT` is inside the loop, so one type that fails to load stops the whole test,
        // leaving the later types untested.
        ASSERT_TRUE(entry.loaded()) << c.type;
        EXPECT_EQ(entry.selected(), std::optional<int>(EntryNewSetting));
        // Scaling off without values: only a new setting can be made.
        EXPECT_FALSE(entry.optionEnabled(EntryScalingOn)) << c.type;
        EXPECT_FALSE(entry.optionEnabled(EntryScalingOff)) << c.type;
        const QStringList sent = this->sent();
        // Load ends with the decimal-code read taken from `kScalingCodeRead`, indexed by type.
        // That table has one entry for each type from 0 to 5.
        EXPECT_EQ(sent.last(), QLatin1String(kScalingCodeRead[c.type])) << c.type;
        // Loading only reads: nothing is written.
        EXPECT_TRUE(changes(sent).isEmpty()) << c.type;
        ASSERT_EQ(entry.rows().size(), c.rows) << c.type;
        EXPECT_TRUE(entry.rows()[c.rows - 2].value.startsWith(QLatin1String(c.high))) << c.type;
        EXPECT_TRUE(entry.rows()[c.rows - 1].value.startsWith(QLatin1String(c.low))) << c.type;
        // `scalingRow()` picks which row is painted yellow.
        EXPECT_EQ(entry.rows()[entry.scalingRow()].paint, RowPaint::Yellow) << c.type;
    }
}

TEST_F(ScalingEntryTest, SwitchesAnExistingScalingOnAndOff)
{
    // A nonzero C025 counts as existing scaling values, so switching scaling on is offered while
    // the flag is still off.
    openChannel(1, {{0xC025, 100}});
    ScalingEntry entry{amp(), *this};
    entry.load();
    EXPECT_TRUE(entry.optionEnabled(EntryScalingOn));
    EXPECT_FALSE(entry.optionEnabled(EntryScalingOff));
    EXPECT_EQ(entry.scalingRowPaint(EntryScalingOn), RowPaint::Yellow);
    EXPECT_EQ(entry.scalingRowPaint(EntryScalingOff), RowPaint::ButtonFace);
    sim->clearLog();
    // Switching on writes only 8010=1, closes with message 309 and a Done step, and updates the
    // image's flag as well as the amplifier's.
    StepOutcome on = entry.ok(EntryScalingOn);
    EXPECT_EQ(changes(sent()), words("8010=1"));
    EXPECT_TRUE(on.close);
    EXPECT_EQ(on.next, ScalingStep::Done);
    ASSERT_EQ(on.messages.size(), 1u);
    EXPECT_EQ(on.messages[0].id, 309);
    EXPECT_EQ(param(0x8010), 1);
    EXPECT_EQ(amp().image().gTypParamImage.intScalingFlag, 1);

    // A new entry loaded afterwards sees the flag on, so the two options swap their enabled
    // states.
    ScalingEntry again{amp(), *this};
    again.load();
    EXPECT_FALSE(again.optionEnabled(EntryScalingOn));
    EXPECT_TRUE(again.optionEnabled(EntryScalingOff));
    sim->clearLog();
    StepOutcome off = again.ok(EntryScalingOff);
    EXPECT_EQ(changes(sent()), words("8010=0"));
    // Switching off answers with message 310 instead of 309.
    EXPECT_EQ(off.messages, (std::vector<WizardMessage>{{310}}));
    EXPECT_EQ(param(0x8010), 0);
}

TEST_F(ScalingEntryTest, NewSettingGoesToTheModeChoiceAndNoChoiceDoesNothing)
{
    openChannel(0);
    ScalingEntry entry{amp(), *this};
    entry.load();
    sim->clearLog();
    // A new setting moves on to the mode choice without sending anything.
    const StepOutcome next = entry.ok(EntryNewSetting);
    EXPECT_TRUE(next.close);
    EXPECT_EQ(next.next, ScalingStep::ModeChoice);
    // No choice leaves the window open, and nothing at all reaches the amplifier in either call.
    const StepOutcome none = entry.ok(std::nullopt);
    EXPECT_FALSE(none.close);
    EXPECT_TRUE(sim->commands().empty());
}

TEST_F(ScalingEntryTest, ARefusedSwitchKeepsTheWindowAndTheImageFlag)
{
    openChannel(1, {{0xC025, 100}});
    ScalingEntry entry{amp(), *this};
    entry.load();
    // The 8010 command is refused. No message is returned, because the refusal is handled
    // elsewhere, and the image keeps flag 0.
    sim->addFault({"02028010", ampsim::FaultKind::Response, "1103"});
    const StepOutcome out = entry.ok(EntryScalingOn);
    EXPECT_FALSE(out.close);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(amp().image().gTypParamImage.intScalingFlag, 0);
}

TEST_F(ScalingEntryTest, AFailedReadLeavesNoChoice)
{
    openChannel(1);
    // A refused C025 read leaves the entry unloaded, with no selection and an empty grid.
    sim->addFault({"0201C025", ampsim::FaultKind::Response, "1103"});
    ScalingEntry entry{amp(), *this};
    entry.load();
    EXPECT_FALSE(entry.loaded());
    EXPECT_FALSE(entry.selected());
    EXPECT_TRUE(entry.rows().empty());
}

TEST_F(ScalingEntryTest, QuickInverseIsOfferedOnlyWithScalingOffAndNoZeroShift)
{
    struct Case {
        const char* name;
        int type;
        std::map<uint16_t, int64_t> params;
        // `readsZeroLevel` says whether C021 is read during load.
        bool readsZeroLevel;
        bool offered;
    };
    // Type 4 is never offered Quick Inverse. A nonzero C021 (12) blocks the offer. With scaling
    // already on, C021 is not even read.
    const Case cases[] = {
        {"scaling off", 1, {}, true, true},
        {"type 4 never", 4, {}, true, false},
        {"zero reset shifts the display", 0, {{0xC021, 12}}, true, false},
        {"scaling on: no zero-level read", 2, {{0x8010, 1}}, false, false},
    };
    for (const Case& c : cases) {
        openChannel(c.type, c.params);
        ScalingModeChoice choice{amp(), *this};
        choice.load();
        // Arbitrary input is preselected whether or not Quick Inverse is offered.
        EXPECT_EQ(choice.selected(), ModeArbitraryInput);
        EXPECT_TRUE(choice.gridFilled()) << c.name;
        EXPECT_EQ(sent().contains(QLatin1String("C021")), c.readsZeroLevel) << c.name;
        EXPECT_EQ(choice.quickInverseEnabled(), c.offered) << c.name;
    }
    // A refused zero-level read ends the opening before the grid.
    openChannel(1);
    sim->addFault({"0201C021", ampsim::FaultKind::Response, "1103"});
    ScalingModeChoice refused{amp(), *this};
    refused.load();
    // After the refused read the grid stays empty and Quick Inverse is not offered.
    EXPECT_FALSE(refused.gridFilled());
    EXPECT_FALSE(refused.quickInverseEnabled());
}

TEST_F(ScalingEntryTest, ArbitraryInputReadsTheFiveScalingParameters)
{
    openChannel(2, {{0xC027, 3}, {0xC025, -500}, {0xC026, 700}, {0xC028, 100}, {0xC029, 900}});
    ScalingModeChoice choice{amp(), *this};
    choice.load();
    sim->clearLog();
    const StepOutcome out = choice.ok(ModeArbitraryInput);
    EXPECT_TRUE(out.close);
    EXPECT_EQ(out.next, ScalingStep::Arbitrary);
    const QStringList sent = this->sent();
    // The five reads come last and in this order: code, display 1, display 2, measured 1, measured
    // 2.
    EXPECT_EQ(sent.mid(sent.size() - 5), words("C027 C025 C026 C028 C029"));
    const typParamImage& p = amp().image().gTypParamImage;
    EXPECT_EQ(p.lngScalingPoint, 3);
    // Code 3 gives a scaling factor of 10 in the image. The four values are stored as the raw
    // device numbers read.
    EXPECT_EQ(p.dblScalingFactor, 10);
    EXPECT_EQ(p.dblScalingDisplay1, -500);
    EXPECT_EQ(p.dblScalingDisplay2, 700);
    EXPECT_EQ(p.dblScalingMeasured1, 100);
    EXPECT_EQ(p.dblScalingMeasured2, 900);

    // One refused read ends the wizard.
    sim->addFault({"0201C026", ampsim::FaultKind::Response, "1103"});
    // The same choice object is used again, now with a fault on the display 2 read. That single
    // refusal gives 312 and a Done step that closes.
    const StepOutcome failed = choice.ok(ModeArbitraryInput);
    EXPECT_EQ(failed.messages, (std::vector<WizardMessage>{{312}}));
    EXPECT_EQ(failed.next, ScalingStep::Done);
    EXPECT_TRUE(failed.close);
}

TEST_F(ScalingEntryTest, ActualMeasurementGoesToTheFirstPoint)
{
    openChannel(1);
    ScalingModeChoice choice{amp(), *this};
    choice.load();
    const StepOutcome out = choice.ok(ModeActualMeasurement);
    // Actual measurement only hands over to the first-point window and writes nothing.
    EXPECT_EQ(out.next, ScalingStep::FirstPoint);
    EXPECT_TRUE(changes(sent()).isEmpty());
}

TEST_F(ScalingEntryTest, QuickInverseWritesTheReversedRangeForEveryType)
{
    struct Case {
        const char* name;
        int type;
        std::map<uint16_t, int64_t> params;
        int scalingCode;   // -1: the type's default
        // The display and measured ends are swapped between the two points. For range 0..50000
        // with code 1, point 1 pairs display 0 with measured 50000, and point 2 pairs display
        // 50000 with measured 0. Ranges of ±99999 and ±20000 come out as ±10000 with code 1 and
        // -19999..20000 with code 2.
        const char* writes;
    };
    const Case cases[] = {
        {"type 0", 0, {}, -1, "C025=30000 C028=50000 C027=1 C026=50000 C029=30000 op41"},
        {"type 1", 1, {}, -1, "C025=0 C028=10000 C027=0 C026=10000 C029=0 op41"},
        {"type 2 from tenths", 2, {}, -1, "C025=30000 C028=50000 C027=1 C026=50000 C029=30000 op41"},
        {"type 3", 3, {}, -1, "C025=0 C028=10000 C027=0 C026=10000 C029=0 op41"},
        {"type 5", 5, {}, -1, "C025=500 C028=3000 C027=3 C026=3000 C029=500 op41"},
        {"range 0..50000 code 1", 0, {{0xC01F, 50000}, {0xC020, 0}}, 1,
         "C025=0 C028=50000 C027=1 C026=50000 C029=0 op41"},
        {"five-digit fit, halves to even", 0, {{0xC01F, 99999}, {0xC020, -99999}}, 0,
         "C025=-10000 C028=10000 C027=1 C026=10000 C029=-10000 op41"},
        {"low end -20000", 0, {{0xC01F, 20000}, {0xC020, -20000}}, 2,
         "C025=-19999 C028=20000 C027=2 C026=20000 C029=-19999 op41"},
    };
    for (const Case& c : cases) {
        // The lambda captures `c` by reference. That is fine only because `openChannel` calls it
        // while `c` is still alive.
        openChannel(c.type, c.params, [&](ampsim::ChannelConfig& ch) {
            if (c.scalingCode >= 0)
                ch.scalingCode = c.scalingCode;
        });
        ScalingModeChoice choice{amp(), *this};
        choice.load();
        // Clearing after load leaves only the commands caused by `ok`.
        sim->clearLog();
        const StepOutcome out = choice.ok(ModeQuickInverse);
        EXPECT_EQ(changes(sent()), words(c.writes)) << c.name;
        ASSERT_EQ(out.messages.size(), 1u) << c.name;
        EXPECT_EQ(out.messages[0].id, 309) << c.name;
        EXPECT_TRUE(out.close) << c.name;
        // The re-read brings the amplifier's scaling into the image.
        EXPECT_EQ(amp().image().gTypParamImage.intScalingFlag, 1) << c.name;
    }
}

TEST_F(ScalingEntryTest, QuickInverseFailuresEndTheWizard)
{
    // The operation answered "2203" counts as done.
    openChannel(1);
    sim->addFault({"300541", ampsim::FaultKind::Response, "2203"});
    ScalingModeChoice done{amp(), *this};
    done.load();
    // A fresh choice on type 1, with the operation answered "2203", still reports 309.
    EXPECT_EQ(done.ok(ModeQuickInverse).messages.at(0).id, 309);

    // A range five digits cannot show (150 mm in four decimals): nothing is written.
    openChannel(2, {{0xC091, 1000}, {0xC092, 500}}, [](ampsim::ChannelConfig& ch) { ch.scalingCode = 0; });
    ScalingModeChoice wide{amp(), *this};
    wide.load();
    sim->clearLog();
    // The range that five digits cannot show is refused with 312 before any write.
    EXPECT_EQ(wide.ok(ModeQuickInverse).messages, (std::vector<WizardMessage>{{312}}));
    EXPECT_TRUE(changes(this->sent()).isEmpty());
}

} // namespace

#endif
