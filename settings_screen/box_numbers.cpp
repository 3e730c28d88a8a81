#include "settings_screen/box_numbers.h"

#include "frame/core/globals_text.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

namespace cfgscr {

QString boxText(double value)
{
    return plat::vbStr(value);
}

bool isBoxNumber(const QString& text)
{
    const QChar decimal = gStrDecimal.isEmpty() ? QLatin1Char('.') : gStrDecimal.at(0);
    return plat::vbIsNumeric(text, decimal);
}

double boxNumber(const QString& text)
{
    if (!isBoxNumber(text))
        throw plat::VbError(plat::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    QString plain = text;
    if (!gStrDecimal.isEmpty() && gStrDecimal != QLatin1String("."))
        plain.replace(gStrDecimal.at(0), QLatin1Char('.'));
    return plat::vbVal(plain);
}

} // namespace cfgscr
