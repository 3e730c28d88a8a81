/*
 * Paints the digital cells' pictures with QPainter onto pixmaps of the requested size. Each one
 * starts from blank, so an empty or negative size still gives a 1x1 picture. Both scale pictures
 * share drawScale and differ only in their labels, while the bar and track pictures are painted
 * directly.
 */
#include "monitoring/digital/digital_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace digital {

namespace {

QPixmap blank(QSize size, const QColor& colour)
{
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(colour);
    return pixmap;
}

// Marks at n equal steps with labels under them.
void drawScale(QPixmap& pixmap, const QStringList& labels)
{
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = pixmap.width();
    const int h = pixmap.height();
    const int steps = static_cast<int>(labels.size()) - 1;
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(0, 1, w - 1, 1);
    QFont font = p.font();
    // Pictures 24 pixels or taller get a larger font and longer ticks, and their labels start
    // lower.
    font.setPixelSize(h >= 24 ? 11 : 8);
    p.setFont(font);
    for (int i = 0; i <= steps; ++i) {
        // Major ticks divide the width evenly; a width of 201 with five labels gives 4 steps,
        // major ticks at 0, 50, 100, 150 and 200, and minor ticks at 25, 75, 125 and 175.
        const int x = steps == 0 ? 0 : (w - 1) * i / steps;
        p.drawLine(x, 1, x, h >= 24 ? 7 : 4);
        if (i < steps) {
            const int mid = steps == 0 ? 0 : ((w - 1) * (2 * i + 1)) / (2 * steps);
            p.drawLine(mid, 1, mid, h >= 24 ? 4 : 3);
        }
        // A 48-pixel label box is centred on the tick, and the end boxes are pinned inside the
        // picture so their labels are not cut off.
        QRect box(x - 24, h >= 24 ? 9 : 5, 48, h - (h >= 24 ? 9 : 5));
        if (i == 0)
            box.moveLeft(0);
        if (i == steps)
            box.moveRight(w - 1);
        const Qt::Alignment align = i == 0 ? Qt::AlignLeft : (i == steps ? Qt::AlignRight : Qt::AlignHCenter);
        p.drawText(box, static_cast<int>(align | Qt::AlignTop), labels[i]);
    }
}

} // namespace

QPixmap cellBackground(QSize size)
{
    QPixmap pixmap = blank(size, QColor(0x30, 0x38, 0x44));
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x4A, 0x55, 0x66));
    g.setColorAt(1, QColor(0x22, 0x28, 0x30));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QColor(0x70, 0x7C, 0x8C));
    // Shrunk by one so the right and bottom border lines fall inside the pixmap.
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

QPixmap logScalePicture(QSize size)
{
    QPixmap pixmap = blank(size, Qt::black);
    drawScale(pixmap, {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("10000"),
                       QStringLiteral("100000")});
    return pixmap;
}

QPixmap positionScalePicture(QSize size)
{
    QPixmap pixmap = blank(size, Qt::black);
    // Positive values lie to the left of the middle.
    drawScale(pixmap, {QStringLiteral("+10"), QStringLiteral("+5"), QStringLiteral("0"), QStringLiteral("-5"),
                       QStringLiteral("-10")});
    return pixmap;
}

QPixmap logBarPicture(QSize size)
{
    QPixmap pixmap = blank(size, Qt::black);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x00, 0x90, 0x30));
    g.setColorAt(0.7, QColor(0x40, 0xD0, 0x40));
    g.setColorAt(1, QColor(0xF0, 0xE0, 0x30));
    // Two black pixels stay above and below the bar.
    p.fillRect(pixmap.rect().adjusted(0, 2, 0, -2), g);
    return pixmap;
}

QPixmap positionTrackPicture(QSize size)
{
    QPixmap pixmap = blank(size, Qt::black);
    QPainter p(&pixmap);
    const int mid = size.height() / 2;
    p.fillRect(QRect(0, mid - 3, size.width(), 6), QColor(0x40, 0x48, 0x58));
    p.setPen(QColor(0x90, 0x98, 0xA8));
    // The centre line marks zero, between the scale's +10 and -10 ends.
    p.drawLine(size.width() / 2, 2, size.width() / 2, size.height() - 3);
    return pixmap;
}

} // namespace digital
