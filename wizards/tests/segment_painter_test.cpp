// The seven-segment display: patterns of device values, the clamp, and the painted
// pictures against golden images (QEL_WRITE_GOLDEN=1 rewrites them for review).
#include "link/system_image.h"
#include "wizards/segment_digits.h"
#include "wizards/segment_painter.h"
#include "wizards/segment_value.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace wiz;

// Sets one bit per listed segment index, so m({0, 3}) is 1 + 8 = 9; a repeated index sets its bit
// once, and each index must stay below the width of SegmentMask.
SegmentMask m(std::initializer_list<int> segments)
{
    SegmentMask r = 0;
    for (int s : segments)
        r = static_cast<SegmentMask>(r | (1u << s));
    return r;
}

const SegmentMask kBlank = 0;
// Only segment 3 is lit: the cases expect this mask both as the leading minus sign and in every
// cell of the dash display.
const SegmentMask kDash = m({3});

struct PatternCase {
    const char* name;
    double device;
    int digits;
    int code;
    std::array<SegmentMask, 5> cells;
    int point;
};

TEST(SegmentPattern, CellsAndPoint)
{
    const SegmentMask one = segmentsOf('1'), two = segmentsOf('2'), three = segmentsOf('3'), four = segmentsOf('4'),
                      five = segmentsOf('5'), zero = segmentsOf('0'), seven = segmentsOf('7');
    // The error letters are given as segment lists because segmentsOf('E') returns 0 (see
    // CharacterTable).
    const SegmentMask error_e = m({0, 1, 3, 4, 6}), r = m({3, 4}), o = m({3, 4, 5, 6});
    // Worked rows: 12.34 * 100 is not exactly 1234 as a double yet gives the cells of 1234, so the
    // value is rounded before its digits are taken; 65534.5 rounds half to even to 65534, the dash
    // value; the error and dash rows expect point 0 whatever the code.
    const std::vector<PatternCase> cases = {
        {"error ignores count and code", 65535, 2, 1, {error_e, r, r, o, r}, 0},
        {"dashes", 65534, 0, 0, {kDash, kDash, kDash, kDash, kDash}, 0},
        {"code 2 pads left", 1234, 5, 2, {kBlank, one, two, three, four}, 3},
        {"code 0 negative small", -5, 5, 0, {kDash, zero, zero, zero, five}, 1},
        {"minus one glyph", -12345, 5, 3, {m({2, 3, 5}), two, three, four, five}, 4},
        {"code 4 plain", 7, 5, 4, {kBlank, kBlank, kBlank, kBlank, seven}, 0},
        {"reduced digit count", 12345, 4, 3, {one, two, three, four, kBlank}, 4},
        {"no digits keeps the point", 12345, 0, 1, {}, 2},
        {"shown value rounding", 12.34 * 100, 5, 2, {kBlank, one, two, three, four}, 3},
        {"the codes take halves to even", 65534.5, 5, 4, {kDash, kDash, kDash, kDash, kDash}, 0},
        {"code 4 shows the plain text", 12.5, 5, 4, {kBlank, one, two, kBlank, five}, 0},
    };
    for (const PatternCase& c : cases) {
        const SegmentPattern p = segmentPattern(c.device, c.digits, c.code);
        EXPECT_EQ(p.cells, c.cells) << c.name;
        EXPECT_EQ(p.pointAfterCell, c.point) << c.name;
    }
    // The threshold digits show both codes as dashes.
    EXPECT_EQ(segmentPattern(65535, 5, 0, false).cells, (std::array<SegmentMask, 5>{kDash, kDash, kDash, kDash, kDash}));
}

