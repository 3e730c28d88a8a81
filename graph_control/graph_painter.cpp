/*
 * Draws the graph into a RasterCanvas over a BufferRect. drawBackground lays down the fill,
 * hysteresis bands, grid and marker lines. drawFlowArray turns one Draw argument, a two-column
 * array of data and head values, into line traces per display slot. drawChartArray turns one into
 * on/off bars in four rows whose geometry prepareChartRows sets. Argument k covers the k-th fifth
 * of the width. Trace and row state lives in GraphState and carries from sample to sample and from
 * array to array, which is why resetTraces and prepareChartRows clear it.
 */
#include "graph_control/graph_painter.h"

#include <cmath>
#include <limits>

namespace quillet {

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0;

int findDispSlot(const GraphState& s, int32_t head)
{
    // Bits 24..31 of the head are the unit and bits 16..19 the channel: head 0x03050000 gives unit
    // 3, channel 5. The first slot that matches wins, and -1 means none does.
    const auto unit = static_cast<int32_t>(static_cast<uint32_t>(head) >> 24);
    const auto channel = static_cast<int32_t>((static_cast<uint32_t>(head) >> 16) & 0xF);
    for (int i = 0; i < kSlotCount; ++i)
        if (s.dispSlots[i].lngUnitNo == unit && s.dispSlots[i].lngChNo == channel) return i;
    return -1;
}

void decodeChartFlags(GraphState& s, int32_t head)
{
    // Row 0 takes bit 15 and rows 1..3 take bits 2, 1 and 0: head 0x8005 sets rows 0, 1 and 3 to 1
    // and row 2 to 0.
    const auto h = static_cast<uint32_t>(head);
    s.rows[0].intFlag = (h >> 15) & 1;
    s.rows[1].intFlag = (h >> 2) & 1;
    s.rows[2].intFlag = (h >> 1) & 1;
    s.rows[3].intFlag = h & 1;
}

// Bounds of the samples of an array: dimension 1.
void sampleBounds(const qcom::SafeArray& a, int32_t* lower, int32_t* upper)
{
    *lower = 0;
    *upper = -1;
    // An array whose bounds cannot be read has no samples.
    if (qcom::failed(a.lbound(1, lower)) || qcom::failed(a.ubound(1, upper))) {
        *lower = 0;
        *upper = -1;
    }
}

bool readSample(const qcom::SafeArray& a, int64_t i, int32_t* data, int32_t* head)
{
    const auto index = static_cast<int32_t>(i);
    // Column 0 of sample i is the data and column 1 the head; the sample counts only when both
    // reads succeed.
    return qcom::succeeded(a.get({index, 0}, data)) && qcom::succeeded(a.get({index, 1}, head));
}

void horizontalLine(RasterCanvas& c, const BufferRect& r, int32_t y)
{
    c.moveTo(r.left, y);
    c.lineTo(r.right, y);
}

void verticalLine(RasterCanvas& c, const BufferRect& r, int32_t x)
{
    c.moveTo(x, r.top);
    c.lineTo(x, r.bottom);
}

// A whole-valued double brought into the 32-bit range.
int32_t truncToInt32(double v)
{
    // Out-of-range values are saturated before the cast, because converting such a double to an
    // int is undefined; NaN becomes 0.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(v));
}

} // namespace

int32_t roundToPixel(double v)
{
    // Rounds half up for non-negative values only: 2.5 gives 3, while -1.7 becomes -1.2 and
    // truncates to -1.
    return truncToInt32(v + 0.5);
}

