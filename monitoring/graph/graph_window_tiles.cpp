#include "monitoring/graph/graph_window_tiles.h"

#include <algorithm>

namespace {

// The design size of a graph window in pixels: the tiles keep its proportions as well as
// the free area allows.
constexpr double kTileDesignWidth = 617;
constexpr double kTileDesignHeight = 515;
// Narrower than this a window pulled back from the panels is moved instead; lower than
// this one pulled up above the information panels is moved up instead.
constexpr int kNarrowest = 160;
constexpr int kLowest = 206;

// A window's place with its right edge left of the panels and its bottom above the
// information panels (the free area's bottom).
QRect besidePanels(QRect r, const QRect& free)
{
    if (r.right() > free.right()) {
        if (free.right() - r.left() + 1 >= std::min(kNarrowest, free.width())) {
            r.setRight(free.right());
        } else {
            r.moveRight(free.right());
            if (r.left() < free.left())
                r.setLeft(free.left());
        }
    }
    if (r.bottom() > free.bottom()) {
        if (free.bottom() - r.top() + 1 >= std::min(kLowest, free.height())) {
            r.setBottom(free.bottom());
        } else {
            r.moveBottom(free.bottom());
            if (r.top() < free.top())
                r.setTop(free.top());
        }
    }
    return r;
}

} // namespace

QRect mon::sideBySidePlace(int index, int count, const QRect& free)
{
    const int n = std::max(count, 1);
    // The column count whose tiles come nearest the design size (the smaller of the two
    // ratios largest), so that no window is squeezed flat while another way would fit.
    int columns = 1;
    double best = -1;
    for (int c = 1; c <= n; ++c) {
        const int r = (n + c - 1) / c;
        const double fit = std::min(free.width() / c / kTileDesignWidth, free.height() / r / kTileDesignHeight);
        if (fit > best) {
            best = fit;
            columns = c;
        }
    }
    const int rows = (n + columns - 1) / columns;
    const int width = free.width() / columns;
    const int height = free.height() / rows;
    const int i = std::clamp(index, 0, n - 1);
    return QRect(free.left() + (i % columns) * width, free.top() + (i / columns) * height, width, height);
}

std::vector<std::optional<QRect>> mon::placesOfWindows(const std::vector<std::optional<QRect>>& current,
                                                       const QRect& free, WindowPlacing why)
{
    const int count = static_cast<int>(current.size());
    auto sideBySide = [&] {
        std::vector<std::optional<QRect>> tiles(current.size());
        for (int n = 0; n < count; ++n)
            if (current[static_cast<size_t>(n)])
                tiles[static_cast<size_t>(n)] = sideBySidePlace(n, count, free);
        return tiles;
    };
    if (why == WindowPlacing::SetChanged)
        return sideBySide();
    std::vector<std::optional<QRect>> places(current.size());
    for (size_t n = 0; n < current.size(); ++n) {
        if (!current[n])
            continue;
        if (current[n]->isEmpty())
            return sideBySide();
        places[n] = besidePanels(*current[n], free);
    }
    if (why == WindowPlacing::Stored) {
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (places[i] && places[j] && places[i]->intersects(*places[j]))
                    return sideBySide();
    }
    return places;
}

bool mon::infoPanelsInBottomBand(int storedLeft, int storedTop, int firstTop, int areaHeight, int panelHeight,
                                 int windowsBottom)
{
    if (storedLeft != 0)
        return false;
    if (storedTop == firstTop)
        return true;
    // Below the windows as they were stored (a pixel lost to the twips either way).
    if (windowsBottom > 0 && storedTop >= windowsBottom - 1)
        return true;
    // Below the windows: its top within half its height of where the band begins.
    const int bandTop = areaHeight - panelHeight;
    return storedTop >= bandTop - panelHeight / 2;
}
