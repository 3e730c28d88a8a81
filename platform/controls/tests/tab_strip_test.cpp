/*
 * Tests cover TabStrip, a strip of tabs numbered from 1 with onClick, onBeforeClick and onKeyDown
 * hooks, together with the caption-wrapping helpers captionOnTwoLines and fitCaptions. The fixture
 * puts four tabs, "Page 1" to "Page 4", on a 400 by 300 strip and records selectedIndex at each
 * Click. The tests check when Click fires, Click handlers that reselect the old tab from inside
 * Click, cancelling and key swallowing, removal and range errors, and the client area in twips.
 * They also check captions that break onto two lines to fit the strip's width.
 */
#include "platform/controls/control_util.h"
#include "platform/controls/tab_caption_wrap.h"
#include "platform/controls/tab_strip.h"
#include "platform/vb_error.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

struct TabFixture : ::testing::Test {
    QWidget form;
    TabStrip tab{QStringLiteral("tabSettei"), &form};
    QList<int> clicks;

    void SetUp() override
    {
        for (int i = 1; i <= 4; ++i)
            tab.addTab(QStringLiteral("Page %1").arg(i));
        tab.setGeometry(10, 10, 400, 300);
        tab.onClick = [this] { clicks.append(tab.selectedIndex()); };
        form.resize(450, 350);
        form.show();
    }

    // Tab indices are 1-based but tabRect is 0-based, so tabCentre(2) is the middle of the second
    // tab.
    QPoint tabCentre(int index) const { return tab.tabBar()->tabRect(index - 1).center(); }
};

} // namespace

TEST_F(TabFixture, SelectionIsOneBasedAndCodeSelectionClicks)
{
    EXPECT_EQ(tab.selectedIndex(), 1);
    EXPECT_TRUE(clicks.isEmpty());   // adding tabs is not a click
    tab.setSelectedIndex(3);
    tab.setSelectedIndex(3);
    EXPECT_EQ(clicks, QList<int>{3});
    // An index past the last tab throws and leaves the selection at 3.
    EXPECT_THROW(tab.setSelectedIndex(9), plat::VbError);   // no such tab
    EXPECT_EQ(tab.selectedIndex(), 3);
    // A form loaded anew selects its design tab without a Click; the strip is spoken by it.
    tab.resetSelectedIndex(1);
    EXPECT_EQ(tab.selectedIndex(), 1);
    EXPECT_EQ(tab.accessibleName(), QStringLiteral("Page 1"));
    EXPECT_EQ(clicks, QList<int>{3});
    // resetSelectedIndex checks its range too, and 0 lies below the first tab.
    EXPECT_THROW(tab.resetSelectedIndex(0), plat::VbError);
}

TEST_F(TabFixture, ClickHandlerMaySelectTheOldTabAgain)
{
    // A page that cannot be left selects its own tab again from inside Click.
    int current = 1;
    QList<int> seen;
    // Clicking tab 2 runs Click with 2, and the handler reselects 1, which runs Click again with
    // 1; that inner call returns early, so seen is {2, 1} and the recursion stops.
    tab.onClick = [&] {
        const int now = tab.selectedIndex();
        seen.append(now);
        if (now == current)
            return;
        tab.setSelectedIndex(current);
    };
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tabCentre(2));
    EXPECT_EQ(seen, (QList<int>{2, 1}));
    EXPECT_EQ(tab.selectedIndex(), 1);
}

TEST_F(TabFixture, BeforeClickCanCancelAMousePress)
{
    int cancelNext = 1;
    // A nonzero cancel blocks the press: the selection stays at 1 and no Click runs.
    tab.onBeforeClick = [&](int& cancel) { cancel = cancelNext; };
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tabCentre(2));
    EXPECT_EQ(tab.selectedIndex(), 1);
    EXPECT_TRUE(clicks.isEmpty());
    cancelNext = 0;
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tabCentre(2));
    EXPECT_EQ(tab.selectedIndex(), 2);
    EXPECT_EQ(clicks, QList<int>{2});
}

TEST_F(TabFixture, KeyDownCanSwallowKeys)
{
    // Setting the code to 0 swallows Right; once the hook is cleared, Right moves to tab 2.
    tab.onKeyDown = [](int& code, int) { code = 0; };
    tab.tabBar()->setFocus();
    QTest::keyClick(tab.tabBar(), Qt::Key_Right);
    EXPECT_EQ(tab.selectedIndex(), 1);
    tab.onKeyDown = nullptr;
    QTest::keyClick(tab.tabBar(), Qt::Key_Right);
    EXPECT_EQ(tab.selectedIndex(), 2);
}

