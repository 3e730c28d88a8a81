// The small explanatory graphs beside the options of the mode choice: the measured value
// across, the shown value up, and the scaling line each mode makes.
#include "wizards/scaling_windows.h"

#include <QPainter>
#include <QPixmap>

namespace wiz {

QPixmap scalingModePicture(int mode)
{
    constexpr int w = 160, h = 96, left = 16, bottom = 84;
    QPixmap picture(w, h);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(left, 8, left, bottom);
    p.drawLine(left, bottom, w - 8, bottom);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QPoint(4, 14), QStringLiteral("B"));
    p.drawText(QPoint(w - 14, h - 2), QStringLiteral("A"));
    const QPointF first(44, mode == 2 ? 20 : 68);
    const QPointF second(128, mode == 2 ? 68 : 20);
    p.setPen(QPen(QColor(0, 96, 192), 2));
    p.drawLine(first, second);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 128, 0));
    for (const QPointF& pt : {first, second})
        p.drawEllipse(pt, 4, 4);
    if (mode == 0) {
        // The measured point is read live: a target above the axis at the first point.
        p.setBrush(QColor(96, 96, 96));
        p.drawRect(QRectF(first.x() - 8, bottom - 12, 16, 6));
    }
    return picture;
}

} // namespace wiz
