#include "monitoring/graph/graph_window_tiles.h"

#include <algorithm>

namespace {

// The design size of a graph window in pixels: the tiles keep its proportions as well as
// the free area allows.
constexpr double kDesignWidth = 617;
constexpr double kDesignHeight = 515;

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
        const double fit = std::min(free.width() / c / kDesignWidth, free.height() / r / kDesignHeight);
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
