#include "monitoring/graph/graph_window_placing.h"

#include "monitoring/graph/graph_info_panels.h"

#include "frame/config/view_file_globals.h"
#include "frame/shell/main_window_globals.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_tiles.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/controls/event.h"
#include "platform/controls/form.h"
#include "platform/controls/mdi_main_form.h"

#include <QEvent>
#include <QMdiArea>
#include <algorithm>
#include <functional>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr int kTwips = 15;
// The information panels' place the screen switch gives them when none is stored.
constexpr int32_t kInfoPanelsDefaultTop = 515 * kTwips - 2000;

// The lowest bottom (pixels) of the stored places of the windows in use, -1 without one.
int storedWindowsBottom(int count)
{
    int bottom = -1;
    for (int n = 0; n < count; ++n) {
        const auto i = static_cast<size_t>(n);
        if (gAryGrpWidth[i] != 0)
            bottom = std::max(bottom, (gAryGrpTop[i] + gAryGrpHeight[i]) / kTwips);
    }
    return bottom;
}

// The left of the docked panel column (pixels of the main area), the area's width when
// none is shown.
int panelColumnLeft(const std::array<ctl::Form*, 4>& column, int areaWidth)
{
    int left = areaWidth;
    for (ctl::Form* panel : column)
        if (panel && panel->visible() && panel->left() > 0)
            left = std::min(left, panel->left() / kTwips);
    return left;
}

// Whenever the panel column moves (a wider panel was made, the main window resized) while
// the graph screen is in use, the graph windows in use are fitted beside it again. Another
// screen's column (the bank panel beside Logging, the settings panels) is not theirs: the
// windows left open behind keep their places there, since a window resized arranges the
// graph's panels again, over the screen in use. The switch back to the graph screen places
// them anew.
class PanelColumnWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        FrmGrpA* first = mon::grpWindow(0);
        if (event->type() == QEvent::Move && gBytScreenMode == ScreenGraph && placed && placed->windowCount >= 0 &&
            !placing && first && first->isVisible() && again)
            again();
        return QObject::eventFilter(watched, event);
    }
    bool placing = false;
    // Places the windows again, for the screen that placed them last (owner), whose
    // model keeps where they were placed.
    ctl::Event<void()> again;
    const void* owner = nullptr;
    const mon::GraphWindowPlacement* placed = nullptr;
};

// Lives as long as the program (the panels it watches may outlive any owner).
PanelColumnWatch& panelColumnWatch()
{
    static auto* watch = new PanelColumnWatch;
    return *watch;
}

void watchPanelColumn(const std::array<ctl::Form*, 4>& column)
{
    for (ctl::Form* panel : column) {
        if (!panel)
            continue;
        QObject* frame = panel->subWindow() ? static_cast<QObject*>(panel->subWindow()) : panel;
        frame->removeEventFilter(&panelColumnWatch());
        frame->installEventFilter(&panelColumnWatch());
    }
}

} // namespace

