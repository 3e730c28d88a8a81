// Readings of the "F0" reply: every field of a head word, the signed value with its
// decimals, the two special codes, and the readings of records that a reply leaves alone.
#include "link/measure_reading.h"
#include "link/tests/link_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Four bytes put ahead of the 8-byte entries in every reply these tests build.
const lnk::ByteArray kHeader{0x01, 0x01, 0x00, 0x00};

// Packs the output from bit 16, the judgement bits from bit 8, the decimals from bit 4 and the
// kind in the low four bits. For example, headWord(1, 0x06, 1, 0) is 0x00010610.
uint32_t headWord(int output, int judgement, int decimals, int kind)
{
    return (static_cast<uint32_t>(output) << 16) | (static_cast<uint32_t>(judgement) << 8)
           | (static_cast<uint32_t>(decimals) << 4) | static_cast<uint32_t>(kind);
}

// One table serves the whole test, so a later decode in the same test sees what earlier decodes
// stored.
class MeasureReading : public ::testing::Test {
protected:
    // The records kept between replies (an amplifier's gAryMeasureTable).
    std::vector<typMeasureData> records = std::vector<typMeasureData>(lnk::kMeasureTableSize);
};

// raw is the value sent, device is the signed number the decoder should make of it, and value is
// that number shifted by the decimals. For example, raw 123 with one decimal gives 12.3.
struct EntryCase {
    const char* name;
    int output, judgement, decimals, kind;
    uint32_t raw;
    double device;
    double value;
    lnk::SpecialState special;
};

TEST_F(MeasureReading, EveryFieldOfOneEntry)
{
    using S = lnk::SpecialState;
    // By these expectations, a negative is sent as 0xFFFFFFFE minus its size, so 0xFFFFFFFD reads
    // -1. The values 2147483646 and 2147483647 read as the error and no-data codes, and the
    // no-data code is still divided by its decimals in value.
    const EntryCase cases[] = {
        {"kind 0, one decimal", 1, 0x06, 1, 0, 123, 123, 12.3, S::None},
        {"kind 1, negative 16-bit value", 2, 0x04, 2, 1, 4294967294u - 1500, -1500, -15.0, S::None},
        {"kind 2, amplifier error", 3, 0x02, 0, 2, 2147483646u, 2147483646, 2147483646, S::Error},
        {"kind 3, no data", 4, 0x00, 3, 3, 2147483647u, 2147483647, 2147483647 / 1000.0, S::NoData},
        {"error code sent least significant byte first", 5, 0, 0, 1, 0x7FFFFFFE, 2147483646, 2147483646, S::Error},
        {"one off from two's complement: all ones is 1", 6, 0, 0, 1, 0xFFFFFFFF, 1, 1, S::None},
        {"FFFFFFFD is -1", 7, 0, 0, 1, 0xFFFFFFFD, -1, -1, S::None},
        {"lowest value", 8, 0, 0, 1, 0x80000000, -2147483646, -2147483646, S::None},
        {"five-digit value of a 16-bit type", 9, 0, 0, 1, 59999, 59999, 59999, S::None},
        {"-19999 of a 16-bit type, four decimals", 10, 0, 4, 1, 4294967294u - 19999, -19999, -1.9999, S::None},
        {"24-bit value, four decimals", 11, 0x01, 4, 2, 0xFFFFFF, 16777215, 1677.7215, S::None},
        {"particle count below the codes", 12, 0x02, 0, 3, 2147483645u, 2147483645, 2147483645, S::None},
        {"all judgement bits, fifteen decimals", 255, 0xFF, 15, 1, 1000, 1000, 1e-12, S::None},
        {"zero", 0, 0, 0, 0, 0, 0, 0, S::None},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so each case starts from empty records.
        records.assign(lnk::kMeasureTableSize, typMeasureData{});
        lnk::ByteArray reply = kHeader;
        linktest::appendMeasureEntry(reply, headWord(c.output, c.judgement, c.decimals, c.kind), c.raw);
        lnk::ReadingTable readings;
        ASSERT_TRUE(lnk::decodeMeasureReply(records, reply, readings));
        // The table has one row per record, however few entries the reply carries.
        ASSERT_EQ(readings.size(), size_t{lnk::kMeasureTableSize});
        const lnk::Reading& r = readings[static_cast<size_t>(c.output)].ofKind(c.kind);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.decimals, c.decimals);
        EXPECT_EQ(r.judgementBits, c.judgement);
        // head is the whole packed word, as a double.
        EXPECT_EQ(r.head, static_cast<double>(headWord(c.output, c.judgement, c.decimals, c.kind)));
        EXPECT_EQ(r.raw, static_cast<double>(c.raw));
        EXPECT_EQ(r.device, c.device);
        EXPECT_DOUBLE_EQ(r.value, c.value);
        EXPECT_EQ(r.special, c.special);
        EXPECT_EQ(r.isCode(), c.special != S::None);
    }
}

