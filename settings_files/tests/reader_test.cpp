// Reading a settings file back: its lines, the key lookup, value numbers, and the
// whole-file validation before anything is shown or applied.
#include "link/amplifier.h"
#include "link/defaults.h"
#include "settings_files/import_checks.h"
#include "settings_files/settings_text.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "test_support/startup_test_support.h"

#include <QRegularExpression>

namespace {

using namespace sfile;
using sftest::linesOf;

TEST(SettingsFileLines, LeadingCommentsAreDroppedAndLaterOnesKept)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;   // lines 1..count
    };
    // Empty input gives one empty line; CR, LF and CR LF all end lines; a blank line between
    // settings stays as an empty line; only the leading comment lines are dropped.
    const Case cases[] = {
        {"", {""}},
        {"#only\r\n#comments\r\n", {"#comments"}},
        {"#c1\r\n#c2\r\nAVERAGE=1\r\n#mid\r\nHOLD=2\r\n", {"AVERAGE=1", "#mid", "HOLD=2"}},
        {"AVERAGE=1\nHOLD=2\rLO=3", {"AVERAGE=1", "HOLD=2", "LO=3"}},
        {"AVERAGE=1\r\n\r\nHOLD=2\r\n", {"AVERAGE=1", "", "HOLD=2"}},
        // A leading UTF-8 byte-order mark is no part of the first line.
        {"\xEF\xBB\xBF#c\r\nAVERAGE=1\r\n", {"AVERAGE=1"}},
        // CP932 text survives.
        {"#\x83\x65\x83\x58\x83\x67\r\nAVERAGE=1\r\n", {"AVERAGE=1"}},
    };
    for (const Case& c : cases) {
        const ImportLines lines = splitImportLines(c.bytes);
        // Slot 0 is always an empty string and the file's lines count from 1, so count() is the
        // index of the last line.
        EXPECT_EQ(lines.at(0), QString());
        ASSERT_EQ(lines.count(), c.lines.size()) << c.bytes.toStdString();
        for (int i = 1; i <= lines.count(); ++i)
            EXPECT_EQ(lines.at(i), c.lines.at(i - 1));
    }
}

TEST(SettingsFileLines, KeysMatchExactlyAtTheLineStart)
{
    // Matching takes the key exactly at the line start: a leading space or lowercase key never
    // matches, findFirst and findLast give the first and last index, and 0 means not found.
    const ImportLines lines = linesOf({"AVERAGE=1", "CLAMP LEVEL=20", " HOLD=3", "AVERAGE=2", "average=9",
                                       "CLAMP LEVEL= 30"});
    EXPECT_EQ(lines.findFirst(QStringLiteral("AVERAGE=")), 1);
    EXPECT_EQ(lines.findLast(QStringLiteral("AVERAGE=")), 4);
    EXPECT_EQ(lines.findFirst(QStringLiteral("HOLD=")), 0);
    EXPECT_EQ(lines.findFirst(QStringLiteral("CLAMP LEVEL= ")), 6);
    EXPECT_EQ(lines.valueText(6, QStringLiteral("CLAMP LEVEL= ")), QStringLiteral("30"));
    // valueText keeps at most 100 characters, so a 150-character value comes back as 100.
    const ImportLines longValue = linesOf({QStringLiteral("K1=") + QString(150, QLatin1Char('1'))});
    EXPECT_EQ(longValue.valueText(1, QStringLiteral("K1=")).size(), 100);
}

