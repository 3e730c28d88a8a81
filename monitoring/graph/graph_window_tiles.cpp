#include "monitoring/graph/graph_window_tiles.h"

#include <algorithm>

QRect mon::sideBySidePlace(int index, int count, const QRect& free)
{
    const int n = std::max(count, 1);
    const int columns = n <= 2 ? n : n <= 4 ? 2 : 3;
    const int rows = (n + columns - 1) / columns;
    const int width = free.width() / columns;
    const int height = free.height() / rows;
    const int i = std::clamp(index, 0, n - 1);
    return QRect(free.left() + (i % columns) * width, free.top() + (i / columns) * height, width, height);
}
