/*
 * Implements RasterCanvas over a 32-bit image. Colours are converted between 00BBGGRR and the
 * image's ARGB on each read and write. Every pixel a line or a raster fill writes goes through
 * plot, which clips it and applies the current raster operation. Thin lines are walked step by
 * step with LineWalk, limited by visibleSteps to the steps that can land inside the image, and get
 * dash patterns. Wide pens go to drawWideLine, which gathers one span per row first. The raster
 * operation, pen, background colour and current position persist between calls.
 */
#include "graph_control/raster_canvas.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace quillet {

namespace {

// Swaps red and blue and makes the pixel opaque, e.g. 0x0000FF (red) becomes 0xFFFF0000.
uint32_t toArgb(uint32_t colorRef)
{
    const uint32_t r = colorRef & 0xFF, g = (colorRef >> 8) & 0xFF, b = (colorRef >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Inverse of toArgb; the alpha byte is dropped.
uint32_t toColorRef(uint32_t argb)
{
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r | (g << 8) | (b << 16);
}

// On/off runs of the broken cosmetic styles, in pixels along the line.
struct DashPattern {
    int count;
    int runs[6];
};

// Solid, null and inside-frame styles return null, so lineTo draws each step in the pen colour.
const DashPattern* patternOf(int32_t style)
{
    static const DashPattern dash{2, {18, 6}};
    static const DashPattern dot{2, {3, 3}};
    static const DashPattern dashDot{4, {9, 6, 3, 6}};
    static const DashPattern dashDotDot{6, {9, 3, 3, 3, 3, 3}};
    switch (style) {
    case kPenDash: return &dash;
    case kPenDot: return &dot;
    case kPenDashDot: return &dashDot;
    case kPenDashDotDot: return &dashDotDot;
    default: return nullptr;
    }
}

// Whether step t of a line lies on an "on" run of the pattern.
bool patternOn(const DashPattern& p, int64_t t)
{
    // The pattern repeats every total steps. For dash-dot, total is 24; at t = 10, pos passes the
    // 9-step dash and falls in the 6-step gap (odd index), so the step is off.
    int total = 0;
    for (int i = 0; i < p.count; ++i) total += p.runs[i];
    int64_t pos = t % total;
    for (int i = 0; i < p.count; ++i) {
        if (pos < p.runs[i]) return i % 2 == 0;
        pos -= p.runs[i];
    }
    return true;
}

// floor(a / b) for b > 0.
__int128 floorDiv(__int128 a, __int128 b)
{
    // Integer division truncates toward zero, so -3 / 2 gives -1; the nonzero remainder with a
    // negative a lowers it to -2.
    __int128 q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

// The pixels of the line from (x0, y0) towards (x1, y1), end point excluded: for each
// step t along the major axis, the minor coordinate rounded to the nearest pixel.
struct LineWalk {
    int64_t x0, y0, x1, y1;
    // The line takes the Chebyshev distance in steps; lineTo uses t from 0 to steps - 1, which
    // leaves out the end point.
    int64_t steps() const { return std::max(std::llabs(x1 - x0), std::llabs(y1 - y0)); }
    bool xMajor() const { return std::llabs(x1 - x0) >= std::llabs(y1 - y0); }
    void at(int64_t t, int64_t* x, int64_t* y) const
    {
        const int64_t n = steps();
        // A zero-length line returns its start and avoids dividing by zero.
        if (n == 0) { *x = x0; *y = y0; return; }
        const int64_t dx = x1 - x0, dy = y1 - y0;
        // The minor coordinate is round(t * d / n) with halves rounded up, computed as floor((2td
        // + n) / 2n). For (0,0) to (4,1), t = 2 gives floor(8 / 8) = 1. The 128-bit product keeps
        // 2td from overflowing when the coordinates are far apart.
        if (xMajor()) {
            *x = x0 + (dx > 0 ? t : -t);
            *y = y0 + static_cast<int64_t>(floorDiv(static_cast<__int128>(2) * t * dy + n, static_cast<__int128>(2) * n));
        } else {
            *y = y0 + (dy > 0 ? t : -t);
            *x = x0 + static_cast<int64_t>(floorDiv(static_cast<__int128>(2) * t * dx + n, static_cast<__int128>(2) * n));
        }
    }
};

// The range of steps [first, last] whose pixels can fall inside [xmin, xmax] x
// [ymin, ymax]; empty when first > last. Both coordinates are monotonic in t.
void visibleSteps(const LineWalk& w, int64_t xmin, int64_t ymin, int64_t xmax, int64_t ymax,
                  int64_t* first, int64_t* last)
{
    const int64_t n = w.steps();
    // Lowest t in [lo, hi] for which pred holds, pred monotonic false..true; hi + 1 if none.
    auto lowest = [](int64_t lo, int64_t hi, auto pred) {
        // Binary search over [lo, hi + 1); it needs pred to be false and then true along t.
        int64_t a = lo, b = hi + 1;
        while (a < b) {
            int64_t m = a + (b - a) / 2;
            if (pred(m)) b = m; else a = m + 1;
        }
        return a;
    };
    auto coord = [&](int64_t t, bool wantX) { int64_t x, y; w.at(t, &x, &y); return wantX ? x : y; };
    // Because both coordinates are monotonic, the steps inside each axis's range form one
    // interval. Each axis narrows [lo, hi] in turn, and the loop stops once the interval is empty.
    int64_t lo = 0, hi = n - 1;
    for (int axis = 0; axis < 2 && lo <= hi; ++axis) {
        const bool wantX = axis == 0;
        const int64_t mn = wantX ? xmin : ymin, mx = wantX ? xmax : ymax;
        const bool increasing = (wantX ? w.x1 - w.x0 : w.y1 - w.y0) >= 0;
        if (increasing) {
            lo = lowest(lo, hi, [&](int64_t t) { return coord(t, wantX) >= mn; });
            // An empty result makes lowest return lo, so hi becomes lo - 1 and the caller sees
            // first > last.
            hi = lowest(lo, hi, [&](int64_t t) { return coord(t, wantX) > mx; }) - 1;
        } else {
            lo = lowest(lo, hi, [&](int64_t t) { return coord(t, wantX) <= mx; });
            hi = lowest(lo, hi, [&](int64_t t) { return coord(t, wantX) < mn; }) - 1;
        }
    }
    *first = lo;
    *last = hi;
}

} // namespace

std::optional<Pen> makePen(int32_t style, int32_t width, uint32_t color)
{
    // A style outside 0..6 gives no pen. The width is raised to at least 1, and broken styles on
    // wide pens become solid.
    if (style < kPenSolid || style > kPenInsideFrame) return std::nullopt;
    Pen pen;
    pen.width = width < 1 ? 1 : width;
    pen.style = style;
    if (pen.width > 1 && style >= kPenDash && style <= kPenDashDotDot) pen.style = kPenSolid;
    pen.color = color & 0x00FFFFFFu;
    return pen;
}

uint32_t applyRasterOp(int32_t rop, uint32_t pen, uint32_t below)
{
    // rop - 1 is read as a 4-bit truth table, bit by bit over all 24 colour bits. Bit 3 covers pen
    // 1 over below 1, bit 2 pen 1 over 0, bit 1 pen 0 over 1, bit 0 both 0. Xor pen (7) gives
    // 0110, which is pen XOR below. Copy pen (13) gives 1100, the pen. Nop (11) gives 1010, the
    // pixel below.
    const uint32_t t = static_cast<uint32_t>(rop - 1) & 0xF;
    uint32_t out = 0;
    if (t & 8) out |= pen & below;
    if (t & 4) out |= pen & ~below;
    if (t & 2) out |= ~pen & below;
    if (t & 1) out |= ~pen & ~below;
    return out & 0x00FFFFFFu;
}

RasterCanvas::RasterCanvas(QImage& image) : image_(image)
{
    // A null image leaves bits_ null; its zero size makes inside() reject every pixel.
    if (!image_.isNull()) {
        bits_ = reinterpret_cast<uint32_t*>(image_.bits());
        stride_ = image_.bytesPerLine() / 4;
    }
}

int32_t RasterCanvas::setRasterOp(int32_t rop)
{
    const int32_t previous = rop_;
    // The previous operation is returned even when the new one is refused.
    if (rop >= 1 && rop <= 16) rop_ = rop;
    return previous;
}

Pen RasterCanvas::selectPen(const Pen& pen)
{
    Pen previous = pen_;
    pen_ = pen;
    return previous;
}

uint32_t RasterCanvas::pixel(int x, int y) const
{
    // A pixel outside the image reads as 0.
    if (!inside(x, y)) return 0;
    return toColorRef(bits_[static_cast<qsizetype>(y) * stride_ + x]);
}

void RasterCanvas::plot(int64_t x, int64_t y, uint32_t color)
{
    if (!inside(x, y)) return;
    uint32_t& p = bits_[static_cast<qsizetype>(y) * stride_ + static_cast<qsizetype>(x)];
    // Copy pen writes without reading the pixel below.
    p = rop_ == kRopCopyPen ? toArgb(color) : toArgb(applyRasterOp(rop_, color, toColorRef(p)));
}

void RasterCanvas::lineTo(int32_t x, int32_t y)
{
    // The current position moves even when nothing is drawn because of a null pen or Nop.
    const int64_t x0 = curX_, y0 = curY_;
    curX_ = x;
    curY_ = y;
    if (pen_.style == kPenNull || rop_ == kRopNop) return;
    if (pen_.width > 1) {
        drawWideLine(x0, y0, x, y);
        return;
    }
    const LineWalk walk{x0, y0, x, y};
    if (walk.steps() == 0) return;
    int64_t first = 0, last = -1;
    // Only the steps that can hit the image are walked, so a line to a point billions of pixels
    // away costs two binary searches per axis plus its visible steps.
    visibleSteps(walk, 0, 0, image_.width() - 1, image_.height() - 1, &first, &last);
    const DashPattern* pattern = patternOf(pen_.style);
    for (int64_t t = first; t <= last; ++t) {
        int64_t px, py;
        walk.at(t, &px, &py);
        // The pattern is indexed from the start of each line, so every lineTo restarts it. Gap
        // pixels get the background colour through the raster operation.
        const bool on = !pattern || patternOn(*pattern, t);
        plot(px, py, on ? pen_.color : bkColor_);
    }
}

void RasterCanvas::drawWideLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    // A square of the pen's width around each pixel of the centre line. Every covered
    // pixel is combined once, so that operations like XOR do not cancel themselves.
    // The centre line is monotonic, so the squares covering one row form one span.
    const LineWalk walk{x0, y0, x1, y1};
    if (walk.steps() == 0) return;
    // Wider than this covers the whole buffer from anywhere it can be seen.
    const int64_t width = std::min<int64_t>(pen_.width, 4096);
    // The square spans cx - before .. cx + after, e.g. width 4 gives cx - 1 .. cx + 2.
    const int64_t before = (width - 1) / 2, after = width / 2;
    const int W = image_.width(), H = image_.height();
    int64_t first = 0, last = -1;
    // The search box is widened so that steps whose square still reaches the image are kept.
    visibleSteps(walk, -after, -after, W - 1 + before, H - 1 + before, &first, &last);
    if (first > last) return;
    // Rows no square touches keep left greater than right, so their fill loop below runs zero
    // times.
    std::vector<int64_t> spanLeft(static_cast<size_t>(H), INT64_MAX);
    std::vector<int64_t> spanRight(static_cast<size_t>(H), INT64_MIN);
    for (int64_t t = first; t <= last; ++t) {
        int64_t cx, cy;
        walk.at(t, &cx, &cy);
        const int64_t top = std::max<int64_t>(0, cy - before), bottom = std::min<int64_t>(H - 1, cy + after);
        for (int64_t yy = top; yy <= bottom; ++yy) {
            spanLeft[static_cast<size_t>(yy)] = std::min(spanLeft[static_cast<size_t>(yy)], cx - before);
            spanRight[static_cast<size_t>(yy)] = std::max(spanRight[static_cast<size_t>(yy)], cx + after);
        }
    }
    for (int yy = 0; yy < H; ++yy) {
        const int64_t left = std::max<int64_t>(0, spanLeft[static_cast<size_t>(yy)]);
        const int64_t right = std::min<int64_t>(W - 1, spanRight[static_cast<size_t>(yy)]);
        // Wide lines use only the pen colour, with no dash pattern.
        for (int64_t xx = left; xx <= right; ++xx) plot(xx, yy, pen_.color);
    }
}

void RasterCanvas::fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color)
{
    // The half-open rectangle is clipped to the image. When y0 >= y1, the row loop runs zero
    // times.
    const int64_t x0 = std::max<int64_t>(0, left), x1 = std::min<int64_t>(image_.width(), right);
    const int64_t y0 = std::max<int64_t>(0, top), y1 = std::min<int64_t>(image_.height(), bottom);
    if (x0 >= x1) return;
    const uint32_t argb = toArgb(color & 0x00FFFFFFu);
    // Writes the ARGB value straight into the rows, bypassing plot and the raster operation.
    for (int64_t y = y0; y < y1; ++y) std::fill_n(bits_ + y * stride_ + x0, x1 - x0, argb);
}

void RasterCanvas::fillRectRop(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color)
{
    if (rop_ == kRopNop) return;
    // An empty or inverted rectangle fills nothing.
    const int64_t x0 = std::max<int64_t>(0, left);
    const int64_t x1 = std::min<int64_t>(image_.width(), right);
    const int64_t y0 = std::max<int64_t>(0, top);
    const int64_t y1 = std::min<int64_t>(image_.height(), bottom);
    // Each pixel goes through plot, so the raster operation combines it with what is below.
    for (int64_t y = y0; y < y1; ++y)
        for (int64_t x = x0; x < x1; ++x) plot(x, y, color & 0x00FFFFFFu);
}

void RasterCanvas::fillHatchDiagCross(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color)
{
    // The hatch is always copied. The caller's raster operation is restored afterwards.
    const int32_t saved = rop_;
    rop_ = kRopCopyPen;
    const int64_t x0 = std::max<int64_t>(0, left);
    const int64_t x1 = std::min<int64_t>(image_.width(), right);
    const int64_t y0 = std::max<int64_t>(0, top);
    const int64_t y1 = std::min<int64_t>(image_.height(), bottom);
    for (int64_t y = y0; y < y1; ++y)
        for (int64_t x = x0; x < x1; ++x) {
            // A pixel is on when x + y or x - y is a multiple of 8. The mask also gives the right
            // remainder for a negative x - y. Because the test uses image coordinates, the pattern
            // does not move with the rectangle.
            const bool on = ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
            plot(x, y, on ? color : bkColor_);
        }
    rop_ = saved;
}

} // namespace quillet
