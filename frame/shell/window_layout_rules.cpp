// The place rules of the window layout, apart from the windows.
#include "frame/shell/window_layout.h"
#include "frame/shell/arrange_rules.h"

#include "frame/core/messages.h"
#include "platform/paths.h"

#include <algorithm>

int shell::panelColumnLeft(int mainWidthTwips)
{
    const int spare = std::max(0, mainWidthTwips - 800 * kTwipsPerPixel);
    return spare + 617 * kTwipsPerPixel;
}

TwipsPoint shell::onScreenPlace(TwipsPoint place, int mainWidthTwips, int mainHeightTwips)
{
    if (place.top > mainHeightTwips || place.left > mainWidthTwips)
        return TwipsPoint{};
    return place;
}

TwipsPoint shell::recordedPlace(TwipsPoint place, int mainWidthTwips)
{
    if (place.top < 0)
        place.top = 0;
    if (place.left > mainWidthTwips)
        place.left = 0;
    return place;
}

QString shell::mainCaption(const QString& path)
{
    const QString title = fnkLoadAppString(1);
    if (path.isEmpty())
        return title;
    const QString name = plat::lastPathComponent(path);
    return title + QStringLiteral(" (") + name + QStringLiteral(")");
}

namespace {

std::vector<shell::TwipsRect> tileRow(int count, int top, int width, int height)
{
    std::vector<shell::TwipsRect> row;
    if (count <= 0)
        return row;
    const int each = std::max(0, width / count);
    for (int i = 0; i < count; ++i)
        row.push_back({i * each, top, each, std::max(0, height)});
    return row;
}

// The graph row moved down below the lowest screen of the top row (a screen taller than
// its share keeps its need): down to the information band, at least a graph window's
// least height; a row that still reaches under the top row stands behind it.
void graphRowBelowTopRow(shell::ArrangedScreens& out, int roomHeight, int bottomBand)
{
    if (out.graphRow.empty() || out.topRow.empty())
        return;
    int topBottom = 0;
    for (const shell::TwipsRect& r : out.topRow)
        topBottom = std::max(topBottom, r.top + r.height);
    const int graphBottom = std::max(0, roomHeight - std::max(0, bottomBand));
    const int rowTop = out.graphRow.front().top;
    if (topBottom <= rowTop)
        return;
    const int top = std::max(rowTop, std::min(topBottom, graphBottom - shell::kGraphRowLeastHeight));
    for (shell::TwipsRect& r : out.graphRow) {
        r.top = top;
        r.height = std::max(0, graphBottom - top);
    }
    out.graphRowBehind = top < topBottom;
}

} // namespace

shell::ArrangedScreens shell::arrangeScreens(int topRowCount, int graphCount, int roomWidth, int roomHeight, int bottomBand)
{
    const int graphBottom = graphCount > 0 ? std::max(0, roomHeight - std::max(0, bottomBand)) : roomHeight;
    int split = 0;
    if (topRowCount > 0)
        split = graphCount > 0 ? graphBottom / 2 : roomHeight;
    ArrangedScreens out;
    out.topRow = tileRow(topRowCount, 0, roomWidth, split);
    out.graphRow = tileRow(graphCount, split, roomWidth, graphBottom - split);
    return out;
}

shell::ArrangedScreens shell::arrangeScreens(const std::vector<TwipsSize>& topRowNeeds, int graphCount, int roomWidth,
                                             int roomHeight, int bottomBand)
{
    const int count = static_cast<int>(topRowNeeds.size());
    ArrangedScreens out = arrangeScreens(count, graphCount, roomWidth, roomHeight, bottomBand);
    if (count == 0)
        return out;
    const int room = std::max(0, roomWidth);
    std::vector<int> needs;
    bool sharesHold = true;
    int64_t total = 0;
    for (size_t i = 0; i < topRowNeeds.size(); ++i) {
        needs.push_back(std::clamp(topRowNeeds[i].width, 0, room));
        sharesHold = sharesHold && needs.back() <= out.topRow[i].width;
        total += needs.back();
    }
    if (!sharesHold) {
        if (total <= room) {
            // Side by side: each its need and an equal part of what is left.
            const int extra = static_cast<int>((room - total) / count);
            int left = 0;
            for (size_t i = 0; i < needs.size(); ++i) {
                out.topRow[i].left = left;
                out.topRow[i].width = needs[i] + extra;
                left += out.topRow[i].width;
            }
        } else {
            // Overlapping: each whole at the size it needs, stepped right so that the widest
            // still ends in the room, and down by a title bar where the room's height allows,
            // so that every title bar shows.
            constexpr int kTitleBarStep = 24 * kTwipsPerPixel;
            std::vector<int> heights;
            for (size_t i = 0; i < topRowNeeds.size(); ++i) {
                const int need = std::clamp(topRowNeeds[i].height, 0, std::max(0, roomHeight));
                heights.push_back(need > 0 ? need : out.topRow[i].height);
            }
            const int widest = *std::max_element(needs.begin(), needs.end());
            const int tallest = *std::max_element(heights.begin(), heights.end());
            const int step = count > 1 ? std::max(0, (room - widest) / (count - 1)) : 0;
            const int down = count > 1 ? std::clamp((roomHeight - tallest) / (count - 1), 0, kTitleBarStep) : 0;
            for (size_t i = 0; i < needs.size(); ++i) {
                out.topRow[i].width = needs[i];
                out.topRow[i].left = std::min(static_cast<int>(i) * step, room - needs[i]);
                out.topRow[i].top = static_cast<int>(i) * down;
                out.topRow[i].height = heights[i];
            }
            graphRowBelowTopRow(out, roomHeight, bottomBand);
            return out;
        }
    }
    for (size_t i = 0; i < topRowNeeds.size(); ++i) {
        const int need = std::clamp(topRowNeeds[i].height, 0, std::max(0, roomHeight));
        out.topRow[i].height = std::max(out.topRow[i].height, need);
    }
    graphRowBelowTopRow(out, roomHeight, bottomBand);
    return out;
}
