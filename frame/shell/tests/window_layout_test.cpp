// Window layout: the place rules, remembering and reopening screens, Display Arrange.
#include "test_support/main_window_test_support.h"

#include "frame/shell/program_close.h"
#include "frame/shell/window_layout.h"
#include "frame/shell/arrange_rules.h"

#include <QRect>

using namespace mainwin_test;

namespace {

TEST(WindowLayoutRules, PanelColumnStandsAtTheRightNeverLeftOf617Pixels)
{
    const struct {
        int mainPx;
        int columnPx;
    } cases[] = {{600, 617}, {800, 617}, {801, 618}, {1280, 1097}};
    for (const auto& c : cases)
        EXPECT_EQ(shell::panelColumnLeft(c.mainPx * 15), c.columnPx * 15) << c.mainPx;
}

TEST(WindowLayoutRules, RecordedPlaceKeepsTopAndLeftInsideTheMainWindow)
{
    const int width = 12000;
    EXPECT_EQ(shell::recordedPlace({300, -45}, width), (TwipsPoint{300, 0}));
    EXPECT_EQ(shell::recordedPlace({12001, 200}, width), (TwipsPoint{0, 200}));
    EXPECT_EQ(shell::recordedPlace({-30, 200}, width), (TwipsPoint{-30, 200}));   // a negative left stays
}

TEST(WindowLayoutRules, OnScreenRuleMovesOnlyWhatLiesBeyondTheMainWindow)
{
    EXPECT_EQ(shell::onScreenPlace({100, 200}, 1000, 1000), (TwipsPoint{100, 200}));
    EXPECT_EQ(shell::onScreenPlace({1000, 1000}, 1000, 1000), (TwipsPoint{1000, 1000}));
    EXPECT_EQ(shell::onScreenPlace({1001, 0}, 1000, 1000), TwipsPoint{});
    EXPECT_EQ(shell::onScreenPlace({0, 1001}, 1000, 1000), TwipsPoint{});
}

class LayoutTest : public MainWindowFixture {
protected:
    void open(unsigned char mode)
    {
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
    }
    void recordAll()
    {
        for (int kind = 0; kind <= 7; ++kind) {
            if (kind == 2) {
                for (int w = 0; w < gIntGrpWindowCount; ++w)
                    subRecordOpenScreens(2, w);
            } else {
                subRecordOpenScreens(kind, 0);
            }
        }
    }
};

TEST_F(LayoutTest, MainCaptionShowsTheFileNameAfterTheTitle)
{
    const QString title = fnkLoadAppString(1);
    EXPECT_EQ(shell::mainCaption(QString()), title);
    EXPECT_EQ(shell::mainCaption(QStringLiteral("C:\\data\\ch1.txt")), title + QStringLiteral(" (ch1.txt)"));
    EXPECT_EQ(shell::mainCaption(QStringLiteral("/home/u/ch2.txt")), title + QStringLiteral(" (ch2.txt)"));
}

TEST_F(LayoutTest, OpenScreensAreRecordedAndReopenedWhereTheyStood)
{
    main->setWindowState(ctl::kVbNormal);
    main->move(0, 0, 1000 * 15, 700 * 15);
    open(ScreenSettings);
    open(ScreenLogging);
    screen("frmLog")->move(1500, 900, 4500, 3000);
    screen("frmCfg")->move(300, 600, 6000, 4500);
    recordAll();
    EXPECT_EQ(gLngCfgDisp, 1);
    EXPECT_EQ(gLngLogDisp, 1);
    EXPECT_EQ(gLngDigDisp, 0);
    EXPECT_EQ(gLngLogLeft, 1500);
    EXPECT_EQ(gLngLogTop, 900);

    // The next run: a new main window, the same stored values.
    shell::destroyMainWindow();
    main = &frmMAIN(recordedSettings);
    main->show();
    main->setWindowState(ctl::kVbNormal);
    main->move(0, 0, 1000 * 15, 700 * 15);
    ASSERT_TRUE(fnkReopenScreens());
    EXPECT_TRUE(visible("frmCfg"));
    EXPECT_TRUE(visible("frmLog"));
    EXPECT_FALSE(visible("frmDigMain"));
    EXPECT_EQ(gBytScreenMode, ScreenLogging);   // the last switch decides
    EXPECT_EQ(screen("frmLog")->left(), 1500);
    EXPECT_EQ(screen("frmLog")->width(), 4500);
    EXPECT_EQ(screen("frmCfg")->left(), 300);
    EXPECT_EQ(screen("frmCfg")->height(), 4500);
}

TEST_F(LayoutTest, AMaximisedScreenIsReopenedMaximisedWithItsNormalPlaceKept)
{
    main->setWindowState(ctl::kVbNormal);
    main->move(0, 0, 1000 * 15, 700 * 15);
    open(ScreenSettings);
    screen("frmCfg")->move(300, 600, 6000, 4500);
    screen("frmCfg")->setWindowState(ctl::kVbMaximized);
    recordAll();
    EXPECT_EQ(gLngCfgWindowState, ctl::kVbMaximized);
    EXPECT_EQ(gLngCfgLeft, 0);   // the normal place is kept only while normal
    shell::destroyMainWindow();
    main = &frmMAIN(recordedSettings);
    main->show();
    ASSERT_TRUE(fnkReopenScreens());
    EXPECT_EQ(screen("frmCfg")->windowState(), ctl::kVbMaximized);
}

// A maximised screen fills the room left of the panel column, whether the code or the
// title bar maximises it: the panels stay in view beside it, the main window keeps its
// caption, the room follows the main window's width, and restoring puts the screen back
// where it stood.
TEST_F(LayoutTest, AMaximisedScreenFillsTheRoomBesideThePanels)
{
    main->setWindowState(ctl::kVbNormal);
    main->move(0, 0, 1000 * 15, 700 * 15);
    open(ScreenSettings);
    ctl::Form* cfg = screen("frmCfg");
    cfg->move(300, 600, 6000, 4500);
    const QString caption = main->windowTitle();
    auto expectInRoom = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(cfg->windowState(), ctl::kVbMaximized);
        const int column = screen("frmCfgBank")->left();
        const QRect place(cfg->left(), cfg->top(), cfg->width(), cfg->height());
        EXPECT_EQ(place.left(), 0);
        EXPECT_EQ(place.top(), 0);
        EXPECT_EQ(place.right() + 1, column);
        EXPECT_EQ(place.height(), main->scaleHeight());
        int panelsInView = 0;
        for (const char* name : {"frmCfgBank", "frmCommonOffline", "frmCfgSub", "frmCfgSensor", "frmCommon"}) {
            ctl::Form* panel = screen(name);
            if (!panel || !panel->visible())
                continue;
            ++panelsInView;
            EXPECT_FALSE(place.intersects(QRect(panel->left(), panel->top(), panel->width(), panel->height()))) << name;
        }
        EXPECT_GE(panelsInView, 2);
        EXPECT_EQ(main->windowTitle(), caption);
    };
    cfg->setWindowState(ctl::kVbMaximized);
    expectInRoom("from the code");
    main->move(0, 0, 1200 * 15, 700 * 15);
    subPlaceSidePanels();
    expectInRoom("after the main window grew");
    cfg->setWindowState(ctl::kVbNormal);
    EXPECT_EQ(cfg->windowState(), ctl::kVbNormal);
    EXPECT_EQ(cfg->left(), 300);
    EXPECT_EQ(cfg->top(), 600);
    EXPECT_EQ(cfg->width(), 6000);
    EXPECT_EQ(cfg->height(), 4500);

