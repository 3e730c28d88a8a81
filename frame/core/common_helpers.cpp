/*
 * Formats, parses and steps numbers by a decimal-point code, rounds numeric texts, converts
 * between integers and bit arrays, does arithmetic on time-of-day records, and handles delimited
 * fields, file names and folders. The code 0 to 4 indexes the mask and factor tables, so each
 * formatter checks it before any lookup. Most public functions catch any std::exception, report it
 * through subReportError and return an empty or zero result, so callers get a neutral value
 * instead of an exception. fnkParseTime and fnkParseTimeColons share one parser that throws on bad
 * text and leave the reporting to their own catch.
 */
#include "frame/core/common_helpers.h"
#include "frame/core/error_texts.h"
#include "lang/message_ids.h"

#include "frame/core/user_numbers.h"
#include "frame/core/messages.h"
#include "platform/clock.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <exception>

namespace {

// Tables indexed by decimal-point code, where code c keeps 4 - c decimals. Point masks show at
// least one whole digit, fixed masks always hold five digits, and trimmed masks drop trailing
// zeros. kPointFactors is 10 to the power 4 - c, so code 1 gives 1000.
const char* const kPointMasks[] = {"#0.0000", "#0.000", "#0.00", "#0.0", "#0"};
const char* const kFixedMasks[] = {"0.0000", "00.000", "000.00", "0000.0", "00000"};
const char* const kTrimmedMasks[] = {"#0.####", "#0.###", "#0.##", "#0.#", "#0"};
const double kPointFactors[] = {10000, 1000, 100, 10, 1};

bool validCode(long code)
{
    // This is the only range check that guards every table index. Each of the four tables has
    // exactly five entries.
    return code >= 0 && code <= 4;
}

QChar decimalChar()
{
    return core::userDecimal();
}

// The text of a value as the helpers see it: a number as its general text with the
// configured decimal character, a text as it stands.
QString valueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    // A number goes through vbStr and then takes the configured decimal character. Later searches
    // for decimalChar() therefore find the decimal in numbers and in typed texts alike.
    QString text = plat::vbStr(value.toDouble());
    text.replace(QLatin1Char('.'), decimalChar());
    return text;
}

// A numeric text with the configured decimal character as a number.
double textNumber(QString text)
{
    // Reverses valueText's substitution before vbVal reads the text with '.' as its decimal.
    text.replace(decimalChar(), QLatin1Char('.'));
    return plat::vbVal(text);
}

