#pragma once
// What one cell of the digital display shows of a measurement record: the entry its
// value choice picks, the signed value with its decimals, the judgement colour of a
// number cell, the fill of a bar and the place of the position marker.
#include "link/reply_decoding.h"

#include <QString>
#include <cstdint>

namespace digital {

// Colours of the number cells (00BBGGRR).
constexpr int32_t kOrange = 0x80FF;
constexpr int32_t kLightYellow = 0x80FFFF;
constexpr int32_t kGreen = 0xC000;
constexpr int32_t kRed = 0xFF;

// The entry of a record a cell shows.
struct CellReading {
    double head = 0;          // head word
    double raw = 0;           // raw 32-bit value
    int decimals = 0;         // head bits 4..7
    int judgementBits = 0;    // head bits 8..15 (bit b of these is bit 8 + b of the head)
    double value = 0;         // signed value / 10^decimals
    bool isError() const;     // the amplifier reports an error ("E")
    bool isNoData() const;    // no data
    bool isCode() const { return isError() || isNoData(); }
};

// The entry chosen by a cell's value choice: 0, 1, 2 the kind-1, kind-2, kind-3 entry,
// -1 the kind-0 entry; any other choice reads as 0 with no judgement.
CellReading readCell(const typMeasureData& record, int contents);

// Number cell: text and colour.
struct NumberCell {
    QString text;
    int32_t colour = kRed;
};
// Judgement colour by bits 2 and 1: the air-particle amplifier's map when particle is
// set (its judgement counts levels reached), the measuring amplifiers' map otherwise.
int32_t judgementColour(int judgementBits, bool particle);
// The text and colour a number cell shows: the codes "E" and "-----" in red, a particle
// count as a plain number, a measuring amplifier's value in the five-place cell format
// with cellDecimals decimals.
NumberCell numberCell(const CellReading& reading, bool particle, const QString& decimalChar,
                      int cellDecimals);

// Logarithmic bar over four decades (10 to 100000): the width of the bar picture for
// value on a bar of fullWidth; hidden (width 0) at or below the first decade.
struct BarFill {
    bool visible = false;
    double width = 0;
};
BarFill logBarFill(double value, double fullWidth);

// Position marker of a displacement bar: x of the marker line on the bar picture from
// left to left + width. -10 and below at the right end, 10 and above at the left end,
// positive values move the marker left of the middle.
double positionMarkerX(double value, double left, double width);

} // namespace digital