    cfg->subWindow()->showMaximized();   // the title bar's maximise button
    expectInRoom("from the title bar");
    cfg->subWindow()->showMaximized();   // a second press restores
    EXPECT_EQ(cfg->windowState(), ctl::kVbNormal);
    EXPECT_EQ(cfg->left(), 300);
    EXPECT_EQ(cfg->width(), 6000);

    // Moved by the user while maximised: a normal window where it was put.
    cfg->setWindowState(ctl::kVbMaximized);
    cfg->subWindow()->move(30, 40);
    EXPECT_EQ(cfg->windowState(), ctl::kVbNormal);
}

TEST_F(LayoutTest, ANegativeTopIsRecordedAsZero)
{
    main->setWindowState(ctl::kVbNormal);
    main->move(0, 0, 1000 * 15, 700 * 15);
    open(ScreenLogging);
    screen("frmLog")->move(600, -300, 5000, 4000);
    subRecordOpenScreens(4, 0);
    EXPECT_EQ(gLngLogTop, 0);
    EXPECT_EQ(gLngLogLeft, 600);
}

TEST_F(LayoutTest, ClosingAScreenRemembersItsPlaceAndState)
{
    open(ScreenLogging);
    screen("frmLog")->move(450, 600, 4500, 3000);
    fnkSaveScreenPos(4, 0);
    EXPECT_EQ(gLngLogLeft, 450);
    EXPECT_EQ(gLngLogTop, 600);
    EXPECT_EQ(gLngLogWidth, 4500);
    EXPECT_EQ(gLngLogWindowState, ctl::kVbNormal);
}

