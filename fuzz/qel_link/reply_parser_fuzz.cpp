// Feeds arbitrary bytes to the reply parser (both data modes, both check forms, a small
// and the full array) and decodes whatever it stored.
#include "link/reply_decoding.h"
#include "link/reply_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Feeds the bytes one at a time and checks that a frame completes at most once, that the stored
// index stays below the capacity, and that bytes after completion are ignored; then decodes
// whatever reply was stored.
void run(const uint8_t* data, size_t size, lnk::ReplyParserOptions options)
{
    lnk::ReplyParser parser(options);
    bool completed = false;
    for (size_t i = 0; i < size; ++i) {
        const bool done = parser.feed(data[i]);
        check(!(done && completed));   // a frame completes once
        completed = completed || done;
        check(parser.lastIndex() < options.capacity);
        if (parser.done()) {
            // Bytes after the check byte change nothing.
            const int last = parser.lastIndex();
            // A start byte after completion must neither begin a new frame nor move the stored
            // index.
            check(!parser.feed(0x02));
            check(parser.lastIndex() == last);
        }
    }
    check(completed == parser.done());
    // The reply length must equal the last index plus one, except for end code "11" or, when the
    // check covers the whole frame, a check that failed.
    if (parser.done() && parser.endCode() != QLatin1String("11")
        && (!options.bccOverWholeFrame || parser.bccMatched()))
        check(static_cast<int>(parser.reply().size()) == parser.lastIndex() + 1);
    if (parser.intact())
        check(parser.responseCode().isEmpty() || parser.responseCode().size() == 4);

    const lnk::ByteArray& reply = parser.reply();
    double value = 0;
    // Formats 0 to 2 each decode the same reply; the results are ignored, since only reads out of
    // bounds matter.
    for (int format = 0; format <= 2; ++format)
        fnkDecodeParamValue(reply, value, format);
    fnkDecodeBlockValue(reply, value);
    std::vector<typMeasureData> records(lnk::kMeasureTableSize);
    std::vector<typMeasureData> table;
    // When a data block fails to decode, every record put in the table must be zero.
    if (!subDecodeDataBlock(records, reply, table)) {
        for (const typMeasureData& m : table)
            check(m.dblInfo0 == 0 && m.dblValue0 == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the options: bit 0 for raw data, bit 1 for a check over the whole
    // frame, and bit 2 for the small capacity. For example, 0x05 gives raw data with capacity 451.
    const uint8_t mode = data[0];
    lnk::ReplyParserOptions options;
    options.raw = (mode & 1) != 0;
    options.bccOverWholeFrame = (mode & 2) != 0;
    options.capacity = (mode & 4) != 0 ? 451 : 40002;
    run(data + 1, size - 1, options);
    return 0;
}
