// The settings text file: layouts per amplifier type, value texts, the comment block,
// and one whole file per type written from a known image, byte for byte.
#include "link/amplifier.h"
#include "link/defaults.h"
#include "settings_files/file_layout.h"
#include "settings_files/file_writer.h"
#include "settings_files/tests/settings_files_fixture.h"

#include <QFile>
#include <QSet>

namespace {

using namespace sfile;
using sftest::SettingsFilesTest;

// Golden file paths are built under the directory named by QEL_SOURCE_DIR, so the byte-for-byte
// test needs that variable set to find its files.
QString sourceDir()
{
    return qEnvironmentVariable("QEL_SOURCE_DIR");
}

TEST(SettingsFileLayout, EveryTypeHasItsLinesInOrderWithoutGaps)
{
    // Indexed by amplifier type 0 to 6. Each entry is the number of lines in that type's file, and
    // first and last hold the keys expected on its first and final line.
    const int counts[] = {43, 56, 58, 43, 56, 55, 26};
    const char* first[] = {"SCALING FLAG=", "AVERAGE=", "INTENSITY MODE=", "SCALE TURN OVER=", "AVERAGE=",
                           "INTENSITY MODE=", "MEASTIME="};
    const char* last[] = {"AMP TYPE=", "SENSOR TYPE=", "SENSOR TYPE=", "SPAN=", "SENSOR TYPE=", "SENSOR TYPE=",
                          "AMP TYPE="};
    for (int t = 0; t < kTypeCount; ++t) {
        const auto& layout = fileLayout(t);
        ASSERT_EQ(static_cast<int>(layout.size()), counts[t]) << "type " << t;
        for (size_t i = 0; i < layout.size(); ++i)
            EXPECT_EQ(layout[i]->line[ampType(t)], static_cast<int>(i) + 1) << "type " << t << " " << layout[i]->key;
        EXPECT_STREQ(layout.front()->key, first[t]);
        EXPECT_STREQ(layout.back()->key, last[t]);
    }
    // A type outside 0 to 6 gives an empty layout instead of failing.
    EXPECT_TRUE(fileLayout(7).empty());
    EXPECT_TRUE(fileLayout(-1).empty());
}

TEST(SettingsFileLayout, KeysAreKeptAsTheFilesSpellThem)
{
    QSet<QString> keys;
    for (const FileKey& k : fileKeys())
        keys.insert(QLatin1String(k.key));
    // Keys must match exactly as the files spell them, including the space before '=', the
    // trailing space after 'CLAMP LEVEL=' and spellings such as 'FORFEND AMPLIFER' and
    // 'COMPRISON'.
    for (const char* key : {"CALCULATION THICK =", "CALCULATION THICK DECIMAL =", "FORFEND =", "FORFEND AMPLIFER =",
                            "SELF TRIGGER HYSTERESIS =", "CLAMP LEVEL= ", "COMPRISON=", "LinearAdjustDAC1=",
                            "LinearAdjustOUT2="})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    // The zero-reset level is read right after the LOW threshold line.
    const int lowLines[] = {35, 43, 44, 29, 49, 41};
    // Only types 0 to 5 are checked here. lowLines holds 1-based line numbers, so index
    // lowLines[t]-1 is the LOW line and index lowLines[t] the line after it: for type 0, indexes
    // 34 and 35.
    for (int t = 0; t < 6; ++t) {
        const auto& layout = fileLayout(t);
        EXPECT_STREQ(layout[static_cast<size_t>(lowLines[t] - 1)]->key, "LOW THRESHOLD LEVEL=");
        EXPECT_STREQ(layout[static_cast<size_t>(lowLines[t])]->key, "ZERO RESET LEVEL=");
    }
}

TEST(SettingsFileNumbers, ValueTextsFollowTheRuntimeForm)
{
    struct Case {
        double value;
        QChar decimal;
        const char* text;
    };
    // 0.29 * 100 is not exactly 29 in binary floating point, yet it must print as 29. Large
    // magnitudes switch to exponent form such as 1E+16, and the given decimal character replaces
    // the point, as in 1,5.
    const Case cases[] = {
        {0.29 * 100, QLatin1Char('.'), "29"},
        {5000, QLatin1Char('.'), "5000"},
        {1.5, QLatin1Char('.'), "1.5"},
        {1.5, QLatin1Char(','), "1,5"},
        {-0.25, QLatin1Char('.'), "-0.25"},
        {1e16, QLatin1Char('.'), "1E+16"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value, c.decimal), QLatin1String(c.text)) << c.text;
}

// A known image per type: the type's defaults with values that exercise every factor.
typParamImage knownImage(int t)
{
    testsupport::PlainLink link;
    fnkLoadDefaults(link.amp(), static_cast<int16_t>(t));
    typParamImage p = link.amp().image().gTypParamImage;
    // Types 0 to 5 get one shared set of values over their defaults. Type 6 gets only the few
    // fields its file carries.
    if (t != 6) {
        // Type 5 keeps its own decimal point (its applies divide by the default factor).
        if (t != 5) {
            p.lngPoint = 2;
            p.dblPointFactor = 100;
        }
        p.dblHighThreshold = 1.5;
        p.dblLowThreshold = 0.29;
        p.dblSelfTriggerLevel = 12.34;
        p.dblHysteresis = 0.05;
        p.dblIntensityHysteresis = 7;
        p.dblMonitorFocusInput1 = 5000;
        p.dblMonitorFocusInput2 = -5000;
        p.dblMonitorFocusOutput1 = 20;
        p.dblMonitorFocusOutput2 = 4;
        p.lngLinearAdjustDac1 = 56987;
        p.lngLinearAdjustDac2 = 11397;
        p.lngLinearAdjustOut1 = 20;
        p.lngLinearAdjustOut2 = 4;
        p.dblTimerData = 12.5;
        p.lngTimerFunction = 1;
        // Type 1 takes a clamp level of 20 and every other type 55555, so the golden files hold
        // both values.
        p.lngClampLevel = t == 1 ? 20 : 55555;
        p.dblZeroResetOffset = -0.5;
        p.dblSelfTriggerHysteresis = 0.1;
        p.lngThickPoint = 1;
        p.dblThickFactor = 1000;
        p.dblCalculationThick = 1.5;
        p.dblK1 = 1.25;
        p.dblK2 = -3;
    } else {
        // The air-particle defaults keep the decimal point the image had: one that is not
        // zero shows the line is written from the image.
        p.lngPoint = 3;
        p.dblHighThreshold = 1.5;
        p.dblLowThreshold = 0.5;
        p.dblHysteresis = 2.5;
        p.intMeasTime = 60;
        p.intHighPowerTime = 30;
    }
    if (t == 2)
        p.lngIntensityMode = 1;   // the hysteresis line then carries the intensity hysteresis
    if (t == 5)
        p.lngSensorForm = 2;
    return p;
}

class GoldenFiles : public SettingsFilesTest {};

TEST_F(GoldenFiles, EachTypeWritesItsFileByteForByte)
{
    // Every type is composed with '.' as the decimal character. Type 1 adds a zero-reset level of
    // -120, and only type 2 carries a two-line comment block.
    for (int t = 0; t < kTypeCount; ++t) {
        FileExtras extras;
        extras.ampTypeCode = t;
        extras.zeroResetLevel = t == 1 ? -120 : 0;
        extras.decimal = QLatin1Char('.');
        if (t == 2) {
            extras.withComment = true;
            extras.commentBlock = core::commentBlock(QStringLiteral("first line\r\nsecond line"));
        }
        const QByteArray written = composeSettingsFile(t, knownImage(t), extras);
        QFile golden(sourceDir() + QStringLiteral("/settings_files/tests/golden/type%1.txt").arg(t));
        // With QEL_WRITE_GOLDEN set, the current output overwrites each golden file and the
        // comparison is skipped. Such a run only checks that the files can be opened for writing.
        if (qEnvironmentVariableIsSet("QEL_WRITE_GOLDEN")) {
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
            golden.write(written);
            continue;
        }
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
        EXPECT_EQ(written, golden.readAll()) << "type " << t;
    }
}

TEST_F(GoldenFiles, AFileWithoutCommentBeginsWithTheFirstKeyAndEndsInCrLf)
{
    FileExtras extras;
    extras.ampTypeCode = 6;
    const QByteArray bytes = composeSettingsFile(6, knownImage(6), extras);
    // With no comment requested, the file starts straight at type 6's first key. Its value, 60,
    // comes from intMeasTime in knownImage.
    EXPECT_TRUE(bytes.startsWith("MEASTIME=60\r\n"));
    EXPECT_TRUE(bytes.endsWith("AMP TYPE=6\r\n"));
    // Equal counts of CRLF and LF mean every line ends in CRLF. There are 26 lines, one for each
    // entry of the type 6 layout.
    EXPECT_EQ(bytes.count("\r\n"), 26);
    EXPECT_EQ(bytes.count('\n'), 26);
    EXPECT_TRUE(bytes.contains("HIGH THRESHOLD LEVEL=1.5\r\n"));
}

TEST_F(GoldenFiles, AnEmptyCommentIsOneHashLine)
{
    FileExtras extras;
    extras.withComment = true;
    extras.commentBlock = core::commentBlock(QString());
    // An empty comment text still yields a single '#' line before the first key.
    EXPECT_TRUE(composeSettingsFile(0, knownImage(0), extras).startsWith("#\r\nSCALING FLAG="));
}

} // namespace