// Display Arrange leaves no screen over another or over the panel column: the screens
// side by side at the top, the graph windows side by side below them, the wave and
// cursor information at the bottom.
TEST_F(LayoutTest, ArrangeTilesTheScreensInARowAndTheGraphsBelow)
{
    main->setWindowState(ctl::kVbNormal);
    main->move(0, 0, 1200 * 15, 800 * 15);
    gIntGrpWindowCount = 2;
    open(ScreenGraph);
    open(ScreenSettings);
    open(ScreenLogging);
    screen("frmCfg")->move(3000, 3000, 6000, 5000);
    screen("frmLog")->setWindowState(ctl::kVbMaximized);
    fnkArrangeDisplay();
    const QStringList placed = {QStringLiteral("frmCfg"), QStringLiteral("frmLog"), QStringLiteral("frmGrp_A#0"),
                                QStringLiteral("frmGrp_A#1")};
    EXPECT_EQ(screen("frmLog")->windowState(), ctl::kVbNormal);
    EXPECT_EQ(screen("frmCfg")->left(), 0);
    EXPECT_EQ(screen("frmCfg")->top(), 0);
    EXPECT_EQ(screen("frmLog")->left(), screen("frmCfg")->width());
    EXPECT_EQ(screen("frmGrp_A#0")->left(), 0);
    EXPECT_GE(screen("frmGrp_A#0")->top(), screen("frmCfg")->height());
    EXPECT_EQ(screen("frmGrp_A#1")->left(), screen("frmGrp_A#0")->width());
    ctl::Form* scale = screen("frmGrpScale");
    EXPECT_EQ(scale->left(), 0);
    EXPECT_EQ(scale->top() + scale->height(), main->scaleHeight());
    EXPECT_EQ(screen("frmGrpCursor")->left(), scale->width());
    const int column = screen("frmCfgBank")->left();
    QList<QRect> rects;
    for (const QString& name : placed) {
        ctl::Form* f = screen(name.toLatin1().constData());
        const QRect r(f->left(), f->top(), f->width(), f->height());
        EXPECT_GT(r.width(), 0) << name.toStdString();
        EXPECT_LE(r.right() + 1, column) << name.toStdString() << " reaches into the panel column";
        EXPECT_LE(r.bottom() + 1, scale->top()) << name.toStdString() << " covers the wave information";
        for (const QRect& other : rects)
            EXPECT_FALSE(r.intersects(other)) << name.toStdString() << " covers another screen";
        rects << r;
    }
}

