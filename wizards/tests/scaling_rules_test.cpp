// The scaling wizard's rules that need no amplifier: the five-digit fit, the entry
// format of typed values, the decimal code of a scaling value, the word limit of a
// write, and the live read's command.
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "test_support/plain_link.h"
#include "test_support/startup_test_support.h"
#include "frame/shell/main_window_globals.h"
#include "link/command_text.h"
#include "wizards/scaling_arbitrary.h"
#include "wizards/scaling_measure.h"

#include <gtest/gtest.h>

namespace {

using namespace wiz;

// Each case gives a range with its decimal code and factor; a range that is too wide is divided by
// ten, which raises the code by one and divides the factor by ten, e.g. 99999 at code 1 and factor
// 1000 becomes 9999.9 at code 2 and factor 100.
TEST(ScalingFit, BringsTheRangeIntoFiveDigitsOrRefuses)
{
    struct Case {
        const char* name;
        double high, low;
        int32_t code;
        double factor;
        FiveDigitRange want;
    };
    const Case cases[] = {
        {"inside stays", 50000, 0, 1, 1000, {50000, 0, 1, 1000, true}},
        {"low end -20000 becomes -19999", 20000, -20000, 2, 100, {20000, -19999, 2, 100, true}},
        {"one division", 99999, -99999, 1, 1000, {9999.9, -9999.9, 2, 100, true}},
        {"low end below after division", 10, -200000, 0, 10000, {1, -20000 + 1, 1, 1000, true}},
        {"still too wide", 600000, 0, 0, 10000, {60000, 0, 1, 1000, false}},
        {"no decimals left", 99999, 0, 4, 1, {9999.9, 0, 5, 0.1, false}},
    };
    for (const Case& c : cases) {
        const FiveDigitRange r = fitFiveDigits(c.high, c.low, c.code, c.factor);
        EXPECT_EQ(r.ok, c.want.ok) << c.name;
        // For refused cases only the flag is compared, so the other fields of want are never
        // checked.
        if (!c.want.ok)
            continue;
        EXPECT_DOUBLE_EQ(r.high, c.want.high) << c.name;
        EXPECT_DOUBLE_EQ(r.low, c.want.low) << c.name;
        EXPECT_EQ(r.code, c.want.code) << c.name;
        EXPECT_DOUBLE_EQ(r.factor, c.want.factor) << c.name;
    }
}

TEST(ScalingEntryFormat, FiveDigitsWithOneDecimalAndLeadingMinus)
{
    // The accepted texts all hold five digits, with at most one decimal character and an optional
    // leading minus; "12345." passes with a trailing point, while "+1234" and "1234." fail.
    const std::pair<const char*, bool> cases[] = {
        {"12.345", true},  {"12345", true},   {"1.2345", true},  {"-12345", true}, {"-1.2345", true},
        {"1234", false},   {"123456", false}, {"1234.", false},   {".1234", false}, {"-1.234", false},
        {"-.1234", false}, {"12345.", true},  {"+1234", false},  {"-123456", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(scalingEntryFormatOk(QString::fromLatin1(text), QLatin1Char('.')), ok) << text;
    // The configured decimal character counts, not the point.
    EXPECT_TRUE(scalingEntryFormatOk(QStringLiteral("12,345"), QLatin1Char(',')));
    // With a comma configured, the point is no longer a decimal character, so "12.345" fails.
    EXPECT_FALSE(scalingEntryFormatOk(QStringLiteral("12.345"), QLatin1Char(',')));
}

// The refusal of a badly formed value states the rule it applies: every example it
// gives passes the format, and the short entries a user tries first ("100", "100.0")
// are refused, in both languages.
TEST(ScalingEntryFormat, TheRefusalsExamplesFollowTheRule)
{
    // Both language libraries are loaded in turn, because each one carries its own examples text
    // and rule text.
    for (const bool english : {true, false}) {
        ASSERT_TRUE(startup_test::loadLanguage(english));
        QString example;
        ASSERT_TRUE(core::resTextExists(463, &example));
        // Only the part after the first colon is kept, and then split on commas; SkipEmptyParts
        // drops empty pieces such as one left by a trailing comma.
        example = example.mid(example.indexOf(QLatin1Char(':')) + 1);
        const QStringList shown = example.split(QLatin1Char(','), Qt::SkipEmptyParts);
        ASSERT_GE(shown.size(), 2) << english;
        for (const QString& text : shown)
            EXPECT_TRUE(scalingEntryFormatOk(text.trimmed(), QLatin1Char('.'))) << text.toStdString();
        QString rule;
        ASSERT_TRUE(core::resTextExists(462, &rule));
        // The rule text must not show a plus sign, since the format check refuses one, as "+1234"
        // does above.
        EXPECT_FALSE(rule.contains(QLatin1Char('+'))) << "a plus sign is refused";
    }
    for (const char* text : {"100", "100.0"})
        EXPECT_FALSE(scalingEntryFormatOk(QString::fromLatin1(text), QLatin1Char('.'))) << text;
}

TEST(ScalingCode, FollowsTheDecimalPositionOfB1)
{
    // The expected code is the count of digits before the decimal character minus one, so "123.45"
    // gives 2, "12345" with no point gives 4, and a leading minus is not counted.
    const std::pair<const char*, int32_t> cases[] = {
        {"1.2345", 0}, {"12.345", 1}, {"123.45", 2}, {"1234.5", 3}, {"12345", 4},
        {"12345.", 4}, {"-1.2345", 0}, {"-1234.5", 3}, {"-12345", 4},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(scalingCodeOfText(QString::fromLatin1(text), QLatin1Char('.')), code) << text;
}

TEST(ScalingWord, RefusesValuesBeyondSixteenBitsWithoutSending)
{
    EXPECT_TRUE(fitsScalingWord(65535));
    EXPECT_TRUE(fitsScalingWord(-65535));
    // 65535.4 passes while 65536 fails, so the limit is a magnitude of 65535 in either sign.
    EXPECT_TRUE(fitsScalingWord(65535.4));
    EXPECT_FALSE(fitsScalingWord(65536));
    EXPECT_FALSE(fitsScalingWord(-70000));
    // Offline the write would answer "0000": the refusal comes first.
    testsupport::PlainLink link;
    // PlainLink's amplifier is never opened, so kTooLarge shows that 99999 is refused before any
    // command is sent.
    EXPECT_EQ(writeScalingWord(link.amp(), QStringLiteral("C025"), 99999), kTooLarge);
}

TEST(LiveReply, CommandByType)
{
    gStrVarReadCmd = QStringLiteral("0101E2");
    // Types 1 and 4 replace the E2 of the read command with C0, types 0 and 5 keep the command as
    // set, and the second argument is written as two hex digits, so 10 becomes 0A.
    EXPECT_EQ(lnk::scalingLiveCommand(1, 1, gStrVarReadCmd), QStringLiteral("0101C0000100" "0001"));
    EXPECT_EQ(lnk::scalingLiveCommand(4, 10, gStrVarReadCmd), QStringLiteral("0101C0000A00" "0001"));
    EXPECT_EQ(lnk::scalingLiveCommand(0, 2, gStrVarReadCmd), QStringLiteral("0101E2000200" "0001"));
    EXPECT_EQ(lnk::scalingLiveCommand(5, 1, gStrVarReadCmd), QStringLiteral("0101E2000100" "0001"));
}

} // namespace
