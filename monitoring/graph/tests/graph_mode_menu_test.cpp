// The graph mode menu's state by model, firmware and channel count.
#include "monitoring/graph/graph_mode_menu.h"
#include "link/system_image.h"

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

// The hold graph by the HOLD settings of the current channel of the state handed in: the
// hold without peak of its type (4 for type 0, 3 for the others) and, for the types other
// than 0, the mutual-interference prevention close it.
TEST(GraphModeMenu, HoldGraphFollowsTheCurrentChannelOfTheStateHandedIn)
{
    const struct {
        int channel;
        int32_t hold;
        int32_t forfend;
        bool allowed;
    } cases[] = {
        {1, 0, 0, false}, {1, 3, 1, true},  {1, 4, 0, false}, {2, 3, 0, false},
        {2, 4, 0, true},  {2, 1, 1, false}, {2, 1, 0, true},
    };
    for (const auto& c : cases) {
        lnk::SystemImage image;
        image.gAryAmpType = {0, 0, 1};   // channel 1 of type 0, channel 2 of type 1
        image.gIntCurCh = static_cast<int16_t>(c.channel);
        image.gTypParamImage.lngHold = c.hold;
        image.gTypParamImage.lngForfend = c.forfend;
        EXPECT_EQ(mon::fnkHoldGrpEnabled(image), c.allowed) << "channel " << c.channel << ", hold " << c.hold
                                                           << ", forfend " << c.forfend;
    }
}

} // namespace
