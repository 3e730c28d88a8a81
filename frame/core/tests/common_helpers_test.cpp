/*
 * Tests the shared helpers: number formatting, parsing, rounding and stepping, small index
 * mappings, bit arrays, time arithmetic and parsing, field extraction, file name checks and folder
 * creation. The fixture installs a scripted message box service, so error boxes are recorded
 * instead of shown and a case can count the boxes a helper raised. gStrDecimal is set to "."
 * around each test because helpers read the decimal character from it and two tests switch it to
 * ",".
 */
#include "frame/core/common_helpers.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "platform/clock.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CommonHelpers : public ::testing::Test {
protected:
    // Boxes and error reports (each shows a box) are recorded, never shown.
    void SetUp() override
    {
        plat::setMessageBoxService(&boxes_);
        gStrDecimal = QStringLiteral(".");
    }
    void TearDown() override
    {
        // Uninstalled before the fixture and its boxes_ are destroyed, so nothing later reaches a
        // dead service.
        plat::setMessageBoxService(nullptr);
        gStrDecimal = QStringLiteral(".");
    }

    plat::ScriptedMessageBoxes boxes_;
};

SYSTEMTIME hms(int h, int m, int s, int ms)
{
    // Only the time-of-day fields are set; the date fields stay 0, like those of the records the
    // helpers return.
    SYSTEMTIME t;
    t.wHour = static_cast<int16_t>(h);
    t.wMinute = static_cast<int16_t>(m);
    t.wSecond = static_cast<int16_t>(s);
    t.wMilliseconds = static_cast<int16_t>(ms);
    return t;
}

} // namespace

TEST_F(CommonHelpers, FormatByPoint)
{
    struct Case {
        double value;
        long code;
        const char* point;
        const char* fixed;
    };
    // Code n shows 4 - n decimals for n from 0 to 4; any other code gives empty text. The fixed
    // form pads the whole part with zeros to five digits in all, sign aside: -12.345 with code 2
    // rounds to -12.35 and pads to -012.35. -0.04 shown with one decimal reads 0.0, without a
    // sign.
    const Case cases[] = {
        {1.5, 1, "1.500", "01.500"},
        {1.5, 0, "1.5000", "1.5000"},
        {1.5, 4, "2", "00002"},
        {-12.345, 2, "-12.35", "-012.35"},
        {0.00004, 0, "0.0000", "0.0000"},
        {-0.04, 3, "0.0", "0000.0"},
        {1.5, 5, "", ""},
        {1.5, -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " code " + std::to_string(c.code));
        EXPECT_EQ(fnkFormatByPoint(c.value, c.code), QString::fromLatin1(c.point));
        EXPECT_EQ(fnkFormatByPointFixed(c.value, c.code), QString::fromLatin1(c.fixed));
    }
}