// A whole-number field of a time text ("12", " 5"): Integer, or a type-mismatch or
// overflow error.
int16_t timeField(const QString& text)
{
    const QString t = text.trimmed();
    if (!plat::vbIsNumeric(t))
        throw plat::VbError(plat::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    // Values beyond the Integer range throw here instead of wrapping.
    return plat::vbCIntOrThrow(plat::vbVal(t));
}

SYSTEMTIME parseTime(const QString& text, bool allowDot)
{
    // c1 and c2 are the first two colons. c3 ends the seconds: it is a '.' when dots are allowed
    // and one is found, otherwise a third colon. Example "12:05:30.250": c1 is 2, c2 is 5, c3 is
    // 8, and the fields are "12", "05", "30" and "250".
    const qsizetype c1 = text.indexOf(QLatin1Char(':'));
    const qsizetype c2 = c1 < 0 ? -1 : text.indexOf(QLatin1Char(':'), c1 + 1);
    qsizetype c3 = -1;
    if (c2 >= 0) {
        if (allowDot)
            c3 = text.indexOf(QLatin1Char('.'), c2 + 1);
        if (c3 < 0)
            c3 = text.indexOf(QLatin1Char(':'), c2 + 1);
    }
    // A missing first or second colon also leaves c3 at -1, so any text with fewer than three
    // separators ends here.
    if (c3 < 0)
        throw plat::VbError(plat::kErrTypeMismatch, core::errorText(msg::kTimeTextInvalid, {text}));
    SYSTEMTIME t;
    // Each field goes through timeField, so a blank or non-numeric field throws a type mismatch
    // for the caller to report.
    t.wHour = timeField(text.left(c1));
    t.wMinute = timeField(text.mid(c1 + 1, c2 - c1 - 1));
    t.wSecond = timeField(text.mid(c2 + 1, c3 - c2 - 1));
    t.wMilliseconds = timeField(text.mid(c3 + 1));
    return t;
}

QString stepValue(int direction, double limit, double value, long code, bool fixed)
{
    try {
        // An invalid code returns "" before any table lookup.
        if (!validCode(code))
            return QString();
        const double v4 = plat::vbCCur(value);
        const QString shown = fnkFormatByPoint(v4, code);
        double result = v4;
        const qsizetype dot = shown.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            // Step on the digits as shown, so that the step always moves the text the
            // user sees by one unit of its last decimal.
            const int places = static_cast<int>(shown.size() - dot - 1);
            QString digits = shown;
            digits.remove(dot, 1);
            // Example: value 1.234 with code 1 shows "1.234", so places is 3, digits is "1234", c
            // is 1234 and scale is 1000. Stepping up gives 1.235 when that is within limit;
            // otherwise the shown 1.234 is kept.
            const double c = plat::vbVal(digits);
            const double scale = std::pow(10.0, places);
            if (direction == 0) {
                const double up = (c + 1) / scale;
                result = up <= limit ? up : c / scale;
            } else {
                const double down = (c - 1) / scale;
                result = down >= limit ? down : c / scale;
            }
        } else if (direction == 0) {
            // With no decimals shown (code 4), the step is a whole 1 on v4 itself.
            result = v4 + 1 <= limit ? v4 + 1 : v4;
        } else {
            result = v4 - 1 >= limit ? v4 - 1 : v4;
        }
        // A stepped value is always shown in a box: with the user's decimal character.
        return core::shownText(fixed ? fnkFormatByPointFixed(result, code)
                                     : plat::vbFormat(result, QString::fromLatin1(kTrimmedMasks[code])));
    } catch (const std::exception& e) {
        subReportError(e);
        return QString();
    }
}

template <size_t N>
std::array<uint8_t, N> toBits(long& value)
{
    // bits starts zeroed, so the early return for zero or negative values gives all zeros and
    // leaves value untouched.
    std::array<uint8_t, N> bits{};
    try {
        if (value <= 0)
            return bits;
        // Long values: only the low 32 bits take part.
        uint64_t v = static_cast<uint64_t>(value) & 0xFFFFFFFFull;
        // Fills from the last element backwards, lowest bit first, so element 0 ends up as the
        // highest of the N bits. Example with N 16 and value 5: elements 15 and 13 are 1 and all
        // others are 0.
        for (size_t i = 0; i < N; ++i) {
            bits[N - 1 - i] = static_cast<uint8_t>(v & 1u);
            v >>= 1;
        }
        // The argument receives what remains above the N bits. For N 16 and value 70000 that is 1;
        // for N 32 it is always 0.
        value = static_cast<long>(v);
    } catch (const std::exception& e) {
        subReportError(e);
        bits.fill(0);
    }
    return bits;
}

double fromBits(const QString& text, int count)
{
    try {
        double sum = 0;
        // Each character is read as a number by vbVal and digit i is weighed by 2 to the power
        // count - i. The first character is therefore the highest bit, matching the order toBits
        // produces.
        for (int i = 1; i <= count; ++i)
            sum += plat::vbVal(text.mid(i - 1, 1)) * std::pow(2.0, count - i);
        return sum;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

} // namespace

QString fnkFormatByPoint(double value, long code)
{
    if (!validCode(code))
        return QString();
    return plat::vbFormat(value, QString::fromLatin1(kPointMasks[code]));
}

QString fnkFormatByPointFixed(double value, long code)
{
    if (!validCode(code))
        return QString();
    return plat::vbFormat(value, QString::fromLatin1(kFixedMasks[code]));
}

bool fnkParseTypedNumber(const QString& text, long& code, double& factor)
{
    try {
        const QChar dec = decimalChar();
        if (!plat::vbIsNumeric(text, dec))
            return false;
        const bool hasSign = text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('+'));
        const qsizetype at = text.indexOf(dec);
        const bool hasDecimal = at >= 0;
        // The length must be exactly five digits, plus one for a sign and one for a decimal
        // character where present. "12.345" needs 6, "-12345" needs 6 and "+1234.5" needs 7.
        const qsizetype wanted = (hasSign ? 6 : 5) + (hasDecimal ? 1 : 0);
        if (text.size() != wanted)
            return false;
        // Position of the decimal character counted from the first digit: 1 → code 0 …
        // 4 → code 3; none or after the fifth digit → code 4.
        const qsizetype p = hasDecimal ? at + 1 - (hasSign ? 1 : 0) : 0;
        // Example "12.345": at is 2 and p is 3, giving code 1 and factor 1000. Example "+1234.5":
        // at is 5 and p is 5, giving code 3 and factor 10. "12345" gives p 0, so code 4 and factor
        // 1. ".12345" gives p 1, which yields no code, so both arguments stay as they were.
        long newCode = -1;
        if (p >= 2 && p <= 5)
            newCode = static_cast<long>(p - 2);
        else if (p == 0 || p == 6)
            newCode = 4;
        if (newCode >= 0) {
            code = newCode;
            factor = kPointFactors[newCode];
        }
        return true;
    } catch (const std::exception& e) {
        subReportError(e);
        return false;
    }
}

