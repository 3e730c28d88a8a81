/*
 * Thin wrappers over the core's typed-number routines, plus a fit test that rounds a value half to
 * even.
 */
#include "wizards/wizard_numbers.h"

#include "frame/core/user_numbers.h"
#include "platform/vb_number.h"

#include <cmath>

namespace wiz {

QChar typedDecimal()
{
    return core::userDecimal();
}

bool isTypedNumber(const QString& text)
{
    return core::isTypedNumber(text);
}

double typedNumber(const QString& text)
{
    return isTypedNumber(text) ? core::typedNumber(text) : 0;
}

bool hasDecimalCharacter(const QString& text)
{
    return text.contains(typedDecimal());
}

bool fitsMagnitude(double deviceValue)
{
    const auto whole = plat::vbRoundHalfEven(std::fabs(deviceValue));
    // A rounding that yields no value fails; 65535.5 rounds to 65536 and fails.
    return whole && static_cast<double>(*whole) <= kLargestMagnitude;
}

} // namespace wiz
