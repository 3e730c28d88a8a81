// Model identification of a channel from its TYPE.INI entry and firmware number.
#include "monitoring/channel_header/channel_header_model.h"

#include <gtest/gtest.h>

namespace {

struct IdentifyCase {
    const char* entry;
    int64_t firmware;
    const char* label;
};

class ModelLabelTest : public ::testing::TestWithParam<IdentifyCase> {};

TEST_P(ModelLabelTest, PicksTheLabelWhoseBaseTheFirmwareIsAbove)
{
    const IdentifyCase& c = GetParam();
    EXPECT_EQ(mon::modelLabelFor(QString::fromLatin1(c.entry), c.firmware), QString::fromLatin1(c.label))
        << c.entry << " / " << c.firmware;
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ModelLabelTest,
    ::testing::Values(
        IdentifyCase{"1000,KQ-MV1,M1,20000,KQ-MV1B,M1B", 1001, "KQ-MV1"},      // just above base A
        IdentifyCase{"1000,KQ-MV1,M1,20000,KQ-MV1B,M1B", 1000, ""},            // equal to A, below B
        IdentifyCase{"1000,KQ-MV1,M1,20000,KQ-MV1B,M1B", 10998, "KQ-MV1"},     // difference 9998
        IdentifyCase{"1000,KQ-MV1,M1,20000,KQ-MV1B,M1B", 10999, ""},           // difference 9999: no match
        IdentifyCase{"1000,KQ-MV1,M1,20000,KQ-MV1B,M1B", 20001, "KQ-MV1B"},    // label B
        IdentifyCase{"1000, KQ-MV1 ,M1,,,", 30000, ""},                        // no base B
        IdentifyCase{" 1000 , KQ-MV1 ,M1", 1500, "KQ-MV1"},                    // blanks trimmed
        IdentifyCase{"", 1500, ""}));

TEST(ChannelHeaderModel, FirmwareNumberIsTheBigEndianTailFromByteSix)
{
    EXPECT_EQ(mon::firmwareNumberOf({9, 9, 9, 9, 9, 9, 0x01, 0x02}), 0x0102);
    EXPECT_EQ(mon::firmwareNumberOf({9, 9, 9, 9, 9, 9, 0x00, 0x00, 0x27, 0x10}), 10000);
    EXPECT_EQ(mon::firmwareNumberOf({1, 2, 3}), 0);   // a reply too short gives 0
}

TEST(ChannelHeaderModel, CountTextIsTheCountFollowedByCH)
{
    EXPECT_EQ(mon::channelCountText(4), QStringLiteral("4CH"));
    EXPECT_EQ(mon::channelCountText(12), QStringLiteral("12CH"));
}

} // namespace
