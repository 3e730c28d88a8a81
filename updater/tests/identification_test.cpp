// Decoding of the identification replies: firmware number, type code, the interface
// unit's model key and version.
#include "updater/identification.h"

#include <gtest/gtest.h>

namespace upd::testing {
namespace {

TEST(IdentificationReplies, FirmwareNumberAndTypeCode)
{
    EXPECT_EQ(firmNumberOf({0x01, 0x01, 0, 0, 0, 1, 0x00, 0x00, 0x04, 0x4C}), 1100);
    EXPECT_EQ(firmNumberOf({0x01, 0x01, 0, 0, 0, 1, 0x05, 0xDC}), 1500);
    EXPECT_EQ(firmNumberOf({0x01, 0x01, 0, 0, 0, 1}), 0);
    EXPECT_EQ(firmNumberOf({0x01, 0x01, 0, 0, 0, 1, 0x80, 0x00, 0x00, 0x00}), std::nullopt);   // beyond a Long
    EXPECT_EQ(typeCodeOf({0x01, 0x01, 0, 0, 0, 1, 0x0A}), QStringLiteral("0A"));
    EXPECT_EQ(typeCodeOf({}), QString());
}

TEST(IdentificationReplies, InterfaceUnitKeyAndVersion)
{
    const struct {
        const char* text;
        const char* key;
        const char* version;
    } cases[] = {
        {"KS-CU02             V1.500 B1.000", "KS-CU02", "1.500"},
        {"KS-CU02         V1.20A  more", "KS-CU02", "1.20A"},
        {"KS-CU02 V9.999  v1.000", "KS-CU02 V9.999", ""},   // a lower-case v is no mark; V before 16 is not seen
        {"KS-CU02", "KS-CU02", ""},
        {"KS-CU02         V1.5", "KS-CU02", "1.5"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ifuKeyOf(text), QString::fromLatin1(c.key)) << c.text;
        EXPECT_EQ(ifuVersionOf(text), QString::fromLatin1(c.version)) << c.text;
    }
    lnk::ByteArray raw{0x05, 0x01, 0, 0};
    for (char ch : QByteArray("KS-CU01"))
        raw.push_back(static_cast<uint8_t>(ch));
    EXPECT_EQ(attributeTextOf(raw), QStringLiteral("KS-CU01"));
}

} // namespace
} // namespace upd::testing
