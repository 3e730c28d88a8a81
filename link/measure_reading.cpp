#include "link/measure_reading.h"

#include "link/raw_value.h"

#include <cmath>

namespace lnk {

namespace {
const Reading kNoEntry{};
} // namespace

const Reading& OutputReading::ofKind(int kind) const
{
    if (kind < 0 || kind >= static_cast<int>(kinds.size()))
        return kNoEntry;
    return kinds[static_cast<size_t>(kind)];
}

Reading decodeEntry(double head, double raw)
{
    Reading r;
    r.head = head;
    r.raw = raw;
    const auto word = static_cast<uint32_t>(static_cast<int64_t>(head));
    r.kind = static_cast<int>(word & 0x0F);
    r.decimals = static_cast<int>((word >> 4) & 0x0F);
    r.judgementBits = static_cast<int>((word >> 8) & 0xFF);
    r.output = static_cast<int>((word >> 16) & 0xFF);
    if (raw == kRawErrorCode)
        r.special = SpecialState::Error;
    else if (raw == kRawNoDataCode)
        r.special = SpecialState::NoData;
    r.device = signedRawValue(raw);
    r.value = r.device / std::pow(10.0, r.decimals);
    return r;
}

OutputReading outputReadingOf(const typMeasureData& record)
{
    OutputReading o;
    o.kinds[0] = decodeEntry(record.dblInfo0, record.dblValue0);
    o.kinds[1] = decodeEntry(record.dblInfo1, record.dblValue1);
    o.kinds[2] = decodeEntry(record.dblInfo2, record.dblValue2);
    o.kinds[3] = decodeEntry(record.dblInfo3, record.dblValue3);
    return o;
}

ReadingTable readingsOf(const std::vector<typMeasureData>& table)
{
    ReadingTable readings;
    readings.reserve(table.size());
    for (const typMeasureData& record : table)
        readings.push_back(outputReadingOf(record));
    return readings;
}

bool decodeMeasureReply(const lnk::ByteArray& reply, ReadingTable& readings)
{
    readings.clear();
    std::vector<typMeasureData> table;
    if (!subDecodeDataBlock(reply, table))
        return false;
    readings = readingsOf(table);
    return true;
}

} // namespace lnk
