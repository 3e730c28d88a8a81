#pragma once
// The threshold digits: the threshold writers show the HIGH (kind 1) and LOW (kind 2)
// threshold they have just set in seven-segment digits. The pictures are kept here for
// a window that wants to show them.
#include <QImage>

namespace lnk { struct SystemImage; }

namespace wiz {

constexpr int kThresholdPictureWidth = 357;
constexpr int kThresholdPictureHeight = 65;

// subShowSegmentValue: online only; paints the value with the measured value's decimal
// code and factor (lngPoint, dblPointFactor) of the image. Kind 0 is yellow, 1 and 2 blue.
// Returns whether the picture of the kind was painted anew.
bool subShowSegmentValue(const lnk::SystemImage& image, int kind, double value, int digitCount);

// The picture of a kind (0..2); a null image before its first value.
const QImage& thresholdPicture(int kind);

void resetSegmentValueGlobals();

} // namespace wiz
