/*
 * Converts numbers between the "." form that the plat::vb* readers and writers use and the decimal
 * character the user chose. That character is the first character of gStrDecimal, or "." while
 * gStrDecimal is empty. Shown texts get "." replaced by it; typed texts are checked with it and
 * turned back to "." before plat::vbVal reads them.
 */
#include "frame/core/user_numbers.h"

#include "frame/core/globals_text.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

QChar core::userDecimal()
{
    return gStrDecimal.isEmpty() ? QLatin1Char('.') : gStrDecimal.front();
}

QString core::shownText(QString pointText)
{
    const QChar decimal = userDecimal();
    if (decimal != QLatin1Char('.'))
        pointText.replace(QLatin1Char('.'), decimal);
    return pointText;
}

QString core::shownNumbersIn(QString text)
{
    const QChar decimal = userDecimal();
    if (decimal == QLatin1Char('.'))
        return text;
    // The loop runs from 1 to the second-to-last character, so each candidate has a neighbour on
    // both sides. With ",", "v1.2 x." becomes "v1,2 x.".
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('.') && text[i - 1].isDigit() && text[i + 1].isDigit())
            text[i] = decimal;
    return text;
}

QString core::shownNumber(double value)
{
    return shownText(plat::vbStr(value));
}

bool core::isTypedNumber(const QString& text)
{
    return plat::vbIsNumeric(text, userDecimal());
}

double core::typedNumber(const QString& text)
{
    if (!isTypedNumber(text))
        throw plat::VbError(plat::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    return plat::vbVal(pointText(text));
}

QString core::pointText(QString typedText)
{
    const QChar decimal = userDecimal();
    if (decimal != QLatin1Char('.'))
        typedText.replace(decimal, QLatin1Char('.'));
    return typedText;
}