TEST_F(TabFixture, RemovingTabsRunsNoClick)
{
    tab.setSelectedIndex(4);
    clicks.clear();
    // Removing tabs, including the selected tab 4, fires no Click.
    tab.removeTab(4);
    tab.removeTab(3);
    EXPECT_EQ(tab.tabCount(), 2);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(tab.caption(2), QStringLiteral("Page 2"));
    // After the removals only two tabs remain, so index 3 throws, and index 0 throws because
    // captions are numbered from 1.
    EXPECT_THROW(tab.removeTab(3), plat::VbError);
    EXPECT_THROW(tab.caption(0), plat::VbError);
}

TEST_F(TabFixture, ClientAreaLiesBelowTheTabsInsideTheStrip)
{
    EXPECT_GT(tab.clientTop(), topTwips(&tab) + twipsFromPixels(tab.tabRect(0).bottom()));
    QWidget page(&form);
    // placeOnClientArea gives the page the client area's left, top and width, all in twips.
    tab.placeOnClientArea(&page);
    EXPECT_GT(tab.clientTop(), topTwips(&tab));
    EXPECT_GE(tab.clientLeft(), leftTwips(&tab));
    EXPECT_LE(tab.clientLeft() + tab.clientWidth(), leftTwips(&tab) + widthTwips(&tab));
    EXPECT_LE(tab.clientTop() + tab.clientHeight(), topTwips(&tab) + heightTwips(&tab));
    EXPECT_EQ(leftTwips(&page), tab.clientLeft());
    EXPECT_EQ(topTwips(&page), tab.clientTop());
    EXPECT_EQ(widthTwips(&page), tab.clientWidth());
}

TEST_F(TabFixture, PageSwitchThatLetsEventsRunAndRefusesAnInvalidPage)
{
    // The shape of a settings window's page switch: Click lets pending events run,
    // validates the old page, and on failure selects the old tab again; otherwise it
    // hides the old page frame and shows the new one.
    QList<QWidget*> pages;
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(&form);
        tab.placeOnClientArea(page);
        page->setVisible(i == 0);
        pages.append(page);
    }
    int current = 0;
    bool pageValid = false;
    int validations = 0;
    tab.onClick = [&] {
        // Click lets pending events run before it reads the selection, as a page switch does.
        QCoreApplication::processEvents();
        const int next = tab.selectedIndex() - 1;
        if (next == current)
            return;
        ++validations;
        if (!pageValid) {
            tab.setSelectedIndex(current + 1);
            return;
        }
        pages[current]->hide();
        pages[next]->show();
        current = next;
    };
    // Clicking tab 3 gives next 2; with the page invalid, the handler reselects tab 1, and the
    // inner Click sees next == current and returns, so validations is 1 and page 0 stays shown.
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tabCentre(3));
    EXPECT_EQ(tab.selectedIndex(), 1);
    EXPECT_EQ(validations, 1);   // the inner Click saw the old page and stopped
    EXPECT_TRUE(ownVisible(pages[0]));
    pageValid = true;
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tabCentre(3));
    EXPECT_EQ(tab.selectedIndex(), 3);
    EXPECT_FALSE(ownVisible(pages[0]));
    EXPECT_TRUE(ownVisible(pages[2]));
    // The shown page's tab is clicked again, so the handler returns before validating and the
    // count stays 2.
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tabCentre(3));   // the page shown
    EXPECT_EQ(validations, 2);
}

namespace {

// Ten units a character, so widths can be read off the texts.
int charWidth(const QString& text)
{
    // "Bank" is 40 units wide, and "Judgement Output" is 160.
    return static_cast<int>(text.size()) * 10;
}

} // namespace

