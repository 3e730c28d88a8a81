// The signed value of a raw measurement entry, checked against the values the emulator
// encodes and against the two codes.
#include "link/raw_value.h"
#include "tools/ampsim/live_values.h"

#include <gtest/gtest.h>

TEST(RawValue, SignedValueOfEncodedValues)
{
    for (int64_t v : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{-2}, int64_t{123456}, int64_t{-19999},
                      int64_t{2147483645}, int64_t{-2147483646}}) {
        const double raw = static_cast<double>(ampsim::LiveValues::rawOf(v));
        EXPECT_EQ(lnk::signedRawValue(raw), static_cast<double>(v)) << v;
    }
}

TEST(RawValue, CodesStayAsTheyAre)
{
    EXPECT_EQ(lnk::signedRawValue(lnk::kRawErrorCode), 2147483646.0);
    EXPECT_EQ(lnk::signedRawValue(lnk::kRawNoDataCode), 2147483647.0);
    EXPECT_TRUE(lnk::isRawCode(2147483646.0));
    EXPECT_TRUE(lnk::isRawCode(2147483647.0));
    EXPECT_FALSE(lnk::isRawCode(2147483645.0));
    // The first raw value past the codes is -1, not -2147483648.
    EXPECT_EQ(lnk::signedRawValue(4294967293.0), -1.0);
    EXPECT_EQ(lnk::signedRawValue(2147483648.0), -2147483646.0);
}
