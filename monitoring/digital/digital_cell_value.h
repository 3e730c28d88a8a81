#pragma once
// What one cell of the digital display shows of a measurement record: the entry its
// value choice picks, the signed value with its decimals, the judgement colour of a
// number cell, the fill of a bar and the place of the position marker.
#include "link/measure_reading.h"

#include <QString>
#include <cstdint>

namespace digital {

// Colours of the number cells (00BBGGRR).
constexpr int32_t kOrange = 0x80FF;
constexpr int32_t kLightYellow = 0x80FFFF;
constexpr int32_t kGreen = 0xC000;
constexpr int32_t kRed = 0xFF;

// The entry of a record a cell shows.
using CellReading = lnk::Reading;

// The entry chosen by a cell's value choice: 0, 1, 2 the kind-1, kind-2, kind-3 entry,
// -1 the kind-0 entry; any other choice reads as 0 with no judgement.
const CellReading& readCell(const lnk::OutputReading& output, int contents);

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

// The readings of a table as a read that found no data gives them: every entry keeps
// its output, kind and decimals and carries the no-data code, so that a cell shows
// "-----" in red (a bar its empty scale) instead of a last value that is no longer live.
// The table covers at least outputs 0 .. outputs - 1, so that a cell whose output was
// never read (a display opened while the line was down) shows the same.
lnk::ReadingTable withoutData(const lnk::ReadingTable& table, size_t outputs);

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
