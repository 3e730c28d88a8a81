#include "platform/vb_number.h"

#include "platform/vb_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace plat {
namespace {

bool isValBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

int digitValue(QChar c, int base)
{
    const ushort u = c.unicode();
    int d = -1;
    if (u >= '0' && u <= '9')
        d = u - '0';
    else if (u >= 'a' && u <= 'f')
        d = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        d = u - 'A' + 10;
    return d >= 0 && d < base ? d : -1;
}

// "&H…" / "&O…": the digits after the prefix; the value takes the narrowest of the
// runtime's integer types that holds the bit pattern (16, then 32 bits), so "&HFFFF"
// is -1 as in the runtime.
double valRadix(const QString& text, qsizetype pos, int base)
{
    uint64_t value = 0;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        if (isValBlank(text[pos]))
            continue;
        const int d = digitValue(text[pos], base);
        if (d < 0)
            break;
        if (value > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base))
            overflow = true;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    }
    if (overflow)
        return static_cast<double>(std::numeric_limits<uint64_t>::max());
    if (value <= 0xFFFFu)
        return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(value)));
    if (value <= 0xFFFFFFFFu)
        return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
    return static_cast<double>(value);
}

// The 15 significant decimal digits of |value| and where the decimal point stands:
// |value| = 0.digits × 10^pointPos. The digit string carries no sign.
void decimalDigits(double value, std::string& digits, int& pointPos)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            digits += s[i];
    const int exponent = std::stoi(s.substr(e + 1));
    pointPos = exponent + 1;
}

// |value| rounded to `decimals` places on its 15-significant-digit decimal text:
// digits holds every digit kept, the first pointPos of them before the decimal point
// (pointPos >= 0). Halves go away from zero, or to the even neighbour with halfEven.
void roundDecimal(double value, int decimals, bool halfEven, std::string& digits, int& pointPos)
{
    if (value == 0.0) {
        digits = "0";
        pointPos = 1;
    } else {
        decimalDigits(value, digits, pointPos);
    }
    if (pointPos <= 0) {   // 0.000ddd: put the zeros in front
        digits.insert(0, static_cast<size_t>(-pointPos), '0');
        pointPos = 0;
    }
    const size_t keep = static_cast<size_t>(pointPos + decimals);
    if (digits.size() <= keep) {
        digits.append(keep - digits.size(), '0');
        return;
    }
    bool up = digits[keep] > '5';
    if (digits[keep] == '5') {
        const bool exactHalf = digits.find_first_not_of('0', keep + 1) == std::string::npos;
        up = !halfEven || !exactHalf || (keep > 0 && (digits[keep - 1] - '0') % 2 == 1);
    }
    digits.resize(keep);
    if (!up)
        return;
    size_t k = keep;
    while (k > 0 && digits[k - 1] == '9') {
        digits[k - 1] = '0';
        --k;
    }
    if (k == 0) {
        digits.insert(digits.begin(), '1');
        ++pointPos;
    } else {
        ++digits[k - 1];
    }
}

} // namespace

double vbVal(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isValBlank(text[i]))
        ++i;
    if (i + 1 < text.size() && text[i] == QLatin1Char('&')) {
        const QChar p = text[i + 1].toUpper();
        if (p == QLatin1Char('H'))
            return valRadix(text, i + 2, 16);
        if (p == QLatin1Char('O'))
            return valRadix(text, i + 2, 8);
        return 0.0;
    }
    // Collect sign, digits, one decimal point and an exponent, skipping blanks.
    std::string num;
    enum class Stage { Sign, Mantissa, Fraction, ExpSign, ExpDigits } stage = Stage::Sign;
    bool mantissaDigit = false;
    std::string expPart;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isValBlank(c))
            continue;
        const ushort u = c.unicode();
        const bool digit = u >= '0' && u <= '9';
        if (stage == Stage::Sign) {
            stage = Stage::Mantissa;
            if (u == '-' || u == '+') {
                if (u == '-')
                    num += '-';
                continue;
            }
        }
        if (stage == Stage::Mantissa || stage == Stage::Fraction) {
            if (digit) {
                num += static_cast<char>(u);
                mantissaDigit = true;
                continue;
            }
            if (u == '.' && stage == Stage::Mantissa) {
                num += '.';
                stage = Stage::Fraction;
                continue;
            }
            if (mantissaDigit && (u == 'e' || u == 'E' || u == 'd' || u == 'D')) {
                stage = Stage::ExpSign;
                continue;
            }
            break;
        }
        if (stage == Stage::ExpSign) {
            stage = Stage::ExpDigits;
            if (u == '-' || u == '+') {
                expPart += static_cast<char>(u);
                continue;
            }
        }
        if (stage == Stage::ExpDigits && digit) {
            expPart += static_cast<char>(u);
            continue;
        }
        break;
    }
    if (!mantissaDigit)
        return 0.0;
    // An exponent mark without digits is ignored.
    if (!expPart.empty() && expPart.back() >= '0' && expPart.back() <= '9') {
        num += 'e';
        num += expPart;
    }
    double value = 0.0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a Double: the nearest representable value
        // instead of an error, so that a damaged file cannot stop a reader.
        const bool negative = num[0] == '-';
        const auto ePos = num.find('e');
        const bool tiny = ePos != std::string::npos && num[ePos + 1] == '-';
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return value;
}

