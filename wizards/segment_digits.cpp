#include "wizards/segment_digits.h"

#include <QString>
#include <cmath>
#include <cstdlib>

namespace wiz {
namespace {

constexpr SegmentMask bits(std::initializer_list<int> segments)
{
    SegmentMask m = 0;
    for (int s : segments)
        m = static_cast<SegmentMask>(m | (1u << s));
    return m;
}

constexpr SegmentMask kMinus = bits({3});
constexpr SegmentMask kLetterE = bits({0, 1, 3, 4, 6});
constexpr SegmentMask kLetterR = bits({3, 4});
constexpr SegmentMask kLetterO = bits({3, 4, 5, 6});

QString maskFormat(long long value, int minDigits)
{
    const QString digits = QString::number(std::llabs(value)).rightJustified(minDigits, QLatin1Char('0'));
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace

SegmentMask segmentsOf(char c)
{
    switch (c) {
    case '-': return kMinus;
    case '0': return bits({0, 1, 2, 4, 5, 6});
    case '1': return bits({2, 5});
    case '2': return bits({0, 2, 3, 4, 6});
    case '3': return bits({0, 2, 3, 5, 6});
    case '4': return bits({1, 2, 3, 5});
    case '5': return bits({0, 1, 3, 5, 6});
    case '6': return bits({1, 3, 4, 5, 6});
    case '7': return bits({0, 2, 5});
    case '8': return bits({0, 1, 2, 3, 4, 5, 6});
    case '9': return bits({0, 1, 2, 3, 5});
    default: return 0;
    }
}

SegmentField segmentField(double deviceValue, int decimalCode)
{
    SegmentField field;
    // The display shows whole device values; rounding keeps 12.34 x 100 from reading as
    // 1233.99.
    long long device = std::llround(deviceValue);
    if (QString::number(device).size() == 6) {
        device = std::llabs(device);
        field.minusPending = true;
    }
    QString text;
    switch (decimalCode) {
    case 0: text = maskFormat(device, device < 0 && std::llabs(device) < 10000 ? 4 : 5); break;
    case 1: text = maskFormat(device, 4); break;
    case 2: text = maskFormat(device, 3); break;
    case 3: text = maskFormat(device, 2); break;
    default: text = QString::number(device); break;
    }
    text = text.size() > kSegmentCells ? text.left(kSegmentCells) : text.rightJustified(kSegmentCells, QLatin1Char(' '));
    for (int i = 0; i < kSegmentCells; ++i)
        field.text[i] = text.at(i).toLatin1();
    return field;
}

SegmentPattern segmentPattern(double deviceValue, int digitCount, int decimalCode, bool codesAsError)
{
    SegmentPattern p;
    const long long whole = std::llround(deviceValue);
    if (whole == 65535 && codesAsError) {
        p.cells = {kLetterE, kLetterR, kLetterR, kLetterO, kLetterR};
        return p;
    }
    if (whole == 65535 || whole == 65534) {
        p.cells.fill(kMinus);
        return p;
    }
    SegmentField field = segmentField(deviceValue, decimalCode);
    const int count = digitCount < 0 ? 0 : (digitCount > kSegmentCells ? kSegmentCells : digitCount);
    for (int n = 0; n < count; ++n) {
        SegmentMask m = segmentsOf(field.text[n]);
        if (field.text[n] == '1' && field.minusPending) {
            m = static_cast<SegmentMask>(m | kMinus);
            field.minusPending = false;
        }
        p.cells[static_cast<size_t>(n)] = m;
    }
    if (decimalCode >= 0 && decimalCode <= 3)
        p.pointAfterCell = decimalCode + 1;
    return p;
}

int32_t fnkClampDisplayValue(int32_t value, uint8_t signFlag)
{
    int32_t result = signFlag == 1 ? -value : value;
    if (result > 59999 && result != 65534 && result != 65535)
        result = 59999;
    if (result < -19999)
        result = -19999;
    return result;
}

} // namespace wiz
