// The graph mode menu's state by model, firmware and channel count.
#include "monitoring/graph/graph_mode_menu.h"

#include <gtest/gtest.h>

namespace {

using mon::GrpModeMenuInput;

struct MenuCase {
    const char* model;
    double version;
    int channels;
    int calc;
    bool multi;
};

TEST(GraphModeMenu, MultiChannelItemsByModelVersionAndChannels)
{
    const MenuCase cases[] = {
        {"KQ-MV1-R", 0.5, 2, 0, true}, {"KQ-MV2", 1.39, 2, 0, false}, {"KQ-MV2", 1.4, 8, 0, true},
        {"KQ-MV3", 1.1, 3, 0, true},   {"KQ-MV3", 1.0, 3, 0, false},  {"KS-MV6", 1.0, 2, 0, true},
        {"KS-MV6", 1.0, 9, 0, false},  {"KS-MV6", 1.0, 1, 0, false},  {"KQ-MV4", 2.0, 4, 1, false},
        {"KQ-MV1", 9.0, 4, 0, false},
    };
    for (const MenuCase& c : cases) {
        GrpModeMenuInput in;
        in.modelLabel = QString::fromLatin1(c.model);
        in.version = c.version;
        in.channelCount = c.channels;
        in.calculationFunction = c.calc;
        EXPECT_EQ(mon::grpModeMenuState(in).multiEnabled, c.multi) << c.model << " " << c.version << " " << c.channels;
        EXPECT_EQ(mon::grpModeMenuState(in).multiVisible, c.channels > 1);
    }
}

TEST(GraphModeMenu, HoldNotAllowedFallsBackToNormalAndOfflineHidesTheMenu)
{
    GrpModeMenuInput in;
    in.graphOption = 1;
    EXPECT_EQ(mon::grpModeMenuState(in).checked, 0);
    in.holdAllowed = true;
    EXPECT_EQ(mon::grpModeMenuState(in).checked, 1);
    in.offlineStart = true;
    EXPECT_FALSE(mon::grpModeMenuState(in).menuVisible);
}

} // namespace
