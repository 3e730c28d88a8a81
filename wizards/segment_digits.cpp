/*
 * Turns device values into seven-segment masks for the five-cell display. segmentsOf maps one
 * character to its lit segments, and segmentField formats the value into five characters for its
 * decimal code, noting a minus sign still to be merged. segmentPattern checks the special codes
 * first, then fills the cells and places the decimal point. fnkClampDisplayValue limits a raw
 * value to what five digits can show.
 */
#include "wizards/segment_digits.h"

#include "platform/vb_number.h"

#include <QString>
#include <cmath>

namespace wiz {
namespace {

// ORs 1 << s for each listed segment; for example {2, 5} gives 4 + 32 = 36, the mask of '1'.
constexpr SegmentMask bits(std::initializer_list<int> segments)
{
    SegmentMask m = 0;
    for (int s : segments)
        m = static_cast<SegmentMask>(m | (1u << s));
    return m;
}

// The letter masks spell Error: E lights top, upper left, middle, lower left and bottom; r lights
// middle and lower left; o lights middle, lower left, lower right and bottom.
constexpr SegmentMask kMinus = bits({3});
constexpr SegmentMask kLetterE = bits({0, 1, 3, 4, 6});
constexpr SegmentMask kLetterR = bits({3, 4});
constexpr SegmentMask kLetterO = bits({3, 4, 5, 6});

} // namespace

// Space padding, '.' and any other character without a case return 0, so their cell stays dark.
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
    double device = deviceValue;
    // Only a value of -19999 .. -10000 has a six-character text within the display's
    // range: its minus sign joins the leading "1".
    if (plat::vbStr(device).size() == 6) {
        device = std::abs(device);
        field.minusPending = true;
    }
    // The masks round the device value half away from zero (12.34 x 100 reads 1234,
    // not 1233); code 4 shows its plain text.
    QString text;
    // Code 0 uses four zeros for negatives above -10000 so the sign and four digits make five
    // characters. For code 2, a value of 150 formats as "150", is padded to "  150", and the point
    // after cell 3 shows it as 1.50.
    switch (decimalCode) {
    case 0:
        text = plat::vbFormat(device, device < 0 && std::abs(device) < 10000 ? QStringLiteral("0000")
                                                                             : QStringLiteral("00000"));
        break;
    case 1: text = plat::vbFormat(device, QStringLiteral("0000")); break;
    case 2: text = plat::vbFormat(device, QStringLiteral("000")); break;
    case 3: text = plat::vbFormat(device, QStringLiteral("00")); break;
    default: text = plat::vbStr(device); break;
    }
    // Longer texts keep their first five characters; shorter ones are padded with leading spaces
    // so the digits sit in the rightmost cells.
    text = text.size() > kSegmentCells ? text.left(kSegmentCells) : text.rightJustified(kSegmentCells, QLatin1Char(' '));
    for (int i = 0; i < kSegmentCells; ++i)
        field.text[i] = text.at(i).toLatin1();
    return field;
}

SegmentPattern segmentPattern(double deviceValue, int digitCount, int decimalCode, bool codesAsError)
{
    SegmentPattern p;
    // The codes are recognised on the whole number of the value, halves to even.
    const int64_t whole = plat::vbRoundHalfEven(deviceValue).value_or(0);
    if (whole == 65535 && codesAsError) {
        p.cells = {kLetterE, kLetterR, kLetterR, kLetterO, kLetterR};
        return p;
    }
    if (whole == 65535 || whole == 65534) {
        p.cells.fill(kMinus);
        return p;
    }
    SegmentField field = segmentField(deviceValue, decimalCode);
    // digitCount is clamped to 0..5; cells past the count keep mask 0 and stay dark.
    const int count = digitCount < 0 ? 0 : (digitCount > kSegmentCells ? kSegmentCells : digitCount);
    for (int n = 0; n < count; ++n) {
        SegmentMask m = segmentsOf(field.text[n]);
        // The pending minus is merged into the first '1' only: -12345 is formatted as "12345", and
        // cell 1 lights segments 2, 5 and 3.
        if (field.text[n] == '1' && field.minusPending) {
            m = static_cast<SegmentMask>(m | kMinus);
            field.minusPending = false;
        }
        p.cells[static_cast<size_t>(n)] = m;
    }
    // Codes 0..3 place the point after cell code + 1 (code 2 puts it after cell 3); any other code
    // shows no point.
    if (decimalCode >= 0 && decimalCode <= 3)
        p.pointAfterCell = decimalCode + 1;
    return p;
}

// Negates first for sign flag 1, then clamps. For example, 70000 with flag 0 becomes 59999, and
// 25000 with flag 1 becomes -25000 and then -19999; 65534 and 65535 pass the upper limit.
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
