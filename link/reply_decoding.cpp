/*
 * Turns reply byte arrays into the numbers the program uses: parameter values by format,
 * display-range values, decimal-point codes, "F0" measurement records and the bit fields of a
 * status word, plus two lookups in the model tables. The sign-and-magnitude decoders share
 * bigEndian. Their magnitude is capped at kMaxMagnitudeBytes so that it stays a whole number in a
 * double. Each decoder checks the reply length before indexing and returns false when it cannot
 * decode.
 */
#include "link/reply_decoding.h"

#include "platform/vb_number.h"


namespace {

// The bytes from `first` to the end, most significant first.
double bigEndian(const lnk::ByteArray& bytes, size_t first)
{
    // Bytes 01 02 from `first` give 1*256+2 = 258; when `first` is at or past the end the result
    // is 0.
    double value = 0;
    for (size_t i = first; i < bytes.size(); ++i)
        value = value * 256 + bytes[i];
    return value;
}

// At most this many magnitude bytes are taken as a whole number without loss.
constexpr size_t kMaxMagnitudeBytes = 6;

} // namespace

bool fnkDecodeParamValue(const lnk::ByteArray& reply, double& value, int format)
{
    if (format == FormatSigned) {
        // Element 12 must exist, and at most 6 magnitude bytes may follow: a reply of size 18
        // passes and one of size 19 fails. Element 11 is skipped.
        if (reply.size() < 13 || reply.size() - 12 > kMaxMagnitudeBytes)
            return false;
        const double magnitude = bigEndian(reply, 12);
        value = reply[10] == 1 ? -magnitude : magnitude;
        return true;
    }
    if (format == FormatLong) {
        if (reply.size() < 11 || reply.size() - 10 > 4)
            return false;
        uint32_t bits = 0;
        for (size_t i = 10; i < reply.size(); ++i)
            bits = (bits << 8) | reply[i];
        // Only a full four bytes is read as two's complement (FF FF FF FE gives -2); a shorter run
        // stays unsigned (FF FE gives 65534).
        value = reply.size() - 10 == 4 ? static_cast<double>(static_cast<int32_t>(bits))
                                       : static_cast<double>(bits);
        return true;
    }
    if (reply.size() < 11)
        return false;
    value = reply[10];
    return true;
}

bool fnkDecodeBlockValue(const lnk::ByteArray& reply, double& value)
{
    if (reply.size() < 6 || reply.size() - 5 > kMaxMagnitudeBytes)
        return false;
    const double magnitude = bigEndian(reply, 5);
    // Adds to the caller's value rather than assigning it, so successive replies can be summed.
    value += reply[4] == 1 ? -magnitude : magnitude;
    return true;
}

void lnk::pointCodeAndFactor(int64_t code, long& decimalCode, double& factor)
{
    switch (code) {
    case 0: decimalCode = 0; factor = 10000; break;
    case 1: decimalCode = 1; factor = 1000; break;
    case 2: decimalCode = 2; factor = 100; break;
    case 3: decimalCode = 3; factor = 10; break;
    default: decimalCode = 4; factor = 1; break;
    }
}

bool lnk::decodePointReply(const lnk::ByteArray& reply, long& decimalCode, double& factor)
{
    if (reply.size() < 7 || reply.size() - 6 > kMaxMagnitudeBytes)
        return false;
    lnk::pointCodeAndFactor(static_cast<int64_t>(bigEndian(reply, 6)), decimalCode, factor);
    return true;
}

bool subDecodeDataBlock(std::vector<typMeasureData>& records, const lnk::ByteArray& reply,
                        std::vector<typMeasureData>& table)
{
    // Zeroed first so that a failing reply leaves table all zeros; entries decoded before the
    // failing one are already written into records.
    table.assign(records.size(), typMeasureData{});
    for (size_t at = 4; at < reply.size(); at += 8) {
        // A trailing partial entry fails the whole reply.
        if (at + 8 > reply.size())
            return false;
        const uint32_t head = (uint32_t{reply[at]} << 24) | (uint32_t{reply[at + 1]} << 16)
                              | (uint32_t{reply[at + 2]} << 8) | reply[at + 3];
        // Least significant byte first: 01 00 00 00 gives 1.
        const uint32_t raw = (uint32_t{reply[at + 7]} << 24) | (uint32_t{reply[at + 6]} << 16)
                             | (uint32_t{reply[at + 5]} << 8) | reply[at + 4];
        if (head > 0x7FFFFFFFu)
            return false;
        // Head 0x00050002 gives output 5, and its low four bits give kind 2.
        const size_t output = (head >> 16) & 0xFF;
        if (output >= records.size())
            return false;
        typMeasureData& record = records[output];
        const double info = head;
        const double value = raw;
        switch (head & 0xF) {
        case 0: record.dblInfo0 = info; record.dblValue0 = value; break;
        case 1: record.dblInfo1 = info; record.dblValue1 = value; break;
        case 2: record.dblInfo2 = info; record.dblValue2 = value; break;
        case 3: record.dblInfo3 = info; record.dblValue3 = value; break;
        default: break;   // kinds 4..15 carry nothing the program uses
        }
    }
    table = records;
    return true;
}

namespace {
int64_t statusHighByte(int32_t statusWord)
{
    // Rounds half to even: 0x0A80 / 256 = 10.5 gives 10, so first = 1, second = 1 and third = 0.
    // When rounding gives no value, 0 is used.
    return plat::vbRoundHalfEven(statusWord / 256.0).value_or(0);
}
} // namespace

void subSplitStatusBits(int32_t statusWord, uint8_t& first, uint8_t& second, uint8_t& third)
{
    const int64_t h = statusHighByte(statusWord);
    first = static_cast<uint8_t>((h >> 3) & 1);
    second = static_cast<uint8_t>((h >> 1) & 3);
    third = static_cast<uint8_t>(h & 1);
}

void subSplitStatusBits(int32_t statusWord, uint8_t& fieldC0, uint8_t& field30, uint8_t& field08,
                        uint8_t& field06, uint8_t& field01)
{
    const int64_t h = statusHighByte(statusWord);
    fieldC0 = static_cast<uint8_t>((h >> 6) & 3);
    field30 = static_cast<uint8_t>((h >> 4) & 3);
    field08 = static_cast<uint8_t>((h >> 3) & 1);
    field06 = static_cast<uint8_t>((h >> 1) & 3);
    field01 = static_cast<uint8_t>(h & 1);
}

QString fnkModelTableLine(const QStringList& typeIniEntries, int lineNumber)
{
    if (lineNumber < 0 || lineNumber >= typeIniEntries.size())
        return {};
    return typeIniEntries[lineNumber];
}

double fnkFindAmpListIndex(const QStringList& ampModelList, const QString& label)
{
    for (qsizetype i = 0; i < ampModelList.size(); ++i) {
        if (ampModelList[i].section(QLatin1Char(','), 0, 0).trimmed() == label)
            return static_cast<double>(i);
    }
    // No match gives 0, the same result as a match on the first entry.
    return 0;
}
