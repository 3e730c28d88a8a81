#include "wizards/wizard_numbers.h"

#include "frame/core/globals_text.h"
#include "platform/vb_number.h"

#include <cmath>

namespace wiz {

QChar typedDecimal()
{
    return gStrDecimal.isEmpty() ? QLatin1Char('.') : gStrDecimal.at(0);
}

bool isTypedNumber(const QString& text)
{
    return plat::vbIsNumeric(text, typedDecimal());
}

double typedNumber(const QString& text)
{
    if (!isTypedNumber(text))
        return 0;
    QString plain = text;
    plain.replace(typedDecimal(), QLatin1Char('.'));
    return plat::vbVal(plain);
}

bool hasDecimalCharacter(const QString& text)
{
    return text.contains(typedDecimal());
}

bool fitsMagnitude(double deviceValue)
{
    const auto whole = plat::vbRoundHalfEven(std::fabs(deviceValue));
    return whole && static_cast<double>(*whole) <= kLargestMagnitude;
}

} // namespace wiz
