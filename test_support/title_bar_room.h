#pragma once
// The room a desktop window manager's title bar needs to show a window's title whole:
// the title in a bold face of 11 points (the largest title font of the common desktops),
// beside the window's icon and its three buttons (minimise, maximise, close), each a
// square as high as the bar, with a margin of 8 px at either end. A window narrower than
// this has its title cut by the desktop ("So...el"), whatever the program's own fonts.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace testsupport {

inline QFont desktopTitleFont()
{
    QFont font = QApplication::font();
    font.setPointSize(std::max(11, font.pointSize()));
    font.setBold(true);
    return font;
}

inline int desktopTitleBarWidth(const QString& title)
{
    const QFontMetrics metrics(desktopTitleFont());
    const int bar = metrics.height() + 12;
    return metrics.horizontalAdvance(title) + 4 * bar + 2 * 8;
}

} // namespace testsupport
