#pragma once
// The threshold digits: the threshold writers show the HIGH (kind 1) and LOW (kind 2)
// threshold they have just set in seven-segment digits. The pictures are kept here;
// a window that wants them shows them and listens for changes.
#include <QImage>
#include <functional>

namespace wiz {

constexpr int kThresholdPictureWidth = 357;
constexpr int kThresholdPictureHeight = 65;

// subShowSegmentValue: online only; paints the value with the measured value's decimal
// code and factor (lngPoint, dblPointFactor) of the image. Kind 0 is yellow, 1 and 2 blue.
void subShowSegmentValue(int kind, double value, int digitCount);

// The picture of a kind (0..2); a null image before its first value.
const QImage& thresholdPicture(int kind);
// Called after a picture changed, with its kind.
extern std::function<void(int kind)> gThresholdPictureChanged;

void resetSegmentValueGlobals();

} // namespace wiz
