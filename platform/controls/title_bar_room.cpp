/*
 * Measures the title in the application font, bold and at least 11 points, then adds four bar-high
 * squares and two 8-pixel margins.
 */
#include "platform/controls/title_bar_room.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <algorithm>

int ctl::desktopTitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setPointSize(std::max(11, font.pointSize()));
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 12;
    return metrics.horizontalAdvance(title) + 4 * bar + 2 * 8;
}
