#pragma once
// Paints the five-digit seven-segment display: slanted digits as filled polygons in the
// pixels of a digit picture (297 x 65 on the scaling screens).
#include "wizards/segment_digits.h"

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <vector>

class QPainter;
struct typParamImage;

namespace wiz {

constexpr int kSegmentCellPitch = 56;        // the scaling screens' digit pictures
constexpr int kThresholdCellPitch = 70;      // the threshold digits
constexpr QRgb kSegmentOrange = 0xFFFF8000;  // the scaling screens' fill
constexpr QRgb kThresholdYellow = 0xFFFFFF00;
constexpr QRgb kThresholdBlue = 0xFF0000FF;

// Polygon of segment s (0..6) of cell n (1..5), and the point square after cell n.
QPolygon segmentPolygon(int segment, int cell, int pitch = kSegmentCellPitch);
QPolygon pointPolygon(int cell, int pitch = kSegmentCellPitch);

// Draws the pattern: lit segments in the fill colour outlined in the outline colour.
void paintSegmentPattern(QPainter& painter, const SegmentPattern& pattern, QColor fill, QColor outline,
                         int pitch = kSegmentCellPitch);

// subDrawSegmentDigits: the shown value with the decimal code and factor of the image's
// scaling (the sub-point pair for the first-point live picture), without clearing.
void subDrawSegmentDigits(QImage& picture, double value, int digitCount, QColor fill, const typParamImage& image,
                          bool firstPointLivePicture = false, QColor outline = Qt::black);

// subShowSegmentDigits: clears the picture to its background and draws in orange.
void subShowSegmentDigits(QImage& picture, double value, int digitCount, const typParamImage& image,
                          bool firstPointLivePicture = false, QColor background = Qt::white);

} // namespace wiz
