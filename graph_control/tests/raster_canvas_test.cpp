// The raster drawing context: raster operations, pens, lines without their end point,
// clipping of lines that reach far outside, and fills.
#include "graph_control/raster_canvas.h"

#include <gtest/gtest.h>

using namespace quillet;

namespace {

// Fills with opaque black by default, which reads back as 0 in the 00BBGGRR form, so it matches
// the default background that painted() compares against.
QImage blank(int w, int h, uint32_t argb = 0xFF000000u)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(argb);
    return image;
}

// Scans row by row, so points come out ordered by y and then by x; the fill test compares against
// a vector in that same order without sorting.
std::vector<QPoint> painted(const RasterCanvas& c, int w, int h, uint32_t background = 0)
{
    std::vector<QPoint> points;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.pixel(x, y) != background) points.emplace_back(x, y);
    return points;
}

} // namespace

TEST(RasterOps, EachOperationCombinesPenAndPixelAsNamed)
{
    // The sixteen codes 1 to 16 each expect a different combination of pen P and pixel D, and
    // every result that uses ~ is masked with M to the low 24 bits, because ~ also sets the top
    // byte.
    const uint32_t P = 0x00F0CC33, D = 0x00AA55F0, M = 0x00FFFFFF;
    const struct {
        int32_t rop;
        uint32_t expected;
    } cases[] = {
        {1, 0},            {2, ~(P | D) & M}, {3, D & ~P & M},  {4, ~P & M},
        {5, P & ~D & M},   {6, ~D & M},       {7, P ^ D},       {8, ~(P & D) & M},
        {9, P & D},        {10, ~(P ^ D) & M}, {11, D},         {12, (D | ~P) & M},
        {13, P},           {14, (P | ~D) & M}, {15, P | D},     {16, M},
    };
    // Streaming k.rop tags any failed expectation with the operation code that produced it.
    for (const auto& k : cases) EXPECT_EQ(applyRasterOp(k.rop, P, D), k.expected) << k.rop;
}

TEST(RasterPens, PensAreMadeAsTheDrawingSystemMakesThem)
{
    // Styles outside the known range (7, -1) give no pen; widths of zero or less become 1; a dash
    // wider than 1 becomes solid, while a null style keeps its style at any width.
    EXPECT_FALSE(makePen(7, 1, 0).has_value());
    EXPECT_FALSE(makePen(-1, 1, 0).has_value());
    EXPECT_EQ(makePen(kPenDot, 0, 0)->width, 1);
    EXPECT_EQ(makePen(kPenDot, -4, 0)->width, 1);
    EXPECT_EQ(makePen(kPenDash, 3, 0)->style, kPenSolid);
    EXPECT_EQ(makePen(kPenDash, 1, 0)->style, kPenDash);
    EXPECT_EQ(makePen(kPenNull, 3, 0)->style, kPenNull);

    QImage image = blank(10, 10);
    RasterCanvas c(image);
    // Codes 0 and 17 lie outside 1 to 16, so the operation stays copy-pen after each call.
    EXPECT_EQ(c.setRasterOp(0), kRopCopyPen);
    EXPECT_EQ(c.rasterOp(), kRopCopyPen);   // refused
    EXPECT_EQ(c.setRasterOp(17), kRopCopyPen);
    EXPECT_EQ(c.rasterOp(), kRopCopyPen);
}

