#pragma once
// The pictures of the digital display's cells, drawn at run time: the cell
// background, and the scale and bar pictures of the two bar kinds (the logarithmic
// bar over four decades, "C", and the displacement scale with its position marker,
// "S").
#include <QPixmap>
#include <QSize>

namespace digital {

QPixmap cellBackground(QSize size);
// Scale picture: decade marks 10 .. 100000 ("C") or -10 .. 10 ("S").
QPixmap logScalePicture(QSize size);
QPixmap positionScalePicture(QSize size);
// Bar picture: the filled bar ("C") or the track the marker moves on ("S").
QPixmap logBarPicture(QSize size);
QPixmap positionTrackPicture(QSize size);

} // namespace digital
