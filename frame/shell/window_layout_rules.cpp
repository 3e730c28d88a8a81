// The place rules of the window layout, apart from the windows.
#include "frame/shell/window_layout.h"
#include "frame/shell/arrange_rules.h"

#include "frame/core/messages.h"
#include "platform/paths.h"

#include <algorithm>
#include <optional>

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

shell::TwipsRect shell::placeInRoom(TwipsRect place, int roomWidth, int roomHeight)
{
    if (place.left + place.width > roomWidth)
        place.left = std::max(0, roomWidth - place.width);
    if (place.top + place.height > roomHeight)
        place.top = std::max(0, roomHeight - place.height);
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
void graphRowBelowTopRow(shell::ArrangedScreens& out, int roomHeight, int bottomBand, int leastHeight)
{
    if (out.graphRow.empty())
        return;
    int topBottom = 0;
    for (const shell::TwipsRect& r : out.topRow)
        topBottom = std::max(topBottom, r.top + r.height);
    const int graphBottom = std::max(0, roomHeight - std::max(0, bottomBand));
    const int rowTop = out.graphRow.front().top;
    const int rowHeight = out.graphRow.front().height;
    if (topBottom <= rowTop && rowHeight >= leastHeight)
        return;
    const int top = std::max(0, std::min(std::max(rowTop, topBottom), graphBottom - leastHeight));
    for (shell::TwipsRect& r : out.graphRow) {
        r.top = top;
        r.height = std::max(0, graphBottom - top);
    }
    out.graphRowBehind = top < topBottom;
}

// Graph windows narrower than the least width that shows a chart: each takes that width,
// stepped from the left so that the last one ends at the room's right edge.
void graphRowAtLeastWide(std::vector<shell::TwipsRect>& row, int roomWidth, int leastWidth)
{
    if (row.empty() || row.front().width >= leastWidth)
        return;
    const int count = static_cast<int>(row.size());
    const int width = std::min(leastWidth, std::max(0, roomWidth));
    const int step = count > 1 ? std::max(0, (roomWidth - width) / (count - 1)) : 0;
    for (int i = 0; i < count; ++i) {
        row[static_cast<size_t>(i)].left = i * step;
        row[static_cast<size_t>(i)].width = width;
    }
}

bool intersects(const shell::TwipsRect& a, const shell::TwipsRect& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.left < b.left + b.width &&
           b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// The rows of buttons covered when the screens stand at places, stacked in the order
// given (back to front): every row that a screen in front of its own reaches.
int coveredRows(const std::vector<shell::TwipsRect>& places, const std::vector<std::vector<shell::TwipsRect>>& rows,
                const std::vector<int>& stacking)
{
    int covered = 0;
    for (size_t back = 0; back < stacking.size(); ++back) {
        const auto b = static_cast<size_t>(stacking[back]);
        for (const shell::TwipsRect& row : rows[b]) {
            const shell::TwipsRect onRoom{places[b].left + row.left, places[b].top + row.top, row.width, row.height};
            for (size_t front = back + 1; front < stacking.size(); ++front)
                if (intersects(places[static_cast<size_t>(stacking[front])], onRoom)) {
                    ++covered;
                    break;
                }
        }
    }
    return covered;
}

// Overlapping screens, each at the size it needs, stacked in the order given (back to
// front): of the places nearest the stepped places (each screen at its stepped place or
// moved to the room's left or right edge or to its top, and with lowest to its bottom),
// those that cover the fewest rows of buttons of the screens behind, with the fewest
// screens moved; with their count of covered rows.
struct KeptPlaces {
    std::vector<shell::TwipsRect> places;
    int covered = 0;
};
KeptPlaces placesKeepingButtons(const std::vector<shell::TwipsRect>& stepped,
                                const std::vector<std::vector<shell::TwipsRect>>& rows, const std::vector<int>& stacking,
                                int roomWidth, int roomHeight, bool lowest)
{
    const size_t count = stepped.size();
    std::vector<std::vector<shell::TwipsRect>> choices(count);
    for (size_t i = 0; i < count; ++i) {
        const shell::TwipsRect& r = stepped[i];
        const int rightmost = std::max(0, roomWidth - r.width);
        const int bottom = std::max(0, roomHeight - r.height);
        for (int left : {r.left, 0, rightmost})
            for (int top : {r.top, 0, lowest ? bottom : 0}) {
                const shell::TwipsRect c{left, top, r.width, r.height};
                if (std::find(choices[i].begin(), choices[i].end(), c) == choices[i].end())
                    choices[i].push_back(c);
            }
    }
    KeptPlaces best{stepped, coveredRows(stepped, rows, stacking)};
    int bestMoved = 0;
    std::vector<size_t> pick(count, 0);
    while (true) {
        std::vector<shell::TwipsRect> places(count);
        int moved = 0;
        for (size_t i = 0; i < count; ++i) {
            places[i] = choices[i][pick[i]];
            moved += pick[i] != 0 ? 1 : 0;
        }
        const int covered = coveredRows(places, rows, stacking);
        if (covered < best.covered || (covered == best.covered && moved < bestMoved)) {
            best = {places, covered};
            bestMoved = moved;
        }
        size_t i = 0;
        while (i < count && ++pick[i] == choices[i].size())
            pick[i++] = 0;
        if (i == count)
            break;
    }
    return best;
}

// The overlapping top row: the screen in use in front where some places let it cover no
// buttons; else another order of the screens that does (the screen in use behind one
// whose buttons it would cover); else the same with screens moved to the room's bottom as
// well; where none keeps every row in view, the places and order that cover the fewest
// rows of buttons (the screen in use in front where another order covers no fewer).
void overlapKeepingButtons(shell::ArrangedScreens& out, const std::vector<std::vector<shell::TwipsRect>>& rows,
                           int inUse, int roomWidth, int roomHeight)
{
    const int count = static_cast<int>(out.topRow.size());
    const std::vector<int> inUseFront = shell::topRowStacking(count, inUse);
    std::optional<KeptPlaces> best;
    std::vector<int> bestOrder = inUseFront;
    for (const bool lowest : {false, true}) {
        auto consider = [&](const std::vector<int>& order) {
            KeptPlaces kept = placesKeepingButtons(out.topRow, rows, order, roomWidth, roomHeight, lowest);
            if (!best || kept.covered < best->covered) {
                best = std::move(kept);
                bestOrder = order;
            }
            return best->covered == 0;
        };
        if (consider(inUseFront))
            break;
        std::vector<int> order = inUseFront;
        std::sort(order.begin(), order.end());
        bool kept = false;
        do {
            kept = consider(order);
        } while (!kept && std::next_permutation(order.begin(), order.end()));
        if (kept)
            break;
    }
    out.topRow = best->places;
    out.topRowOrder = bestOrder;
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

std::vector<int> shell::topRowStacking(int count, int inUse)
{
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        if (i != inUse)
            order.push_back(i);
    if (inUse >= 0 && inUse < count)
        order.push_back(inUse);
    return order;
}

shell::ArrangedScreens shell::arrangeScreens(const std::vector<TwipsSize>& topRowNeeds, int graphCount, int roomWidth,
                                             int roomHeight, int bottomBand)
{
    ArrangeRequest request;
    for (const TwipsSize& need : topRowNeeds)
        request.topRow.push_back({need, {}});
    request.graphCount = graphCount;
    return arrangeScreens(request, {roomWidth, roomHeight, bottomBand});
}

shell::ArrangedScreens shell::arrangeScreens(const ArrangeRequest& request, const ArrangeRoom& area)
{
    const int roomWidth = area.roomWidth;
    const int roomHeight = area.roomHeight;
    const int bottomBand = area.bottomBand;
    const int count = static_cast<int>(request.topRow.size());
    ArrangedScreens out = arrangeScreens(count, request.graphCount, roomWidth, roomHeight, bottomBand);
    out.topRowOrder = topRowStacking(count, request.inUse);
    graphRowAtLeastWide(out.graphRow, roomWidth, request.graphLeast.width);
    const int leastHeight = std::max(request.graphLeast.height, 0);
    if (count == 0) {
        graphRowBelowTopRow(out, roomHeight, bottomBand, leastHeight);
        return out;
    }
    const int room = std::max(0, roomWidth);
    std::vector<int> needs;
    bool sharesHold = true;
    int64_t total = 0;
    for (size_t i = 0; i < request.topRow.size(); ++i) {
        needs.push_back(std::clamp(request.topRow[i].need.width, 0, room));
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
            for (size_t i = 0; i < request.topRow.size(); ++i) {
                const int need = std::clamp(request.topRow[i].need.height, 0, std::max(0, roomHeight));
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
            std::vector<std::vector<TwipsRect>> rows;
            for (const TopRowScreen& s : request.topRow)
                rows.push_back(s.buttonRows);
            overlapKeepingButtons(out, rows, request.inUse, room, std::max(0, roomHeight));
            graphRowBelowTopRow(out, roomHeight, bottomBand, leastHeight);
            return out;
        }
    }
    for (size_t i = 0; i < request.topRow.size(); ++i) {
        const int need = std::clamp(request.topRow[i].need.height, 0, std::max(0, roomHeight));
        out.topRow[i].height = std::max(out.topRow[i].height, need);
    }
    graphRowBelowTopRow(out, roomHeight, bottomBand, leastHeight);
    return out;
}
