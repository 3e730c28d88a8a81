// Reply decoding: parameter values, display-range values, the measurement block and the
// status fields.
#include "link/system_image.h"
#include "link/reply_decoding.h"
#include "link/tests/link_test_support.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A parameter reply: request and response codes, the echoed address, then the value bytes.
lnk::ByteArray paramReply(std::initializer_list<uint8_t> value)
{
    // Ten fixed bytes come before the value, so every case's value starts at index 10, and an
    // empty list gives a reply that ends right after the echoed address.
    lnk::ByteArray r{0x02, 0x01, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x01, 0x80, 0x01};
    for (uint8_t b : value)
        r.push_back(b);
    return r;
}

// ok is the expected return, and value is compared only when ok is true; on a failed case the
// caller's 42 must come back untouched.
struct ParamCase {
    const char* name;
    lnk::ByteArray reply;
    int format;
    bool ok;
    double value;
};

TEST(DecodeParamValue, ByFormat)
{
    // Signed takes a first byte of 01 as minus, so 01 00 01 F4 gives -500 because 0x01F4 is 500.
    // Long reads exactly four bytes as a signed big-endian number, so 000186A0 is 100000 and
    // FFFFFFFF is -1, and it fails on five bytes. Byte takes only the first value byte, unsigned,
    // so 07 00 gives 7.
    const ParamCase cases[] = {
        {"signed negative", paramReply({0x01, 0x00, 0x01, 0xF4}), FormatSigned, true, -500},
        {"signed positive", paramReply({0x00, 0x00, 0x01, 0xF4}), FormatSigned, true, 500},
        {"long", paramReply({0x00, 0x01, 0x86, 0xA0}), FormatLong, true, 100000},
        {"long minus one", paramReply({0xFF, 0xFF, 0xFF, 0xFF}), FormatLong, true, -1},
        {"byte", paramReply({0xFF}), FormatByte, true, 255},
        {"byte of a longer reply", paramReply({0x07, 0x00}), FormatByte, true, 7},
        {"signed without magnitude", paramReply({0x01, 0x00}), FormatSigned, false, 0},
        {"byte without value", paramReply({}), FormatByte, false, 0},
        {"long with five bytes", paramReply({1, 2, 3, 4, 5}), FormatLong, false, 0},
        {"long without value", paramReply({}), FormatLong, false, 0},
        {"empty reply", lnk::ByteArray{}, FormatSigned, false, 0},
    };
    for (const ParamCase& c : cases) {
        // No case decodes to 42, so a decode that wrote nothing is told apart from one that wrote
        // a value.
        double value = 42;
        EXPECT_EQ(fnkDecodeParamValue(c.reply, value, c.format), c.ok) << c.name;
        EXPECT_EQ(value, c.ok ? c.value : 42) << c.name << ": a failed decode leaves the value";
    }
}

TEST(DecodeBlockValue, AddsSignedMagnitude)
{
    double value = 0;
    // The value is added to, not set. First 0 plus the signed 01 00 30 39 (0x3039 is 12345) gives
    // -12345, then adding 5 gives -12340.
    EXPECT_TRUE(fnkDecodeBlockValue({0x01, 0x01, 0, 0, 0x01, 0x00, 0x30, 0x39}, value));
    EXPECT_EQ(value, -12345);
    EXPECT_TRUE(fnkDecodeBlockValue({0x01, 0x01, 0, 0, 0x00, 0x00, 0x00, 0x05}, value));
    EXPECT_EQ(value, -12340);
    // Five bytes leave no full value after the four-byte header, so the call fails and the running
    // total stays at -12340.
    EXPECT_FALSE(fnkDecodeBlockValue({0x01, 0x01, 0, 0, 0x00}, value));
    EXPECT_EQ(value, -12340);
}

