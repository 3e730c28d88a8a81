/*
 * Turns logging run values and scale texts into the texts of a logging row and the seconds the run
 * uses. valueText maps the two special codes to "E" and "-" and formats other values by their
 * decimal code. splitScaleText reads the number and unit word of a scale text, and secondsOfText
 * multiplies that number by the unit's seconds.
 */
#include "monitoring/logging/log_values.h"

#include "frame/core/common_helpers.h"
#include "platform/vb_number.h"

namespace logvalues {

QString valueText(int64_t value, double factor, long point, QChar decimal)
{
    if (value == kValueError)
        return QStringLiteral("E");
    if (value == kValueNoData)
        return QStringLiteral("-");
    // A factor of 0 is taken as 1, so the raw value is formatted instead of dividing by zero.
    QString text = fnkFormatByPoint(static_cast<double>(value) / (factor == 0 ? 1.0 : factor), point);
    if (decimal != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimal);
    return text;
}

QChar rowDecimalChar(const QString& configuredDecimal, const QString& delimiter)
{
    const QChar wanted = configuredDecimal.isEmpty() ? QLatin1Char('.') : configuredDecimal.at(0);
    const QChar delim = delimiter.isEmpty() ? QLatin1Char(',') : delimiter.at(0);
    if (wanted != delim)
        return wanted;
    // The delimiter takes priority. With "," as both the decimal and the delimiter, the result is
    // "."; with "." as both, it is ",".
    return delim == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
}

void splitScaleText(const QString& text, double& number, QString& unit)
{
    number = plat::vbVal(text);
    unit.clear();
    // The first word found in this order wins. A text without any of the four words leaves the
    // unit empty.
    for (const char* word : {"sec", "min", "hour", "day"}) {
        if (text.contains(QLatin1String(word))) {
            unit = QString::fromLatin1(word);
            return;
        }
    }
}

long secondsOfText(const QString& text)
{
    double n = 0;
    QString unit;
    splitScaleText(text, n, unit);
    long factor = 0;
    if (unit == QLatin1String("sec"))
        factor = 1;
    else if (unit == QLatin1String("min"))
        factor = 60;
    else if (unit == QLatin1String("hour"))
        factor = 3600;
    else if (unit == QLatin1String("day"))
        factor = 86400;
    // The number is truncated before it is multiplied, so "1.5min" gives 60. An empty unit makes
    // the factor 0, so the result is 0.
    return static_cast<long>(n) * factor;
}

QString dayText(const QDate& date)
{
    return plat::vbStr(int64_t{date.year()}) + QLatin1Char('/') + plat::vbStr(int64_t{date.month()})
        + QLatin1Char('/') + plat::vbStr(int64_t{date.day()});
}

QString clockText(int hour, int minute, int second)
{
    return plat::vbStr(int64_t{hour}) + QLatin1Char(':') + plat::vbStr(int64_t{minute}) + QLatin1Char(':')
        + plat::vbStr(int64_t{second});
}

QString elapsedText(int64_t elapsedMs)
{
    // Negative input counts as 0. For 90000000 ms, 90000 s is 25 hours, which wraps to "1:0:0".
    const int64_t seconds = elapsedMs < 0 ? 0 : elapsedMs / 1000;
    return clockText(static_cast<int>((seconds / 3600) % 24), static_cast<int>((seconds / 60) % 60),
                     static_cast<int>(seconds % 60));
}

} // namespace logvalues