TEST_F(MeasureReading, TheFourKindsOfSeveralOutputsFromOneReply)
{
    // Judgement and decimals are set to the kind number so the entries can be told apart. Each
    // device value reads as 100 × output + kind, so output 2, kind 3 gives 203.
    lnk::ByteArray reply = kHeader;
    for (int output = 1; output <= 3; ++output)
        for (int kind = 0; kind < 4; ++kind)
            linktest::appendMeasureEntry(reply, headWord(output, kind, kind, kind), static_cast<uint32_t>(100 * output + kind));
    linktest::appendMeasureEntry(reply, headWord(1, 0xFF, 0, 7), 999);   // kinds 4..15 carry nothing
    lnk::ReadingTable readings;
    ASSERT_TRUE(lnk::decodeMeasureReply(records, reply, readings));
    for (int output = 1; output <= 3; ++output) {
        for (int kind = 0; kind < 4; ++kind) {
            const lnk::Reading& r = readings[static_cast<size_t>(output)].ofKind(kind);
            EXPECT_EQ(r.output, output);
            EXPECT_EQ(r.kind, kind);
            EXPECT_EQ(r.device, 100 * output + kind);
            EXPECT_EQ(r.judgementBits, kind);
        }
    }
    // A kind outside 0..3 has no entry: zeros, no judgement, no code.
    const lnk::Reading& none = readings[1].ofKind(7);
    EXPECT_EQ(none.raw, 0);
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(none.judgementBits, 0);
    EXPECT_FALSE(none.isCode());
    // A negative kind also yields the zero reading.
    EXPECT_EQ(readings[1].ofKind(-1).raw, 0);
}

TEST_F(MeasureReading, TheParticleSizeChoosesItsEntry)
{
    lnk::ByteArray reply = kHeader;
    for (int kind = 0; kind < 4; ++kind)
        linktest::appendMeasureEntry(reply, headWord(3, 0, 0, kind), static_cast<uint32_t>(300 + kind));
    lnk::ReadingTable readings;
    ASSERT_TRUE(lnk::decodeMeasureReply(records, reply, readings));
    // By these cases, size 0 reads kind 1 and size 1 reads kind 2, while sizes 2, 3 and -1 all
    // read kind 3.
    const struct {
        int size;
        double device;
    } cases[] = {{0, 301}, {1, 302}, {2, 303}, {3, 303}, {-1, 303}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(readings[3].ofParticleSize(c.size).device, c.device);
    }
}

TEST_F(MeasureReading, RecordsAReplyLeavesAloneKeepTheirReadings)
{
    lnk::ByteArray first = kHeader;
    // Raw 70 with one decimal gives value 7.0 for kind 2 of output 2, with judgement 0x04.
    linktest::appendMeasureEntry(first, headWord(2, 0x04, 1, 2), 70);
    lnk::ReadingTable readings;
    ASSERT_TRUE(lnk::decodeMeasureReply(records, first, readings));

    lnk::ByteArray second = kHeader;
    // The second reply only has kind 1 of output 2, so the kind-2 reading must come from the
    // stored record.
    linktest::appendMeasureEntry(second, headWord(2, 0x00, 0, 1), 8);
    ASSERT_TRUE(lnk::decodeMeasureReply(records, second, readings));
    EXPECT_EQ(readings[2].ofKind(1).device, 8);
    EXPECT_DOUBLE_EQ(readings[2].ofKind(2).value, 7.0) << "the kind-2 entry of the earlier reply stays";
    EXPECT_EQ(readings[2].ofKind(2).judgementBits, 0x04);
    // Each kind goes to its own numbered field, holding the unscaled number: 70, not 7.0.
    EXPECT_EQ(records[2].dblValue1, 8) << "the kept records are filled as before";
    EXPECT_EQ(records[2].dblValue2, 70);
}

TEST_F(MeasureReading, AReplyThatDoesNotDecodeGivesNoReadings)
{
    lnk::ByteArray reply = kHeader;
    linktest::appendMeasureEntry(reply, headWord(4, 0, 0, 0), 1);
    linktest::appendMeasureEntry(reply, headWord(5, 0, 0, 0), 2);
    // Cutting three bytes leaves the second entry short, so the decode fails after the first entry
    // was already written to records.
    reply.resize(reply.size() - 3);
    // Starts with three rows to show that a failed decode empties the table.
    lnk::ReadingTable readings(3);
    EXPECT_FALSE(lnk::decodeMeasureReply(records, reply, readings));
    EXPECT_TRUE(readings.empty());
    EXPECT_EQ(records[4].dblValue0, 1) << "the entry before the fault is stored";
}