void mon::placeWindowsBeside(GraphModel& model, const std::array<ctl::Form*, 4>& column, const void* owner,
                             std::function<void()> again)
{
    FrmGrpA* first = mon::grpWindow(0);
    if (!first || !first->mdiParent() || !first->mdiParent()->area())
        return;
    PanelColumnWatch& watch = panelColumnWatch();
    if (watch.placing)
        return;
    watch.owner = owner;
    watch.again = std::move(again);
    GraphWindowPlacement& placed = model.axes.placement;
    watch.placed = &placed;
    // The windows' own moves do not place them again, on every way out.
    struct Placing {
        bool& flag;
        explicit Placing(bool& f) : flag(f) { flag = true; }
        ~Placing() { flag = false; }
    } placing{watch.placing};
    const QSize area = first->mdiParent()->area()->viewport()->size();
    const int panelsLeft = panelColumnLeft(column, area.width());
    ctl::Form* scale = mon::grpScale();
    ctl::Form* cursor = mon::grpCursor();
    const int count = std::clamp(gIntGrpWindowCount, 0, kGrpWindowCount);
    // The wave information stands beside the windows of the Hi-Lo chart whenever the graph
    // screen is shown: its room is kept also while it is hidden (another screen in front,
    // the Graph Option dialog open), so that no window is placed where it comes back.
    const bool infoShown = scale && (scale->visible() || gIntGrpType == 0);
    // Unplaced: where the screen switch puts them, or where an earlier placing of the
    // windows put them, below the windows (in this run's language or another's).
    const int scaleHeight = scale ? scale->height() / kTwips : 0;
    // Panels still where a placing put them go on following the band (the main window may
    // have grown or shrunk since).
    const bool infoWherePlaced = scale && placed.infoTop >= 0 && scale->left() == 0 &&
                                 scale->top() / kTwips == placed.infoTop;
    const bool infoUnplaced =
        infoWherePlaced || mon::infoPanelsInBottomBand(gLngGrpScaleLeft / kTwips, gLngGrpScaleTop / kTwips,
                                                       kInfoPanelsDefaultTop / kTwips, area.height(), scaleHeight,
                                                       storedWindowsBottom(count));
    const int infoHeight = infoShown && infoUnplaced ? scaleHeight : 0;
    const QRect free(0, 0, std::max(panelsLeft, 1), std::max(area.height() - infoHeight, 1));
    const mon::WindowPlacing why = placed.windowCount < 0        ? mon::WindowPlacing::Stored
                                   : placed.windowCount != count ? mon::WindowPlacing::SetChanged
                                                                 : mon::WindowPlacing::Kept;
    std::vector<std::optional<QRect>> current(static_cast<size_t>(count));
    std::array<bool, kGrpWindowCount> userPlaced{};
    for (int n = 0; n < count; ++n) {
        FrmGrpA* w = mon::grpWindow(n);
        if (!w || w->windowState() != ctl::kVbNormal)
            continue;
        const bool noStoredPlace = why == mon::WindowPlacing::Stored && gAryGrpWidth[static_cast<size_t>(n)] == 0;
        const QRect now(w->left() / kTwips, w->top() / kTwips, w->width() / kTwips, w->height() / kTwips);
        // A window the user moved or sized since the last placing keeps its place and size
        // while the room is the same (the layout changes only when the user changes it).
        const QRect& left = placed.windows[static_cast<size_t>(n)];
        if (why == mon::WindowPlacing::Kept && free == placed.free && !left.isNull() && now != left) {
            userPlaced[static_cast<size_t>(n)] = true;
            continue;
        }
        current[static_cast<size_t>(n)] = noStoredPlace ? QRect() : now;
    }
    const std::vector<std::optional<QRect>> places = mon::placesOfWindows(current, free, why);
    // A window resized makes itself the active one: the active window stays the same.
    const int active = shell::activeGraphNumber;
    bool tiled = false;
    for (int n = 0; n < count; ++n) {
        const std::optional<QRect>& r = places[static_cast<size_t>(n)];
        FrmGrpA* w = mon::grpWindow(n);
        if (!w || !r || *r == current[static_cast<size_t>(n)])
            continue;
        w->move(r->left() * kTwips, r->top() * kTwips, r->width() * kTwips, r->height() * kTwips);
        tiled = why != mon::WindowPlacing::Kept;
    }
    shell::activeGraphNumber = active;
    placed.windowCount = count;
    placed.free = free;
    for (int n = 0; n < kGrpWindowCount; ++n) {
        // A window the user placed stays the user's until the room changes.
        if (userPlaced[static_cast<size_t>(n)])
            continue;
        FrmGrpA* w = mon::grpWindow(n);
        placed.windows[static_cast<size_t>(n)] =
            w && n < count && w->windowState() == ctl::kVbNormal
                ? QRect(w->left() / kTwips, w->top() / kTwips, w->width() / kTwips, w->height() / kTwips)
                : QRect();
    }
    // The information panels in the band below the windows: no window stands under them.
    if (infoHeight > 0 && scale && cursor && (tiled || scale->top() / kTwips != free.height() || scale->left() != 0)) {
        gLngGrpScaleLeft = 0;
        gLngGrpScaleTop = free.height() * kTwips;
        gLngGrpCursorTop = gLngGrpScaleTop;
        scale->move(gLngGrpScaleLeft, gLngGrpScaleTop, scale->width(), scale->height());
        cursor->move(gLngGrpCursorLeft, gLngGrpCursorTop, cursor->width(), cursor->height());
    }
    if (infoHeight > 0)
        placed.infoTop = free.height();
    watchPanelColumn(column);
}

void mon::forgetWindowPlacing(const void* owner)
{
    PanelColumnWatch& watch = panelColumnWatch();
    if (watch.owner == owner) {
        watch.owner = nullptr;
        watch.again = nullptr;
        watch.placed = nullptr;
    }
}

void mon::resetWindowPlacing(GraphModel& model)
{
    model.axes.placement = GraphWindowPlacement{};
}
