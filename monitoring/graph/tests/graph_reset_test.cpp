// The graph screen's reset puts its globals back to their values at program start: the
// view-file values, cursor values, window states, the acquisition with its hooks and the
// time-base label.
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/graph/graph_globals.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/graph/graph_view_globals.h"
#include "link/param_image.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphReset, PutsEveryGlobalBackToItsStart)
{
    gDblCursor1Value = 1.5;
    gDblCursor2Value = 2.5;
    gDblDpMin = 10;
    gDblDpMax = 20;
    mon::graphWindows[3].Form_No = 3;
    mon::graphWindows[3].thresholdFlag = -1;
    mon::graphWindows[1].pictureBackColor = 0;
    mon::acquisition.pointIndex = 12;
    mon::acquisition.readStamped = true;
    mon::acquisition.accumulators[2].count = 4;
    mon::timeBaseLabel = QStringLiteral("1 s/div");

    mon::resetGraphLibrary();

    EXPECT_EQ(gDblCursor1Value, 0);
    EXPECT_EQ(gDblCursor2Value, 0);
    EXPECT_EQ(gDblDpMin, 0);
    EXPECT_EQ(gDblDpMax, -1);
    EXPECT_EQ(mon::graphWindows[3].Form_No, 0);
    EXPECT_EQ(mon::graphWindows[3].thresholdFlag, 0);
    EXPECT_EQ(mon::graphWindows[1].pictureBackColor, 0xFFFFFF);
    EXPECT_EQ(mon::acquisition.pointIndex, 0);
    EXPECT_FALSE(mon::acquisition.readStamped);
    EXPECT_EQ(mon::acquisition.accumulators[2].count, 0);
    EXPECT_TRUE(mon::timeBaseLabel.isEmpty());
}

} // namespace
