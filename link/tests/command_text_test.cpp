// Request frames and the command texts of every command shape.
#include "link/command_frame.h"
#include "link/command_text.h"
#include "link/hex_text.h"
#include "platform/vb_error.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestFrame, LowerCaseCommandWithEmptyHeader)
{
    const RequestFrame f = buildRequestFrame(QStringLiteral("0201c0000001800a"), QString());
    EXPECT_EQ(f.stx, QByteArray("\x02"));
    EXPECT_EQ(f.text, QByteArray("00000" "0201C0000001800A"));
    EXPECT_EQ(f.etx, QByteArray("\x03"));
    uint8_t bcc = 0;
    for (char c : f.text)
        bcc ^= static_cast<uint8_t>(c);
    EXPECT_EQ(static_cast<uint8_t>(f.bcc[0]), bcc ^ 0x03);
}

TEST(RequestFrame, CallersHeaderReplacesTheDefault)
{
    EXPECT_EQ(buildRequestFrame(QStringLiteral("3005"), QStringLiteral("01020")).text, QByteArray("010203005"));
}

TEST(RequestFrame, SignedWriteOfTheWorkedExample)
{
    const QString command = paramWriteCommand(QStringLiteral("C008"), 2, signedValueText(-12.5));
    EXPECT_EQ(command, "0202C008000280010100000C");
    EXPECT_EQ(static_cast<uint8_t>(buildRequestFrame(command, {}).bcc[0]), 0x31);
}

// The frame as one run of bytes: STX, header (as given, "00000" for none), the command in
// upper case in CP932, ETX, and the exclusive-or of header and command with ETX.
TEST(RequestFrame, OneRunOfBytes)
{
    auto frame = [](const QByteArray& text) {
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
        QByteArray out("kept");
        appendRequestFrame(out, c.command, c.header);
        EXPECT_EQ(out, QByteArray("kept") + frame(c.text)) << qPrintable(c.command);
        EXPECT_EQ(out.mid(4), buildRequestFrame(c.command, c.header).joined()) << qPrintable(c.command);
    }
}

struct HexCase {
    double value;
    int digits;
    const char* text;
};

TEST(HexText, PadsCutsRoundsAndWrapsNegatives)
{
    const HexCase cases[] = {
        {0, 4, "0000"},       {10, 3, "00A"},   {70000, 4, "1170"}, {-1, 2, "FF"},
        {-1, 8, "FFFFFFFF"},  {2.5, 2, "02"},   {3.5, 2, "04"},     {-2.5, 2, "FE"},
        {255.5, 2, "00"},     {4095, 3, "FFF"}, {65536, 4, "0000"},
    };
    for (const HexCase& c : cases)
        EXPECT_EQ(hexRounded(c.value, c.digits), QString::fromLatin1(c.text)) << c.value << " in " << c.digits;
    EXPECT_THROW(hexRounded(1e300, 4), plat::VbError);
}

struct CommandCase {
    const char* name;
    QString text;
    const char* expected;
};

TEST(CommandText, EveryShape)
{
    const CommandCase cases[] = {
        {"parameter read", paramReadCommand("C000", 1), "0201C00000018001"},
        {"parameter read, channel 12", paramReadCommand("8004", 12), "02018004000C8001"},
        {"signed write", paramWriteCommand("C008", 2, signedValueText(-12.5)), "0202C008000280010100000C"},
        {"signed write of zero", paramWriteCommand("C000", 1, signedValueText(0)), "0202C0000001800100000000"},
        {"signed write of 1.5", paramWriteCommand("C000", 1, signedValueText(1.5)), "0202C0000001800100000002"},
        {"byte write of 300", paramWriteCommand("C008", 2, byteValueText(300)), "0202C00800028001" "2C00"},
        {"byte write of -1", paramWriteCommand("8001", 1, byteValueText(-1)), "0202800100018001" "FF00"},
        {"operation", operationCommand("97", 0, "0000"), "3005970000" "00"},
        {"operation on channel 10", operationCommand("39", 10, "0000"), "3005390A0000"},
        {"operation with value", operationValueCommand("45", 1, -5), "300545010005"},
        {"operation 69 for the calculation mode", operationValueCommand("69", 1, 0x0F02), "300569010F02"},
        {"unit operation", unitOperationCommand("85", 0), "3005850000" "00"},
        {"unit operation with argument", unitOperationCommand("80", 300), "30058000012C"},
        {"area read", areaReadCommand("F0", 0, 32), "0101F00000000020"},
        {"area read of E3", areaReadCommand("E3", 1, 1), "0101E30001000001"},
        {"slot parameter read", slotParamReadCommand(slotNumberText("C", 10), 3, 0), "0201C00A03008001"},
        {"slot parameter write, family C", slotParamWriteCommand("C00A", 3, 0, slotParamValueText("C", 70000, 1)),
         "0202C00A03008001" "00011170"},
        {"slot parameter write, family A",
         slotParamWriteCommand(slotNumberText("A", 1), 0, 0, slotParamValueText("A", 5, 1)),
         "0202A00100008001" "0500"},
        {"slot parameter write, signed", slotParamWriteCommand("C001", 1, 0, slotParamValueText("C", -3, 0)),
         "0202C00101008001" "01000003"},
        {"slot item read", slotItemReadCommand(82, 0), "020180015200" "8001"},
        {"slot item write", slotItemWriteCommand(5, 0, byteValueText(100)), "020280010500" "8001" "6400"},
        {"processing time", processTimeReadCommand(0), "0101810000000001"},
        {"system setting", sysParamReadCommand(1, 0), "0201A0010000" "8001"},
    };
    for (const CommandCase& c : cases)
        EXPECT_EQ(c.text, QString::fromLatin1(c.expected)) << c.name;
}

} // namespace
