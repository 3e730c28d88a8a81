// Firmware image files: size, info block, naming by the type table, file round trip.
#include "updater/firmware_image.h"
#include "updater/tests/updater_test_support.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"

namespace upd::testing {
namespace {

// The fixture adds nothing to UpdaterTest's files, globals and recorded boxes.
class Image : public UpdaterTest {};

// The firmware number is 16 bits, low byte first, at kInfoFirmNo. 0x28,0x04 gives 0x0428 = 1064
// and 0x7FFF gives 32767. 0x00,0x80 sets the top bit, so the result is empty text and one box is
// reported.
TEST_F(Image, FirmwareNumberOfTheInfoBlock)
{
    const struct {
        uint8_t low, high;
        const char* text;
        bool reported;
    } cases[] = {{0x28, 0x04, "1064", false}, {0xFF, 0x7F, "32767", false}, {0x00, 0x80, "", true}};
    for (const auto& c : cases) {
        boxes_.clear();
        gBytImage[units::kInfoFirmNo] = c.low;
        gBytImage[units::kInfoFirmNo + 1] = c.high;
        EXPECT_EQ(fnkImageInfo(amp(), 1), QString::fromLatin1(c.text));
        EXPECT_EQ(boxes_.shown().size(), c.reported ? 1u : 0u);
    }
}

// Field 2 is the 16-byte unit name. All zeros or all spaces give the key "NULL", and trailing
// zeros and a leading space are stripped.
TEST_F(Image, UnitNameKey)
{
    const struct {
        QByteArray raw;
        const char* key;
    } cases[] = {{QByteArray(16, '\0'), "NULL"},
                 {QByteArray(16, ' '), "NULL"},
                 {QByteArray("KR") + QByteArray(14, '\0'), "KR"},
                 {QByteArray(" KRIF10") + QByteArray(9, '\0'), "KRIF10"}};
    for (const auto& c : cases) {
        gBytImage = makeImage(1000, c.raw);
        EXPECT_EQ(unitNameKey(fnkImageInfo(amp(), 2)), QString::fromLatin1(c.key));
    }
    // On this image, field 0 reads "T0001" and field 3 is empty.
    gBytImage = makeImage(1000, "KRIF10");
    EXPECT_EQ(fnkImageInfo(amp(), 0), QStringLiteral("T0001"));
    EXPECT_EQ(fnkImageInfo(amp(), 3), QString());
}

// The firmware number becomes the version: 1064 gives "1.064". The type table turns KRIF10 into
// KS-CU and KSMV6 into KS-MV6. A name missing from the table still loads, but with an empty name.
TEST_F(Image, LoadNamesInterfaceAndAmplifierImages)
{
    writeImage(QStringLiteral("ifu.bin"), makeImage(1064, "KRIF10"));
    EXPECT_EQ(loadImageFile(amp(), programPath(QStringLiteral("ifu.bin"))), ImageLoad::Loaded);
    EXPECT_TRUE(gBlnImageLoaded);
    EXPECT_EQ(gStrImageName, QStringLiteral("KS-CU"));
    EXPECT_EQ(gStrImageVersion, QStringLiteral("1.064"));

    writeImage(QStringLiteral("amp.bin"), makeImage(1500, "KSMV6"));
    EXPECT_EQ(loadImageFile(amp(), programPath(QStringLiteral("amp.bin"))), ImageLoad::Loaded);
    EXPECT_EQ(gStrImageName, QStringLiteral("KS-MV6"));
    EXPECT_EQ(gStrImageVersion, QStringLiteral("1.500"));
    EXPECT_EQ(gBytImage, makeImage(1500, "KSMV6"));

    writeImage(QStringLiteral("odd.bin"), makeImage(1500, "NOBODY"));
    EXPECT_EQ(loadImageFile(amp(), programPath(QStringLiteral("odd.bin"))), ImageLoad::Loaded);
    EXPECT_EQ(gStrImageName, QString());
    EXPECT_TRUE(gBlnImageLoaded);
}

TEST_F(Image, WrongSizeChangesNothing)
{
    writeImage(QStringLiteral("ifu.bin"), makeImage(1064, "KRIF10"));
    ASSERT_EQ(loadImageFile(amp(), programPath(QStringLiteral("ifu.bin"))), ImageLoad::Loaded);
    // One byte short or one byte long: either way the result is WrongSize. The callback never
    // runs, the earlier KS-CU load's globals stay in place and no box is shown.
    for (int delta : {-1, 1}) {
        auto image = makeImage(1500, "KSMV6");
        image.resize(image.size() + delta);
        writeImage(QStringLiteral("bad.bin"), image);
        bool before = false;
        EXPECT_EQ(loadImageFile(amp(), programPath(QStringLiteral("bad.bin")), [&] { before = true; }), ImageLoad::WrongSize);
        EXPECT_FALSE(before);
        EXPECT_EQ(gStrImageName, QStringLiteral("KS-CU"));
        EXPECT_TRUE(gBlnImageLoaded);
    }
    EXPECT_TRUE(boxes_.shown().empty());
}

// The last argument chooses the direction: 1 writes the buffer and 0 reads into it, and the result
// is the number of bytes moved. Blanks around the path are ignored. Flipping one bit makes the
// compare return 1, and a path in a missing folder gives 0 and one box.
TEST_F(Image, FileRoundTripAndCompare)
{
    gBytImage = makeImage(1234, "KSMV6");
    const QString path = programPath(QStringLiteral("back.bin"));
    EXPECT_EQ(fnkImageFile(amp(), path, gBytImage, 1), units::kImageSize);
    gBytReadBack.assign(units::kImageSize, 0);
    EXPECT_EQ(fnkImageFile(amp(), QStringLiteral("  ") + path + QStringLiteral(" "), gBytReadBack, 0), units::kImageSize);
    EXPECT_EQ(fnkImageCompare(), 0);
    gBytReadBack[units::kImageSize - 1] ^= 1;
    EXPECT_EQ(fnkImageCompare(), 1);
    EXPECT_EQ(fnkImageFile(amp(), programPath(QStringLiteral("no/such/dir/x.bin")), gBytImage, 1), 0);
    EXPECT_EQ(boxes_.shown().size(), 1u);
}

} // namespace
} // namespace upd::testing
