// The place rules of the window layout, apart from the windows.
#include "frame/shell/window_layout.h"

#include "frame/core/messages.h"
#include "platform/paths.h"

#include <algorithm>

int shell::panelColumnLeft(int mainWidthTwips)
{
    const int spare = std::max(0, mainWidthTwips - 800 * kTwipsPerPixel);
    return spare + 617 * kTwipsPerPixel;
}

TwipsPoint shell::onScreenPlace(TwipsPoint place, int mainWidthTwips, int mainHeightTwips)
{
    if (place.top > mainHeightTwips || place.left > mainWidthTwips)
        return TwipsPoint{};
    return place;
}

TwipsPoint shell::recordedPlace(TwipsPoint place, int mainWidthTwips)
{
    if (place.top < 0)
        place.top = 0;
    if (place.left > mainWidthTwips)
        place.left = 0;
    return place;
}

QString shell::mainCaption(const QString& path)
{
    const QString title = fnkLoadAppString(1);
    if (path.isEmpty())
        return title;
    const QString name = plat::lastPathComponent(path);
    return title + QStringLiteral(" (") + name + QStringLiteral(")");
}