TEST(TabCaptionWrap, BreaksWhereTheWiderLineIsNarrowest)
{
    const struct {
        const char* caption;
        const char* twoLines;
    } cases[] = {
        {"Judgement Output", "Judgement\nOutput"},
        {"Hold / Trigger", "Hold /\nTrigger"},           // no line starts with the slash
        {"Compensation by Detection Area Size", "Compensation by\nDetection Area Size"},
        {"Bank", "Bank"},                                // nowhere to break
        {"\u30db\u30fc\u30eb\u30c9\u30fb\u30c8\u30ea\u30ac", "\u30db\u30fc\u30eb\u30c9\u30fb\n\u30c8\u30ea\u30ac"},
        // Japanese breaks between its words only: after the middle dot, where kanji meet
        // katakana, never inside a word of one script.
        {"\u30b9\u30b1\u30fc\u30ea\u30f3\u30b0", "\u30b9\u30b1\u30fc\u30ea\u30f3\u30b0"},
        {"\u30e2\u30cb\u30bf\u30d5\u30a9\u30fc\u30ab\u30b9", "\u30e2\u30cb\u30bf\u30d5\u30a9\u30fc\u30ab\u30b9"},
        {"\u81ea\u52d5\u30d2\u30b9\u30c6\u30ea\u30b7\u30b9", "\u81ea\u52d5\n\u30d2\u30b9\u30c6\u30ea\u30b7\u30b9"},
        {"\u7279\u6b8a\u6a5f\u80fd", "\u7279\u6b8a\u6a5f\u80fd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionOnTwoLines(QString::fromUtf8(c.caption), charWidth), QString::fromUtf8(c.twoLines)) << c.caption;
}

TEST(TabCaptionWrap, BreaksTheWidestCaptionsUntilTheyFit)
{
    const QStringList captions = {"Measurement", "Judgement Output", "Display", "Special Functions", "Bank"};
    const QList<int> padding(5, 20);
    // One line each: 11 + 16 + 7 + 17 + 4 characters, and the padding.
    EXPECT_EQ(fitCaptions(captions, padding, 650, charWidth), captions);
    // At 649, only the widest caption, "Special Functions" at 170, breaks; counted as its wider
    // line of 90, the total is 570.
    EXPECT_EQ(fitCaptions(captions, padding, 649, charWidth),
              (QStringList{"Measurement", "Judgement Output", "Display", "Special\nFunctions", "Bank"}));
    // At 500, "Judgement Output" also breaks, from 160 to 90, giving 400 + 100 = 500, which fits
    // exactly.
    EXPECT_EQ(fitCaptions(captions, padding, 500, charWidth),
              (QStringList{"Measurement", "Judgement\nOutput", "Display", "Special\nFunctions", "Bank"}));
    // When nothing makes them fit, the captions wider than the broken lines are broken.
    EXPECT_EQ(fitCaptions(captions, padding, 10, charWidth),
              (QStringList{"Measurement", "Judgement\nOutput", "Display", "Special\nFunctions", "Bank"}));
    // A caption as narrow as the broken lines stays whole.
    EXPECT_EQ(fitCaptions({"Special Functions", "Bank Two"}, {0, 0}, 100, charWidth),
              (QStringList{"Special\nFunctions", "Bank Two"}));
}

TEST_F(TabFixture, WrappedCaptionsFitAndKeepTheirText)
{
    tab.setCaption(1, QStringLiteral("A rather long first caption"));
    tab.setCaption(2, QStringLiteral("Another long second caption"));
    tab.setWrapsCaptions(true);
    tab.setGeometry(10, 10, 400, 300);
    QCoreApplication::processEvents();
    // caption keeps the text that was set, while shownCaption holds the wrapped form with a line
    // break.
    EXPECT_EQ(tab.caption(1), "A rather long first caption");
    EXPECT_TRUE(tab.shownCaption(1).contains(QLatin1Char('\n')));
    const QFontMetrics fm = tab.fontMetrics();
    for (int i = 1; i <= tab.tabCount(); ++i) {
        const QRect r = tab.tabBar()->tabRect(i - 1);
        EXPECT_LE(r.right(), tab.width()) << i;
        // Each tab is tall enough for its shown caption, including the second line.
        EXPECT_LE(fm.size(Qt::TextShowMnemonic, tab.shownCaption(i)).height(), r.height()) << i;
    }
    // The pages' area starts below the taller tabs.
    EXPECT_GE(tab.clientTop(), twipsFromPixels(tab.y() + tab.tabBar()->tabRect(0).bottom()));
    tab.setGeometry(10, 10, 1200, 300);
    QCoreApplication::processEvents();
    // At 1200 pixels wide the captions fit on one line, so the shown text is the caption again.
    EXPECT_EQ(tab.shownCaption(1), tab.caption(1));
}

TEST_F(TabFixture, CaptionsThatCannotBreakNarrowTheTabMargins)
{
    const QStringList captions = {"Measurement", "Initialize", "Distance", "Scaling"};
    const QFontMetrics fm = tab.fontMetrics();
    int text = 0;
    for (int i = 1; i <= 4; ++i) {
        tab.setCaption(i, captions.at(i - 1));
        text += fm.horizontalAdvance(captions.at(i - 1));
    }
    tab.setWrapsCaptions(true);
    // The strip is only 12 pixels a tab wider than the captions' text, and none of these captions
    // has a space at which to break.
    tab.setGeometry(10, 10, text + 4 * 12, 300);
    QCoreApplication::processEvents();
    for (int i = 1; i <= 4; ++i) {
        const QRect r = tab.tabBar()->tabRect(i - 1);
        EXPECT_EQ(tab.shownCaption(i), captions.at(i - 1));
        EXPECT_LE(r.right(), tab.width()) << i;
        // Each tab still keeps at least 8 pixels beyond its text while all four fit inside the
        // strip.
        EXPECT_GE(r.width(), fm.horizontalAdvance(captions.at(i - 1)) + 8) << i;
    }
}
