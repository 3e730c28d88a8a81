/*
 * Holds the geometry and painting of the seven-segment display. Fixed outlines for each segment
 * and for the point square are offset to a cell's origin by the cell pitch and filled with
 * QPainter. subDrawSegmentDigits picks the decimal code and factor from the parameter image,
 * scales the value, and paints the resulting pattern over the picture; subShowSegmentDigits clears
 * the picture first.
 */
#include "wizards/segment_painter.h"

#include "link/param_record.h"

#include <QPainter>
#include <array>

namespace wiz {
namespace {

using Points = std::array<QPoint, 7>;

// Segment outlines relative to the cell origin; the seventh point closes the polygon.
// The vertical segments lean four pixels to the right at their upper end.
const std::array<Points, 7> kSegments = {{
    {{{4, 4}, {8, 0}, {38, 0}, {42, 4}, {38, 8}, {8, 8}, {4, 4}}},
    {{{4, 4}, {8, 8}, {4, 24}, {0, 28}, {-4, 24}, {0, 8}, {4, 4}}},
    {{{42, 4}, {46, 8}, {42, 24}, {38, 28}, {34, 24}, {38, 8}, {42, 4}}},
    {{{0, 28}, {4, 24}, {34, 24}, {38, 28}, {34, 32}, {4, 32}, {0, 28}}},
    {{{0, 28}, {4, 32}, {0, 48}, {-4, 52}, {-8, 48}, {-4, 32}, {0, 28}}},
    {{{38, 28}, {42, 32}, {38, 48}, {34, 52}, {30, 48}, {34, 32}, {38, 28}}},
    {{{-4, 52}, {0, 48}, {30, 48}, {34, 52}, {30, 56}, {0, 56}, {-4, 52}}},
}};

// The point square spans x 39..48 and y 49..57 from the cell origin, at the cell's lower right;
// the fifth point repeats the first to close it.
const std::array<QPoint, 5> kPoint = {{{39, 49}, {48, 49}, {48, 57}, {39, 57}, {39, 49}}};

// Cell 1 starts at x 17 and each later cell one pitch further right, all at y 3; with pitch 56,
// cell 3 starts at x 129 and cell 5 at 241.
QPoint cellOrigin(int cell, int pitch)
{
    return {17 + pitch * (cell - 1), 3};
}

} // namespace

QPolygon segmentPolygon(int segment, int cell, int pitch)
{
    QPolygon poly;
    const QPoint o = cellOrigin(cell, pitch);
    // kSegments.at throws std::out_of_range for a segment outside 0..6.
    for (const QPoint& p : kSegments.at(static_cast<size_t>(segment)))
        poly << o + p;
    return poly;
}

QPolygon pointPolygon(int cell, int pitch)
{
    QPolygon poly;
    const QPoint o = cellOrigin(cell, pitch);
    for (const QPoint& p : kPoint)
        poly << o + p;
    return poly;
}

void paintSegmentPattern(QPainter& painter, const SegmentPattern& pattern, QColor fill, QColor outline, int pitch)
{
    painter.save();
    // Antialiasing is off and the pen width is 0, a one-pixel cosmetic outline; save and restore
    // give the caller back its painter state.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(outline, 0));
    painter.setBrush(fill);
    for (int n = 1; n <= kSegmentCells; ++n) {
        const SegmentMask m = pattern.cells.at(static_cast<size_t>(n - 1));
        for (int s = 0; s < 7; ++s)
            if (m & (1u << s))
                painter.drawPolygon(segmentPolygon(s, n, pitch));
    }
    // The point square is drawn at the lower right of cell pointAfterCell, between that cell and
    // the next.
    if (pattern.pointAfterCell > 0)
        painter.drawPolygon(pointPolygon(pattern.pointAfterCell, pitch));
    painter.restore();
}

void subDrawSegmentDigits(QImage& picture, double value, int digitCount, QColor fill, const typParamImage& image,
                          bool firstPointLivePicture, QColor outline)
{
    // The first-point live picture uses the sub-point code and factor, and every other picture
    // uses the scaling pair. The value is multiplied by the factor before the pattern is made, so
    // 1.5 with factor 100 becomes 150.
    const int code = firstPointLivePicture ? image.lngScalingSubPoint : image.lngScalingPoint;
    const double factor = firstPointLivePicture ? image.dblScalingSubFactor : image.dblScalingFactor;
    // The painter ends when it is destroyed at the function's return.
    QPainter painter(&picture);
    paintSegmentPattern(painter, segmentPattern(value * factor, digitCount, code), fill, outline);
}

void subShowSegmentDigits(QImage& picture, double value, int digitCount, const typParamImage& image,
                          bool firstPointLivePicture, QColor background)
{
    picture.fill(background);
    subDrawSegmentDigits(picture, value, digitCount, QColor::fromRgb(kSegmentOrange), image, firstPointLivePicture);
}

} // namespace wiz
