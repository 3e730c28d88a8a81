// The graph screen's reset puts its state in a model back to its start: the display range
// the view file keeps, the window states, the acquisition's state, the time-base label and
// where the windows were placed.
#include "monitoring/graph/graph_reset.h"
#include "monitoring/shared/graph/graph_model.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphReset, PutsTheScreensStateInTheModelBackToItsStart)
{
    mon::GraphModel model;
    model.settings.gDblDpMin = 10;
    model.settings.gDblDpMax = 20;
    model.axes.windowStates[3].Form_No = 3;
    model.axes.windowStates[3].thresholdFlag = -1;
    model.axes.windowStates[1].pictureBackColor = 0;
    model.run.acquisition.pointIndex = 12;
    model.run.acquisition.readStamped = true;
    model.run.acquisition.accumulators[2].count = 4;
    model.axes.timeBaseLabel = QStringLiteral("1 s/div");
    model.axes.scaleOutputs[1] = 3;
    model.axes.rangeAwaited[2] = true;
    model.axes.traceSlots[0][1][2].on = true;
    model.axes.placement.windowCount = 2;

    mon::resetGraphLibrary(model);

    EXPECT_EQ(model.settings.gDblDpMin, 0);
    EXPECT_EQ(model.settings.gDblDpMax, -1);
    EXPECT_EQ(model.axes.windowStates[3].Form_No, 0);
    EXPECT_EQ(model.axes.windowStates[3].thresholdFlag, 0);
    EXPECT_EQ(model.axes.windowStates[1].pictureBackColor, 0xFFFFFF);
    EXPECT_EQ(model.run.acquisition.pointIndex, 0);
    EXPECT_FALSE(model.run.acquisition.readStamped);
    EXPECT_EQ(model.run.acquisition.accumulators[2].count, 0);
    EXPECT_TRUE(model.axes.timeBaseLabel.isEmpty());
    EXPECT_EQ(model.axes.scaleOutputs[1], -2);
    EXPECT_FALSE(model.axes.rangeAwaited[2]);
    EXPECT_FALSE(model.axes.traceSlots[0][1][2].on);
    EXPECT_EQ(model.axes.placement.windowCount, -1);
}

} // namespace
