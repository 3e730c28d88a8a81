#pragma once
// Decoding of reply bytes into the numbers the program works with. Every decoder checks
// the length of the reply before it indexes it and reports whether it could decode.
#include "link/link_types.h"

#include <QString>
#include <QStringList>
#include <vector>

// One output's measurement record of the "F0" area: four (head word, value) pairs.
struct typMeasureData {
    double dblInfo0 = 0;
    double dblValue0 = 0;
    double dblInfo3 = 0;
    double dblValue3 = 0;
    double dblInfo2 = 0;
    double dblValue2 = 0;
    double dblInfo1 = 0;
    double dblValue1 = 0;
};

namespace lnk {
// Records by output number (0..255, the 8 bits of the head word): the amplifier's state
// keeps them as gAryMeasureTable (system_image.h).
constexpr int kMeasureTableSize = 256;
} // namespace lnk

// Value of a parameter reply ("0201" read; the value starts at element 10): format 0
// sign (element 10) and magnitude (elements 12..), format 2 a signed 32-bit number
// (elements 10..), any other format one byte (element 10). False when the reply is too
// short or too long for its format; value is then unchanged.
bool fnkDecodeParamValue(const lnk::ByteArray& reply, double& value, int format);

// Adds the value of a display-range reply ("D1"/"D2": sign in element 4, magnitude in
// elements 5..) to value. False when the reply is too short; value is then unchanged.
bool fnkDecodeBlockValue(const lnk::ByteArray& reply, double& value);

namespace lnk {
// Decimal code 0..3 with its factor 10000..10; any other code gives 4 and factor 1.
void pointCodeAndFactor(int64_t code, long& decimalCode, double& factor);

// The decimal code and its factor of a "D3" reply (the code from element 6 on, most
// significant first; pointCodeAndFactor). False when the reply is too short or too long;
// both are then unchanged.
bool decodePointReply(const ByteArray& reply, long& decimalCode, double& factor);
} // namespace lnk

// Decodes an "F0" reply (8-byte entries from element 4: head word most significant byte
// first, value least significant byte first) into the kept records (gAryMeasureTable, of
// kMeasureTableSize records; a record keeps its contents until a reply carries an entry
// for it) and hands a copy to table. False when an entry is cut short or its head does
// not fit a signed 32-bit number; table then holds only zeros and the records keep what
// was stored before.
bool subDecodeDataBlock(std::vector<typMeasureData>& records, const lnk::ByteArray& reply,
                        std::vector<typMeasureData>& table);

// Judgement fields of a status word: h = word / 256 rounded to a whole number;
// first = bit 3 of h, second = bits 1 and 2 of h (0..3), third = bit 0 of h.
void subSplitStatusBits(int32_t statusWord, uint8_t& first, uint8_t& second, uint8_t& third);
// The same high byte split into five fields, by the masks C0h, 30h, 08h, 06h and 01h
// (each shifted down to start at bit 0).
void subSplitStatusBits(int32_t statusWord, uint8_t& fieldC0, uint8_t& field30, uint8_t& field08,
                        uint8_t& field06, uint8_t& field01);

// Line n of the amplifier-type table (gAryTypeIniEntry); "" outside the table.
QString fnkModelTableLine(const QStringList& typeIniEntries, int lineNumber);
// Index of the first entry of the model list (gAryAmpModelList) whose first comma
// field, trimmed, equals the label; 0 when none matches.
double fnkFindAmpListIndex(const QStringList& ampModelList, const QString& label);