// The graph screen counts as open at the end while any of its windows in use is shown:
// with two windows, closing either one keeps the screen for the next run; closing both
// does not.
TEST_F(LayoutTest, TheGraphScreenIsReopenedWhileAnyOfItsWindowsWasShown)
{
    const struct {
        std::vector<int> closed;
        int32_t open;
    } cases[] = {{{}, 1}, {{1}, 1}, {{0}, 1}, {{0, 1}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.closed.size() << " closed, first " << (c.closed.empty() ? -1 : c.closed[0]));
        gIntGrpWindowCount = 2;
        open(ScreenGraph);
        ASSERT_TRUE(visible("frmGrp_A#0"));
        ASSERT_TRUE(visible("frmGrp_A#1"));
        for (int w : c.closed)
            screen(QStringLiteral("frmGrp_A#%1").arg(w).toLatin1().constData())->hide();
        recordAll();
        EXPECT_EQ(gLngGrpDisp, c.open);
        const int32_t mode = shell::lastModeToReopen(gBytScreenMode, gLngDigDisp, gLngGrpDisp, gLngCfgDisp,
                                                     gLngLogDisp, gLngIfuDisp);
        EXPECT_EQ(mode, c.open ? int32_t{ScreenGraph} : 9999);

        // The next run: a new main window, the same stored values.
        shell::destroyMainWindow();
        main = &frmMAIN(recordedSettings);
        main->show();
        ASSERT_TRUE(fnkReopenScreens());
        EXPECT_EQ(visible("frmGrp_A#0"), c.open == 1);
    }
}

