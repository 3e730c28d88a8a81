/*
 * Checks the amplifier-type catalogue from every side. A model text selects a type, and a type
 * selects its firmware image file and its row. The rows come in type order and carry per-type
 * flags. A column or row asked for outside the types answers with type 0's entry, and a channel's
 * row follows the type SystemImage holds for it.
 */
#include "link/amp_catalogue.h"

#include "link/system_image.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// One known model: its exact model text, the type it selects and the image file name of that type.
struct KnownModel {
    const char* text;
    enmAmpType type;
    const char* image;
};

class AmpCatalogueModel : public ::testing::TestWithParam<KnownModel> {};

TEST_P(AmpCatalogueModel, ModelTextSelectsTypeAndImage)
{
    const KnownModel& m = GetParam();
    EXPECT_EQ(lnk::ampTypeOfModel(QString::fromLatin1(m.text)), m.type);
    EXPECT_EQ(lnk::firmImageOfType(m.type), QString::fromLatin1(m.image));
    EXPECT_EQ(lnk::ampTypeRow(m.type).type, m.type);
}

INSTANTIATE_TEST_SUITE_P(Types, AmpCatalogueModel,
                         ::testing::Values(KnownModel{"KQ-MV1", KQ_MV1, "kqmv1.bin"},
                                           KnownModel{"KQ-MV2", KQ_MV2, "kqmv2.bin"},
                                           KnownModel{"KQ-MV1-R", KQ_MV1_R, "kqmv1-r.bin"},
                                           KnownModel{"KQ-MV3", KQ_MV3, "kqmv3.bin"},
                                           KnownModel{"KR-MV5", KR_MV5, "krmv5.bin"},
                                           KnownModel{"KQ-MV4", KQ_MV4, "kqmv4.bin"},
                                           KnownModel{"KS-MV6", KS_MV6, "ksmv6.bin"}));

// Model matching is exact: empty text, a bare prefix, lower case, a trailing space and an unlisted
// number all give -1.
TEST(AmpCatalogue, UnknownModelsAndTypes)
{
    for (const char* text : {"", "KQ-MV", "kq-mv1", "KQ-MV1 ", "KQ-MV7"})
        EXPECT_EQ(lnk::ampTypeOfModel(QString::fromLatin1(text)), -1) << text;
    // Numbers outside 0..6 have no image, and their row is that of type 0 (KQ_MV1).
    for (int type : {-1, 7, 255}) {
        EXPECT_TRUE(lnk::firmImageOfType(type).isEmpty()) << type;
        EXPECT_EQ(lnk::ampTypeRow(type).type, KQ_MV1) << type;
    }
}

// The rows run 0, 1, 2, … without a gap, each with defaults, so their count must equal
// kAmpTypeCount.
TEST(AmpCatalogue, RowsAreInTypeOrderAndComplete)
{
    int expected = 0;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows()) {
        EXPECT_EQ(row.type, expected++);
        EXPECT_FALSE(row.defaults.empty()) << row.modelText;
    }
    EXPECT_EQ(expected, lnk::kAmpTypeCount);
}

// Types 0, 2 and 5 have an intensity mode; type 6 is the air-particle type.
TEST(AmpCatalogue, IntensityAndAirParticleTypes)
{
    QString intensity, air;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows()) {
        if (row.intensityMode)
            intensity += QString::number(row.type);
        if (row.airParticle)
            air += QString::number(row.type);
    }
    EXPECT_EQ(intensity, QStringLiteral("025"));
    EXPECT_EQ(air, QStringLiteral("6"));
}

// The single live value comes from area C0 of the channel, as a sign byte and three
// value bytes, on types 1, 3, 4 and 6.
TEST(AmpCatalogue, WideLiveReplyTypes)
{
    QString wide;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
        if (row.wideLiveReply)
            wide += QString::number(row.type);
    EXPECT_EQ(wide, QStringLiteral("1346"));
}

TEST(AmpCatalogue, ColumnOfANumberOutsideTheTypesIsThatOfTypeZero)
{
    // One value per type 0..6; -1 and 7 are not types and read type 0's value, 10.
    const lnk::AmpTypeColumn<int> column{10, 11, 12, 13, 14, 15, 16};
    const struct {
        int type;
        int value;
        bool known;
    } cases[] = {{0, 10, true}, {6, 16, true}, {-1, 10, false}, {7, 10, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(column.of(c.type), c.value) << c.type;
        EXPECT_EQ(lnk::isAmpType(c.type), c.known) << c.type;
    }
}

TEST(AmpCatalogue, RowOfAChannelFollowsItsType)
{
    lnk::SystemImage image;
    // Channels 0..2 hold types 6, 3 and 2. Channel 3 and -1 lie outside the array, where ampTypeOf
    // gives 0 and so type 0's row.
    image.gAryAmpType = {6, 3, 2};
    EXPECT_EQ(lnk::ampTypeRowOf(image, 0).type, KS_MV6);
    EXPECT_EQ(lnk::ampTypeRowOf(image, 1).type, KQ_MV3);
    EXPECT_EQ(lnk::ampTypeRowOf(image, 2).type, KQ_MV1_R);
    EXPECT_EQ(lnk::ampTypeRowOf(image, 3).type, KQ_MV1);   // a channel the array does not hold
    EXPECT_EQ(lnk::ampTypeRowOf(image, -1).type, KQ_MV1);
}

// Indexing a column by each row's type in row order yields the captions a to g in sequence.
TEST(AmpCatalogue, ColumnsOfLaterFloorsAreIndexedByTheRows)
{
    const lnk::AmpTypeColumn<QString> captions{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                               QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
                                               QStringLiteral("g")};
    QString seen;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
        seen += captions[row.type];
    EXPECT_EQ(seen, QStringLiteral("abcdefg"));
}

TEST(AmpCatalogue, SubdisplayTranslation)
{
    // For KQ_MV2, subdisplay 6 is held as 0, and unlisted 5 becomes the fallback 1. KQ_MV1 keeps 6
    // unchanged.
    const lnk::SubdisplayMap& typeOne = lnk::ampTypeRow(KQ_MV2).subdisplay;
    EXPECT_EQ(typeOne.held(6), 0);
    EXPECT_EQ(typeOne.held(5), 1);   // not listed: the fallback
    EXPECT_EQ(lnk::ampTypeRow(KQ_MV1).subdisplay.held(6), 6);
}

} // namespace
