// Request frames and the command texts of every command shape.
#include "link/command_frame.h"
#include "link/command_text.h"
#include "link/hex_text.h"
#include "link/system_image.h"
#include "platform/vb_error.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestFrame, LowerCaseCommandWithEmptyHeader)
{
    const lnk::RequestFrame f = lnk::buildRequestFrame(QStringLiteral("0201c0000001800a"), QString());
    // An empty header becomes "00000", and the command is sent in upper case.
    EXPECT_EQ(f.stx, QByteArray("\x02"));
    EXPECT_EQ(f.text, QByteArray("00000" "0201C0000001800A"));
    EXPECT_EQ(f.etx, QByteArray("\x03"));
    uint8_t bcc = 0;
    for (char c : f.text)
        bcc ^= static_cast<uint8_t>(c);
    // The check byte is the exclusive-or of every text byte with ETX (0x03).
    EXPECT_EQ(static_cast<uint8_t>(f.bcc[0]), bcc ^ 0x03);
}

TEST(RequestFrame, CallersHeaderReplacesTheDefault)
{
    // Only the command is changed; the caller's header is placed unchanged in front of it.
    EXPECT_EQ(lnk::buildRequestFrame(QStringLiteral("3005"), QStringLiteral("01020")).text, QByteArray("010203005"));
}

TEST(RequestFrame, SignedWriteOfTheWorkedExample)
{
    const QString command = lnk::paramWriteCommand(QStringLiteral("C008"), 2, lnk::signedValueText(-12.5));
    EXPECT_EQ(command, "0202C008000280010100000C");
    // 0x31 is the check byte of the signed write of -12.5, used again by the builder test.
    EXPECT_EQ(static_cast<uint8_t>(lnk::buildRequestFrame(command, {}).bcc[0]), 0x31);
}

// The frame as one run of bytes: STX, header (as given, "00000" for none), the command in
// upper case in CP932, ETX, and the exclusive-or of header and command with ETX.
TEST(RequestFrame, OneRunOfBytes)
{
    auto frame = [](const QByteArray& text) {
        // Starting at 0x03 folds ETX into the check byte.
        uint8_t bcc = 0x03;
        for (char c : text)
            bcc ^= static_cast<uint8_t>(c);
        return QByteArray("\x02") + text + QByteArray("\x03") + QByteArray(1, static_cast<char>(bcc));
    };
    struct Case {
        QString command;
        QString header;
        QByteArray text;
    };
    const Case cases[] = {
        {QStringLiteral("0201c0000001800a"), {}, QByteArray("000000201C0000001800A")},
        {QStringLiteral("3005"), QStringLiteral("0a020"), QByteArray("0a0203005")},
        {QStringLiteral("0202c0a0\u00e9"), {}, QByteArray("000000202C0A0?")},
        {QStringLiteral("0202ab\uff71"), {}, QByteArray("000000202AB\xB1")},
        {QStringLiteral("0601"), QStringLiteral("0\uff7200"), QByteArray("0\xB2" "000601")},
    };
    for (const Case& c : cases) {
        // The "kept" prefix shows that appending leaves the bytes already in the buffer intact.
        QByteArray out("kept");
        lnk::appendRequestFrame(out, c.command, c.header);
        EXPECT_EQ(out, QByteArray("kept") + frame(c.text)) << qPrintable(c.command);
        // Appending and joining the built frame give the same bytes.
        EXPECT_EQ(out.mid(4), lnk::buildRequestFrame(c.command, c.header).joined()) << qPrintable(c.command);
    }
}

struct HexCase {
    double value;
    int digits;
    const char* text;
};

TEST(HexText, PadsCutsRoundsAndWrapsNegatives)
{
    // Halves round to even: 2.5 gives 02, 3.5 gives 04 and -2.5 gives -2, written FE. Negatives
    // wrap in the given width, and overflow keeps the low digits, so 255.5 rounds to 256 and gives
    // "00", and 65536 gives "0000".
    const HexCase cases[] = {
        {0, 4, "0000"},       {10, 3, "00A"},   {70000, 4, "1170"}, {-1, 2, "FF"},
        {-1, 8, "FFFFFFFF"},  {2.5, 2, "02"},   {3.5, 2, "04"},     {-2.5, 2, "FE"},
        {255.5, 2, "00"},     {4095, 3, "FFF"}, {65536, 4, "0000"},
    };
    for (const HexCase& c : cases)
        EXPECT_EQ(lnk::hexRounded(c.value, c.digits), QString::fromLatin1(c.text)) << c.value << " in " << c.digits;
    // A value too large to convert throws plat::VbError instead of returning text.
    EXPECT_THROW(lnk::hexRounded(1e300, 4), plat::VbError);
}

struct CommandCase {
    const char* name;
    QString text;
    const char* expected;
};