TEST(SettingsFileNumbers, ValueTextsParseUnderEitherSeparator)
{
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // Either '.' or ',' is the decimal separator, with spaces, sign and exponent allowed; empty
    // text, two separators, trailing letters and an overflowing exponent give no number.
    const Case cases[] = {
        {"12", 12.0},       {" -1.5 ", -1.5},   {"1,5", 1.5},    {"+3", 3.0},    {"1E+16", 1e16},
        {"2.5e-3", 0.0025}, {".5", 0.5},        {"", std::nullopt}, {"abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"1,000.5", std::nullopt}, {"12abc", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    // parseWhole rounds halves to even: 12.5 gives 12, 13.5 gives 14.
    EXPECT_EQ(parseWhole(QStringLiteral("12.5")), 12.0);
    EXPECT_EQ(parseWhole(QStringLiteral("13.5")), 14.0);
}

TEST(SettingsFileExtension, OnlyTxtAsTheLastExtension)
{
    // Only the last extension counts, compared without case; an empty path is refused.
    EXPECT_TRUE(hasSettingsExtension(QStringLiteral("/a/b.txt")));
    EXPECT_TRUE(hasSettingsExtension(QStringLiteral("/a/b.TXT")));
    EXPECT_FALSE(hasSettingsExtension(QStringLiteral("/a/b.txt.bak")));
    EXPECT_FALSE(hasSettingsExtension(QStringLiteral("/a/b")));
    EXPECT_FALSE(hasSettingsExtension(QString()));
}

class Validation : public sftest::SettingsFilesTest {};

TEST_F(Validation, AFileIsRefusedWholeForAnyValueItsFieldsCannotTake)
{
    fnkLoadDefaults(amp(), 1);
    struct Case {
        const char* line;
        bool valid;
    };
    // An empty result means the whole file is accepted. AVERAGE takes the word form up to 65535,
    // HOLD the byte form where -1 passes but 256 fails, and keys foreign to the type and comment
    // lines are not checked.
    const Case cases[] = {
        {"AVERAGE=256", true},
        {"AVERAGE=", false},
        {"AVERAGE=abc", false},
        {"AVERAGE=65536", false},             // beyond the word form
        {"HOLD=256", false},                  // beyond the byte form
        {"HOLD=-1", true},
        {"DECIMAL POINT=5", false},
        {"DECIMAL POINT=4", true},
        {"CALCULATION THICK DECIMAL =-1", false},
        {"HIGH THRESHOLD LEVEL=-65535", true},
        {"HIGH THRESHOLD LEVEL=99999", false},
        {"CLAMP LEVEL= 65500", true},
        {"MEASTIME=abc", true},               // no key of a type-1 file
        {"#comment=abc", true},
    };
    for (const Case& c : cases) {
        const ImportLines lines = linesOf({QStringLiteral("AMP TYPE=1"), QString::fromLatin1(c.line)});
        EXPECT_EQ(validateImportLines(1, lines, amp().image().gTypParamImage).isEmpty(), c.valid) << c.line;
    }
    // The clamp level is checked as it is written: + 105 on a voltage output.
    const ImportLines voltage = linesOf({"MONITOR FOCUS OUTPUT1=105", "CLAMP LEVEL= 65500"});
    EXPECT_FALSE(validateImportLines(1, voltage, amp().image().gTypParamImage).isEmpty());
    // The span as it is written: value x span factor + 32768.
    amp().image().gTypParamImage.dblSpanFactor = 10;
    EXPECT_TRUE(validateImportLines(3, linesOf({"SPAN=1.5"}), amp().image().gTypParamImage).isEmpty());
    EXPECT_FALSE(validateImportLines(3, linesOf({"SPAN=5000"}), amp().image().gTypParamImage).isEmpty());
}

// The refusal names the line in the language of the run: in a Japanese run no English
// word stands beside the file's own text.
TEST_F(Validation, TheRefusedLineIsNamedInTheLanguageOfTheRun)
{
    fnkLoadDefaults(amp(), 1);
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        ASSERT_TRUE(startup_test::loadLanguage(english));
        const QString text = validateImportLines(1, linesOf({"AMP TYPE=1", "AVERAGE=abc"}), amp().image().gTypParamImage);
        ASSERT_TRUE(text.endsWith(QStringLiteral("AVERAGE=abc"))) << text.toStdString();
        // Dropping the 11 characters of "AVERAGE=abc" leaves the label, which must carry the
        // line's number 2 and Latin letters only in the English run.
        const QString label = text.chopped(11);
        EXPECT_TRUE(label.contains(QLatin1Char('2'))) << text.toStdString();
        EXPECT_EQ(label.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), english) << text.toStdString();
    }
}

} // namespace
