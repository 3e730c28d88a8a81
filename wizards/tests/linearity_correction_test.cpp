// The linearity correction against the emulator (the settings screen offers it for
// type 1): the load's reads and the start, the marks and the OK rule, the distances,
// the material, OK and Cancel, the failures at load and an end that keeps failing.
#include "wizards/linearity_correction.h"
#include "wizards/tests/wizard_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace wiz;

class LinearityEmulator : public wiztest::WizardFixture, public MaterialChoice {
protected:
    void prepare(LinearityCorrection& l)
    {
        l.choice = this;
    }
    void showMaterial(int m) override { shownMaterials << m; }
    QList<int> shownMaterials;
};

TEST_F(LinearityEmulator, LoadReadsMaterialRangeAndFlagsThenStarts)
{
    auto c = startCase(1, 1, 1);
    setParam(1, 0x8015, 1);
    setParam(1, 0xC076, 12345);
    setParam(1, 0xC078, 2);
    setParam(1, 0xC037, 1);   // the third flag of material 1: distance 0
    LinearityCorrection l(amp());
    prepare(l);
    l.load();
    EXPECT_EQ(tokens(), (QStringList{"8015", "C076", "C078", "C031", "C032", "C033", "C035", "C036", "C037", "C039",
                                     "C03A", "C03B", "3005600100" "00"}));
    EXPECT_TRUE(l.started);
    EXPECT_EQ(l.material, 1);
    EXPECT_EQ(shownMaterials, QList<int>{1});
    EXPECT_EQ(l.rangeText, QStringLiteral("123.45") + wiztest::text(200));
    EXPECT_EQ(l.marks, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(l.okEnabled);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LinearityEmulator, MarksAndTheOkRuleFollowTheFlagsOfTheMaterial)
{
    struct Case { int flags[3]; std::array<bool, 3> marks; bool ok; };
    const Case cases[] = {
        {{1, 0, 0}, {false, false, true}, false},
        {{0, 0, 0}, {false, false, false}, true},
        {{1, 1, 1}, {true, true, true}, true},
        {{0, 1, 0}, {false, true, false}, false},
    };
    for (const Case& k : cases) {
        auto c = startCase(1, 1, 1);
        setParam(1, 0xC031, k.flags[0]);
        setParam(1, 0xC032, k.flags[1]);
        setParam(1, 0xC033, k.flags[2]);
        LinearityCorrection l(amp());
        l.load();
        EXPECT_EQ(l.marks, k.marks);
        EXPECT_EQ(l.okEnabled, k.ok);
    }
    EXPECT_EQ(rangeFactorOfCode(7), 1);
    EXPECT_EQ(rangeFactorOfCode(3), 10);
}

TEST_F(LinearityEmulator, TeachingTheThreeDistancesEnablesOkAndOkConfirmsAndEnds)
{
    auto c = startCase(1, 1, 1);
    LinearityCorrection l(amp());
    l.load();
    sim->clearLog();
    l.distance(0);
    EXPECT_FALSE(l.okEnabled);
    l.distance(1);
    EXPECT_FALSE(l.okEnabled);
    l.distance(2);
    EXPECT_TRUE(l.okEnabled);
    EXPECT_EQ(param(0xC031) + param(0xC032) + param(0xC033), 3);
    EXPECT_TRUE(l.ok());
    EXPECT_EQ(operations(), (QStringList{"64", "65", "66", "63", "61"}));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxShows(0, 332));
}

