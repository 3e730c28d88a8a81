// The text of a number cell: rounding to the shown decimals, the five places and the
// overflow patterns, with the configured decimal character.
#include "monitoring/digital/digital_cell_format.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct FormatCase {
    double value;
    int showDigit;
    const char* text;   // with "." as the decimal character
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " at ShowDigit " << c.showDigit << " -> " << c.text;
}

class CellFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CellFormatTest, FormatsWithinFivePlaces)
{
    const FormatCase& c = GetParam();
    const int d = fnkShowDigitDecimals(c.showDigit);
    EXPECT_EQ(fnkFormatCellValue(c.value, d, QStringLiteral(".")), QString::fromLatin1(c.text))
        << c.value << " ShowDigit " << c.showDigit;
    // The configured decimal character takes the place of ".".
    EXPECT_EQ(fnkFormatCellValue(c.value, d, QStringLiteral(",")),
              QString::fromLatin1(c.text).replace(QLatin1Char('.'), QLatin1Char(',')));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CellFormatTest,
    ::testing::Values(
        // one decimal
        FormatCase{123.45, 5, "123.5"},            // half away from zero
        FormatCase{-123.45, 5, "-123.5"},
        FormatCase{123.44, 5, "123.4"},
        FormatCase{9999.94, 5, "9999.9"},
        FormatCase{9999.96, 5, "9999.E"},          // rounds past four integer places
        FormatCase{12345.6, 5, "9999.E"},
        FormatCase{-2000, 5, "-1999.E"},           // -20000 device units
        FormatCase{-1999.9, 5, "-1999.9"},
        FormatCase{-1234, 5, "-1234.0"},           // whole negative keeps its sign
        FormatCase{7, 5, "7.0"},
        FormatCase{0, 5, "0.0"},
        FormatCase{-0.5, 5, "-0.5"},
        FormatCase{0.04, 5, "0.0"},
        // no decimals
        FormatCase{99999, 6, "99999"},
        FormatCase{100000, 6, "9999E"},
        FormatCase{99999.5, 6, "9999E"},
        FormatCase{-19999, 6, "-19999"},
        FormatCase{-20000, 6, "-1999E"},
        FormatCase{12.5, 6, "13"},
        FormatCase{-12.5, 6, "-13"},
        FormatCase{0, 6, "0"},
        FormatCase{-0.4, 6, "0"},
        // two to four decimals
        FormatCase{1.005, 4, "1.01"},
        FormatCase{999.994, 4, "999.99"},
        FormatCase{1000, 4, "999.9E"},
        FormatCase{-200, 4, "-199.9E"},
        FormatCase{-12.3, 4, "-12.30"},
        FormatCase{12.3456, 3, "12.346"},
        FormatCase{1.23456, 2, "1.2346"},
        FormatCase{10, 2, "9.999E"},
        FormatCase{-2, 2, "-1.999E"},
        FormatCase{-1.5, 2, "-1.5000"},
        FormatCase{0.00001, 2, "0.0000"},          // tiny values are not read in exponent form
        FormatCase{0.00005, 2, "0.0001"},
        // ShowDigit outside 2..6 shows whole numbers
        FormatCase{12.34, 0, "12"},
        FormatCase{12.34, 7, "12"}));

TEST(ShowDigitDecimals, ByShowDigit)
{
    const int expected[] = {0, 0, 4, 3, 2, 1, 0, 0};
    for (int showDigit = 0; showDigit < 8; ++showDigit)
        EXPECT_EQ(fnkShowDigitDecimals(showDigit), expected[showDigit]) << showDigit;
}

} // namespace
