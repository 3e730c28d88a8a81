// The reply parser, byte by byte.
#include "link/command_frame.h"
#include "link/reply_parser.h"
#include "platform/codec.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Wraps the body in STX and ETX and appends the check byte of the body alone. bccDelta is XORed
// into that byte to damage the check without touching the body; for example, 0x40 flips one bit.
QByteArray frame(const QByteArray& body, int bccDelta = 0)
{
    QByteArray f;
    f.append(char(lnk::kStx));
    f.append(body);
    f.append(char(lnk::kEtx));
    f.append(char(lnk::blockCheck(body) ^ bccDelta));
    return f;
}

struct ParserCase {
    const char* name;
    QByteArray bytes;
    bool raw;
    bool done;
    QString endCode;
    std::vector<uint8_t> reply;   // expected array when shrunk (done, end code not "11")
    QByteArray text;
    QString response;
    bool bccMatched;
    bool malformed;
};

class ReplyParserTable : public ::testing::TestWithParam<ParserCase> {};

TEST_P(ReplyParserTable, ParsesTheFrame)
{
    const ParserCase& c = GetParam();
    // The parser is built with the case's raw mode, an array of 40002 bytes (the size a
    // default-built parser also shows) and the third setting off.
    lnk::ReplyParser parser({c.raw, 40002, false});
    int completedAt = -1;
    for (int i = 0; i < c.bytes.size(); ++i) {
        // feed returns true on the byte that completes the frame, so completedAt ends at that
        // byte's index.
        if (parser.feed(static_cast<uint8_t>(c.bytes[i])))
            completedAt = i;
    }
    EXPECT_EQ(parser.done(), c.done);
    if (c.done) {
        EXPECT_EQ(completedAt, c.bytes.size() - 1) << "the check byte is the last byte";
    }
    EXPECT_EQ(parser.endCode(), c.endCode);
    // The array is shrunk to the bytes received only once the frame is done and its end code is
    // not 11; otherwise it keeps its full size, as the later tests check.
    if (c.done && c.endCode != QLatin1String("11")) {
        EXPECT_EQ(parser.reply(), c.reply);
    }
    EXPECT_EQ(parser.replyText(), c.text);
    // The preset text shows that takeReplyText replaces the caller's string rather than appending
    // to it.
    QString characters = QStringLiteral("left from before");
    parser.takeReplyText(characters);
    EXPECT_EQ(characters, plat::fromAnsi(c.text)) << "the characters of the reply text";
    EXPECT_EQ(parser.responseCode(), c.response);
    EXPECT_EQ(parser.bccMatched(), c.bccMatched);
    EXPECT_EQ(parser.malformed(), c.malformed);
}


// The reply text of a complete frame: "000", then the body from its fourth character.
QByteArray text(const QByteArray& body)
{
    // With a header of ABC7, the text begins 0007, so the first three header characters are lost.
    return "000" + body.mid(3);
}

// 0201 and 0000 are read as hex pairs that become the array's first four bytes, 02 01 00 00; the
// last four characters are also the response code.
const QByteArray kNormal = "0000" "00" "0201" "0000";   // header, end code, request, response