TEST(PointCode, FactorsAndOutOfRangeCodes)
{
    // Codes 0 to 4 give decimals equal to the code and a factor of ten to the power of four minus
    // the code, so code 2 gives 100. Other codes, such as 7 and -1, fall back to 4 and 1.
    const std::pair<int64_t, std::pair<long, double>> cases[] = {
        {0, {0, 10000}}, {1, {1, 1000}}, {2, {2, 100}}, {3, {3, 10}}, {4, {4, 1}}, {7, {4, 1}}, {-1, {4, 1}},
    };
    for (const auto& [code, expected] : cases) {
        // The -9 sentinels show that both outputs are written for every code, including the
        // out-of-range ones.
        long decimal = -9;
        double factor = -9;
        lnk::pointCodeAndFactor(code, decimal, factor);
        EXPECT_EQ(decimal, expected.first) << code;
        EXPECT_EQ(factor, expected.second) << code;
    }
}

// records lives through all the decode calls of one test; header is the four-byte block start with
// no entries after it.
class DataBlock : public ::testing::Test {
protected:
    // The records the decoder keeps between replies (an amplifier's gAryMeasureTable).
    std::vector<typMeasureData> records = std::vector<typMeasureData>(lnk::kMeasureTableSize);
    lnk::ByteArray header{0x01, 0x01, 0x00, 0x00};
};

TEST_F(DataBlock, EntriesGoToTheirKindAndOutput)
{
    lnk::ByteArray r = header;
    linktest::appendMeasureEntry(r, 0x00010020, 1234);        // output 1, kind 0, 2 decimals
    linktest::appendMeasureEntry(r, 0x00010003, 0x7FFFFFFE);  // output 1, kind 3, a special code
    linktest::appendMeasureEntry(r, 0x00020001, 5);           // output 2, kind 1
    linktest::appendMeasureEntry(r, 0x00020007, 99);          // kind 7 is ignored
    // Each head's upper half picks the row and its lowest hex digit picks the slot, dblValue0 to
    // dblValue3; the head itself goes to the matching dblInfo, and the empty table comes back
    // sized to kMeasureTableSize.
    std::vector<typMeasureData> table;
    ASSERT_TRUE(subDecodeDataBlock(records, r, table));
    ASSERT_EQ(table.size(), size_t{lnk::kMeasureTableSize});
    EXPECT_EQ(table[1].dblInfo0, 0x00010020);
    // The value is stored as the raw 1234, so the two decimals in the head do not scale it; the
    // special code on the next line also keeps its plain number.
    EXPECT_EQ(table[1].dblValue0, 1234);
    EXPECT_EQ(table[1].dblValue3, 2147483646.0);
    EXPECT_EQ(table[2].dblInfo1, 0x00020001);
    EXPECT_EQ(table[2].dblValue1, 5);
    // The kind-7 entry touched nothing, so slot 2 of row 2 stays 0.
    EXPECT_EQ(table[2].dblValue2, 0);
}

TEST_F(DataBlock, UnsignedValueAndRecordsKeptBetweenReplies)
{
    lnk::ByteArray first = header;
    linktest::appendMeasureEntry(first, 0x00030000, 0xFFFFFFFF);
    linktest::appendMeasureEntry(first, 0x00020002, 7);
    std::vector<typMeasureData> table;
    ASSERT_TRUE(subDecodeDataBlock(records, first, table));
    // FFFFFFFF comes out as the unsigned 4294967295, not as -1.
    EXPECT_EQ(table[3].dblValue0, 4294967295.0);

    lnk::ByteArray second = header;
    linktest::appendMeasureEntry(second, 0x00020001, 8);
    // The second reply carries only a kind-1 entry for row 2; the values still held in records
    // reach the new table.
    ASSERT_TRUE(subDecodeDataBlock(records, second, table));
    EXPECT_EQ(table[2].dblValue1, 8);
    EXPECT_EQ(table[2].dblValue2, 7) << "the kind-2 entry of the earlier reply stays";
    EXPECT_EQ(table[3].dblValue0, 4294967295.0);
}

// A reply whose second entry is cut short (0) or has a head above 31 bits (1).
class DataBlockFault : public DataBlock, public ::testing::WithParamInterface<int> {};