TEST(RasterLines, TheEndPointIsNeverPainted)
{
    // Each line runs from its first point and stops short of the last. For "shallow", (0,0) to
    // (4,2) paints x = 0 to 3 with y = 0, 1, 1, 2, and a zero-length line paints nothing.
    const struct {
        const char* what;
        int x0, y0, x1, y1;
        std::vector<QPoint> expected;
    } cases[] = {
        {"rightwards", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
        {"leftwards", 4, 1, 1, 1, {{2, 1}, {3, 1}, {4, 1}}},
        {"down", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
        {"diagonal up", 0, 4, 3, 1, {{0, 4}, {1, 3}, {2, 2}}},
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"a single point", 3, 3, 3, 3, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QImage image = blank(6, 6);
        RasterCanvas c(image);
        c.selectPen(Pen{kPenSolid, 1, 0xFFFFFF});
        c.moveTo(k.x0, k.y0);
        c.lineTo(k.x1, k.y1);
        auto pts = painted(c, 6, 6);
        // Both lists are sorted by y and then x, so the check does not depend on the order in
        // which pixels are drawn.
        std::sort(pts.begin(), pts.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        auto expected = k.expected;
        std::sort(expected.begin(), expected.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        EXPECT_EQ(pts, expected);
        // The current position still moves to the end point, although that point is not painted.
        EXPECT_EQ(c.currentX(), k.x1);
        EXPECT_EQ(c.currentY(), k.y1);
    }
}

TEST(RasterLines, LinesReachingFarOutsideAreClippedNotWalked)
{
    QImage image = blank(50, 40);
    RasterCanvas c(image);
    c.selectPen(Pen{kPenSolid, 1, 0xFFFFFF});
    // This diagonal crosses the 50 x 40 canvas along y = x, giving one pixel on each of the 40
    // rows; it is clipped to the canvas rather than stepped through billions of positions.
    c.moveTo(-2000000000, -2000000000);
    c.lineTo(2000000000, 2000000000);
    const auto pts = painted(c, 50, 40);
    ASSERT_EQ(pts.size(), 40u);
    for (const QPoint& p : pts) EXPECT_EQ(p.x(), p.y());

    // The same with a wide pen: a band three pixels wide.
    QImage wide = blank(50, 40);
    RasterCanvas w(wide);
    // A pen 3 wide centred on row 20 covers rows 19 to 21 across all 50 columns, which gives 3 x
    // 50 = 150 pixels.
    w.selectPen(*makePen(kPenSolid, 3, 0xFFFFFF));
    w.moveTo(-2147483647, 20);
    w.lineTo(2147483647, 20);
    const auto band = painted(w, 50, 40);
    EXPECT_EQ(band.size(), 150u);
    for (const QPoint& p : band) EXPECT_TRUE(p.y() >= 19 && p.y() <= 21);
}

TEST(RasterLines, BrokenStylesShowTheBackgroundInTheirGapsThroughTheOperation)
{
    QImage image = blank(30, 3);
    RasterCanvas c(image);
    c.setBackgroundColor(0x0000FF);
    // Dash-dot repeats every 24 pixels (9 + 6 + 3 + 6), so 30 pixels give one full period plus 6
    // pixels of the next dash. The gaps take the blue background colour.
    c.selectPen(*makePen(kPenDashDot, 1, 0x00FF00));
    c.moveTo(0, 1);
    c.lineTo(30, 1);
    // 9 on, 6 off, 3 on, 6 off, then again.
    std::string pattern;
    for (int x = 0; x < 30; ++x) pattern += c.pixel(x, 1) == 0x00FF00 ? 'x' : (c.pixel(x, 1) == 0x0000FF ? '.' : '?');
    EXPECT_EQ(pattern, "xxxxxxxxx......xxx......xxxxxx");

    // Under XOR the second pass combines green with green and blue with blue, so every pixel on
    // the row becomes 0.
    c.setRasterOp(kRopXorPen);
    c.moveTo(0, 1);
    c.lineTo(30, 1);
    for (int x = 0; x < 30; ++x) EXPECT_EQ(c.pixel(x, 1), 0u) << x;   // XOR twice: back to black
}

TEST(RasterFills, FillsCoverHalfOpenRectanglesAndNothingWhenInverted)
{
    QImage image = blank(10, 10);
    RasterCanvas c(image);
    // The arguments are left, top, right and bottom, covering the half-open area [2,5) x [3,4),
    // which is three pixels.
    c.fillRect(2, 3, 5, 4, 0x123456);
    EXPECT_EQ(painted(c, 10, 10), (std::vector<QPoint>{{2, 3}, {3, 3}, {4, 3}}));
    // Right lies left of left here, and in the next call bottom lies above top; both calls paint
    // nothing, so the count stays at 3.
    c.fillRect(5, 5, 2, 8, 0xFFFFFF);
    c.fillRectRop(1, 9, 3, 7, 0xFFFFFF);
    EXPECT_EQ(painted(c, 10, 10).size(), 3u);
    c.setRasterOp(kRopXorPen);
    c.fillRect(2, 3, 3, 4, 0x123456);   // plain copy whatever the operation
    EXPECT_EQ(c.pixel(2, 3), 0x123456u);
    // fillRectRop applies the current XOR, so the same colour over itself gives 0.
    c.fillRectRop(2, 3, 3, 4, 0x123456);
    EXPECT_EQ(c.pixel(2, 3), 0u);
}
