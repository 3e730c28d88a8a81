// The digital display's reset puts its view-file values back to their values at
// program start.
#include "monitoring/digital/digital_reset.h"
#include "monitoring/digital/digital_view_globals.h"

#include <gtest/gtest.h>

namespace {

TEST(DigitalReset, PutsEveryGlobalBackToItsStart)
{
    gIntDigMode = 3;
    gIntDigArrange = 1;
    gAryDigCheck.fill(1);
    gAryDigOut.fill(4);
    gAryDigContents.fill(2);
    gAryDigMethod.fill(1);
    gAryDigLabel.fill(QStringLiteral("Output"));

    mon::resetDigitalLibrary();

    EXPECT_EQ(gIntDigMode, 1);
    EXPECT_EQ(gIntDigArrange, 0);
    for (size_t k = 0; k < gAryDigCheck.size(); ++k) {
        EXPECT_EQ(gAryDigCheck[k], 0) << k;
        EXPECT_EQ(gAryDigOut[k], 0) << k;
        EXPECT_EQ(gAryDigContents[k], 0) << k;
        EXPECT_EQ(gAryDigMethod[k], 0) << k;
        EXPECT_TRUE(gAryDigLabel[k].isEmpty()) << k;
    }
}

} // namespace
