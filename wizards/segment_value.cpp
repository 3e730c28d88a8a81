/*
 * Keeps one picture per threshold kind (0..2) at file scope. subShowSegmentValue repaints a kind's
 * picture from scratch while online, thresholdPicture hands it out, and resetSegmentValueGlobals
 * empties all three.
 */
#include "wizards/segment_value.h"

#include "link/system_image.h"
#include "link/param_record.h"
#include "wizards/segment_painter.h"

#include <QPainter>
#include <array>

namespace wiz {

namespace {
std::array<QImage, 3> gPictures;
} // namespace

bool subShowSegmentValue(const lnk::SystemImage& image, int kind, double value, int digitCount)
{
    // Offline or an out-of-range kind leaves the stored picture as it was and returns false.
    if (image.gLngOnline == 0 || kind < 0 || kind > 2)
        return false;
    QImage& picture = gPictures.at(static_cast<size_t>(kind));
    // A new black image on each call leaves no trace of the earlier value.
    picture = QImage(kThresholdPictureWidth, kThresholdPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QColor fill = QColor::fromRgb(kind == 0 ? kThresholdYellow : kThresholdBlue);
    QPainter painter(&picture);
    // Both special codes show dashes on the threshold digits.
    paintSegmentPattern(painter,
                        segmentPattern(value * image.gTypParamImage.dblPointFactor, digitCount, image.gTypParamImage.lngPoint, false),
                        fill, QColor(Qt::darkGray), kThresholdCellPitch);
    painter.end();
    return true;
}

const QImage& thresholdPicture(int kind)
{
    // An out-of-range kind gets kind 0's picture instead of throwing.
    return gPictures.at(static_cast<size_t>(kind < 0 || kind > 2 ? 0 : kind));
}

void resetSegmentValueGlobals()
{
    // Every picture becomes a null image again.
    gPictures = {};
}

} // namespace wiz