int32_t saturate32(int64_t v)
{
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int32_t valueToY(const GraphState& s, const BufferRect& r, double raw, double offset)
{
    const double h = static_cast<double>(r.height());
    const double unitsPerPixel = (s.pdblScaleYTop - s.pdblScaleYBot) / h;
    // raw / pdblKeisu gives display units, and the offset is added to them. Example: height 200
    // and scale 0..100 give 0.5 units per pixel, so raw 25 with offset 0 lies 50 pixels above the
    // bottom, at top + 150. A zero height or equal scale limits make the division blow up; the
    // infinities saturate and NaN becomes 0.
    const double fromTop = h - (raw / s.pdblKeisu - s.pdblScaleYBot + offset) / unitsPerPixel;
    return saturate32(static_cast<int64_t>(r.top) + roundToPixel(fromTop));
}

void drawBackground(GraphState& s, RasterCanvas& c, const BufferRect& r)
{
    c.fillRect(r.left, r.top, r.right, r.bottom, s.backColor.rgb);
    c.setBackgroundColor(s.backColor.rgb);
    // The previous pen is kept so the last line can select it again.
    const Pen saved = c.selectPen(Pen{});
    const double unitsPerPixel = (s.pdblScaleYTop - s.pdblScaleYBot) / static_cast<double>(r.height());

    if (s.graphType == 0) {
        const typHisBand& low = s.bands[kBandLow];
        if (s.xLines[kLineLow].intOnOff != 0 && low.dblWidth != 0.0) {
            const int32_t yL = valueToY(s, r, s.xLines[kLineLow].dblPos, 0.0);
            // The band width is in display units: 10 units at 0.5 units per pixel make a 20-pixel
            // band, hatched upward from the LOW line and edged at its top.
            const int32_t hb = roundToPixel(low.dblWidth / unitsPerPixel);
            const int32_t yTop = saturate32(static_cast<int64_t>(yL) - hb);
            c.fillHatchDiagCross(r.left, yTop, r.right, yL, low.lngColor.rgb);
            c.selectPen(Pen{kPenSolid, 1, low.lngColor.rgb});
            horizontalLine(c, r, yTop);
        }
        const typHisBand& high = s.bands[kBandHigh];
        if (s.xLines[kLineHigh].intOnOff != 0 && high.dblWidth != 0.0) {
            const int32_t yH = valueToY(s, r, s.xLines[kLineHigh].dblPos, 0.0);
            const int32_t hb = roundToPixel(high.dblWidth / unitsPerPixel);
            // The HIGH band runs downward from its line, so its edge is drawn at the bottom.
            const int32_t yBottom = saturate32(static_cast<int64_t>(yH) + hb);
            c.fillHatchDiagCross(r.left, yH, r.right, yBottom, high.lngColor.rgb);
            c.selectPen(Pen{kPenSolid, 1, high.lngColor.rgb});
            horizontalLine(c, r, yBottom);
        }
    }

    if (auto grid = makePen(kPenDot, 1, s.lineColor.rgb)) {
        c.selectPen(*grid);
        // Three dotted rows at quarters of the height (integer quarters) and four columns one
        // pixel left of each fifth: a width of 500 gives x = 99, 199, 299 and 399.
        const int64_t q = r.height() / 4;
        for (int j = 1; j <= 3; ++j) horizontalLine(c, r, saturate32(r.top + j * q));
        for (int j = 1; j <= 4; ++j) verticalLine(c, r, saturate32(r.left + (r.width() * j) / 5 - 1));
    }

    for (const typMarkerLine& line : s.yLines) {
        if (line.intOnOff == 0) continue;
        auto pen = makePen(line.lngPenStyle, 1, line.lngColor.rgb);
        if (!pen) continue;
        c.selectPen(*pen);
        // lngPos 0..250 times 0.004 spans the width: lngPos 125 at width 500 gives 250, drawn at
        // left + 249.
        const double pos = std::trunc(static_cast<double>(r.width()) * line.lngPos * 0.004);
        verticalLine(c, r, saturate32(static_cast<int64_t>(r.left) + truncToInt32(pos) - 1));
    }

    // Horizontal marker lines are drawn last, so they lie over the bands and the grid.
    if (s.graphType == 0) {
        for (const typMarkerLine& line : s.xLines) {
            if (line.intOnOff == 0) continue;
            auto pen = makePen(line.lngPenStyle, 1, line.lngColor.rgb);
            if (!pen) continue;
            c.selectPen(*pen);
            horizontalLine(c, r, valueToY(s, r, line.dblPos, 0.0));
        }
    }
    c.selectPen(saved);
}

void resetTraces(GraphState& s)
{
    for (typDispSlot& slot : s.dispSlots) {
        slot.blnStarted = 0;
        slot.blnPrevNoData = 0;
    }
}

void drawFlowArray(GraphState& s, RasterCanvas& c, const BufferRect& r, int k, const qcom::Variant& arg)
{
    const qcom::Variant array = arg;   // work on a copy
    if (!array.isArray() || !array.array()) return;
    const qcom::SafeArray& a = *array.array();

    // The colour of slot 0 is reset on every call from the back colour as passed, overriding any
    // colour set for it.
    s.dispSlots[0].lngColor.rgb = (s.backColor.passed == 0 || s.backColor.passed == 16384) ? kWhite : kBlack;

    auto nullPen = makePen(kPenNull, 1, 0);
    Pen pens[kSlotCount];
    // Every slot's pen is built before drawing; if any one cannot be made, the whole array is
    // skipped.
    for (int i = 0; i < kSlotCount; ++i) {
        auto pen = makePen(s.drawStyle, s.drawWidth, s.dispSlots[i].lngColor.rgb);
        if (!pen) return;
        pens[i] = *pen;
    }
    const Pen saved = c.selectPen(pens[0]);

    int32_t lower = 0, upper = -1;
    sampleBounds(a, &lower, &upper);
    const int64_t n = static_cast<int64_t>(upper) - lower + 1;
    // Example: width 500, k = 2 and 50 samples start at x = 200 with a step of 2. An empty array
    // gives n = 0, but then the loop does not run.
    double x = static_cast<double>((r.width() * k) / 5);
    const double step = static_cast<double>(r.width()) * 0.2 / static_cast<double>(n);

    for (int64_t i = lower; i <= upper; ++i, x += step) {
        int32_t data = 0, head = 0;
        if (!readSample(a, i, &data, &head)) continue;
        if (isResetMarker(head)) {
            // A reset head draws nothing, and the next sample of each slot starts a new trace with
            // a bare move.
            resetTraces(s);
            continue;
        }
        const int index = findDispSlot(s, head);
        if (index < 0 || s.dispSlots[index].intOnOff == 0) continue;
        typDispSlot& slot = s.dispSlots[index];
        const bool nd = isNoData(data);
        // A segment is visible only when this sample and the slot's previous one both hold data;
        // otherwise the null pen still moves the position, so the trace shows a gap.
        c.selectPen(!nd && slot.blnPrevNoData == 0 ? pens[index] : *nullPen);
        slot.blnPrevNoData = nd ? 1 : 0;
        const int32_t px = saturate32(static_cast<int64_t>(r.left) + roundToPixel(x));
        const int32_t py = valueToY(s, r, static_cast<double>(data), slot.dblOffset);
        if (slot.blnStarted == 0) {
            slot.blnStarted = 1;
            c.moveTo(px, py);
        } else {
            // The canvas position is shared by all slots, so each segment starts again from this
            // slot's own last point.
            c.moveTo(slot.lngLastX, slot.lngLastY);
            c.lineTo(px, py);
        }
        slot.lngLastX = c.currentX();
        slot.lngLastY = c.currentY();
    }
    c.selectPen(saved);
}

void prepareChartRows(GraphState& s, const BufferRect& r)
{
    const int64_t g = r.height() / 4;
    s.chartOffHeight = s.drawWidth;
    s.chartOnHeight = saturate32((3 * g) / 5);
    // The rows are g apart, and base is the bottom edge of row 0. Example: height 200 gives g =
    // 50, on bars 30 high and base = top + 39; with drawWidth 1 the off bar of row 0 starts at top
    // + 38.
    const int64_t base = static_cast<int64_t>(r.top) + g - g / 5 - 1;
    for (int row = 0; row < kChartRowCount; ++row) {
        s.rows[row].lngOffTop = saturate32(base + row * g - s.chartOffHeight);
        s.rows[row].lngOnTop = saturate32(base + row * g - s.chartOnHeight);
        s.rows[row].intLastLevel = -1;
    }
}

void drawChartArray(GraphState& s, RasterCanvas& c, const BufferRect& r, int k, const qcom::Variant& arg)
{
    const qcom::Variant array = arg;
    if (!array.isArray() || !array.array()) return;
    const qcom::SafeArray& a = *array.array();

    int32_t lower = 0, upper = -1;
    sampleBounds(a, &lower, &upper);
    const int64_t n = static_cast<int64_t>(upper) - lower + 1;
    double x = static_cast<double>(r.width()) * k * 0.2;
    const double step = static_cast<double>(r.width()) * 0.2 / static_cast<double>(n);

    for (int64_t i = lower; i <= upper; ++i, x += step) {
        int32_t data = 0, head = 0;
        if (!readSample(a, i, &data, &head)) continue;
        // Both edges come from rounded positions, so neighbouring bars meet without gaps or
        // overlaps.
        const int64_t left = static_cast<int64_t>(roundToPixel(x)) - 1;
        const int64_t width = static_cast<int64_t>(roundToPixel(x + step)) - roundToPixel(x);
        decodeChartFlags(s, head);
        const bool nd = isNoData(data);
        const bool reset = isResetMarker(head);
        const bool named = findDispSlot(s, head) >= 0;
        for (typChartRow& row : s.rows) {
            if (row.intOnOff == 0 || reset) continue;
            int32_t level = -1;
            if (named) {
                // A named sample sets each row to its flag bit, or to -1 (nothing drawn) when it
                // holds no data; an unnamed head repeats the last level.
                row.intLastLevel = nd ? -1 : row.intFlag;
                level = row.intLastLevel;
            } else {
                level = row.intLastLevel;
            }
            if (level < 0) continue;
            // Level 1 draws the tall on-bar and level 0 the thin off-bar.
            const int32_t top = level == 1 ? row.lngOnTop : row.lngOffTop;
            const int32_t height = level == 1 ? s.chartOnHeight : s.chartOffHeight;
            c.fillRectRop(saturate32(left), top, saturate32(left + width),
                          saturate32(static_cast<int64_t>(top) + height), row.lngColor.rgb);
        }
    }
}

} // namespace quillet