QVariant fnkRoundDecimalText(const QVariant& value, int mode, int n)
{
    try {
        // Every argument is checked before any conversion. An out-of-range mode, n below 1 or an
        // empty variant give an invalid result.
        if (mode < 0 || mode > 2 || n < 1 || !value.isValid())
            return QVariant();
        const bool isText = value.typeId() == QMetaType::QString;
        const QString text = valueText(value);
        // Only text input is tested for being numeric; a number needs no test.
        if (isText && !plat::vbIsNumeric(text, decimalChar()))
            return QVariant();
        const qsizetype at = text.indexOf(decimalChar());
        // When there is no decimal, or too few decimals to hold the n-th one, the original variant
        // comes back with its type.
        if (at < 0 || text.size() < at + 1 + n)
            return value;
        // cut keeps n - 1 decimals, and digit is the n-th decimal. Example "2.3556" with mode 2
        // and n 2: cut is "2.3" and digit is '5', so the value moves.
        const QString cut = text.left(at + n);
        const QChar digit = text[at + n];
        // Mode 0 never moves. The comparisons work on the digit characters themselves.
        const bool away = (mode == 1 && digit != QLatin1Char('0')) || (mode == 2 && digit >= QLatin1Char('5'));
        if (!away)
            return cut;
        // unit is one step of the last kept decimal, 10 to the power 1 - n. For n 2 it is 0.1, so
        // "2.3" becomes 2.4 and "-2.3" becomes -2.4.
        const double unit = std::pow(10.0, 1 - n);
        const bool negative = text.startsWith(QLatin1Char('-'));
        const double moved = textNumber(cut) + (negative ? -unit : unit);
        // Settle the sum on its decimal value (n - 1 places), without binary residue.
        const QString mask = n > 1 ? QStringLiteral("#0.") + QString(n - 1, QLatin1Char('0')) : QStringLiteral("#0");
        return plat::vbVal(plat::vbFormat(moved, mask));
    } catch (const std::exception& e) {
        subReportError(e);
        return QVariant();
    }
}

double core::roundDecimalNumber(double value, int mode, int n)
{
    const QVariant r = fnkRoundDecimalText(QVariant(value), mode, n);
    if (!r.isValid())
        return 0;
    // A cut result is text carrying the user's decimal character, so it is parsed back through
    // textNumber.
    if (r.typeId() == QMetaType::QString)
        return textNumber(r.toString());
    return r.toDouble();
}

QString fnkStepValueText(int direction, double limit, double value, long code)
{
    return stepValue(direction, limit, value, code, false);
}

QString fnkStepValueTextFixed(int direction, double limit, double value, long code)
{
    return stepValue(direction, limit, value, code, true);
}

void subReverseIndex(long code, int& result)
{
    if (code >= 0 && code <= 5)
        result = static_cast<int>(5 - code);
}

long fnkIsIntensityMode(long mode)
{
    return mode == 1 || mode == 2 ? 1 : 0;
}

std::array<uint8_t, 16> fnkToBits16(long& value)
{
    return toBits<16>(value);
}

