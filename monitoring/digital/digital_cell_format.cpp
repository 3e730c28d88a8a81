/*
 * Formats a number for a five-place display cell. The value is first rounded by a format pattern
 * with the wanted decimals. The resulting text is then split into whole and fraction parts and
 * checked against the cell's width. It is either rebuilt with the chosen decimal character or
 * replaced by an overflow pattern cut to the same width.
 */
#include "monitoring/digital/digital_cell_format.h"

#include "frame/config/app_config.h"
#include "frame/core/globals_text.h"
#include "platform/vb_number.h"

#include <cmath>

namespace {

constexpr int kPlaces = 5;

QString digitsOnly(const QString& integerText)
{
    return integerText.startsWith(QLatin1Char('-')) ? integerText.mid(1) : integerText;
}

} // namespace

int fnkShowDigitDecimals(int showDigit)
{
    switch (showDigit) {
    case 2: return 4;
    case 3: return 3;
    case 4: return 2;
    case 5: return 1;
    default: return 0;
    }
}

QString fnkFormatCellValue(double value, int decimals, const QString& decimalChar)
{
    const int d = decimals < 0 ? 0 : (decimals > 4 ? 4 : decimals);
    const int n = kPlaces - d;
    const QString dec = decimalChar.isEmpty() ? QStringLiteral(".") : decimalChar;

    // Rounded half away from zero to d decimals on the value's decimal text.
    const QString text = plat::vbFormat(value, d > 0 ? QStringLiteral("#0.") + QString(d, QLatin1Char('0'))
                                                     : QStringLiteral("#0"));
    const double r = plat::vbVal(text);
    const qsizetype at = text.indexOf(QLatin1Char('.'));
    const QString I = at < 0 ? text : text.left(at);
    const QString F = at < 0 ? QString() : text.mid(at + 1);

    static const QString high = QStringLiteral("9999E");
    static const QString low = QStringLiteral("-1999E");
    // For example, 1234.5 with 2 decimals gives the text 1234.50; its four whole digits exceed n =
    // 3, so the cell shows 999.9E.
    if (r > 0 && I.size() > n)
        return d > 0 ? high.left(n) + dec + high.right(d) : high;
    // Negative values keep one extra place for the sign. With 2 decimals, -200.00 scales to -20000
    // and shows -199.9E, while -199.99 still fits.
    if (r < 0 && (r * std::pow(10.0, d) <= -20000.0 || I.size() > n + 1))
        return d > 0 ? low.left(n + 1) + dec + low.mid(n + 1, d) : low;

    if (r != std::floor(r)) {
        // Cutting a negative whole part from the right can drop its sign (-123 becomes 123 when n
        // = 3), so the sign is put back below.
        QString whole = I.right(n);
        if (r < 0 && !whole.startsWith(QLatin1Char('-')))
            whole.prepend(QLatin1Char('-'));
        if (whole == QLatin1String("-"))
            whole = QStringLiteral("-0");
        if (d == 0)
            return whole;
        return whole + dec + (F + QString(d, QLatin1Char('0'))).left(d);
    }
    if (r == 0)
        return d > 0 ? QStringLiteral("0") + dec + QString(d, QLatin1Char('0')) : QStringLiteral("0");
    if (d > 0) {
        // The sign is stripped before cutting so that n counts digits only, then restored: -5 with
        // 2 decimals gives -5.00.
        QString whole = digitsOnly(I).right(n);
        if (r < 0)
            whole.prepend(QLatin1Char('-'));
        return whole + dec + QString(d, QLatin1Char('0'));
    }
    // With no decimals a negative number keeps n + 1 characters so that its sign fits.
    return r > 0 ? I.right(n) : I.right(n + 1);
}

QString fnkFormatCellValue(double value)
{
    return fnkFormatCellValue(value, fnkShowDigitDecimals(gTypAppConfig.lngShowDigit), gStrDecimal);
}
