// The place rules of the window layout, apart from the windows.
#include "frame/shell/window_layout.h"

#include "frame/core/messages.h"
#include "platform/paths.h"

#include <algorithm>

int fnkPanelColumnLeft(int mainWidthTwips)
{
    const int spare = std::max(0, mainWidthTwips - 800 * kTwipsPerPixel);
    return spare + 617 * kTwipsPerPixel;
}

TwipsPoint fnkOnScreenPlace(TwipsPoint place, int mainWidthTwips, int mainHeightTwips)
{
    if (place.top > mainHeightTwips || place.left > mainWidthTwips)
        return TwipsPoint{};
    return place;
}

TwipsPoint fnkRecordedPlace(TwipsPoint place, int mainWidthTwips)
{
    if (place.top < 0)
        place.top = 0;
    if (place.left > mainWidthTwips)
        place.left = 0;
    return place;
}

QString fnkMainCaption(const QString& path)
{
    const QString title = fnkLoadAppString(1);
    if (path.isEmpty())
        return title;
    const QString name = plat::lastPathComponent(path);
    return title + QStringLiteral(" (") + name + QStringLiteral(")");
}