TEST_F(CommonHelpers, ParseTypedNumber)
{
    struct Case {
        const char* text;
        bool ok;
        long code;
        double factor;
    };
    // An accepted text has five digits, an optional sign and at most one decimal character. With d
    // digits after it, code is 4 - d and factor is 10 to the d, so 12.345 gives code 1 and factor
    // 1000. Five decimals have no code: the call succeeds but leaves both outputs as they were,
    // just as a rejected text does.
    const Case cases[] = {
        {"12.345", true, 1, 1000},
        {"-1.2345", true, 0, 10000},
        {"+1.2345", true, 0, 10000},
        {"1.2345", true, 0, 10000},
        {"1234.5", true, 3, 10},
        {"12345", true, 4, 1},
        {"12345.", true, 4, 1},
        {"-12345", true, 4, 1},
        {"-1234.5", true, 3, 10},
        {".12345", true, 99, 99},    // no code for that position: outputs unchanged
        {"-.12345", true, 99, 99},
        {".1234", false, 99, 99},
        {"123456", false, 99, 99},
        {"1234", false, 99, 99},
        {"-1.234", false, 99, 99},
        {"12a45", false, 99, 99},
        {"", false, 99, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        long code = 99;
        double factor = 99;
        EXPECT_EQ(fnkParseTypedNumber(QString::fromLatin1(c.text), code, factor), c.ok);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(factor, c.factor);
    }
    gStrDecimal = QStringLiteral(",");
    long code = 99;
    double factor = 99;
    // Once "," is the decimal character, the same text with "." is rejected.
    EXPECT_TRUE(fnkParseTypedNumber(QStringLiteral("12,345"), code, factor));
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(fnkParseTypedNumber(QStringLiteral("12.345"), code, factor));
}

TEST_F(CommonHelpers, RoundDecimalText)
{
    struct Case {
        QVariant value;
        int mode;
        int n;
        QVariant expected;   // QString: a cut text; double: a moved number
    };
    // The text keeps n - 1 decimals. Mode 0 cuts; mode 1 moves away from zero when any dropped
    // digit is not 0; mode 2 moves when the first dropped digit is 5 or more. A result that is
    // only cut stays a QString, and a moved one comes back as a number, so each case checks the
    // kind too: with mode 2 and n 3, 1.2340 gives the text 1.23 and 1.2350 the number 1.24.
    const Case cases[] = {
        {QStringLiteral("1.2350"), 2, 3, 1.24},
        {QStringLiteral("1.2350"), 0, 3, QStringLiteral("1.23")},
        {QStringLiteral("1.2350"), 1, 3, 1.24},
        {QStringLiteral("1.2340"), 2, 3, QStringLiteral("1.23")},
        {QStringLiteral("1.2300"), 1, 3, QStringLiteral("1.23")},
        {QStringLiteral("1.2301"), 1, 4, 1.231},
        {QStringLiteral("1.2"), 2, 3, QStringLiteral("1.2")},       // too few decimals: unchanged
        {QStringLiteral("12"), 2, 1, QStringLiteral("12")},         // no decimal character: unchanged
        {QStringLiteral("2.7"), 0, 1, QStringLiteral("2.")},        // n = 1: cut ends with the decimal character
        {QStringLiteral("2.3"), 1, 1, 3.0},
        {QStringLiteral("-1.2350"), 2, 3, -1.24},                  // away from zero
        {QStringLiteral("-0.05"), 2, 2, -0.1},
        {QStringLiteral("0.995"), 2, 3, 1.0},
        {2.25, 2, 2, 2.3},                                         // numbers are read through their text
        {1e-5, 2, 2, 1e-5},                                        // "1E-05": no decimal character
        {QStringLiteral("abc"), 2, 2, QVariant()},
        {QStringLiteral("1.25"), 3, 2, QVariant()},
        {QStringLiteral("1.25"), 2, 0, QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + " mode " + std::to_string(c.mode) + " n " + std::to_string(c.n));
        const QVariant r = fnkRoundDecimalText(c.value, c.mode, c.n);
        ASSERT_EQ(r.isValid(), c.expected.isValid());
        if (!c.expected.isValid())
            continue;
        if (c.expected.typeId() == QMetaType::QString) {
            ASSERT_EQ(r.typeId(), QMetaType::QString);
            EXPECT_EQ(r.toString(), c.expected.toString());
        } else {
            ASSERT_NE(r.typeId(), QMetaType::QString);
            EXPECT_DOUBLE_EQ(r.toDouble(), c.expected.toDouble());
        }
    }
    EXPECT_DOUBLE_EQ(core::roundDecimalNumber(2.71, 0, 2), 2.7);
    EXPECT_DOUBLE_EQ(core::roundDecimalNumber(12.4, 1, 1), 13);   // whole part + 1 unless the first decimal is 0
    EXPECT_DOUBLE_EQ(core::roundDecimalNumber(12.04, 1, 1), 12);
    EXPECT_DOUBLE_EQ(core::roundDecimalNumber(12, 1, 1), 12);

    gStrDecimal = QStringLiteral(",");
    EXPECT_EQ(fnkRoundDecimalText(QStringLiteral("1,2350"), 0, 3).toString(), QStringLiteral("1,23"));
    EXPECT_DOUBLE_EQ(fnkRoundDecimalText(QStringLiteral("1,2350"), 2, 3).toDouble(), 1.24);
}

TEST_F(CommonHelpers, StepValueText)
{
    struct Case {
        int direction;
        double limit;
        double value;
        long code;
        const char* text;
        const char* fixed;
    };
    // Direction 0 steps up and 1 steps down, by one unit of the last decimal the code shows (0.001
    // for code 1, 1 for code 4). A step that would pass the limit leaves the value as it is. The
    // plain text drops trailing zeros and the fixed text pads to five digits: 1.2 stepped down
    // with code 1 gives 1.199 and 01.199.
    const Case cases[] = {
        {0, 1, 0.999, 1, "1", "01.000"},            // up to the limit
        {0, 1, 1.0, 1, "1", "01.000"},              // would pass the limit: stays
        {0, 100, 1.2, 1, "1.201", "01.201"},
        {1, -100, 1.2, 1, "1.199", "01.199"},
        {1, 1.2, 1.2, 1, "1.2", "01.200"},          // at the lower limit
        {0, 10, 0.0001, 0, "0.0002", "0.0002"},
        {1, -10, 0, 0, "-0.0001", "-0.0001"},
        {1, -10, 0.0001, 0, "0", "0.0000"},
        {0, 99999, 5, 4, "6", "00006"},             // whole numbers step by 1
        {1, 0, 0, 4, "0", "00000"},
        {0, 9999.9, 9999.8, 3, "9999.9", "9999.9"},
        {0, 100, 0.99849, 1, "1", "01.000"},        // steps from the text shown: 0.9985 shows "0.999"
        {0, 100, 1.5, 7, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " dir " + std::to_string(c.direction) + " code " + std::to_string(c.code));
        EXPECT_EQ(fnkStepValueText(c.direction, c.limit, c.value, c.code), QString::fromLatin1(c.text));
        EXPECT_EQ(fnkStepValueTextFixed(c.direction, c.limit, c.value, c.code), QString::fromLatin1(c.fixed));
    }
}

TEST_F(CommonHelpers, SmallMappings)
{
    // Codes 0 to 5 map to 5 - code. A code outside that range leaves r untouched, as the -7 kept
    // after 6 and -1 shows.
    for (long code = 0; code <= 5; ++code) {
        int r = -7;
        subReverseIndex(code, r);
        EXPECT_EQ(r, 5 - code);
    }
    int r = -7;
    subReverseIndex(6, r);
    subReverseIndex(-1, r);
    EXPECT_EQ(r, -7);

    // Only modes 1 and 2 count as intensity modes.
    const long modes[] = {0, 1, 2, 3, -1};
    const long expected[] = {0, 1, 1, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fnkIsIntensityMode(modes[i]), expected[i]) << modes[i];
}

TEST_F(CommonHelpers, BitArrays)
{
    // 0x38001 has bit 15 and bit 0 set; element 0 of the array is bit 15 and element 15 is bit 0.
    // The argument comes back shifted right 16 places, so 0x38001 becomes 3.
    long v = 0x8001 + 0x30000;
    const auto bits16 = fnkToBits16(v);
    EXPECT_EQ(bits16[0], 1);    // bit 15
    EXPECT_EQ(bits16[15], 1);   // bit 0
    EXPECT_EQ(bits16[1], 0);
    EXPECT_EQ(v, 3);            // the argument shifted by 16 places

    long small = 5;
    fnkToBits16(small);
    EXPECT_EQ(small, 0);

    long w = 0x40000001;
    const auto bits32 = fnkToBits32(w);
    EXPECT_EQ(bits32[0], 0);
    EXPECT_EQ(bits32[1], 1);    // bit 30
    EXPECT_EQ(bits32[31], 1);
    EXPECT_EQ(w, 0);

    // Zero and negative arguments give all-zero bits and are left unchanged.
    for (long none : {0L, -5L}) {
        long arg = none;
        const auto zeros = fnkToBits32(arg);
        for (uint8_t b : zeros)
            EXPECT_EQ(b, 0);
        EXPECT_EQ(arg, none);
    }

    // Digits are read from the highest bit down, so "11" sets bits 15 and 14, giving 49152. The
    // 32-bit form returns a double, so the top bit reads as 2147483648, not as a negative number.
    EXPECT_EQ(fnkFromBits16(QStringLiteral("1000000000000001")), 32769);
    EXPECT_EQ(fnkFromBits16(QStringLiteral("11")), 49152);   // missing digits count 0
    EXPECT_EQ(fnkFromBits32(QStringLiteral("10000000000000000000000000000000")), 2147483648.0);
    EXPECT_EQ(fnkFromBits32(QStringLiteral("00000000000000000000000000000011")), 3);
}

TEST_F(CommonHelpers, TimeArithmetic)
{
    EXPECT_EQ(fnkZeroTime(), SYSTEMTIME{});
    // fnkTimeDiff(a, b) is b - a. An earlier hour is taken as the next day, so 22:00 to 1:30 is
    // 3:30. An earlier time within the same hour is not: 10:30 to 10:20 gives hour -1 with 50
    // minutes, that is minus 10 minutes.
    EXPECT_EQ(fnkTimeDiff(hms(23, 59, 59, 900), hms(0, 0, 0, 100)), hms(0, 0, 0, 200));
    EXPECT_EQ(fnkTimeDiff(hms(10, 20, 30, 400), hms(12, 10, 5, 0)), hms(1, 49, 34, 600));
    EXPECT_EQ(fnkTimeDiff(hms(22, 0, 0, 0), hms(1, 30, 0, 0)), hms(3, 30, 0, 0));
    EXPECT_EQ(fnkTimeDiff(hms(10, 30, 0, 0), hms(10, 20, 0, 0)), hms(-1, 50, 0, 0));   // same hour, earlier

    // fnkElapsedMs also wraps over midnight, so 23:59:59.900 to 0:00:01.000 is 1100 ms.
    // fnkElapsedSec drops the milliseconds, turning 3661.999 s into 3661.
    EXPECT_EQ(fnkElapsedMs(hms(23, 59, 59, 900), hms(0, 0, 1, 0)), 1100);
    EXPECT_EQ(fnkElapsedMs(hms(0, 0, 0, 0), hms(23, 59, 59, 999)), 86399999);
    EXPECT_EQ(fnkElapsedSec(hms(1, 0, 0, 0), hms(2, 1, 1, 999)), 3661);

    EXPECT_EQ(fnkAddMs(hms(23, 59, 59, 999), 1), hms(0, 0, 0, 0));
    // Worked example: 25 h plus 61001 ms is a full day plus 1 h 1 min 1 s 1 ms, so 1:02:03.004
    // becomes 2:03:04.005.
    EXPECT_EQ(fnkAddMs(hms(1, 2, 3, 4), 3600000 * 25 + 61001), hms(2, 3, 4, 5));
    EXPECT_EQ(fnkAddMs(hms(1, 2, 3, 4), 0), hms(1, 2, 3, 4));
}

TEST_F(CommonHelpers, LocalTimeIsTheClocksTimeOfDay)
{
    plat::FakeClock fake;
    // A summer date: the time of day is the local one, daylight saving included.
    fake.setLocalBase(QDateTime(QDate(2026, 7, 1), QTime(23, 59, 59, 250)));
    plat::setClock(&fake);
    const SYSTEMTIME first = fnkLocalTime();
    fake.advance(1000);
    const SYSTEMTIME later = fnkLocalTime();
    plat::setClock(nullptr);

    EXPECT_EQ(first, hms(23, 59, 59, 250));
    EXPECT_EQ(later, hms(0, 0, 0, 250));   // over midnight; the date fields stay 0
    EXPECT_EQ(fnkElapsedMs(first, later), 1000);
}

TEST_F(CommonHelpers, ParseAndFormatTime)
{
    struct Case {
        const char* text;
        SYSTEMTIME parsed;        // fnkParseTime
        SYSTEMTIME colonsOnly;    // fnkParseTimeColons
        bool errorInParse;
        bool errorInColons;
    };
    // fnkParseTime takes h:m:s.ms or h:m:s:ms, while fnkParseTimeColons takes only the colon form.
    // The milliseconds are read as a whole number, not a fraction, so 0:0:5.5 gives 5 ms. A text
    // that a parser rejects gives the zero time and exactly one box.
    const Case cases[] = {
        {"1:2:3.456", hms(1, 2, 3, 456), SYSTEMTIME{}, false, true},
        {"12:34:56:789", hms(12, 34, 56, 789), hms(12, 34, 56, 789), false, false},
        {"0:0:5.5", hms(0, 0, 5, 5), SYSTEMTIME{}, false, true},
        {"1:2:3", SYSTEMTIME{}, SYSTEMTIME{}, true, true},
        {"a:2:3.4", SYSTEMTIME{}, SYSTEMTIME{}, true, true},
        {"", SYSTEMTIME{}, SYSTEMTIME{}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        boxes_.clear();
        EXPECT_EQ(fnkParseTime(QString::fromLatin1(c.text)), c.parsed);
        EXPECT_EQ(boxes_.shown().size(), c.errorInParse ? 1 : 0);
        boxes_.clear();
        EXPECT_EQ(fnkParseTimeColons(QString::fromLatin1(c.text)), c.colonsOnly);
        EXPECT_EQ(boxes_.shown().size(), c.errorInColons ? 1 : 0);
    }

    struct FormatCase {
        SYSTEMTIME time;
        bool quote;
        bool noMs;
        const char* text;
    };
    // Milliseconds are padded to three digits and the other fields are not. A negative time puts
    // its sign in front, outside the quotes when quoting is asked for.
    const FormatCase formats[] = {
        {hms(1, 2, 3, 45), false, false, "1:2:3.045"},
        {hms(12, 0, 59, 999), true, false, "12:0:59.999"},        // no sign: never quoted
        {hms(1, 2, 3, 45), false, true, "1:2:3"},
        {hms(0, 0, -5, 0), true, false, "-\"0:0:5.000\""},
        {hms(0, 0, -5, 0), false, false, "-0:0:5.000"},
        {hms(-1, 50, 0, 0), false, true, "-1:50:0"},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(fnkFormatTime(f.time, f.quote, f.noMs), QString::fromLatin1(f.text));
    }
}

TEST_F(CommonHelpers, GetFields)
{
    struct Case {
        const char* text;
        long from;
        long to;
        const char* expected;
    };
    // Fields are counted from 1 and both ends are kept. A start below 1 counts from the first
    // field and an end past the last field stops there. A start past the end, or past the last
    // field, gives empty text. Empty fields count like the others, so "a,,c" gives "" for field 2.
    const Case cases[] = {
        {"a,b,c", 2, 3, "b,c"}, {"a,b,c", 4, 5, ""},  {"a,b,c", 0, 1, "a"},   {"a,b,c", -3, 2, "a,b"},
        {"a,b,c", 3, 2, ""},    {"a,b,c", 2, 9, "b,c"}, {"a,,c", 2, 2, ""},   {"a,,c", 1, 3, "a,,c"},
        {"", 1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.from) + ".." + std::to_string(c.to));
        EXPECT_EQ(fnkGetFields(QString::fromLatin1(c.text), QStringLiteral(","), c.from, c.to),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(CommonHelpers, CheckFileName)
{
    struct Case {
        const char* text;
        const char* after;
        int result;
        plat::MbIcon box;   // None: no box
    };
    // -1 means accepted. A path is cut to the name after its last /, and a name left empty shows
    // the warning box and returns 0. A name with :, a backslash, ?, | or a double quote shows the
    // error box, returns 0 and stays as typed, so a backslash counts as a bad character here, not
    // as a separator.
    const Case cases[] = {
        {"wave01.dat", "wave01.dat", -1, plat::MbIcon::None},
        {"/home/u/data/wave01.dat", "wave01.dat", -1, plat::MbIcon::None},
        {"/home/u/data/", "", 0, plat::MbIcon::Warning},   // message 480
        {"", "", 0, plat::MbIcon::Warning},
        {"a:b.dat", "a:b.dat", 0, plat::MbIcon::Error},     // message 482
        {"C:\\data\\x.dat", "C:\\data\\x.dat", 0, plat::MbIcon::Error},
        {"what?.csv", "what?.csv", 0, plat::MbIcon::Error},
        {"x|y", "x|y", 0, plat::MbIcon::Error},
        {"say \"hi\"", "say \"hi\"", 0, plat::MbIcon::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        boxes_.clear();
        QString name = QString::fromLatin1(c.text);
        EXPECT_EQ(fnkCheckFileName(name), c.result);
        EXPECT_EQ(name, QString::fromLatin1(c.after));
        if (c.box == plat::MbIcon::None) {
            EXPECT_TRUE(boxes_.shown().isEmpty());
        } else {
            ASSERT_EQ(boxes_.shown().size(), 1);
            EXPECT_EQ(boxes_.shown()[0].icon, c.box);
        }
    }
}

TEST_F(CommonHelpers, MakeFolderAndPathExists)
{
    QTemporaryDir dir;
    const QString deep = dir.path() + QStringLiteral("/a/b/c");
    EXPECT_FALSE(fnkPathExists(deep));
    // fnkMakeFolder creates every missing level and returns true for a folder already there. A
    // file in the path, a name without a separator or an empty name makes it return false, and
    // none of these cases shows a box.
    EXPECT_TRUE(fnkMakeFolder(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(fnkPathExists(deep));
    EXPECT_TRUE(fnkMakeFolder(deep));   // already there

    QFile file(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(fnkPathExists(file.fileName()));
    EXPECT_FALSE(fnkMakeFolder(file.fileName() + QStringLiteral("/sub")));   // a file in the way
    EXPECT_FALSE(fnkMakeFolder(QStringLiteral("relative")));                 // no separator
    EXPECT_FALSE(fnkMakeFolder(QString()));
    EXPECT_FALSE(fnkPathExists(QString()));
    EXPECT_TRUE(boxes_.shown().isEmpty());
}
