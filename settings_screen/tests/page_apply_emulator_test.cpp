// The online apply of pages 0 to 2 against the amplifier emulator: for every amplifier
// type the writes that reach the amplifier are exactly the page's plan, in order.
#if __has_include("tools/ampsim/ampsim.h")

#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/read_all.h"
#include "test_support/read_all_emulator.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/tests/fake_page_host.h"
#include "settings_screen/tests/param_writes.h"
#include "settings_screen/write_plan.h"

#include <functional>

namespace {

using namespace cfgscr;
using namespace cfgtest;

// One apply case: the amplifier type, the page (0 to 2), an edit of the model, and the write list
// expected from it. Both functions receive the image as read before the edit, so edits and
// expectations can depend on the amplifier's current values.
struct FirstPagesCase {
    int type;
    int page;
    std::function<void(CfgModel&, const typParamImage&)> edit;
    std::function<QStringList(const typParamImage&)> expected;
};

// The test parameter is an index into firstPagesCases().
class PageApply : public readtest::EmulatorFixture, public ::testing::WithParamInterface<int> {};

// Types 2 and 4 switch the differentiation on with the same count and average.
void differentialOn(CfgModel& m, const typParamImage&)
{
    pick(m, "optBibun2", 1);
    setText(m, "txtBibun2", "7");
    m.combo().text = QStringLiteral("16");
}
// The switch to 1 is expected only when lngDifferentialFunction is not already 1, since an
// unchanged value is not written. The count 7 and the combo value 16 follow in that order.
QStringList differentialOnWrites(const typParamImage& im)
{
    QStringList e;
    if (im.lngDifferentialFunction != 1)
        e << w("8005", 1);
    return e << w("C040", 7) << w("C042", 16);
}

// The table is built once, on first use. The Range and the name generator below both read it, so
// the indexes and names stay consistent.
const std::vector<FirstPagesCase>& firstPagesCases()
{
    static const std::vector<FirstPagesCase> list = {
        // Page 0.
        {0, 0, [](CfgModel& m, const typParamImage&) {
             pick(m, "optHantei", 1);
             m.combo().text = QStringLiteral("16");
             pick(m, "optBibun", 1);
             setText(m, "txtBibun", "7");
         }, [](const typParamImage& im) {
             // For type 0 the expected order is 8004, then C042, then the optional 8005 and C040.
             // The plan's order differs from the order of the edits, and the comparison is
             // ordered.
             QStringList e{w("8004", 1), w("C042", 16)};
             if (im.lngDifferentialFunction != 1)
                 e << w("8005", 1);
             return e << w("C040", 7);
         }},
        {1, 0, [](CfgModel& m, const typParamImage&) {
             pick(m, "optComparison", 1);
             setText(m, "txtCutters", "3");
             m.combo().text = QStringLiteral("16");
         }, [](const typParamImage&) { return QStringList{w("8005", 1), w("C046", 3), w("C042", 16)}; }},
        {2, 0, differentialOn, differentialOnWrites},
        {3, 0, [](CfgModel& m, const typParamImage& im) {
             // Picks the opposite of the current lngScaleTurnOver (0 becomes 1, 1 becomes 0), so
             // the edit always differs from what the amplifier holds.
             pick(m, "optScale", 1 - im.lngScaleTurnOver);
             setText(m, "txtSpan", "1.5");
             m.combo().text = QStringLiteral("16");
         }, [](const typParamImage& im) {
             // The span value is 1.5 × dblSpanFactor + 32768; with a factor of 100, for example,
             // that gives 32918.
             return QStringList{w("8016", 1 - im.lngScaleTurnOver), w("C0A0", 1.5 * im.dblSpanFactor + 32768),
                                w("C042", 16)};
         }},
        {4, 0, differentialOn, differentialOnWrites},
        {5, 0, [](CfgModel& m, const typParamImage&) { m.combo().text = QStringLiteral("16"); },
         [](const typParamImage&) { return QStringList{w("C042", 16)}; }},
        {6, 0, [](CfgModel& m, const typParamImage& im) {
             m.combo().text = QStringLiteral("16");
             setText(m, "txtMeasTime", "30");
             // (intCleanStandard + 1) % 3 always picks a different one of the three choices: 2
             // becomes 0, 0 becomes 1.
             pick(m, "optStandard", (im.intCleanStandard + 1) % 3);
         }, [](const typParamImage& im) {
             return QStringList{w("C042", 16), w("C04A", 30), w("8017", (im.intCleanStandard + 1) % 3)};
         }},
        // Page 1: timer, hysteresis, non-measurement with a clamp level.
        {0, 1, [](CfgModel& m, const typParamImage&) {
             pick(m, "optTimersel", 2);
             setText(m, "txtTime", "50");
             setText(m, "txtHisu", "0.5");
             pick(m, "optHisokutei", 1);
         }, [](const typParamImage& im) {
             // Type 0 writes the hysteresis to C008 scaled by dblPointFactor. The types 4 and 5
             // cases below write C009 with fixed numbers instead (50 and 5 for "0.5").
             return QStringList{w("8000", 2), w("C043", 50), w("C008", 0.5 * im.dblPointFactor), w("800A", 1)};
         }},
        {4, 1, [](CfgModel& m, const typParamImage&) {
             pick(m, "optTimersel", 2);
             setText(m, "txtTime", "50");
             setText(m, "txtHisu", "0.5");
             pick(m, "optHisokutei", 1);
             pick(m, "optSetNum", 0);
             setText(m, "txtSetNum", "10");
         }, [](const typParamImage&) {
             // With optSetNum 0 the text "10" is written as C047 10.
             return QStringList{w("8000", 2), w("C043", 50), w("C009", 50), w("800A", 1), w("C047", 10)};
         }},
        {5, 1, [](CfgModel& m, const typParamImage&) {
             setText(m, "txtHisu", "0.5");
             pick(m, "optHisokutei", 1);
             pick(m, "optSetNum", 1);
         }, [](const typParamImage& im) {
             // With optSetNum 1 the fixed 55555 goes to C047, and only when lngClampLevel differs
             // from it.
             QStringList e{w("C009", 5), w("800A", 1)};
             if (im.lngClampLevel != 55555)
                 e << w("C047", 55555);
             return e;
         }},
        {3, 1, [](CfgModel& m, const typParamImage&) { setText(m, "txtHisu", "0.5"); },
         [](const typParamImage& im) { return QStringList{w("C009", 0.5 * im.dblPointFactor)}; }},
        {6, 1, [](CfgModel& m, const typParamImage& im) {
             setText(m, "txtHisu", "5");
             pick(m, "optThreshSel", (im.intThreshSelect + 1) % 3);
         }, [](const typParamImage& im) { return QStringList{w("C009", 5), w("801E", (im.intThreshSelect + 1) % 3)}; }},
        // Page 2: hold, trigger, delay.
        {0, 2, [](CfgModel& m, const typParamImage& im) {
             pick(m, "optHold", 5);
             // The trigger text is the range minimum plus one, formatted by numText. It is written
             // scaled: with a minimum of 0 and a factor of 10, the value is 10.
             m.t(QStringLiteral("txtSelftrg")).text = CfgModel::numText(im.dblRangeMin + 1);
         }, [](const typParamImage& im) {
             return QStringList{w("8001", 5), w("C00C", (im.dblRangeMin + 1) * im.dblPointFactor)};
         }},
        {1, 2, [](CfgModel& m, const typParamImage&) {
             pick(m, "optHold", 1);
             pick(m, "optTriga", 1);
             setText(m, "txtTriga", "1");
             setText(m, "txtSelfTrigHis", "0.5");
             pick(m, "optDhirei", 1);
             setText(m, "txtDhireiTime", "20");
             setText(m, "txtDhireiSumple", "30");
         }, [](const typParamImage& im) {
             // Seven writes in this order: hold, trigger choice, trigger level, trigger
             // hysteresis, then the delay choice and its two numbers.
             return QStringList{w("8001", 1), w("8012", 1), w("C00C", im.dblPointFactor),
                                w("C010", 0.5 * im.dblPointFactor), w("8011", 1), w("C044", 20), w("C045", 30)};
         }},
        {3, 2, [](CfgModel& m, const typParamImage&) {
             pick(m, "optHold", 5);
             setText(m, "txtTriga", "2");
             setText(m, "txtSelfTrigHis", "1");
         }, [](const typParamImage& im) {
             // Type 3 selects hold index 5 but writes 6, where type 0 writes 5 for the same index.
             return QStringList{w("8001", 6), w("C00C", 2 * im.dblPointFactor), w("C010", im.dblPointFactor)};
         }},
        {4, 2, [](CfgModel& m, const typParamImage&) {
             pick(m, "optHold", 1);
             pick(m, "optTriga2", 1);
             pick(m, "optDirTriga", 2);
             setText(m, "txtDirTriga_High", "3");
             setText(m, "txtDirTriga_Low", "1");
             pick(m, "optDhirei", 0);
         }, [](const typParamImage&) {
             // The high and low trigger texts 3 and 1 are written as 300 and 100.
             return QStringList{w("8001", 1), w("8012", 1), w("801C", 2), w("C00D", 300), w("C00E", 100), w("8011", 0)};
         }},
        {6, 2, [](CfgModel& m, const typParamImage& im) { pick(m, "optPeakHold", 1 - im.intPeakHold); },
         [](const typParamImage& im) { return QStringList{w("8018", 1 - im.intPeakHold)}; }},
    };
    return list;
}

// Reads every setting from the emulator, lays out pages 0 to 2 from the image, applies the case's
// edit and runs the page's plan. The commands sent must equal the expected list, with one write
// per plan step.
TEST_P(PageApply, WritesExactlyThePlan)
{
    const FirstPagesCase& c = firstPagesCases().at(GetParam());
    start(c.type, 1, 1);
    ASSERT_TRUE(fnkReadAllSettings(amp()));
    FakePageHost host;
    CfgModel model(amp(), &host);
    model.fillAverageChoices();
    for (int page = 0; page <= 2; ++page)
        model.page(page).layout();
    // Layout alone must leave the page unchanged; otherwise changed() after the edit would prove
    // nothing.
    ASSERT_FALSE(model.page(c.page).changed()) << "type " << c.type << " page " << c.page;
    const typParamImage before = amp().image().gTypParamImage;
    c.edit(model, before);
    EXPECT_FALSE(model.page(c.page).check()) << "type " << c.type << " page " << c.page;
    EXPECT_TRUE(model.page(c.page).changed());
    const WritePlan plan = model.page(c.page).write();
    // Clearing the log drops the read-all traffic, so only the apply's commands are compared.
    sim->clearLog();
    EXPECT_TRUE(runOnCurrentChannel(amp(), plan).completed);
    const QStringList sent = paramWrites(sim->commands());
    EXPECT_EQ(sent, c.expected(before)) << "type " << c.type << " page " << c.page;
    EXPECT_EQ(sent.size(), static_cast<qsizetype>(plan.steps.size()));
    EXPECT_TRUE(shown.isEmpty());
}

// Each (type, page) pair occurs once in the table, so the generated names, e.g. "Type3Page1", are
// unique as gtest requires.
INSTANTIATE_TEST_SUITE_P(EveryType, PageApply, ::testing::Range(0, static_cast<int>(firstPagesCases().size())),
                         [](const auto& info) {
                             const FirstPagesCase& c = firstPagesCases().at(info.param);
                             return "Type" + std::to_string(c.type) + "Page" + std::to_string(c.page);
                         });

class RefusedApply : public readtest::EmulatorFixture {};

// A fault rule refuses one command. The apply reports that it did not complete, and nothing after
// the refused write is sent.
TEST_F(RefusedApply, StopsAtTheRefusedWrite)
{
    start(1, 1, 1);
    ASSERT_TRUE(fnkReadAllSettings(amp()));
    CfgModel model(amp());
    model.fillAverageChoices();
    model.page(2).layout();
    pick(model, "optHold", 1);
    pick(model, "optTriga", 1);
    setText(model, "txtTriga", "1");
    setText(model, "txtSelfTrigHis", "0.5");
    sim->addFault(ampsim::FaultRule("0202C00C", ampsim::FaultKind::Response, "2203"));
    sim->clearLog();
    EXPECT_FALSE(runOnCurrentChannel(amp(), model.page(2).write()).completed);
    // C010, the trigger hysteresis that would follow C00C, never reaches the emulator.
    EXPECT_EQ(paramWrites(sim->commands()).size(), 3);   // 8001, 8012, then the refused C00C
}

// The Setting for Non-Measurement of a KQ-MV4 (type 5) as the amplifier holds it: read with
// the other settings, shown on page 1, written only when the choice differs, and shown as
// written after the page's read-back.
class TypeFiveNonMeasurement : public readtest::EmulatorFixture {};

// Runs once with the amplifier holding 1 and once with 0. The setting must come in with read-all,
// show on page 1, be written after the other choice is picked, and show as written after the timer
// group is read back.
TEST_F(TypeFiveNonMeasurement, IsShownAndSetAsTheAmplifierHoldsIt)
{
    for (const int held : {1, 0}) {
        SCOPED_TRACE(held == 1 ? "the amplifier on Clamp" : "the amplifier on Keep");
        ampsim::SystemConfig config = testsupport::unitOf(5, 1);
        // The emulator channel is seeded with the held value before the start, so read-all has
        // something to load into lngResetFunction.
        config.channels[0].params[0x800A] = held;
        const auto scope = startCase(config, 1);
        ASSERT_TRUE(fnkReadAllSettings(amp()));
        EXPECT_EQ(amp().image().gTypParamImage.lngResetFunction, held);
        FakePageHost host;
        CfgModel model(amp(), &host);
        model.fillAverageChoices();
        for (int page = 0; page <= 2; ++page)
            model.page(page).layout();
        EXPECT_TRUE(model.o(QStringLiteral("optHisokutei")).isSelected(held));
        // A freshly laid out page that matches the amplifier counts as unchanged.
        EXPECT_FALSE(model.page(1).changed());

        const int chosen = 1 - held;
        pick(model, "optHisokutei", chosen);
        // When Clamp (1) is chosen, optSetNum 1 is also picked, as in the type 5 case of the table
        // above.
        if (chosen == 1)
            pick(model, "optSetNum", 1);
        EXPECT_FALSE(model.page(1).check());
        EXPECT_TRUE(model.page(1).changed());
        sim->clearLog();
        EXPECT_TRUE(runOnCurrentChannel(amp(), model.page(1).write()).completed);
        // Checks containment rather than the exact list, so other writes of the page may come with
        // it. On failure, the message lists every write sent, separated by spaces.
        EXPECT_TRUE(paramWrites(sim->commands()).contains(w("800A", chosen))) << paramWrites(sim->commands()).join(QLatin1Char(' ')).toStdString();
        // Only the timer group is read back here, and that is enough to bring the new value into
        // lngResetFunction.
        ASSERT_TRUE(fnkReadTimerGroup(amp()));
        EXPECT_EQ(amp().image().gTypParamImage.lngResetFunction, chosen);
        model.page(1).layout();
        EXPECT_TRUE(model.o(QStringLiteral("optHisokutei")).isSelected(chosen));
        // After the re-layout from the read-back image, the page is unchanged again, which shows
        // that the model compares against what was read back.
        EXPECT_FALSE(model.page(1).changed());
    }
}

} // namespace

#endif