// The feed decodes a reply once and tells each subscriber, in the order they came, who
// asked for the read; a damaged reply tells nobody; a subscriber that leaves while the
// readings go round (a window closed by what it shows) is not told any more.
TEST_F(MeasureReading, TheFeedPublishesEachDecodedReplyOnce)
{
    struct Recorder final : lnk::ReadingSubscriber {
        Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
        // Logs name, asker and the device value of kind 1 of output 2, then runs onTake if one is
        // set.
        void takeReadings(lnk::ReadingAsker asker, const lnk::ReadingTable& readings) override
        {
            log_.push_back(name_ + ":" + std::to_string(static_cast<int>(asker)) + ":"
                           + std::to_string(readings[2].ofKind(1).device));
            if (onTake)
                onTake();
        }
        std::vector<std::string>& log_;
        std::string name_;
        std::function<void()> onTake;
    };
    std::vector<std::string> log;
    Recorder first(log, "a"), second(log, "b");
    lnk::ReadingFeed feed;
    feed.subscribe(first);
    feed.subscribe(second);
    // Subscribing the same object twice leaves a single subscription, so the log shows "a" once.
    feed.subscribe(first);

    lnk::ByteArray reply = kHeader;
    // Raw 0xFFFFFFFE − 3 reads -3, which std::to_string prints as "-3.000000".
    linktest::appendMeasureEntry(reply, headWord(2, 0, 0, 1), 4294967294u - 3);
    // The asker takes the same readings back from its publication.
    lnk::ReadingTable own;
    ASSERT_TRUE(feed.publish(lnk::ReadingAsker::Graph, reply, own));
    // In the log, Graph appears as 1 and Logging as 2.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1:-3.000000", "b:1:-3.000000"}));
    ASSERT_GT(own.size(), 2u);
    EXPECT_EQ(own[2].ofKind(1).device, -3.0);

    log.clear();
    lnk::ByteArray damaged = reply;
    // Dropping the last byte cuts the entry short, so nothing is published and own is emptied.
    damaged.pop_back();
    EXPECT_FALSE(feed.publish(lnk::ReadingAsker::Logging, damaged, own));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(own.empty());

    // b leaves while a's call is running, so b gets nothing even though it was due next.
    first.onTake = [&] { feed.unsubscribe(second); };
    ASSERT_TRUE(feed.publish(lnk::ReadingAsker::Logging, reply, own));
    EXPECT_EQ(log, (std::vector<std::string>{"a:2:-3.000000"}));
    log.clear();
    feed.unsubscribe(first);
    // With no subscribers left, publish still decodes and returns true.
    ASSERT_TRUE(feed.publish(lnk::ReadingAsker::DigitalDisplay, reply, own));
    EXPECT_TRUE(log.empty());
}

TEST(LiveReply, DecodesValueAndSignByType)
{
    struct Case {
        int type;
        lnk::ByteArray reply;
        int32_t value;
        uint8_t sign;
    };
    // Each case puts the value bytes after the four header bytes. Type 0 reads bytes 4–5
    // big-endian, and types 2 and 5 take the sign from bit 0 of byte 6, so 0xFE gives 0. Type 1
    // reads 0x010002 as 65538, and type 6 reads bytes 4–7, where 0x3039 is 12345.
    const Case cases[] = {
        {0, {1, 1, 0, 0, 0x12, 0x34, 0x00, 0x00}, 0x1234, 0},
        {2, {1, 1, 0, 0, 0x00, 0x05, 0x01, 0x00}, 5, 1},      // sign: bit 0 of the status high byte
        {5, {1, 1, 0, 0, 0x00, 0x05, 0xFE, 0x00}, 5, 0},
        {1, {1, 1, 0, 0, 0x01, 0x01, 0x00, 0x02}, 65538, 1},  // sign byte, then 24 bits
        {6, {1, 1, 0, 0, 0x00, 0x00, 0x30, 0x39}, 12345, 0},
    };
    for (const Case& c : cases) {
        const std::optional<lnk::LiveValue> live = lnk::decodeLiveReply(c.type, c.reply);
        ASSERT_TRUE(live.has_value()) << c.type;
        EXPECT_EQ(live->value, c.value) << c.type;
        EXPECT_EQ(live->sign, c.sign) << c.type;
    }
    // Five- and seven-byte replies give no value.
    EXPECT_FALSE(lnk::decodeLiveReply(1, lnk::ByteArray{1, 1, 0, 0, 1}).has_value());
    EXPECT_FALSE(lnk::decodeLiveReply(0, lnk::ByteArray{1, 1, 0, 0, 0, 5, 1}).has_value());
}

} // namespace
