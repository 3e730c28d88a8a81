#pragma once
// The measured values of an "F0" reply as the screens read them. The reply is decoded
// once into gAryMeasureTable (reply_decoding.h) and published by the reading feed
// below; every reader of live values (the digital display, the graph acquisition, the
// logging run) subscribes to it and never looks into a head word itself (its layout:
// head_word.h).
#include "link/link_types.h"
#include "link/reply_decoding.h"

#include <array>
#include <optional>
#include <vector>

namespace lnk {

// The special raw values an entry may carry instead of a number.
enum class SpecialState {
    None,     // a measured value
    Error,    // 2147483646: the amplifier reports an error ("E")
    NoData,   // 2147483647: no data ("-")
};

// One (head word, value) entry of a measurement record, decoded.
struct Reading {
    int output = 0;          // head bits 16..23
    int kind = 0;            // head bits 0..3
    int decimals = 0;        // head bits 4..7
    int judgementBits = 0;   // head bits 8..15 (bit b of these is bit 8 + b of the head)
    double head = 0;         // the head word as the record holds it
    double raw = 0;          // the raw unsigned 32-bit value
    double device = 0;       // the signed device value (signedRawValue); the codes stay
    double value = 0;        // device / 10^decimals
    SpecialState special = SpecialState::None;

    bool isError() const { return special == SpecialState::Error; }
    bool isNoData() const { return special == SpecialState::NoData; }
    bool isCode() const { return special != SpecialState::None; }
};

// The four entries of one output, by kind 0..3.
struct OutputReading {
    std::array<Reading, 4> kinds{};
    // The entry of a kind; a kind outside 0..3 gives an empty entry (all zeros).
    const Reading& ofKind(int kind) const;
    // The entry of a particle size (kindOfParticleSize).
    const Reading& ofParticleSize(int particleSize) const;
};

// The kind of entry that carries the count of a particle size, as the graph and the
// logging trend choose it: 0 (0.3um) kind 1, 1 (0.5um) kind 2, any other (1.0um) kind 3.
int kindOfParticleSize(int particleSize);

// Readings by output number, as gAryMeasureTable holds the records.
using ReadingTable = std::vector<OutputReading>;

// Decodes one entry.
Reading decodeEntry(double head, double raw);
// The four entries of a record.
OutputReading outputReadingOf(const typMeasureData& record);
// Every record of a table.
ReadingTable readingsOf(const std::vector<typMeasureData>& table);

// Decodes an "F0" reply through subDecodeDataBlock (the kept records are updated as it
// says) into readings of the whole table. False when the reply does not decode;
// readings is then empty.
bool decodeMeasureReply(std::vector<typMeasureData>& records, const ByteArray& reply, ReadingTable& readings);

// Who asked for an "F0" read. Each screen reads at its own timing and takes its own
// readings from the read itself; a subscriber takes those it follows (the digital display
// shows a logging run's), never another screen's.
enum class ReadingAsker {
    DigitalDisplay,
    Graph,
    Logging,
};

// A reader of the published readings.
class ReadingSubscriber {
public:
    virtual ~ReadingSubscriber() = default;
    // The readings of one decoded "F0" reply, and who asked for the read.
    virtual void takeReadings(ReadingAsker asker, const ReadingTable& readings) = 0;
};

// The one publisher of decoded "F0" replies: the program makes one and hands it to each
// reader of live values when that reader is made; the reader subscribes for its life.
class ReadingFeed {
public:
    // A feed decodes into records of its own, or into the records it is given (the
    // amplifier's gAryMeasureTable), which outlive it.
    ReadingFeed() = default;
    explicit ReadingFeed(std::vector<typMeasureData>& records) : records_(&records) {}
    ReadingFeed(const ReadingFeed&) = delete;
    ReadingFeed& operator=(const ReadingFeed&) = delete;

    // A subscriber is told in the order of subscription; subscribing twice is once.
    void subscribe(ReadingSubscriber& subscriber);
    void unsubscribe(ReadingSubscriber& subscriber);
    // Decodes the reply of a read made for asker (decodeMeasureReply) into readings, which
    // the asker keeps, and hands them to every subscriber. False when the reply does not
    // decode: nobody is told and readings is empty.
    bool publish(ReadingAsker asker, const ByteArray& reply, ReadingTable& readings);

private:
    std::vector<typMeasureData> ownRecords_ = std::vector<typMeasureData>(kMeasureTableSize);
    std::vector<typMeasureData>* records_ = &ownRecords_;
    std::vector<ReadingSubscriber*> subscribers_;
};

// The measured value of a scaling window's live read (readScalingLive), from byte 4 of
// the reply on: amplifiers with a narrow live reply send a 16-bit value and a status
// word whose &H01 field (subSplitStatusBits) is the sign; the others a sign byte (not 0:
// negative) and 24 bits.
struct LiveValue {
    int32_t value = 0;
    uint8_t sign = 0;   // 1: negative
};
// Nothing when the reply is shorter than 8 bytes.
std::optional<LiveValue> decodeLiveReply(int ampType, const ByteArray& reply);

} // namespace lnk