TEST(SegmentPattern, CharacterTable)
{
    // The masks of 6 and 9 each differ from that of 8 by two segments, so a wrong bit in the table
    // shows up here.
    EXPECT_EQ(segmentsOf('6'), m({1, 3, 4, 5, 6}));
    EXPECT_EQ(segmentsOf('9'), m({0, 1, 2, 3, 5}));
    EXPECT_EQ(segmentsOf('8'), m({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(segmentsOf(' '), 0);
    EXPECT_EQ(segmentsOf('E'), 0);
}

TEST(SegmentClamp, RangeAndCodes)
{
    struct Case { int32_t value; uint8_t flag; int32_t expected; };
    // Worked cases: with flag 0, 70000 is cut to 59999 and -30000 to -19999, while 65535 and 65534
    // pass unchanged; flag 1 turns 123 into -123 and 65535 into -19999; flag 2 leaves 123 as it
    // is.
    for (const Case& c : std::vector<Case>{{65535, 1, -19999}, {65535, 0, 65535}, {65534, 0, 65534},
                                           {70000, 0, 59999}, {-30000, 0, -19999}, {123, 1, -123}, {123, 2, 123}})
        EXPECT_EQ(fnkClampDisplayValue(c.value, c.flag), c.expected) << c.value << " flag " << int(c.flag);
}

TEST(SegmentGeometry, CellPitchAndExtent)
{
    // Segment 0 starts 4 pixels into its cell; cell 1 begins at 17 and cell 3 at 17 + 112, so
    // cells are 56 pixels apart, and pointPolygon(4) sits three pitches (168) in.
    EXPECT_EQ(segmentPolygon(0, 1).first(), QPoint(21, 7));
    EXPECT_EQ(segmentPolygon(0, 3).first(), QPoint(17 + 112 + 4, 7));
    EXPECT_EQ(pointPolygon(4).boundingRect(), QRect(QPoint(17 + 168 + 39, 52), QPoint(17 + 168 + 48, 60)));
    QRect all;
    for (int n = 1; n <= 5; ++n) {
        for (int s = 0; s < 7; ++s)
            all = all.united(segmentPolygon(s, n).boundingRect());
        all = all.united(pointPolygon(n).boundingRect());
    }
    // All five cells with their points span x 9 to 289 and y 3 to 60, inside the 297 by 65 picture
    // that render paints; 296 is its last column.
    EXPECT_EQ(all, QRect(QPoint(9, 3), QPoint(17 + 224 + 48, 60)));
    EXPECT_LE(all.right(), 296);
}

struct GoldenCase {
    const char* file;
    double value;
    int digits;
    int code;
};

QImage render(const GoldenCase& c)
{
    typParamImage image{};
    image.lngScalingPoint = c.code;
    image.dblScalingFactor = fnkPointFactor(c.code);
    QImage picture(297, 65, QImage::Format_RGB32);
    subShowSegmentDigits(picture, c.value, c.digits, image);
    return picture;
}

TEST(SegmentGolden, PaintedPicturesMatch)
{
    const std::vector<GoldenCase> cases = {
        {"digits_12_34.png", 12.34, 5, 2},   {"digits_minus_12345.png", -12345, 5, 4},
        {"digits_minus_0_005.png", -0.0005, 5, 0}, {"digits_error.png", 65535, 5, 4},
        {"digits_dashes.png", 65534, 5, 4},  {"digits_8888_8.png", 8888.8, 5, 3},
        {"digits_count_3.png", 1.2345, 3, 0},
    };
    const QDir dir(QStringLiteral(QEL_WIZARDS_GOLDEN_DIR));
    const bool write = qEnvironmentVariableIntValue("QEL_WRITE_GOLDEN") == 1;
    for (const GoldenCase& c : cases) {
        const QImage painted = render(c);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        if (write) {
            ASSERT_TRUE(painted.save(path)) << c.file;
            continue;
        }
        QImage golden(path);
        ASSERT_FALSE(golden.isNull()) << c.file;
        // The loaded file is converted to RGB32, the format render paints in, before the two
        // images are compared.
        EXPECT_EQ(painted, golden.convertToFormat(QImage::Format_RGB32)) << c.file;
    }
}

TEST(SegmentValue, ThresholdPicturesOnlyOnline)
{
    // The threshold pictures are globals; resetting them first and last keeps pictures from other
    // tests out of the null checks.
    resetSegmentValueGlobals();
    lnk::SystemImage image;
    image.gTypParamImage.lngPoint = 2;
    image.gTypParamImage.dblPointFactor = 100;
    image.gLngOnline = 0;
    // Offline, the call returns false and leaves the kind 1 picture null.
    EXPECT_FALSE(subShowSegmentValue(image, 1, 12.5, 5));
    EXPECT_TRUE(thresholdPicture(1).isNull());
    image.gLngOnline = 1;
    EXPECT_TRUE(subShowSegmentValue(image, 2, 12.5, 5));   // the picture of kind 2 changed, no other
    EXPECT_TRUE(thresholdPicture(1).isNull());
    EXPECT_EQ(thresholdPicture(2).size(), QSize(kThresholdPictureWidth, kThresholdPictureHeight));
    // The lit top bar of the "2" in cell 3 (pitch 70) is blue.
    EXPECT_EQ(thresholdPicture(2).pixel(17 + 140 + 20, 3 + 4), kThresholdBlue);
    resetSegmentValueGlobals();
}

} // namespace
