/*
 * Turns one measurement entry into what a display cell draws. The cell's value choice picks the
 * entry. The entry's codes or value give the number text, and its judgement bits give the colour.
 * Bars map a value onto a logarithmic width or a marker position.
 */
#include "monitoring/digital/digital_cell_value.h"

#include "link/raw_value.h"

#include "monitoring/digital/digital_cell_format.h"
#include "platform/vb_number.h"

#include <cmath>

namespace digital {

const CellReading& readCell(const lnk::OutputReading& output, int contents)
{
    // Value choices -1..2 are the kinds 0..3; any other choice has no entry.
    const int kind = contents >= -1 && contents <= 2 ? contents + 1 : -1;
    return output.ofKind(kind);
}

lnk::ReadingTable withoutData(const lnk::ReadingTable& table, size_t outputs)
{
    lnk::ReadingTable stale = table;
    if (stale.size() < outputs)
        stale.resize(outputs);
    for (lnk::OutputReading& output : stale)
        for (lnk::Reading& entry : output.kinds)
            entry = lnk::decodeEntry(entry.head, lnk::kRawNoDataCode);
    return stale;
}

int32_t judgementColour(int judgementBits, bool particle)
{
    const bool bit2 = (judgementBits & 0x04) != 0;
    const bool bit1 = (judgementBits & 0x02) != 0;
    // Particle map: bit 1 gives orange whatever bit 2 is, bit 2 alone light yellow, neither green.
    // Measuring map: both bits orange, bit 2 alone green, bit 1 alone light yellow, neither red.
    if (particle) {
        if (bit2)
            return bit1 ? kOrange : kLightYellow;
        return bit1 ? kOrange : kGreen;
    }
    if (bit2)
        return bit1 ? kOrange : kGreen;
    return bit1 ? kLightYellow : kRed;
}

NumberCell numberCell(const CellReading& reading, bool particle, const QString& decimalChar,
                      int cellDecimals)
{
    if (reading.isError())
        return {QStringLiteral("E"), kRed};
    if (reading.isNoData())
        return {QStringLiteral("-----"), kRed};
    NumberCell cell;
    if (particle) {
        cell.text = plat::vbStr(reading.value);
        cell.text.replace(QLatin1Char('.'), decimalChar);
    } else {
        cell.text = fnkFormatCellValue(reading.value, cellDecimals, decimalChar);
    }
    cell.colour = judgementColour(reading.judgementBits, particle);
    return cell;
}

BarFill logBarFill(double value, double fullWidth)
{
    const double u = value <= 10 ? 10.1 : value;
    // Four decades over the width: value 1000 on a 200-wide bar gives 200 × (3 − 1) / 4 = 100, and
    // 100000 or more fills the bar.
    const double w = fullWidth * (std::log10(u) - 1) / 4;
    if (w <= 0)
        return {false, 0};
    if (w >= fullWidth)
        return {true, fullWidth};
    return {true, w};
}

double positionMarkerX(double value, double left, double width)
{
    const double l = left;
    const double r = left + width;
    const double m = static_cast<double>(plat::vbRoundHalfEven((l + r) / 2).value_or(0));
    if (value <= -10)
        return r;
    if (value >= 10)
        return l;
    // With left 0 and width 100 the middle is 50 and each unit moves the marker 5, so value 4
    // lands at 30 and -10 at 100.
    return m - std::fabs((r - m) / 10) * value;
}

} // namespace digital