std::optional<int64_t> vbRoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double r = std::nearbyint(value);
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<int64_t>(r);
}

std::optional<int32_t> vbCLng(double value)
{
    auto r = vbRoundHalfEven(value);
    if (!r || *r < std::numeric_limits<int32_t>::min() || *r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*r);
}

std::optional<int16_t> vbCInt(double value)
{
    auto r = vbRoundHalfEven(value);
    if (!r || *r < std::numeric_limits<int16_t>::min() || *r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*r);
}

std::optional<uint8_t> vbCByte(double value)
{
    auto r = vbRoundHalfEven(value);
    if (!r || *r < 0 || *r > 255)
        return std::nullopt;
    return static_cast<uint8_t>(*r);
}

int32_t vbCLngOrThrow(double value)
{
    auto r = vbCLng(value);
    if (!r)
        throw VbError(kErrOverflow, QStringLiteral("Overflow"));
    return *r;
}

int16_t vbCIntOrThrow(double value)
{
    auto r = vbCInt(value);
    if (!r)
        throw VbError(kErrOverflow, QStringLiteral("Overflow"));
    return *r;
}

bool vbIsNumeric(const QString& text, QChar decimalChar)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool digit = false;
    bool decimal = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9')
            digit = true;
        else if (c == decimalChar && !decimal)
            decimal = true;
        else
            return false;
    }
    return digit;
}

// The mask is read as: integer digits ('0' required, '#' optional), then optionally the
// decimal point and decimal digits ('0' required, '#' optional). Other characters carry
// no meaning in the masks this program uses and are ignored.
//
// Rounding works on the decimal text of the value with 15 significant digits (the
// precision of a Double as the runtime shows it), not on the binary fraction: 1.005
// is "1.00500000000000" and so gives "1.01" with "#0.00", as the original runtime does.
QString vbFormat(double value, const QString& mask)
{
    if (!std::isfinite(value))
        return vbStr(value);
    int minInt = 0;
    int reqDec = 0;
    int maxDec = 0;
    bool inDecimals = false;
    for (QChar c : mask) {
        if (c == QLatin1Char('.')) {
            inDecimals = true;
        } else if (c == QLatin1Char('0')) {
            if (inDecimals) {
                ++reqDec;
                ++maxDec;
            } else {
                ++minInt;
            }
        } else if (c == QLatin1Char('#') && inDecimals) {
            ++maxDec;
        }
    }

    std::string digits;
    int pointPos = 0;
    roundDecimal(value, maxDec, false, digits, pointPos);

    std::string intPart = digits.substr(0, static_cast<size_t>(pointPos));
    std::string decPart = digits.substr(static_cast<size_t>(pointPos));
    const size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    if (intPart.size() < static_cast<size_t>(minInt))
        intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
    while (decPart.size() > static_cast<size_t>(reqDec) && decPart.back() == '0')
        decPart.pop_back();

    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (value < 0 && !isZero)
        out += '-';
    out += intPart;
    if (!decPart.empty()) {
        out += '.';
        out += decPart;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

// 15 significant digits, trailing zeros dropped, exponent form when the decimal
// exponent is below -4 or 15 and above (as printf's %G with precision 15).
QString vbStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    if (e != std::string::npos) {
        // "1e-05" → "1E-05", "1.5e+20" → "1.5E+20"
        s[e] = 'E';
    }
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString vbStr(int64_t value)
{
    const std::string s = std::to_string(value);
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// On the decimal text of the value, as the other conversions: 0.00015 is 0.0002, not
// the 0.0001 that the binary 1.4999999999999998 ten-thousandths would give.
double vbCCur(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 922337203685477.5807)
        throw VbError(kErrOverflow, QStringLiteral("Overflow"));
    std::string digits;
    int pointPos = 0;
    roundDecimal(value, 4, true, digits, pointPos);
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, static_cast<size_t>(pointPos));
    text += '.';
    text += digits.substr(static_cast<size_t>(pointPos));
    if (pointPos == 0)
        text.insert(value < 0 ? 1 : 0, "0");
    double out = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

} // namespace plat