TEST(WindowLayoutRules, ArrangeSharesTheRoomWithoutOverlap)
{
    struct Case {
        int top, graphs;
        std::vector<shell::TwipsRect> topRow, graphRow;
    };
    const Case cases[] = {
        {2, 0, {{0, 0, 600, 900}, {600, 0, 600, 900}}, {}},
        {0, 3, {}, {{0, 0, 400, 800}, {400, 0, 400, 800}, {800, 0, 400, 800}}},
        {1, 2, {{0, 0, 1200, 400}}, {{0, 400, 600, 400}, {600, 400, 600, 400}}},
        {0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        const shell::ArrangedScreens got = shell::arrangeScreens(c.top, c.graphs, 1200, 900, 100);
        EXPECT_EQ(got.topRow, c.topRow) << c.top << "+" << c.graphs;
        EXPECT_EQ(got.graphRow, c.graphRow) << c.top << "+" << c.graphs;
    }
}

// A screen whose controls need more than its share is never cut: the row gives each its
// need when they fit side by side, else they overlap, each whole inside the room.
TEST(WindowLayoutRules, ArrangeNeverCutsAScreensContent)
{
    using Needs = std::vector<shell::TwipsSize>;
    struct Case {
        const char* name;
        Needs needs;
        int graphs;
        std::vector<shell::TwipsRect> topRow;
    };
    const Case cases[] = {
        {"needs within the shares", {{500, 300}, {600, 400}}, 0, {{0, 0, 600, 900}, {600, 0, 600, 900}}},
        {"side by side, the rest shared", {{900, 0}, {200, 0}}, 0, {{0, 0, 950, 900}, {950, 0, 250, 900}}},
        {"too wide together: stepped, each whole", {{700, 500}, {800, 600}, {600, 300}}, 0,
         {{0, 0, 700, 500}, {200, 150, 800, 600}, {400, 300, 600, 300}}},
        {"stepped down by a title bar at most", {{700, 100}, {800, 100}}, 0, {{0, 0, 700, 100}, {400, 360, 800, 100}}},
        {"too wide, as high as the room: side steps only", {{700, 900}, {800, 900}}, 0,
         {{0, 0, 700, 900}, {400, 0, 800, 900}}},
        {"wider than the room: the room", {{5000, 0}}, 0, {{0, 0, 1200, 900}}},
        {"taller than the row above the graphs", {{400, 600}, {400, 100}}, 2, {{0, 0, 600, 600}, {600, 0, 600, 400}}},
        {"taller than the room: the room", {{400, 5000}}, 0, {{0, 0, 1200, 900}}},
        {"awkward: negative needs count as none", {{-5, -5}, {-1, 0}}, 0, {{0, 0, 600, 900}, {600, 0, 600, 900}}},
    };
    for (const Case& c : cases) {
        const shell::ArrangedScreens got = shell::arrangeScreens(c.needs, c.graphs, 1200, 900, 100);
        EXPECT_EQ(got.topRow, c.topRow) << c.name;
        for (size_t i = 0; i < got.topRow.size(); ++i) {
            EXPECT_GE(got.topRow[i].left, 0) << c.name;
            EXPECT_LE(got.topRow[i].left + got.topRow[i].width, 1200) << c.name;
        }
        // The graph row is placed as without needs, unless a screen of the top row reaches
        // into it: then it stands behind that row, whole above the information band.
        const std::vector<shell::TwipsRect> plain =
            shell::arrangeScreens(static_cast<int>(c.needs.size()), c.graphs, 1200, 900, 100).graphRow;
        if (!got.graphRowBehind) {
            EXPECT_EQ(got.graphRow, plain) << c.name;
        } else {
            ASSERT_EQ(got.graphRow.size(), plain.size()) << c.name;
            for (size_t i = 0; i < plain.size(); ++i) {
                EXPECT_EQ(got.graphRow[i].left, plain[i].left) << c.name;
                EXPECT_EQ(got.graphRow[i].width, plain[i].width) << c.name;
                EXPECT_GE(got.graphRow[i].height, plain[i].height) << c.name;
                EXPECT_EQ(got.graphRow[i].top + got.graphRow[i].height, 800) << c.name;
            }
        }
    }
}

// The graph row never covers a screen of the top row that is taller than its share (its
// OK/Cancel or Start/Save at the bottom): it stands below the lowest, or, with too little
// room left, behind the top row.
TEST(WindowLayoutRules, ArrangedGraphRowLeavesTheTopRowsButtonsInView)
{
    constexpr int px = 15;
    const int room = 1200 * px, height = 900 * px, band = 100 * px;
    struct Case {
        const char* name;
        std::vector<shell::TwipsSize> needs;
        int graphTop, graphHeight;
        bool behind;
    };
    const Case cases[] = {
        {"within the shares: the lower half", {{500 * px, 300 * px}, {500 * px, 350 * px}}, 400 * px, 400 * px, false},
        {"settings and logging taller than their half", {{600 * px, 560 * px}, {500 * px, 520 * px}}, 560 * px,
         240 * px, false},
        {"too tall to leave a graph window its height", {{600 * px, 700 * px}}, 560 * px, 240 * px, true},
        {"stepped screens: below the lowest", {{800 * px, 300 * px}, {800 * px, 420 * px}}, 444 * px, 356 * px, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const shell::ArrangedScreens got = shell::arrangeScreens(c.needs, 2, room, height, band);
        ASSERT_EQ(got.graphRow.size(), 2u);
        for (const shell::TwipsRect& g : got.graphRow) {
            EXPECT_EQ(g.top, c.graphTop);
            EXPECT_EQ(g.height, c.graphHeight);
            EXPECT_LE(g.top + g.height, height - band);
            if (!c.behind) {
                for (const shell::TwipsRect& t : got.topRow)
                    EXPECT_LE(t.top + t.height, g.top);
            }
        }
        EXPECT_EQ(got.graphRowBehind, c.behind);
    }
}

// Screens too wide to stand side by side overlap; the one in use stands in front and
// none covers a row of buttons of one behind it (two screens with their OK/Cancel and
// Start/Save at the bottom right, the interface unit's screen with its Initialize, Load
// and Save row above its OK and Cancel, in a room of 883 x 700 pixels).
TEST(WindowLayoutRules, OverlappingScreensLeaveTheButtonsBehindThemInView)
{
    constexpr int px = 15;
    const shell::TopRowScreen settings{{617 * px, 560 * px}, {{408 * px, 520 * px, 170 * px, 25 * px}}};
    const shell::TopRowScreen logging{{476 * px, 530 * px}, {{254 * px, 476 * px, 210 * px, 28 * px}}};
    const shell::TopRowScreen buttonless{{500 * px, 300 * px}, {}};
    // Rows at 392 and 440 pixels, both at the right half.
    const shell::TopRowScreen unit{{617 * px, 520 * px},
                                   {{304 * px, 392 * px, 290 * px, 25 * px}, {404 * px, 440 * px, 190 * px, 25 * px}}};
    const shell::ArrangeRoom room{883 * px, 700 * px, 164 * px};
    struct Case {
        const char* name;
        std::vector<shell::TopRowScreen> screens;
        int inUse;
        std::vector<int> lefts;   // pixels (empty: any that keeps the buttons)
        int front;                // the screen standing in front (-1: any)
        int roomWidth;            // pixels
    };
    const shell::TopRowScreen wideSettings{{660 * px, 560 * px}, {{450 * px, 520 * px, 170 * px, 25 * px}}};
    const Case cases[] = {
        {"logging in use: in front at the left, settings behind at the right", {settings, logging}, 1, {266, 0}, 1, 883},
        {"settings in use: the stepped places keep the buttons in view", {settings, logging}, 0, {0, 407}, 0, 883},
        {"none in use: the last in front", {settings, logging}, -1, {266, 0}, 1, 883},
        {"no buttons: the stepped places", {settings, buttonless}, 1, {0, 266}, 1, 883},
        {"settings in use, too wide to leave logging's buttons: behind it", {wideSettings, logging}, 0, {181, 0}, 1, 841},
        {"interface unit in use beside settings: both its rows in view", {settings, unit}, 1, {}, 1, 841},
        {"settings in use beside the interface unit: both its rows in view", {settings, unit}, 0, {}, -1, 841},
        {"three screens, the interface unit in use", {settings, logging, unit}, 2, {}, -1, 841},
        {"three screens, settings in use", {settings, logging, unit}, 0, {}, -1, 841},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell::ArrangeRequest request;
        request.topRow = c.screens;
        request.inUse = c.inUse;
        request.graphCount = 2;
        request.graphLeast = {427 * px, 316 * px};
        const shell::ArrangedScreens got =
            shell::arrangeScreens(request, {c.roomWidth * px, room.roomHeight, room.bottomBand});
        ASSERT_EQ(got.topRow.size(), c.screens.size());
        const std::vector<int>& order = got.topRowOrder;
        ASSERT_EQ(order.size(), c.screens.size());
        if (c.front >= 0) {
            EXPECT_EQ(order.back(), c.front);
        }
        for (size_t i = 0; i < got.topRow.size(); ++i) {
            const shell::TwipsRect& r = got.topRow[i];
            if (!c.lefts.empty()) {
                EXPECT_EQ(r.left, c.lefts[i] * px) << i;
            }
            EXPECT_EQ(r.width, c.screens[i].need.width) << i;
            EXPECT_GE(r.left, 0);
            EXPECT_LE(r.left + r.width, c.roomWidth * px);
        }
        // Nothing in front of a screen reaches any of its rows of buttons.
        for (size_t back = 0; back < order.size(); ++back) {
            const shell::TwipsRect& b = got.topRow[static_cast<size_t>(order[back])];
            for (const shell::TwipsRect& k : c.screens[static_cast<size_t>(order[back])].buttonRows) {
                const QRect buttons(b.left + k.left, b.top + k.top, k.width, k.height);
                for (size_t front = back + 1; front < order.size(); ++front) {
                    const shell::TwipsRect& f = got.topRow[static_cast<size_t>(order[front])];
                    EXPECT_FALSE(QRect(f.left, f.top, f.width, f.height).intersects(buttons))
                        << order[front] << " covers the buttons of " << order[back] << " at " << k.top / px;
                }
            }
        }
        // The graph windows: each at least the size that shows its chart, behind the row,
        // above the information band.
        for (const shell::TwipsRect& g : got.graphRow) {
            EXPECT_GE(g.width, 427 * px);
            EXPECT_GE(g.height, 316 * px);
            EXPECT_LE(g.left + g.width, c.roomWidth * px);
            EXPECT_LE(g.top + g.height, room.roomHeight - room.bottomBand);
        }
        EXPECT_TRUE(got.graphRowBehind);
    }
}

// Where no places keep every row of buttons in view, the arrangement covers as few as it
// can (here: a screen as wide as the room, another whose rows span its width).
TEST(WindowLayoutRules, WhereEveryPlaceCoversButtonsTheFewestAreCovered)
{
    constexpr int px = 15;
    const shell::TopRowScreen wide{{800 * px, 600 * px}, {{600 * px, 560 * px, 190 * px, 25 * px}}};
    const shell::TopRowScreen rows{{700 * px, 600 * px},
                                   {{10 * px, 100 * px, 680 * px, 25 * px}, {10 * px, 560 * px, 680 * px, 25 * px}}};
    shell::ArrangeRequest request;
    request.topRow = {wide, rows};
    request.inUse = 0;
    const shell::ArrangedScreens got = shell::arrangeScreens(request, {800 * px, 700 * px, 0});
    ASSERT_EQ(got.topRowOrder.size(), 2u);
    // The wide one in front would cover both rows of the other: it stands behind, its one
    // row covered.
    EXPECT_EQ(got.topRowOrder.back(), 1);
}

// Graph windows too narrow side by side for their charts overlap, stepped from the left,
// each whole in the room above the information band.
TEST(WindowLayoutRules, ArrangedGraphWindowsKeepTheSizeOfTheirCharts)
{
    shell::ArrangeRequest request;
    request.graphCount = 3;
    request.graphLeast = {400, 300};
    const shell::ArrangedScreens got = shell::arrangeScreens(request, {900, 700, 250});
    const std::vector<shell::TwipsRect> want = {{0, 0, 400, 450}, {250, 0, 400, 450}, {500, 0, 400, 450}};
    EXPECT_EQ(got.graphRow, want);
    request.graphCount = 2;
    EXPECT_EQ(shell::arrangeScreens(request, {900, 1000, 100}).graphRow,
              (std::vector<shell::TwipsRect>{{0, 0, 450, 900}, {450, 0, 450, 900}}));
}

// A place stored from a larger main window comes back into the room, at its size.
TEST(WindowLayoutRules, StoredPlaceIsBroughtIntoTheRoomLeftOfThePanels)
{
    const struct {
        shell::TwipsRect stored, placed;
    } cases[] = {
        {{100, 50, 400, 300}, {100, 50, 400, 300}},    // inside: kept
        {{900, 50, 400, 300}, {600, 50, 400, 300}},    // under the panels: moved left
        {{100, 600, 400, 300}, {100, 500, 400, 300}},  // below the area: moved up
        {{900, 900, 1200, 900}, {0, 0, 1200, 900}},    // larger than the room: at its corner
        {{-20, -5, 400, 300}, {-20, -5, 400, 300}},    // left and top of the room: as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::placeInRoom(c.stored, 1000, 800), c.placed) << c.stored.left << "," << c.stored.top;
}

TEST_F(LayoutTest, ResizeOfTheLoggingScreenShowsOnlyTheBankPanel)
{
    open(ScreenGraph);
    open(ScreenLogging);
    shell::showForm(QStringLiteral("frmGrpSensor"));
    subArrangeOnResize(screen("frmLog"), 4);
    EXPECT_FALSE(visible("frmGrpSensor"));
    EXPECT_TRUE(visible("frmCfgBank"));
}

TEST_F(LayoutTest, PanelColumnFollowsTheMainWindowWidth)
{
    main->setWindowState(ctl::kVbNormal);
    open(ScreenSettings);
    main->move(0, 0, 1000 * 15, 700 * 15);
    subPlaceSidePanels();
    EXPECT_EQ(screen("frmCfgSub")->left(), (1000 - 800 + 617) * 15);
    EXPECT_EQ(screen("frmCfgBank")->left(), (1000 - 800 + 617) * 15);
}

// A panel wider than the rule's room takes the column further left, so that it stands
// whole in the document area; the column stays one column.
TEST_F(LayoutTest, PanelColumnMovesLeftForAPanelWiderThanItsRoom)
{
    main->setWindowState(ctl::kVbNormal);
    open(ScreenSettings);
    main->move(0, 0, 1000 * 15, 700 * 15);
    ctl::Form* wide = screen("frmCfgSub");
    wide->move(wide->left(), wide->top(), 300 * 15, wide->height());
    subPlaceSidePanels();
    const int room = main->scaleWidth();
    EXPECT_LT(wide->left(), (1000 - 800 + 617) * 15);
    EXPECT_LE(wide->left() + wide->width(), room);
    EXPECT_EQ(screen("frmCfgBank")->left(), wide->left());
}

} // namespace
