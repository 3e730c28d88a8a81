// Windows without a stored place open side by side over the free area, none on another.
#include "monitoring/graph/graph_window_tiles.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphWindowTiles, WindowsInUseShareTheFreeAreaWithoutOverlapping)
{
    const QRect free(0, 0, 1500, 900);
    struct Case {
        int count;
        QRect first, last;
    };
    const Case cases[] = {
        {1, {0, 0, 1500, 900}, {0, 0, 1500, 900}},
        {2, {0, 0, 750, 900}, {750, 0, 750, 900}},
        {3, {0, 0, 750, 450}, {0, 450, 750, 450}},
        {4, {0, 0, 750, 450}, {750, 450, 750, 450}},
        {5, {0, 0, 500, 450}, {500, 450, 500, 450}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mon::sideBySidePlace(0, c.count, free), c.first) << c.count;
        EXPECT_EQ(mon::sideBySidePlace(c.count - 1, c.count, free), c.last) << c.count;
        for (int i = 0; i < c.count; ++i) {
            const QRect r = mon::sideBySidePlace(i, c.count, free);
            EXPECT_TRUE(free.contains(r)) << c.count << " window " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(mon::sideBySidePlace(j, c.count, free))) << c.count << ": " << i << ", " << j;
        }
    }
}

// On a small, wide area three windows stand in one row rather than in two rows too low
// to lay out their plots.
TEST(GraphWindowTiles, ASmallAreaKeepsTheWindowsTallEnoughForTheirPlots)
{
    const QRect free(0, 0, 760, 380);
    EXPECT_EQ(mon::sideBySidePlace(0, 3, free), QRect(0, 0, 253, 380));
    EXPECT_EQ(mon::sideBySidePlace(2, 3, free), QRect(506, 0, 253, 380));
}

} // namespace
