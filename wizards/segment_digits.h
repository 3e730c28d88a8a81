#pragma once
// The five-digit seven-segment display as data: which segments of which cell are lit
// for a device value, and where the decimal point goes. No drawing here.
#include <array>
#include <cstdint>
#include <vector>

namespace wiz {

constexpr int kSegmentCells = 5;

// Segments: 0 top, 1 upper left, 2 upper right, 3 middle, 4 lower left, 5 lower right,
// 6 bottom. Bit s of a mask lights segment s.
using SegmentMask = uint8_t;

// Segments a character lights (none for any character the display has no glyph for).
SegmentMask segmentsOf(char c);

struct SegmentPattern {
    std::array<SegmentMask, kSegmentCells> cells{};   // cell 1 at index 0
    int pointAfterCell = 0;                           // 1..4, 0: no point
};

// The pattern of a device value (value x factor of the decimal code) with the first
// digitCount cells filled. 65535 spells Error and 65534 shows dashes when codesAsError
// holds; otherwise both show dashes (the threshold digits).
SegmentPattern segmentPattern(double deviceValue, int digitCount, int decimalCode, bool codesAsError = true);

// The five-character field a device value is formatted into for the decimal code, and
// whether a minus sign is left to combine with a leading "1".
struct SegmentField {
    char text[kSegmentCells + 1] = {};
    bool minusPending = false;
};
SegmentField segmentField(double deviceValue, int decimalCode);

// Brings a device value into what five digits can show: negated for sign flag 1, then
// at most 59999 (except the codes 65534 and 65535) and at least -19999.
int32_t fnkClampDisplayValue(int32_t value, uint8_t signFlag);


} // namespace wiz