// A wrong check byte still completes the frame but clears bccMatched. End code 11 ends the frame
// without checking the check byte or taking a response code. Without ETX or the check byte the
// frame stays undone. In raw mode, data characters are kept as bytes, an STX among them is skipped
// and an ETX ends them, so Z becomes the check byte. A non-hex pair or a body too short for a
// response code sets malformed.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReplyParserTable,
    ::testing::Values(
        ParserCase{"normal", frame(kNormal), false, true, "00", {0x02, 0x01, 0x00, 0x00}, text(kNormal),
                   "0000", true, false},
        ParserCase{"wrong_check_byte_still_takes_code", frame(kNormal, 0x40), false, true, "00",
                   {0x02, 0x01, 0x00, 0x00}, text(kNormal), "0000", false, false},
        ParserCase{"command_error_with_data", frame("00000F02012203ABCD"), false, true, "0F",
                   {0x02, 0x01, 0x22, 0x03, 0xAB, 0xCD}, text("00000F02012203ABCD"), "2203", true, false},
        ParserCase{"lower_case_hex", frame(kNormal + "ff"), false, true, "00", {0x02, 0x01, 0x00, 0x00, 0xFF},
                   text(kNormal + "ff"), "0000", true, false},
        ParserCase{"only_fourth_header_char_kept", frame("ABC7" "00" "0201" "0000"), false, true, "00",
                   {0x02, 0x01, 0x00, 0x00}, "000" "7" "00" "0201" "0000", "0000", true, false},
        ParserCase{"end_code_11_not_checked", frame("000011", 0x55), false, true, "11", {}, "011", "", true,
                   false},
        ParserCase{"bad_end_code", frame("000014"), false, true, "14", {}, text("000014"), "", true, false},
        ParserCase{"stops_after_end_code", QByteArray("\x02" "000000"), false, false, "00", {}, "000", "",
                   true, false},
        ParserCase{"check_byte_missing", QByteArray("\x02") + kNormal + "\x03", false, false, "00", {},
                   kNormal.mid(3), "", true, false},
        ParserCase{"raw_data", frame("0000" "00" "0601" "0000" "0104"), true, true, "00",
                   {0x06, 0x01, 0x00, 0x00, '0', '1', '0', '4'}, text("0000" "00" "0601" "0000" "0104"),
                   "0000", true, false},
        ParserCase{"raw_stx_inside_data_is_skipped",
                   [] {
                       QByteArray f = frame("0000" "00" "0501" "0000" "KS");
                       // STX and the header, end code, request and response characters take
                       // indices 0 to 14, and K is at 15, so index 16 falls between K and S.
                       f.insert(16, char(lnk::kStx));   // between K and S
                       return f;
                   }(),
                   true, true, "00", {0x05, 0x01, 0x00, 0x00, 'K', 'S'}, text("0000" "00" "0501" "0000" "KS"),
                   "0000", true, false},
        // Shift-JIS text in the data: the reply's characters come through the codec.
        ParserCase{"raw_text_outside_ascii", frame("0000" "00" "0501" "0000" "\x82\xA0" "A"), true, true, "00",
                   {0x05, 0x01, 0x00, 0x00, 0x82, 0xA0, 'A'}, text("0000" "00" "0501" "0000" "\x82\xA0" "A"),
                   "0000", true, false},
        ParserCase{"header_outside_ascii_then_ascii", frame("\x90" "000" "00" "0201" "0000"), false, true, "00",
                   {0x02, 0x01, 0x00, 0x00}, text(kNormal), "0000", true, false},
        ParserCase{"raw_etx_inside_data_ends_it",
                   QByteArray("\x02" "0000" "00" "0501" "0000" "K" "\x03" "Z"), true, true, "00",
                   {0x05, 0x01, 0x00, 0x00, 'K'}, text("0000" "00" "0501" "0000" "K"), "0000", false, false},
        // The body's check byte is 03h: it is still taken as the check byte.
        ParserCase{"check_byte_equal_to_etx", frame(kNormal + "03"), false, true, "00",
                   {0x02, 0x01, 0x00, 0x00, 0x03}, text(kNormal + "03"), "0000", true, false},
        ParserCase{"bytes_before_stx_count_as_header", QByteArray("00") + frame("00" "00" "0201" "0000"), false,
                   true, "00", {0x02, 0x01, 0x00, 0x00}, text(kNormal), "0000", true, false},
        ParserCase{"non_hex_character_is_malformed", frame(kNormal + "G1"), false, true, "00",
                   {0x02, 0x01, 0x00, 0x00, 0x01}, text(kNormal + "G1"), "0000", true, true},
        ParserCase{"too_short_for_a_response_code", frame("0000" "00" "0201"), false, true, "00", {0x02, 0x01},
                   text("0000" "00" "0201"), "", true, true}),
    [](const ::testing::TestParamInfo<ParserCase>& info) { return std::string(info.param.name); });

TEST(ReplyParser, CheckByteOfTheTableCaseIsReallyEtx)
{
    // Proves that the table's check_byte_equal_to_etx case really has a check byte equal to ETX.
    EXPECT_EQ(lnk::blockCheck(kNormal + "03"), lnk::kEtx);
}

