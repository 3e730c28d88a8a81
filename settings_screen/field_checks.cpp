#include "settings_screen/field_checks.h"

#include "frame/core/common_helpers.h"
#include "frame/core/user_numbers.h"
#include "link/system_image.h"
#include "platform/vb_number.h"

namespace cfgscr {

CheckFailure fieldFailure(const QString& box, long id, const QString& insert1, const QString& insert2)
{
    CheckFailure f;
    f.field = box;
    f.messageId = id;
    f.insert1 = insert1;
    f.insert2 = insert2;
    return f;
}

namespace {

// Counts the digits after the point in vbStr's text of the value: 1.25 gives 2, and 3 gives 0.
int decimalsOf(double value)
{
    const QString text = plat::vbStr(value);
    const qsizetype at = text.indexOf(QLatin1Char('.'));
    return at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
}

} // namespace

int decimalsOfCode(long code)
{
    // Code 0 allows 4 decimals and code 4 allows none; code 1 allows 3.
    return code >= 0 && code <= 4 ? static_cast<int>(4 - code) : -1;
}

QString codeText(double value, long code)
{
    return core::shownText(fnkFormatByPoint(value, code));
}

FieldRange plainRange(double min, double max)
{
    return FieldRange{min, max, core::shownNumber(min), core::shownNumber(max), true};
}

FieldRange codeRange(double min, double max, long code)
{
    return FieldRange{min, max, codeText(min, code), codeText(max, code), true};
}

std::optional<CheckFailure> standardCheck(const QString& box, const QString& text, const FieldRange& range,
                                          int decimals)
{
    if (text.isEmpty())
        return fieldFailure(box, 435);
    if (!CfgModel::isNumber(text))
        return fieldFailure(box, 436);
    const double v = CfgModel::number(text);
    if (range.hasRange && (v < range.min || v > range.max))
        return fieldFailure(box, 439, range.minText, range.maxText);
    // Decimals are counted on the parsed value, so 1.50 counts as one decimal.
    if (decimals >= 0 && decimalsOf(v) > decimals)
        return fieldFailure(box, 437);
    return std::nullopt;
}

std::optional<CheckFailure> wholeCheck(const QString& box, const QString& text, const FieldRange& range)
{
    if (text.isEmpty())
        return fieldFailure(box, 435);
    if (!CfgModel::isNumber(text))
        return fieldFailure(box, 436);
    // The text is searched for the decimal character, so even 5.0 fails.
    if (text.contains(core::userDecimal()))
        return fieldFailure(box, 437);
    const double v = CfgModel::number(text);
    if (range.hasRange && (v < range.min || v > range.max))
        return fieldFailure(box, 439, range.minText, range.maxText);
    return std::nullopt;
}

std::optional<CheckFailure> numericCheck(const QString& box, const QString& text, const FieldRange& range)
{
    // An empty text fails here as not a number.
    if (!CfgModel::isNumber(text))
        return fieldFailure(box, 436);
    const double v = CfgModel::number(text);
    if (range.hasRange && (v < range.min || v > range.max))
        return fieldFailure(box, 439, range.minText, range.maxText);
    return std::nullopt;
}

std::optional<CheckFailure> thicknessCheck(const QString& box, const QString& text, long& code, double& factor)
{
    if (text.isEmpty())
        return fieldFailure(box, 435);
    if (!CfgModel::isNumber(text))
        return fieldFailure(box, 436);
    // Works on copies, so code and factor change only when every test has passed.
    long c = code;
    double f = factor;
    if (!fnkParseTypedNumber(text, c, f))
        return fieldFailure(box, 437);
    const double v = CfgModel::number(text);
    const double lo = lnk::divideByFactor(0, f);
    const double hi = lnk::divideByFactor(59999, f);
    if (v < lo || v > hi)
        return fieldFailure(box, 464, codeText(lo, c), codeText(hi, c));
    code = c;
    // A zero point factor for the code falls back to the factor of the typed text.
    factor = fnkPointFactor(c) != 0 ? fnkPointFactor(c) : f;
    return std::nullopt;
}

} // namespace cfgscr
