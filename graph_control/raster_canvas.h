#pragma once
// A small raster drawing context over an image, with the semantics the graph control
// relies on: binary raster operations (1..16) combining the pen with the pixels below,
// cosmetic pen styles whose gaps show the background colour, lines whose end point is
// not painted, and hatched fills. Coordinates are the image's pixels; whatever falls
// outside the image is clipped. Colours are 00BBGGRR.
#include <QImage>
#include <cstdint>
#include <optional>

namespace quillet {

// Pen styles.
enum PenStyle : int32_t {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4,
    kPenNull = 5,
    kPenInsideFrame = 6,
};

// Raster operations.
enum RasterOp : int32_t {
    kRopBlack = 1,
    kRopCopyPen = 13,
    kRopXorPen = 7,
    kRopNop = 11,
    kRopWhite = 16,
};

struct Pen {
    int32_t style = kPenSolid;
    int32_t width = 1;
    uint32_t color = 0;
};

// A pen as the drawing system makes it: widths below 1 draw one pixel, a wide pen with
// a broken style draws solid; a style outside 0..6 cannot be made.
std::optional<Pen> makePen(int32_t style, int32_t width, uint32_t color);

// Result of raster operation rop (1..16) for a pen colour and the colour below.
uint32_t applyRasterOp(int32_t rop, uint32_t pen, uint32_t below);

class RasterCanvas {
public:
    // The image must be QImage::Format_RGB32.
    explicit RasterCanvas(QImage& image);

    // Invalid operations are refused and the current one stays; returns the previous.
    int32_t setRasterOp(int32_t rop);
    int32_t rasterOp() const { return rop_; }
    void setBackgroundColor(uint32_t color) { bkColor_ = color; }
    // Returns the pen in force before.
    Pen selectPen(const Pen& pen);

    void moveTo(int32_t x, int32_t y) { curX_ = x; curY_ = y; }
    // Draws from the current position to (x, y) without painting (x, y) itself; the
    // current position becomes (x, y).
    void lineTo(int32_t x, int32_t y);
    int32_t currentX() const { return curX_; }
    int32_t currentY() const { return curY_; }

    // Fills [left, right) x [top, bottom) with a solid colour, ignoring the raster
    // operation (a plain copy). An empty or inverted rectangle fills nothing.
    void fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color);
    // The same, through the current raster operation.
    void fillRectRop(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color);
    // Fills with a diagonal-cross hatch in color over the background colour. The hatch
    // is aligned to the image origin, an 8-pixel pattern.
    void fillHatchDiagCross(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t color);

    uint32_t pixel(int x, int y) const;   // 00BBGGRR

private:
    void plot(int64_t x, int64_t y, uint32_t color);
    void drawWideLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
    bool inside(int64_t x, int64_t y) const
    {
        return x >= 0 && y >= 0 && x < image_.width() && y < image_.height();
    }

    QImage& image_;
    uint32_t* bits_ = nullptr;     // the pixels, taken once (a write access detaches)
    qsizetype stride_ = 0;         // pixels per row
    int32_t rop_ = kRopCopyPen;
    uint32_t bkColor_ = 0x00FFFFFF;
    Pen pen_{};
    int32_t curX_ = 0;
    int32_t curY_ = 0;
};

} // namespace quillet
