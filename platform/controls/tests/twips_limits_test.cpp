// Twips and pixels at the limits of the stored numbers: the conversions saturate.
#include "platform/controls/control_util.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(TwipsLimits, ConversionsSaturate)
{
    struct Case {
        int pixels;
        int twips;
    };
    const Case toTwips[] = {{0, 0}, {-3, -45}, {143165576, 2147483640}, {143165577, kMax},
                            {-143165577, kMin}, {kMin, kMin}, {kMax, kMax}};
    for (const Case& c : toTwips)
        EXPECT_EQ(ctl::twipsFromPixels(c.pixels), c.twips) << c.pixels;

    struct Back {
        double twips;
        int pixels;
    };
    const Back toPixels[] = {{7, 0}, {8, 1}, {-8, -1}, {double(kMin), -143165577}, {double(kMax), 143165576},
                             {1e300, kMax}, {-1e300, kMin}};
    for (const Back& c : toPixels)
        EXPECT_EQ(ctl::pixelsFromTwips(c.twips), c.pixels) << c.twips;
    // A stored place at the limit survives the trip to pixels and back without wrapping.
    EXPECT_EQ(ctl::twipsFromPixels(ctl::pixelsFromTwips(double(kMin))), kMin);
    EXPECT_EQ(ctl::pixelsFromScale(ctl::ScaleUnit::Pixels, 1e300), kMax);
}

} // namespace
