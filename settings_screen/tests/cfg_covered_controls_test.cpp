// Every page of the settings window, for every amplifier type, online and offline: no
// control the page shows lies under another one, where a click would reach the control
// on top instead (a frame over a button takes its clicks, even where it draws nothing).
#include "platform/controls/tab_strip.h"
#include "settings_screen/tests/cfg_window_fixture.h"

#include <QStringList>
#include <QTabBar>

namespace {

using namespace cfgtest;

// The part of a widget that shows: its rectangle in the window's coordinates, cut by
// every container around it.
QRect shownRect(const QWidget* w, const QWidget* window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// A tab strip's own surface is its row of tabs: its pages lie on the rest of it.
QRect ownSurface(const QWidget* w, const QWidget* window)
{
    const QRect shown = shownRect(w, window);
    const auto* strip = qobject_cast<const QTabBar*>(w);
    if (!strip)
        return shown;
    QRect tabs;
    for (int i = 0; i < strip->count(); ++i)
        tabs |= strip->tabRect(i);
    return QRect(w->mapTo(window, tabs.topLeft()), tabs.size()) & shown;
}

// Whether upper lies above lower: of the two children of their nearest common container
// that hold them, upper's comes later in the stacking order.
bool stackedAbove(const QWidget* upper, const QWidget* lower)
{
    QList<const QWidget*> lowerChain;
    for (const QWidget* w = lower; w; w = w->parentWidget())
        lowerChain.prepend(w);
    QList<const QWidget*> upperChain;
    for (const QWidget* w = upper; w; w = w->parentWidget())
        upperChain.prepend(w);
    qsizetype common = 0;
    while (common < lowerChain.size() && common < upperChain.size() && lowerChain[common] == upperChain[common])
        ++common;
    if (common == 0 || common == lowerChain.size() || common == upperChain.size())
        return false;   // one holds the other
    const QObjectList& stack = lowerChain[common - 1]->children();
    return stack.indexOf(const_cast<QWidget*>(upperChain[common])) >
           stack.indexOf(const_cast<QWidget*>(lowerChain[common]));
}

// "control lies under other (w x h px)" for every control of the window that a shown
// control stacked above it overlaps.
QStringList coveredControls(QWidget* window)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->accessibleDescription().isEmpty() && !w->isWindow() && w->isVisibleTo(window))
            controls.push_back(w);
    QStringList found;
    for (QWidget* lower : controls) {
        const QRect surface = ownSurface(lower, window);
        if (surface.isEmpty())
            continue;
        for (QWidget* upper : controls) {
            if (upper == lower || !stackedAbove(upper, lower))
                continue;
            const QRect common = surface & shownRect(upper, window);
            if (!common.isEmpty())
                found << QStringLiteral("%1 lies under %2 (%3 x %4 px)")
                             .arg(lower->accessibleDescription(), upper->accessibleDescription())
                             .arg(common.width())
                             .arg(common.height());
        }
    }
    return found;
}

class CfgCoveredControls : public CfgWindowFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CfgCoveredControls, NoControlOfAnyPageOfAnyTypeLiesUnderAnother)
{
    const bool online = GetParam();
    // Every type at its default settings; the types with a sensing mode also in each of
    // their modes, which lay page 0 out differently.
    struct Case { int type; int intensityMode; };
    std::vector<Case> cases;
    for (int type = 0; type <= 6; ++type)
        cases.push_back({type, -1});
    for (int type : {0, 2})
        for (int mode : {0, 1, 2})
            cases.push_back({type, mode});
    for (const Case& c : cases) {
        open(c.type, online);
        if (c.intensityMode >= 0) {
            image().gTypParamImage.lngIntensityMode = c.intensityMode;
            window->cfg_SetteiAll();
        }
        int shown = window->selectedPage();
        for (int page = 0; page < cfgscr::kPageCount; ++page) {
            // The page as its tab shows it: the other pages hidden.
            window->showPage(shown, page);
            shown = page;
            for (int other = 0; other < cfgscr::kPageCount; ++other)
                ASSERT_EQ(find(QStringLiteral("fraSettei(%1)").arg(other).toLatin1().constData())->isVisibleTo(window.get()),
                          other == page);
            const QStringList covered = coveredControls(window.get());
            EXPECT_TRUE(covered.isEmpty()) << "type " << c.type << " intensity mode " << c.intensityMode << " page "
                                           << page << (online ? " online: " : " offline: ")
                                           << covered.join(QStringLiteral("; ")).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Online, CfgCoveredControls, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Online") : std::string("Offline");
                         });

} // namespace