TEST_P(DataBlockFault, LeavesZerosForTheCallerAndKeepsEarlierEntries)
{
    lnk::ByteArray reply = header;
    linktest::appendMeasureEntry(reply, 0x00040000, 1);
    if (GetParam() == 0) {
        linktest::appendMeasureEntry(reply, 0x00050000, 2);
        // Dropping three bytes leaves the second entry's value incomplete.
        reply.resize(reply.size() - 3);
    } else {
        linktest::appendMeasureEntry(reply, 0x80050000, 2);
    }
    // The three-row table with a 9 in it shows that, on failure, the caller's rows are replaced by
    // kMeasureTableSize zeroed rows rather than kept.
    std::vector<typMeasureData> table(3);
    table[0].dblValue0 = 9;
    EXPECT_FALSE(subDecodeDataBlock(records, reply, table));
    ASSERT_EQ(table.size(), size_t{lnk::kMeasureTableSize});
    for (const typMeasureData& m : table)
        EXPECT_EQ(m.dblValue0, 0);
    // records keeps what was decoded before the fault; the faulty row 5 gets nothing.
    EXPECT_EQ(records[4].dblValue0, 1) << "the entry before the fault is stored";
    EXPECT_EQ(records[5].dblValue0, 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, DataBlockFault, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "CutShort" : "HeadAbove31Bits");
                         });

TEST_F(DataBlock, ReplyWithoutEntriesIsFine)
{
    std::vector<typMeasureData> table;
    EXPECT_TRUE(subDecodeDataBlock(records, header, table));
}

TEST(StatusBits, SplitsTheRoundedHighByte)
{
    struct Case {
        int32_t word;
        uint8_t first, second, third;
    };
    // Each word is divided by 256, rounded half to even, then split into bit 3, bits 2 and 1, and
    // bit 0. For example, 0x0F00 is 15, binary 1111, giving 1, 3 and 1; 0x0180 is 1.5, which
    // rounds to 2, binary 0010, giving 0, 1 and 0.
    const Case cases[] = {
        {0x0F00, 1, 3, 1},
        {0x0800, 1, 0, 0},
        {0x0600, 0, 3, 0},
        {0x0100, 0, 0, 1},
        {0x0080, 0, 0, 0},   // 0.5 rounds to the even 0
        {0x0180, 0, 1, 0},   // 1.5 rounds to 2
        {0x007F, 0, 0, 0},
    };
    for (const Case& c : cases) {
        uint8_t a = 9, b = 9, d = 9;
        subSplitStatusBits(c.word, a, b, d);
        EXPECT_EQ(a, c.first) << c.word;
        EXPECT_EQ(b, c.second) << c.word;
        EXPECT_EQ(d, c.third) << c.word;
    }
    uint8_t c0, c30, c08, c06, c01;
    // With every bit of the rounded byte set, the five-output form gives 3 for three fields, so
    // they are two bits wide, and 1 for the other two.
    subSplitStatusBits(0xFF00, c0, c30, c08, c06, c01);
    EXPECT_EQ(c0, 3);
    EXPECT_EQ(c30, 3);
    EXPECT_EQ(c08, 1);
    EXPECT_EQ(c06, 3);
    EXPECT_EQ(c01, 1);
}

TEST(ModelTables, LookupsAndTheirMisses)
{
    const QStringList typeIniEntries = {"", "1000,KQ-MV1,KQ-MV1 ,,,", ""};
    // fnkModelTableLine returns the entry at that index, and an empty string for any index outside
    // the list, here 3 and -1.
    EXPECT_EQ(fnkModelTableLine(typeIniEntries, 1), "1000,KQ-MV1,KQ-MV1 ,,,");
    EXPECT_EQ(fnkModelTableLine(typeIniEntries, 3), "");
    EXPECT_EQ(fnkModelTableLine(typeIniEntries, -1), "");
    const QStringList ampModelList = {" KQ-MV1 ,a", "KQ-MV2,b", "KQ-MV2,c"};
    // The field before the first comma is matched with spaces around it allowed, and the first of
    // duplicate matches wins. A miss returns 0, which cannot be told apart from a match on the
    // first entry.
    EXPECT_EQ(fnkFindAmpListIndex(ampModelList, "KQ-MV1"), 0);
    EXPECT_EQ(fnkFindAmpListIndex(ampModelList, "KQ-MV2"), 1);
    EXPECT_EQ(fnkFindAmpListIndex(ampModelList, "none"), 0) << "no match looks like the first entry";
}

} // namespace