std::array<uint8_t, 32> fnkToBits32(long& value)
{
    return toBits<32>(value);
}

double fnkFromBits16(const QString& text)
{
    return fromBits(text, 16);
}

double fnkFromBits32(const QString& text)
{
    return fromBits(text, 32);
}

SYSTEMTIME fnkZeroTime()
{
    // Value-initialisation sets every field to zero.
    return SYSTEMTIME{};
}

SYSTEMTIME fnkLocalTime()
{
    try {
        const QTime now = plat::clock().localNow().time();
        SYSTEMTIME t;
        t.wHour = static_cast<int16_t>(now.hour());
        t.wMinute = static_cast<int16_t>(now.minute());
        t.wSecond = static_cast<int16_t>(now.second());
        t.wMilliseconds = static_cast<int16_t>(now.msec());
        return t;
    } catch (const std::exception& e) {
        subReportError(e);
        return SYSTEMTIME{};
    }
}

SYSTEMTIME fnkTimeDiff(const SYSTEMTIME& start, const SYSTEMTIME& end)
{
    // Subtracts from the lowest field up, carrying a borrow of one into the next field. Example
    // start 23:59:59.900, end 00:00:00.100: ms -800 becomes 200, sec -60 becomes 0, min -60
    // becomes 0, and hour -24 plus 24 becomes 0, giving 0.2 seconds.
    int ms = end.wMilliseconds - start.wMilliseconds;
    int borrow = 0;
    if (ms < 0) {
        ms += 1000;
        borrow = 1;
    }
    int sec = end.wSecond - start.wSecond - borrow;
    borrow = 0;
    if (sec < 0) {
        sec += 60;
        borrow = 1;
    }
    int min = end.wMinute - start.wMinute - borrow;
    borrow = 0;
    if (min < 0) {
        min += 60;
        borrow = 1;
    }
    int hour = end.wHour - start.wHour - borrow;
    if (end.wHour < start.wHour)
        hour += 24;   // one wrap over midnight
    SYSTEMTIME d;
    d.wHour = static_cast<int16_t>(hour);
    d.wMinute = static_cast<int16_t>(min);
    d.wSecond = static_cast<int16_t>(sec);
    d.wMilliseconds = static_cast<int16_t>(ms);
    return d;
}

long fnkElapsedMs(const SYSTEMTIME& start, const SYSTEMTIME& end)
{
    const SYSTEMTIME d = fnkTimeDiff(start, end);
    // Example: a difference of 1:02:03.004 gives ((1 × 60 + 2) × 60 + 3) × 1000 + 4 = 3723004.
    return ((static_cast<long>(d.wHour) * 60 + d.wMinute) * 60 + d.wSecond) * 1000 + d.wMilliseconds;
}

long fnkElapsedSec(const SYSTEMTIME& start, const SYSTEMTIME& end)
{
    const SYSTEMTIME d = fnkTimeDiff(start, end);
    // The milliseconds of the difference are dropped, not rounded.
    return static_cast<long>(d.wHour) * 3600 + d.wMinute * 60 + d.wSecond;
}

SYSTEMTIME fnkAddMs(const SYSTEMTIME& time, long ms)
{
    try {
        // A negative count throws an invalid-property-value error, which the catch below reports
        // before returning the zero record.
        if (ms < 0)
            throw plat::VbError(plat::kErrInvalidPropertyValue, core::errorText(msg::kNegativeMilliseconds));
        // The running total is kept in int64_t so that large counts fit before the divisions.
        // Example 23:59:59.500 plus 700: ms is 200, then 60 seconds gives 0 carry 1, 60 minutes
        // gives 0 carry 1, and hour 24 gives 0.
        int64_t total = static_cast<int64_t>(time.wMilliseconds) + ms;
        SYSTEMTIME t;
        t.wMilliseconds = static_cast<int16_t>(total % 1000);
        total = total / 1000 + time.wSecond;
        t.wSecond = static_cast<int16_t>(total % 60);
        total = total / 60 + time.wMinute;
        t.wMinute = static_cast<int16_t>(total % 60);
        total = total / 60 + time.wHour;
        t.wHour = static_cast<int16_t>(total % 24);
        return t;
    } catch (const std::exception& e) {
        subReportError(e);
        return SYSTEMTIME{};
    }
}