TEST(ReplyParser, ArrayKeepsItsFullSizeUntilTheCheckByte)
{
    lnk::ReplyParser parser;
    // ETX arrives but no check byte follows, so the frame is not complete and nothing is shrunk
    // yet.
    for (char c : QByteArray("\x02" "0000000201" "0000" "\x03"))
        parser.feed(static_cast<uint8_t>(c));
    EXPECT_EQ(parser.reply().size(), 40002u);
    // lastIndex is the index of the last byte stored: 02 01 00 00 fill indices 0 to 3.
    EXPECT_EQ(parser.lastIndex(), 3);
}

TEST(ReplyParser, EndCode11LeavesTheFullArray)
{
    lnk::ReplyParser parser;
    for (char c : frame("000011"))
        parser.feed(static_cast<uint8_t>(c));
    EXPECT_TRUE(parser.done());
    // End code 11 completes the frame but, unlike other end codes, leaves the array at its full
    // size.
    EXPECT_EQ(parser.reply().size(), 40002u);
}

TEST(ReplyParser, DataBeyondTheArrayIsMalformedNotAnOverrun)
{
    // In a six-byte array, request, response and the first two data bytes fill it; the third data
    // byte, 33, is dropped and flagged instead of being written past the end.
    lnk::ReplyParser parser({false, 6, false});
    for (char c : frame("0000000201" "0000" "112233"))
        parser.feed(static_cast<uint8_t>(c));
    EXPECT_TRUE(parser.done());
    EXPECT_TRUE(parser.malformed());
    EXPECT_EQ(parser.reply(), (std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00, 0x11, 0x22}));
}

TEST(ReplyParser, BothChecksCoverEveryHeaderCharacter)
{
    // An ACU unit answers with its sub-address ("0041") in the header. The check byte it
    // sends covers those characters; one computed as if the header were "0001" is wrong.
    const QByteArray body = "0041" "00" "0202" "0000";
    // XORing the two checks into the true check byte of body gives the check byte computed over
    // asIfZero, so the second frame carries a wrong check for its own header.
    const QByteArray asIfZero = "0001" "00" "0202" "0000";
    struct Check {
        QByteArray bytes;
        bool matched;
    };
    for (const Check& c : {Check{frame(body), true},
                           Check{frame(body, lnk::blockCheck(body) ^ lnk::blockCheck(asIfZero)), false}}) {
        lnk::ReplyParser main({false, 40002, false});
        // whole uses a 451-byte array with the third setting on; both parsers must judge the check
        // the same way, and the response code comes through either way.
        lnk::ReplyParser whole({false, 451, true});
        for (char b : c.bytes) {
            main.feed(static_cast<uint8_t>(b));
            whole.feed(static_cast<uint8_t>(b));
        }
        EXPECT_EQ(main.bccMatched(), c.matched);
        EXPECT_EQ(whole.bccMatched(), c.matched);
        EXPECT_EQ(main.responseCode(), QStringLiteral("0000"));
    }
}

TEST(ReplyParser, IgnoresBytesAfterTheFrameAndStartsOverOnReset)
{
    lnk::ReplyParser parser;
    const QByteArray f = frame("0000000201" "2203");
    // With two frames back to back, the bytes after the first completed frame are ignored, so its
    // response code stays.
    for (char c : f + f)
        parser.feed(static_cast<uint8_t>(c));
    EXPECT_EQ(parser.responseCode(), "2203");
    // reset clears done and the end code and restores the full 40002-byte array.
    parser.reset();
    EXPECT_FALSE(parser.done());
    EXPECT_TRUE(parser.endCode().isEmpty());
    EXPECT_EQ(parser.reply().size(), 40002u);
}

// One parser through replies of changing codes: each gives its own code, and a code the
// caller still holds keeps its text when later replies come.
TEST(ReplyParser, ResponseCodesOfSuccessiveRepliesStayApart)
{
    lnk::ReplyParser parser;
    QStringList held;
    for (const char* code : {"0000", "2203", "0000", "1103", "230F", "0000"}) {
        // The parser is reset before each reply; the copies in held must keep their codes even
        // though the parser is reused.
        parser.reset();
        for (char c : frame(QByteArray("0000000201") + code))
            parser.feed(static_cast<uint8_t>(c));
        EXPECT_EQ(parser.responseCode(), QLatin1String(code));
        held.append(parser.responseCode());
    }
    EXPECT_EQ(held, (QStringList{"0000", "2203", "0000", "1103", "230F", "0000"}));
}

} // namespace
