/*
 * Draws the program's icon with QPainter at several pixel sizes, gathers them into one QIcon, and
 * installs it as the application's default window icon together with the toolkit translation.
 */
#include "frame/startup/application_look.h"

#include "platform/controls/toolkit_language.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace {

// A dark-blue tile with a white trend line over a level mark: a measurement over time.
QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    // The transparent fill lets the corners outside the rounded tile show through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 120));
    // The tile is inset by half a pixel and one pixel smaller, so its antialiased edge stays
    // inside the pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);
    // Pen widths are fractions of the size with a floor: at 16 px this line is 1.0 wide, at 48 px
    // 2.0.
    p.setPen(QPen(QColor(255, 160, 0), std::max(1.0, s / 24), Qt::DashLine));
    p.drawLine(QPointF(s * 0.12, s * 0.42), QPointF(s * 0.88, s * 0.42));
    QPainterPath trend;
    trend.moveTo(s * 0.12, s * 0.72);
    trend.lineTo(s * 0.32, s * 0.60);
    trend.lineTo(s * 0.48, s * 0.68);
    trend.lineTo(s * 0.66, s * 0.30);
    trend.lineTo(s * 0.88, s * 0.36);
    // At 16 px the trend line is 1.5 wide, at 128 px about 10.7.
    p.setPen(QPen(Qt::white, std::max(1.5, s / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trend);
    return pixmap;
}

} // namespace

QIcon startup::programIcon()
{
    QIcon icon;
    // Drawing at each size keeps the width floors visible.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(drawIcon(size));
    return icon;
}

void startup::applyApplicationLook(bool japanese)
{
    QApplication::setWindowIcon(programIcon());
    ctl::installToolkitTranslation(japanese);
}
