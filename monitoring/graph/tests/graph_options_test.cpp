// The Graph Option choice: grid layout, validity, change test and apply.
#include "monitoring/graph/graph_options_model.h"
#include "test_support/graph_screen_support.h"

#include <gtest/gtest.h>

namespace {

using namespace graphtest;
using mon::OptionChoice;

// Columns are half the output count rounded up, and at least 1 (9 → 5, 83 → 42, 0 → 1), so every
// output fits in two rows.
TEST(GraphOptionGrid, EveryOutputHasACellEvenForAnOddCount)
{
    struct Case {
        int outputs, columns;
    };
    for (const Case c : {Case{10, 5}, Case{9, 5}, Case{1, 1}, Case{0, 1}, Case{83, 42}}) {
        const int columns = mon::optionGridColumns(c.outputs);
        EXPECT_EQ(columns, c.columns) << c.outputs;
        int row = 0, column = 0;
        // With no outputs there is no last cell to place.
        if (c.outputs > 0) {
            mon::optionGridCell(c.outputs - 1, columns, row, column);
            EXPECT_LE(row, 2) << c.outputs;
            EXPECT_LE(column, columns);
        }
    }
    int row = 0, column = 0;
    // Output 6 comes after the five cells of row 1 and lands at row 2, column 2, so rows and
    // columns count from 1.
    mon::optionGridCell(6, 5, row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 2);
}

// Builds a choice with count cells (8 by default); only the listed outputs are ticked.
OptionChoice ticked(int pattern, int target, std::initializer_list<int> outputs, int count = 8)
{
    OptionChoice c;
    c.pattern = pattern;
    c.drawTarget = target;
    c.ticked.assign(static_cast<size_t>(count), false);
    for (int o : outputs)
        c.ticked[static_cast<size_t>(o)] = true;
    return c;
}

// A single-output choice is valid only once a list entry is chosen; a multi-output choice needs
// one to five ticked cells (six fail).
TEST(GraphOptionChoice, ValidWithAListChoiceOrOneToFiveTickedCells)
{
    OptionChoice single = ticked(0, 0, {});
    EXPECT_FALSE(mon::optionChoiceValid(single));
    single.comboIndex = 2;
    EXPECT_TRUE(mon::optionChoiceValid(single));
    EXPECT_FALSE(mon::optionChoiceValid(ticked(0, 1, {})));
    EXPECT_TRUE(mon::optionChoiceValid(ticked(1, 1, {0, 1, 2, 3, 4})));
    EXPECT_FALSE(mon::optionChoiceValid(ticked(1, 1, {0, 1, 2, 3, 4, 5})));
}

using OptionApply = GraphModelTest;

TEST_F(OptionApply, ChoicesBecomeTheGraphSettings)
{
    OptionChoice single = ticked(0, 0, {});
    single.comboIndex = 2;
    // Pattern 0 with target 0 gives draw mode 0 and one wave from the list entry; every later
    // target slot is set to -1.
    mon::applyOptionChoice(model, single, image);
    EXPECT_EQ(model.settings.gIntDrawMode, 0);
    EXPECT_EQ(gIntWaveNumber, 1);
    EXPECT_EQ(model.settings.gIntDisplayNumber, 1);
    EXPECT_EQ(model.settings.gAryTargetOut[0], 2);
    EXPECT_EQ(model.settings.gAryTargetOut[1], -1);
    // Reading the settings back gives the same choice, so nothing counts as changed.
    EXPECT_FALSE(mon::optionChoiceChanged(model, mon::currentOptionChoice(model, 8)));

    // Pattern 1 with target 1 gives draw mode 2; the ticked outputs are stored in rising order (1,
    // 3, 6) and closed with -1.
    mon::applyOptionChoice(model, ticked(1, 1, {6, 1, 3}), image);
    EXPECT_EQ(model.settings.gIntDrawMode, 2);
    EXPECT_EQ(gIntWaveNumber, 3);
    EXPECT_EQ(model.settings.gIntDisplayNumber, 3);
    EXPECT_EQ((std::vector<int>(model.settings.gAryTargetOut.begin(), model.settings.gAryTargetOut.begin() + 4)), (std::vector<int>{1, 3, 6, -1}));

    // Pattern 0 with target 1 gives draw mode 1 with one display, and this differs from a choice
    // with only output 0 ticked.
    mon::applyOptionChoice(model, ticked(0, 1, {0, 4}), image);
    EXPECT_EQ(model.settings.gIntDrawMode, 1);
    EXPECT_EQ(model.settings.gIntDisplayNumber, 1);
    EXPECT_TRUE(mon::optionChoiceChanged(model, ticked(0, 1, {0})));
}

// Channels of a displacement, a position and an air-particle amplifier: a particle size
// can be chosen only while an air-particle output is drawn, and it is kept only then.
TEST_F(OptionApply, ParticleSizeOnlyForAnAirParticleOutput)
{
    const std::vector<int16_t> types = image.gAryAmpType;
    // Output 2 is the only air-particle channel here, so a size is offered only when it is chosen
    // or ticked.
    image.gAryAmpType = {0, 1, 4, 6};
    const struct {
        OptionChoice choice;
        bool offered;
    } cases[] = {
        {[] { OptionChoice c = ticked(0, 0, {}, 3); c.comboIndex = 0; return c; }(), false},
        {[] { OptionChoice c = ticked(0, 0, {}, 3); c.comboIndex = 2; return c; }(), true},
        {ticked(1, 1, {0, 1}, 3), false},
        {ticked(1, 1, {1, 2}, 3), true},
        {ticked(0, 1, {0, 2}, 3), true},
        {ticked(0, 1, {}, 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mon::particleSizeOffered(c.choice, image), c.offered);
        OptionChoice sized = c.choice;
        sized.particleType = 2;
        // Choices that fail validation, such as an empty multi-output pick, are not applied.
        if (!mon::optionChoiceValid(sized))
            continue;
        mon::applyOptionChoice(model, sized, image);
        // A size of 2 is kept only when it is offered; otherwise the applied setting is 0.
        EXPECT_EQ(model.settings.gIntParticleType, c.offered ? 2 : 0);
    }
    image.gAryAmpType = types;
}

TEST_F(OptionApply, HeldLiveSettingsComeBack)
{
    // A flag of -1 marks saved live settings; restoring them clears it to 0 and copies the wave
    // count, window count and targets back.
    model.run.gIntLiveSettingsSaved = -1;
    model.run.gIntSavedWaveNumber = 2;
    model.run.gIntSavedDisplayNumber = 2;
    model.run.gIntSavedDrawMode = 2;
    model.run.gArySavedTargetOut[0] = 4;
    model.run.gArySavedTargetOut[1] = 5;
    mon::restoreLiveSettings(model);
    EXPECT_EQ(model.run.gIntLiveSettingsSaved, 0);
    EXPECT_EQ(gIntWaveNumber, 2);
    EXPECT_EQ(gIntGrpWindowCount, 2);
    EXPECT_EQ(model.settings.gAryTargetOut[1], 5);
}

} // namespace
