/*
 * Turns "F0" measurement records into decoded readings and publishes them. decodeMeasureReply runs
 * subDecodeDataBlock over the kept records, then readingsOf maps each record to four entries via
 * decodeEntry, which splits the head word through HeadWord and scales the signed value.
 * ReadingFeed::publish wraps this and hands one table to each subscriber. decodeLiveReply reads a
 * scaling window's value by amplifier type.
 */
#include "link/measure_reading.h"

#include "link/amp_catalogue.h"
#include "link/head_word.h"
#include "link/raw_value.h"

#include <algorithm>
#include <cmath>

namespace lnk {

namespace {
// One shared default entry lets ofKind return a reference for any bad kind without allocating.
const Reading kNoEntry{};
} // namespace

const Reading& OutputReading::ofKind(int kind) const
{
    // The negative test comes before the cast to size_t, so kind -1 gives kNoEntry instead of a
    // huge index.
    if (kind < 0 || kind >= static_cast<int>(kinds.size()))
        return kNoEntry;
    return kinds[static_cast<size_t>(kind)];
}

const Reading& OutputReading::ofParticleSize(int particleSize) const
{
    return ofKind(kindOfParticleSize(particleSize));
}

int kindOfParticleSize(int particleSize)
{
    // Particle size 2, or a negative size, falls to the default and gives kind 3.
    switch (particleSize) {
    case 0: return 1;
    case 1: return 2;
    default: return 3;
    }
}

Reading decodeEntry(double head, double raw)
{
    Reading r;
    r.head = head;
    r.raw = raw;
    const HeadWord word = HeadWord::fromStored(head);
    r.kind = word.kind();
    r.decimals = word.decimals();
    r.judgementBits = word.judgementBits();
    r.output = word.output();
    // The codes are tested on the raw value; device and value are still computed for them, so a
    // reader checks isCode before using value.
    if (raw == kRawErrorCode)
        r.special = SpecialState::Error;
    else if (raw == kRawNoDataCode)
        r.special = SpecialState::NoData;
    r.device = signedRawValue(raw);
    // With device 12345 and decimals 2, value is 12345 / 100 = 123.45.
    r.value = r.device / std::pow(10.0, r.decimals);
    return r;
}

OutputReading outputReadingOf(const typMeasureData& record)
{
    OutputReading o;
    // Entry n comes from the record's nth pair; the decoded kind field does not decide its place.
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

bool decodeMeasureReply(std::vector<typMeasureData>& records, const lnk::ByteArray& reply, ReadingTable& readings)
{
    // Cleared first so readings is empty when the decode fails.
    readings.clear();
    std::vector<typMeasureData> table;
    if (!subDecodeDataBlock(records, reply, table))
        return false;
    readings = readingsOf(table);
    return true;
}

void ReadingFeed::subscribe(ReadingSubscriber& subscriber)
{
    // Compares addresses, so the same object subscribed twice stays listed once.
    if (std::find(subscribers_.begin(), subscribers_.end(), &subscriber) == subscribers_.end())
        subscribers_.push_back(&subscriber);
}

void ReadingFeed::unsubscribe(ReadingSubscriber& subscriber)
{
    // Removes every occurrence; one never subscribed leaves the list unchanged.
    subscribers_.erase(std::remove(subscribers_.begin(), subscribers_.end(), &subscriber), subscribers_.end());
}

bool ReadingFeed::publish(ReadingAsker asker, const ByteArray& reply, ReadingTable& readings)
{
    if (!decodeMeasureReply(*records_, reply, readings))
        return false;
    // A subscriber may go while it is told (a window closed by what it shows): the
    // list is walked on a copy, and one that left meanwhile is skipped.
    const std::vector<ReadingSubscriber*> told = subscribers_;
    for (ReadingSubscriber* subscriber : told) {
        // A subscriber added during the walk is not in the copy and is told from the next publish.
        if (std::find(subscribers_.begin(), subscribers_.end(), subscriber) != subscribers_.end())
            subscriber->takeReadings(asker, readings);
    }
    // True even when nobody is subscribed.
    return true;
}

std::optional<LiveValue> decodeLiveReply(int ampType, const ByteArray& reply)
{
    // Four header bytes plus four data bytes are the least either form reads.
    if (reply.size() < 8)
        return std::nullopt;
    LiveValue live;
    if (!ampTypeRow(ampType).wideLiveReply) {
        // Bytes 0x01, 0x2C give 1 * 256 + 44 = 300.
        live.value = reply[4] * 256 + reply[5];
        uint8_t c0 = 0, c30 = 0, c08 = 0, c06 = 0;
        subSplitStatusBits(reply[6] * 256 + reply[7], c0, c30, c08, c06, live.sign);
        return live;
    }
    // Bytes 0x01, 0x00, 0x00 give 65536; the sign stays apart, so value is a magnitude.
    live.value = reply[5] * 65536 + reply[6] * 256 + reply[7];
    live.sign = reply[4] != 0 ? 1 : 0;
    return live;
}

} // namespace lnk