TEST(CommandText, EveryShape)
{
    const CommandCase cases[] = {
        {"parameter read", lnk::paramReadCommand("C000", 1), "0201C00000018001"},
        {"parameter read, channel 12", lnk::paramReadCommand("8004", 12), "02018004000C8001"},
        {"signed write", lnk::paramWriteCommand("C008", 2, lnk::signedValueText(-12.5)), "0202C008000280010100000C"},
        {"signed write of zero", lnk::paramWriteCommand("C000", 1, lnk::signedValueText(0)), "0202C0000001800100000000"},
        {"signed write of 1.5", lnk::paramWriteCommand("C000", 1, lnk::signedValueText(1.5)), "0202C0000001800100000002"},
        {"byte write of 300", lnk::paramWriteCommand("C008", 2, lnk::byteValueText(300)), "0202C00800028001" "2C00"},
        {"byte write of -1", lnk::paramWriteCommand("8001", 1, lnk::byteValueText(-1)), "0202800100018001" "FF00"},
        {"operation", lnk::operationCommand("97", 0, "0000"), "3005970000" "00"},
        {"operation on channel 10", lnk::operationCommand("39", 10, "0000"), "3005390A0000"},
        {"operation with value", lnk::operationValueCommand("45", 1, -5), "300545010005"},
        {"operation 69 for the calculation mode", lnk::operationValueCommand("69", 1, 0x0F02), "300569010F02"},
        {"unit operation", lnk::unitOperationCommand("85", 0), "3005850000" "00"},
        {"unit operation with argument", lnk::unitOperationCommand("80", 300), "30058000012C"},
        {"area read", lnk::areaReadCommand("F0", 0, 32), "0101F00000000020"},
        {"area read of E3", lnk::areaReadCommand("E3", 1, 1), "0101E30001000001"},
        {"slot parameter read", lnk::slotParamReadCommand(lnk::slotNumberText("C", 10), 3, 0), "0201C00A03008001"},
        {"slot parameter write, family C", lnk::slotParamWriteCommand("C00A", 3, 0, lnk::slotParamValueText("C", 70000, 1)),
         "0202C00A03008001" "00011170"},
        {"slot parameter write, family A",
         lnk::slotParamWriteCommand(lnk::slotNumberText("A", 1), 0, 0, lnk::slotParamValueText("A", 5, 1)),
         "0202A00100008001" "0500"},
        {"slot parameter write, signed", lnk::slotParamWriteCommand("C001", 1, 0, lnk::slotParamValueText("C", -3, 0)),
         "0202C00101008001" "01000003"},
        {"slot item read", lnk::slotItemReadCommand(82, 0), "020180015200" "8001"},
        {"slot item write", lnk::slotItemWriteCommand(5, 0, lnk::byteValueText(100)), "020280010500" "8001" "6400"},
        {"processing time", lnk::processTimeReadCommand(0), "0101810000000001"},
        {"system setting", lnk::sysParamReadCommand(1, 0), "0201A0010000" "8001"},
        {"graph output of wave 0", lnk::graphOutputCommand(0, 0, 0x32), "0202A010000080010032"},
        {"graph output without leading zeros", lnk::graphOutputCommand(0, 1, 4), "0202A01000008001014"},
        {"graph output of a three-digit unit", lnk::graphOutputCommand(0, 0, 0x104), "0202A0100000800100104"},
        {"graph wave count, bytes swapped", lnk::graphWaveCountCommand(0, 3), "0202A011000080010300"},
        {"graph wave count of 258", lnk::graphWaveCountCommand(0, 0x102), "0202A011000080010201"},
        {"scaling live read, type 1", lnk::scalingLiveCommand(1, 1, "0101E2"), "0101C0000100" "0001"},
        {"scaling live read, type 3", lnk::scalingLiveCommand(3, 2, "0101E2"), "0101C0000200" "0001"},
        {"scaling live read, type 4", lnk::scalingLiveCommand(4, 10, "0101E2"), "0101C0000A00" "0001"},
        {"scaling live read, type 6", lnk::scalingLiveCommand(6, 1, "0101E2"), "0101C0000100" "0001"},
        {"scaling live read, type 0", lnk::scalingLiveCommand(0, 2, "0101E2"), "0101E2000200" "0001"},
        {"scaling live read, type 2", lnk::scalingLiveCommand(2, 1, "0101E1"), "0101E1000100" "0001"},
        {"scaling live read, type 5", lnk::scalingLiveCommand(5, 1, "0101E2"), "0101E2000100" "0001"},
    };
    for (const CommandCase& c : cases)
        EXPECT_EQ(c.text, QString::fromLatin1(c.expected)) << c.name;
}

} // namespace

TEST(CommandText, LiveReadPrefixFollowsTheChannelsType)
{
    lnk::SystemImage image;
    // gAryAmpType is indexed by channel: type 0 reads area E2, while types 1 and 6 read E1.
    image.gAryAmpType = {0, 0, 1, 6};
    EXPECT_EQ(lnk::liveReadPrefix(image, 1), "0101E2");
    EXPECT_EQ(lnk::liveReadPrefix(image, 2), "0101E1");
    EXPECT_EQ(lnk::liveReadPrefix(image, 3), "0101E1");
}
