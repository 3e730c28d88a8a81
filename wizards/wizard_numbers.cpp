#include "wizards/wizard_numbers.h"

#include "frame/core/globals_text.h"
#include "platform/vb_number.h"

#include <cmath>

namespace wiz {

namespace {

QChar decimalCharacter()
{
    return gStrDecimal.isEmpty() ? QLatin1Char('.') : gStrDecimal.at(0);
}

} // namespace

bool isTypedNumber(const QString& text)
{
    return plat::vbIsNumeric(text, decimalCharacter());
}

double typedNumber(const QString& text)
{
    if (!isTypedNumber(text))
        return 0;
    QString plain = text;
    plain.replace(decimalCharacter(), QLatin1Char('.'));
    return plat::vbVal(plain);
}

bool hasDecimalCharacter(const QString& text)
{
    return text.contains(decimalCharacter());
}

bool fitsMagnitude(double deviceValue)
{
    const auto whole = plat::vbRoundHalfEven(std::fabs(deviceValue));
    return whole && static_cast<double>(*whole) <= kLargestMagnitude;
}

} // namespace wiz
