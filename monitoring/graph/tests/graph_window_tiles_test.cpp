// The graph windows in use beside the side panels: side by side over the free area, none
// on another, when the set of windows changed or stored places are missing or overlap;
// else where they stand, pulled back from the panels.
#include "monitoring/graph/graph_window_tiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

using Places = std::vector<std::optional<QRect>>;

TEST(GraphWindowTiles, PlacesFollowWhyTheWindowsArePlaced)
{
    // The panels stand right of x = 1000.
    const QRect free(0, 0, 1000, 800);
    // Three windows side by side there: two columns, two rows.
    const Places tiles3{QRect(0, 0, 500, 400), QRect(500, 0, 500, 400), QRect(0, 400, 500, 400)};
    struct Case {
        const char* what;
        mon::WindowPlacing why;
        Places now;
        Places expected;
    };
    using W = mon::WindowPlacing;
    const Case cases[] = {
        {"stored: window 1 full width, 2 and 3 without a place", W::Stored,
         {QRect(0, 0, 1000, 800), QRect(), QRect()}, tiles3},
        {"stored places that overlap", W::Stored,
         {QRect(0, 0, 1000, 800), QRect(333, 0, 333, 800), QRect(666, 0, 334, 800)}, tiles3},
        {"stored places side by side are kept", W::Stored,
         {QRect(10, 0, 300, 400), QRect(320, 0, 300, 400), QRect(630, 20, 300, 400)},
         {QRect(10, 0, 300, 400), QRect(320, 0, 300, 400), QRect(630, 20, 300, 400)}},
        {"stored places under the wider panels are pulled back", W::Stored,
         {QRect(0, 0, 500, 400), QRect(500, 0, 560, 400)}, {QRect(0, 0, 500, 400), QRect(500, 0, 500, 400)}},
        {"another set of windows: side by side, moved ones too", W::SetChanged,
         {QRect(10, 0, 300, 400), QRect(320, 0, 300, 400), QRect(630, 20, 300, 400)}, tiles3},
        {"the same windows: where the user put them, overlapping too", W::Kept,
         {QRect(40, 30, 600, 500), QRect(100, 100, 600, 500)}, {QRect(40, 30, 600, 500), QRect(100, 100, 600, 500)}},
        {"the panels grew: the right edge follows them", W::Kept,
         {QRect(0, 0, 1027, 800)}, {QRect(0, 0, 1000, 800)}},
        {"a window almost under the panels moves left", W::Kept,
         {QRect(950, 10, 400, 300)}, {QRect(600, 10, 400, 300)}},
        {"the same windows: a bottom under the information panels comes up above them", W::Kept,
         {QRect(0, 0, 500, 900)}, {QRect(0, 0, 500, 800)}},
        {"a window almost under the information panels moves up", W::Kept,
         {QRect(0, 700, 500, 300)}, {QRect(0, 500, 500, 300)}},
        {"stored from a taller area: pulled above the information panels", W::Stored,
         {QRect(0, 0, 500, 1000), QRect(500, 0, 500, 1000)}, {QRect(0, 0, 500, 800), QRect(500, 0, 500, 800)}},
        {"a maximised window is left as it is", W::Stored,
         {std::nullopt, QRect(0, 0, 1200, 800)}, {std::nullopt, QRect(0, 0, 1000, 800)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mon::placesOfWindows(c.now, free, c.why), c.expected) << c.what;
}

// Whatever the stored places, the windows placed for the first time cover neither each
// other nor the panels.
TEST(GraphWindowTiles, FirstPlacesNeverOverlapOrReachThePanels)
{
    const QRect free(0, 0, 1000, 800);
    const Places stored[] = {
        {QRect(0, 0, 1400, 900), QRect(0, 0, 617, 515), QRect(0, 0, 617, 515)},
        {QRect(990, 0, 617, 515), QRect(0, 0, 617, 515)},
        {QRect(0, 0, 500, 800), QRect(499, 0, 500, 800), QRect(100, 100, 10, 10), QRect(), QRect(5, 5, 5, 5)},
    };
    for (const Places& now : stored) {
        const Places places = mon::placesOfWindows(now, free, mon::WindowPlacing::Stored);
        ASSERT_EQ(places.size(), now.size());
        for (size_t i = 0; i < places.size(); ++i) {
            ASSERT_TRUE(places[i]);
            EXPECT_LE(places[i]->right(), free.right()) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(places[i]->intersects(*places[j])) << i << ", " << j;
        }
    }
}

// The information panels placed below the windows by a run in one language stay below them
// in a run in the other, where the panel and the main window's bars are a few pixels
// taller or shorter; a place the user chose elsewhere stays the user's.
TEST(GraphWindowTiles, InformationPanelsBelowTheWindowsInEitherLanguage)
{
    const int area = 560, panel = 164, first = 381;
    struct Case {
        const char* what;
        int left, top;
        int windowsBottom;   // of the windows' stored places, -1 for none
        bool inBand;
    };
    const Case cases[] = {
        {"the screen switch's first place", 0, first, -1, true},
        {"below the windows, this run", 0, area - panel, -1, true},
        {"below the windows, stored by a run with a taller panel", 0, area - panel - 12, -1, true},
        {"below the windows, stored by a run with a shorter panel", 0, area - panel + 9, -1, true},
        {"stored by a run with a taller main window", 0, area - panel + 150, -1, true},
        {"moved up by the user", 0, 200, -1, false},
        {"moved up by the user, over the windows", 0, 200, 300, false},
        {"moved right by the user", 40, area - panel, -1, false},
        {"below the windows of a run with a lower main window", 0, 120, 120, true},
        {"below them, a pixel lost to the twips", 0, 119, 120, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mon::infoPanelsInBottomBand(c.left, c.top, first, area, panel, c.windowsBottom), c.inBand) << c.what;
}

} // namespace
