/*
 * Passes settings-box numbers straight to the core's routines for shown and typed numbers.
 */
#include "settings_screen/box_numbers.h"

#include "frame/core/user_numbers.h"

namespace cfgscr {

QString boxText(double value)
{
    return core::shownNumber(value);
}

bool isBoxNumber(const QString& text)
{
    return core::isTypedNumber(text);
}

double boxNumber(const QString& text)
{
    return core::typedNumber(text);
}

} // namespace cfgscr
