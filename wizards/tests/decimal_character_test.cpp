// The analogue output's two points, run once with "." and once with "," as the decimal
// character chosen in Configuration: the display fields, the grid and the input range
// show values with decimals in the chosen character, the check takes them as shown,
// an untouched window counts as unchanged, the spin buttons step and step back, the
// refusal of a value out of range names its bounds in the chosen character, and a value
// typed with the other character is no number.
#include "frame/core/core_reset.h"
#include "frame/core/globals_text.h"
#include "wizards/analog_points.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace wiz;

// A type-1 amplifier with two decimals: display range -50.25 .. 250.75, points 12.5 and
// -0.25.
PointsSource pointsWithDecimals()
{
    PointsSource s;
    s.input = {1250, -25};
    s.output = {20, 4};
    s.pointCode = 2;
    s.factor = 100;
    s.rangeMin = -50.25;
    s.rangeMax = 250.75;
    s.ampType = 1;
    return s;
}

bool showsPointInWizard(const QString& text)
{
    static const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
    return point.match(text).hasMatch();
}

class DecimalCharacterWizards : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { gStrDecimal = QString(decimal()); }
    void TearDown() override { core::resetCoreLibrary(); }

    QChar decimal() const { return QChar::fromLatin1(GetParam()); }
    // A number written with "." as the window shows it.
    QString shown(QString pointText) const { return pointText.replace(QLatin1Char('.'), decimal()); }
};

TEST_P(DecimalCharacterWizards, TheTwoPointsShowAndTakeTheChosenCharacter)
{
    AnalogPoints p;
    p.source = pointsWithDecimals();
    p.loadFields();
    EXPECT_EQ(p.display, (std::array<QString, 2>{shown("12.5"), shown("-0.25")}));
    EXPECT_TRUE(p.unchanged());
    EXPECT_FALSE(p.changedForClose());
    EXPECT_FALSE(p.check());
    if (decimal() == QLatin1Char(',')) {
        for (const auto& row : p.gridRows())
            EXPECT_FALSE(showsPointInWizard(row[1])) << qPrintable(row[1]);
        EXPECT_FALSE(showsPointInWizard(p.rangeText())) << qPrintable(p.rangeText());
    }
    EXPECT_TRUE(p.rangeText().contains(shown("-50.25"))) << qPrintable(p.rangeText());

    p.stepDisplay(1, 0);
    EXPECT_EQ(p.display[1], shown("-0.24"));
    p.stepDisplay(1, 1);
    EXPECT_EQ(p.display[1], shown("-0.25"));
    EXPECT_TRUE(p.unchanged());

    // What a write sends of a typed value with decimals.
    p.display[0] = shown("100.05");
    EXPECT_FALSE(p.check());
    EXPECT_EQ(p.writes().front().value, 10005);

    p.display[0] = shown("300.5");
    const std::optional<PointsFailure> range = p.check();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->messageId, 464);
    EXPECT_EQ(range->insert1, shown("-50.25"));
    EXPECT_EQ(range->insert2, shown("250.75"));

    p.display[0] = QStringLiteral("100") + (decimal() == QLatin1Char('.') ? QStringLiteral(",5") : QStringLiteral(".5"));
    const std::optional<PointsFailure> other = p.check();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->field, 0);
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, DecimalCharacterWizards, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

} // namespace