SYSTEMTIME fnkParseTime(const QString& text)
{
    try {
        // Passing true lets a '.' separate the milliseconds.
        return parseTime(text, true);
    } catch (const std::exception& e) {
        subReportError(e);
        return SYSTEMTIME{};
    }
}

SYSTEMTIME fnkParseTimeColons(const QString& text)
{
    try {
        // Passing false demands a third colon before the milliseconds.
        return parseTime(text, false);
    } catch (const std::exception& e) {
        subReportError(e);
        return SYSTEMTIME{};
    }
}

QString fnkFormatTime(const SYSTEMTIME& time, bool quote, bool noMs)
{
    try {
        // The sign comes from any negative field, and each field is then written as its magnitude.
        // Example {1, -2, 3, -4} with quote set gives -"1:2:3.004".
        const bool negative = time.wHour < 0 || time.wMinute < 0 || time.wSecond < 0 || time.wMilliseconds < 0;
        auto field = [](int16_t v) { return plat::vbStr(static_cast<int64_t>(v < 0 ? -v : v)); };
        QString text = field(time.wHour) + QLatin1Char(':') + field(time.wMinute) + QLatin1Char(':')
            + field(time.wSecond);
        if (!noMs) {
            const int ms = time.wMilliseconds < 0 ? -time.wMilliseconds : time.wMilliseconds;
            // The "000" mask pads milliseconds to three digits, so 4 becomes "004".
            text += QLatin1Char('.') + plat::vbFormat(ms, QStringLiteral("000"));
        }
        if (!negative)
            return text;
        return quote ? QStringLiteral("-\"") + text + QLatin1Char('"') : QLatin1Char('-') + text;
    } catch (const std::exception& e) {
        subReportError(e);
        return QString();
    }
}

QString fnkGetFields(const QString& text, const QString& delimiter, long from, long to)
{
    if (from < 1)
        from = 1;
    if (to < from)
        return QString();
    // Only the first character of delimiter splits and joins, and an empty delimiter makes the
    // whole text field 1. Example "a,b,c,d" with "," and 2 to 3: last is 3, and mid(1, 2) joins to
    // "b,c".
    const QStringList fields = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter.front());
    if (from > fields.size())
        return QString();
    // A to beyond the field count is clipped, so a range that runs off the end returns the fields
    // that exist.
    const long last = std::min<long>(to, static_cast<long>(fields.size()));
    return fields.mid(from - 1, last - from + 1).join(delimiter.isEmpty() ? QString() : QString(delimiter.front()));
}

int fnkCheckFileName(QString& text)
{
    // Only the part after the last '/' is kept, so that character never reaches the forbidden
    // check, while a '\' still fails it.
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        text = text.mid(slash + 1);
    // Returns 0 for a rejected name and -1 for an accepted one.
    if (text.isEmpty()) {
        fnkMessageBox(480, vbExclamation);
        return 0;
    }
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : text) {
        if (forbidden.contains(c)) {
            fnkMessageBox(482, vbCritical);
            return 0;
        }
    }
    return -1;
}

bool fnkMakeFolder(const QString& path)
{
    try {
        if (path.isEmpty())
            return false;
        // An existing folder ends the recursion; otherwise the parent is created first.
        if (QFileInfo(path).isDir())
            return true;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        // A path with no '/' has no parent to walk to and is refused.
        if (slash < 0)
            return false;
        // slash 0 means the parent is the root, which is not created.
        if (slash > 0 && !fnkMakeFolder(path.left(slash)))
            return false;
        // A failed mkdir still counts as success when the folder is there afterwards.
        return QDir().mkdir(path) || QFileInfo(path).isDir();
    } catch (const std::exception&) {
        return false;
    }
}

bool fnkPathExists(const QString& path)
{
    try {
        // An empty path is refused before QFileInfo::exists is called.
        return !path.isEmpty() && QFileInfo::exists(path);
    } catch (const std::exception&) {
        return false;
    }
}

QString core::trimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only the space character is stripped. The two loops stop at each other, so an all-space text
    // gives "".
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}