TEST_F(LinearityEmulator, PickingAMaterialWritesItOnceAndShowsItsMarks)
{
    auto c = startCase(1, 1, 1);
    setParam(1, 0xC035, 1);
    setParam(1, 0xC036, 1);
    setParam(1, 0xC037, 1);
    LinearityCorrection l(amp());
    prepare(l);
    l.load();
    sim->clearLog();
    l.pickMaterial(0);
    EXPECT_TRUE(sim->commands().empty());
    l.pickMaterial(1);
    EXPECT_EQ(tokens(), QStringList{"020280150001800101" "00"});
    EXPECT_EQ(param(0x8015), 1);
    EXPECT_EQ(amp().image().gTypParamImage.lngMaterial, 1);
    EXPECT_EQ(l.marks, (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(l.okEnabled);
    // A distance taught for material 0 stays marked when the user comes back to it.
    l.pickMaterial(0);
    l.distance(2);
    l.pickMaterial(1);
    l.pickMaterial(0);
    EXPECT_EQ(l.marks, (std::array<bool, 3>{false, false, true}));
}

TEST_F(LinearityEmulator, ARefusedMaterialWriteKeepsTheMaterialTheAmplifierHas)
{
    auto c = startCase(1, 1, 1);
    sim->addFault(ampsim::FaultRule("02028015", ampsim::FaultKind::Response, "1103"));
    LinearityCorrection l(amp());
    prepare(l);
    l.load();
    l.pickMaterial(2);
    // The link's box told the refusal (its Cancel closes the program): no second report.
    EXPECT_EQ(boxesShowing(432), 0);
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(l.material, 0);
    EXPECT_EQ(shownMaterials, (QList<int>{0, 0}));
}

TEST_F(LinearityEmulator, RefusedConfirmationSaysSoAndCancelEnds)
{
    auto c = startCase(1, 1, 1);
    sim->addFault(ampsim::FaultRule("300563", ampsim::FaultKind::Response, "2203"));
    LinearityCorrection l(amp());
    l.load();
    EXPECT_FALSE(l.ok());
    EXPECT_EQ(boxesShowing(329), 1);
    EXPECT_TRUE(l.cancel());
    EXPECT_EQ(operations(), (QStringList{"60", "63", "61"}));
}

TEST_F(LinearityEmulator, AFailedEndKeepsTheWindowOnceAndLetsItGoTheSecondTime)
{
    auto c = startCase(1, 1, 1);
    sim->addFault(ampsim::FaultRule("300561", ampsim::FaultKind::Response, "9999"));
    LinearityCorrection l(amp());
    l.load();
    EXPECT_FALSE(l.cancel());
    EXPECT_TRUE(l.cancel());
    // The link's box told the failure once; its Cancel closes the program.
    EXPECT_EQ(boxesShowing(432), 0);
    EXPECT_EQ(normalCloses, 1);
}

TEST_F(LinearityEmulator, ALoadThatStopsOffersOnlyCancel)
{
    // Each failure here is answered Cancel, which closes the program the normal way: the
    // link sends nothing more meanwhile, the failure is not reported again, and the
    // second failed end lets the window go.
    struct Case { const char* pattern; const char* code; int reports; const char* lastToken; };
    const Case cases[] = {
        {"02018015", "1103", 0, "8015"},
        {"0201C078", "2203", 0, "C078"},
        {"0201C036", "2203", 0, "C036"},
        {"300560", "1103", 0, "3005600100" "00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pattern);
        auto c = startCase(1, 1, 1);
        sim->addFault(ampsim::FaultRule(k.pattern, ampsim::FaultKind::Response, k.code));
        LinearityCorrection l(amp());
        l.load();
        EXPECT_FALSE(l.started);
        EXPECT_EQ(appEnds + immediateEnds + normalCloses, 1);
        EXPECT_EQ(boxesShowing(432), k.reports);
        EXPECT_EQ(tokens().last(), QString::fromLatin1(k.lastToken));
        sim->clearLog();
        l.distance(0);
        l.pickMaterial(1);
        EXPECT_FALSE(l.ok());
        EXPECT_EQ(boxesShowing(432), k.reports);
        EXPECT_FALSE(l.cancel());
        EXPECT_TRUE(l.cancel());
        EXPECT_TRUE(sim->commands().empty());
        boxes.clear();
    }
}

TEST_F(LinearityEmulator, AnotherAnswerToTheMaterialReadGoesOnWithMaterialZero)
{
    auto c = startCase(1, 1, 1);
    setParam(1, 0x8015, 2);
    sim->addFault(ampsim::FaultRule("02018015", ampsim::FaultKind::Response, "230F"));
    LinearityCorrection l(amp());
    prepare(l);
    l.load();
    EXPECT_TRUE(l.started);
    EXPECT_EQ(l.material, 0);
    EXPECT_TRUE(shownMaterials.isEmpty());
}

} // namespace
