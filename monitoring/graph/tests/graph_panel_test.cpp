// The settings panel's steps and the centre-value entry.
#include "frame/core/globals_text.h"
#include "monitoring/shared/graph/graph_panel_model.h"
#include "test_support/graph_screen_support.h"

#include <gtest/gtest.h>

namespace {

using namespace graphtest;
using mon::CentreEntry;

// Value limits of ±1000, a scale index whose step is 50, and a centre of 900, so two upward steps
// reach the limit.
class Panel : public GraphModelTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        gStrDecimal = QStringLiteral(".");
        image.gTypParamImage.dblValueMin = -1000;
        image.gTypParamImage.dblValueMax = 1000;
        model.settings.gAryScaleY[0] = 9;   // step 50
        model.settings.gAryOffSet[0] = 900;
    }
};

TEST_F(Panel, CentreStepsStayWithinTheValueLimits)
{
    // Direction 0 raises the centre by one step: 900 → 950 → 1000; a third step would pass 1000,
    // so it is refused and the value stays.
    EXPECT_TRUE(mon::offsetStep(model, image, 0, 0));
    EXPECT_EQ(model.settings.gAryOffSet[0], 950);
    EXPECT_TRUE(mon::offsetStep(model, image, 0, 0));
    EXPECT_EQ(model.settings.gAryOffSet[0], 1000);   // equal to the limit is taken
    EXPECT_FALSE(mon::offsetStep(model, image, 0, 0));
    EXPECT_EQ(model.settings.gAryOffSet[0], 1000);
    EXPECT_TRUE(mon::offsetStep(model, image, 0, 1));
    EXPECT_EQ(model.settings.gAryOffSet[0], 950);
}

TEST_F(Panel, ScaleStepsStopAtTheLaddersEnds)
{
    model.settings.gAryScaleY[0] = 0;
    // Scale indexes run from 0 to 24: direction 0 lowers the index and is refused at 0, and
    // direction 1 raises it and is refused at 24.
    EXPECT_FALSE(mon::heightStep(model, 0, 0));
    EXPECT_EQ(model.settings.gAryScaleY[0], 0);
    model.settings.gAryScaleY[0] = 24;
    EXPECT_FALSE(mon::heightStep(model, 0, 1));
    EXPECT_TRUE(mon::heightStep(model, 0, 0));
    EXPECT_EQ(model.settings.gAryScaleY[0], 23);
}

TEST_F(Panel, ApplyAndMeasureScale)
{
    model.settings.gAryOffSet[0] = 50;
    model.settings.gAryScaleY[0] = 12;
    // Index 12 with centre 50 gives five labels 50 apart from 150 down to −50; the top and bottom
    // are also stored in the settings.
    EXPECT_EQ(mon::applyYScale(model, 0), (std::array<double, 5>{150, 100, 50, 0, -50}));
    EXPECT_EQ(model.settings.gAryScaleYTop[0], 150);
    EXPECT_EQ(model.settings.gAryScaleYBot[0], -50);
    mon::copyStartScale(model, 0);
    EXPECT_EQ(model.run.gAryStartScaleYTop[0], 150);
    model.run.sensorPanel.dblMax = 0.18;
    model.run.sensorPanel.dblMin = 0.12;
    // From a sensor range of 0.12 to 0.18 the measured scale sets the centre to 1500 and the index
    // to 9.
    mon::measureScale(model, 0);
    EXPECT_EQ(model.settings.gAryOffSet[0], 1500);
    EXPECT_EQ(model.settings.gAryScaleY[0], 9);
}

struct EntryCase {
    const char* text;
    int index;
    CentreEntry result;
};

class CentreEntryTest : public Panel, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CentreEntryTest, ChecksInTheDialogsOrder)
{
    const EntryCase& c = GetParam();
    // Receives the parsed value; only the returned verdict is checked.
    double v = 0;
    EXPECT_EQ(mon::checkCentreEntry(QString::fromLatin1(c.text), 900, -1000, 1000, c.index, v), c.result) << c.text;
}

// The first failing check decides: empty, then not numeric, then equal to the current 900. After
// that come the decimals, which depend on the index ("12.5" fails at 10 while "12.50" passes at
// 16), and the range ("1000.1" fails).
INSTANTIATE_TEST_SUITE_P(
    Entries, CentreEntryTest,
    ::testing::Values(EntryCase{"", 10, CentreEntry::Empty}, EntryCase{"abc", 10, CentreEntry::NotNumeric},
                      EntryCase{"900", 10, CentreEntry::Unchanged}, EntryCase{"12.5", 10, CentreEntry::TooManyDecimals},
                      EntryCase{"12.50", 16, CentreEntry::Accepted}, EntryCase{"1000", 10, CentreEntry::Accepted},
                      EntryCase{"1000.1", 16, CentreEntry::OutOfRange}, EntryCase{"2.0", 0, CentreEntry::Accepted},
                      EntryCase{"0.0001", -1, CentreEntry::Accepted}));

} // namespace
