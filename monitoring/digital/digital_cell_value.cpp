#include "monitoring/digital/digital_cell_value.h"

#include "link/raw_value.h"
#include "monitoring/digital/digital_cell_format.h"
#include "platform/vb_number.h"

#include <cmath>

namespace digital {

bool CellReading::isError() const
{
    return raw == lnk::kRawErrorCode;
}

bool CellReading::isNoData() const
{
    return raw == lnk::kRawNoDataCode;
}

CellReading readCell(const typMeasureData& record, int contents)
{
    CellReading r;
    switch (contents) {
    case -1: r.head = record.dblInfo0; r.raw = record.dblValue0; break;
    case 0: r.head = record.dblInfo1; r.raw = record.dblValue1; break;
    case 1: r.head = record.dblInfo2; r.raw = record.dblValue2; break;
    case 2: r.head = record.dblInfo3; r.raw = record.dblValue3; break;
    default: return r;
    }
    const auto head = static_cast<uint32_t>(static_cast<int64_t>(r.head));
    r.decimals = static_cast<int>((head >> 4) & 0x0F);
    r.judgementBits = static_cast<int>((head >> 8) & 0xFF);
    r.value = lnk::signedRawValue(r.raw) / std::pow(10.0, r.decimals);
    return r;
}

int32_t judgementColour(int judgementBits, bool particle)
{
    const bool bit2 = (judgementBits & 0x04) != 0;
    const bool bit1 = (judgementBits & 0x02) != 0;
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
    return m - std::fabs((r - m) / 10) * value;
}

} // namespace digital
