// The logging run on a fake clock: its files byte for byte for every way a run ends,
// daily files across midnight, failed reads, and a program end in the middle of a run.
#include "monitoring/logging/log_trend.h"
#include "monitoring/logging/tests/log_run_test_support.h"

namespace {

using logtest::Entry;
using logtest::fileBytes;
using logtest::golden;

class LogRunTest : public logtest::LogRunFixture {};

TEST_F(LogRunTest, StopTimeEndsAfterItsTickWithElapsedTimes)
{
    startAt(QDate(2026, 3, 4), QTime(10, 20, 30, 250));
    settings.outputs = {0, 1};
    settings.point = 2;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 2;
    ticks = {{{1, 2, 153, 41, 88}, {2, 0, 7, 8, 9}},
             {{1, 2, 4294967295u, 2147483646u, 2147483647u}, {2, 0, 10, 11, 12}},
             {{1, 2, 4294967194u, 0, 123456}, {2, 0, 13, 14, 15}}};
    const logrun::Result result = runLog();
    EXPECT_EQ(fileBytes(settings.mainFile), golden("endtime_elapsed.csv"));
    EXPECT_EQ(result.rows, 3);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(gLngLogRowCount, 5);   // 3 rows x 2 outputs - 1
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(image.gIntSilentRetry, 0);
}

// Every reply the run reads is published as the logging run's (the digital display shows
// those); a reading another screen publishes while the run's read waits for the link
// does not reach the rows.
TEST_F(LogRunTest, RowsTakeOnlyTheRunsOwnPublishedReadings)
{
    struct Spy final : lnk::ReadingSubscriber {
        void takeReadings(lnk::ReadingAsker asker, const lnk::ReadingTable&) override
        {
            asked.push_back(asker);
        }
        std::vector<lnk::ReadingAsker> asked;
    } spy;
    readings.subscribe(spy);
    startAt(QDate(2026, 3, 4), QTime(10, 20, 30, 250));
    settings.outputs = {0, 1};
    settings.point = 2;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 2;
    ticks = {{{1, 2, 153, 41, 88}, {2, 0, 7, 8, 9}},
             {{1, 2, 4294967295u, 2147483646u, 2147483647u}, {2, 0, 10, 11, 12}},
             {{1, 2, 4294967194u, 0, 123456}, {2, 0, 13, 14, 15}}};
    const auto ownRead = amplifier.on.readMeasureBlock;
    lnk::ReadingTable graphs;
    amplifier.on.readMeasureBlock = [&](lnk::ByteArray& reply) {
        EXPECT_TRUE(readings.publish(lnk::ReadingAsker::Graph, logtest::measureReply({{1, 0, 5, 5, 5}}), graphs));
        return ownRead(reply);
    };
    runLog();
    readings.unsubscribe(spy);
    EXPECT_EQ(fileBytes(settings.mainFile), golden("endtime_elapsed.csv"));
    using lnk::ReadingAsker;
    EXPECT_EQ(spy.asked, (std::vector{ReadingAsker::Graph, ReadingAsker::Logging, ReadingAsker::Graph,
                                      ReadingAsker::Logging, ReadingAsker::Graph, ReadingAsker::Logging}));
}

TEST_F(LogRunTest, CancelEndsAtTheNextPassWithTimesOfDay)
{
    startAt(QDate(2026, 12, 31), QTime(8, 5, 9));
    settings.outputs = {1};
    settings.isMeas = {-1, 0, -1};
    settings.point = 4;
    settings.samplingSec = 2;
    settings.timeMode = logrun::TimeOfDay;
    settings.header = {QStringLiteral("1"),  QStringLiteral("0"),   QStringLiteral("4"), QStringLiteral("1/div"),
                       QStringLiteral("20"), QStringLiteral("-20"), QStringLiteral("4"), QString()};
    ticks = {{{2, 1, 125, 0, 4294967289u}}, {{2, 1, 2147483646u, 0, 0}}, {{2, 1, 30, 0, 2147483647u}}};
    at(2500, [this] { run->cancel(); });
    const logrun::Result result = runLog();
    EXPECT_EQ(fileBytes(settings.mainFile), golden("cancel_clock.csv"));
    EXPECT_EQ(result.rows, 2);
    EXPECT_EQ(reads, 3);   // every tick reads, rows only every second tick
    EXPECT_EQ(gLngLogRowCount, 1);
}

TEST_F(LogRunTest, FirstReadAnsweredNoLeavesTheHeaderAloneInBothFiles)
{
    startAt(QDate(2026, 1, 2), QTime(3, 4, 5));
    settings.outputs = {0};
    settings.isDailyOut = -1;
    codes = {"9999"};
    answerYes = false;
    const logrun::Result result = runLog();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(gLngLogRowCount, -1);
    EXPECT_EQ(fileBytes(settings.mainFile), golden("no_rows.csv"));
    // The daily file is moved to its final name even without a row.
    EXPECT_EQ(fileBytes(logFolder + QStringLiteral("/20260102_030405.csv")), golden("no_rows.csv"));
    EXPECT_FALSE(QFile::exists(logfiles::dailyTempName(settings.mainFile, 1)));
}

TEST_F(LogRunTest, DailyFilesRollOverAtMidnight)
{
    startAt(QDate(2026, 3, 4), QTime(23, 59, 58));
    settings.outputs = {0};
    settings.isMeas = {0, -1, 0};
    settings.point = 3;
    settings.isDailyOut = -1;
    settings.timeMode = logrun::TimeOfDay;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 3;
    settings.header.fig = QStringLiteral("3");
    ticks = {{{1, 1, 0, 11, 0}}, {{1, 1, 0, 22, 0}}, {{1, 1, 0, 33, 0}}, {{1, 1, 0, 44, 0}}};
    const logrun::Result result = runLog();
    EXPECT_EQ(result.rows, 4);
    EXPECT_TRUE(result.notices.empty());
    EXPECT_EQ(fileBytes(settings.mainFile), golden("daily_main.csv"));
    EXPECT_EQ(fileBytes(logFolder + QStringLiteral("/20260304_235958.csv")), golden("daily_20260304_235958.csv"));
    EXPECT_EQ(fileBytes(logFolder + QStringLiteral("/20260305_000000.csv")), golden("daily_20260305_000000.csv"));
    EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList{QStringLiteral("QLTLoggingdata.csv")});
}

TEST_F(LogRunTest, ATakenDailyNameGetsAFreeOneAndIsReported)
{
    startAt(QDate(2026, 5, 6), QTime(7, 8, 9));
    settings.outputs = {0};
    settings.isDailyOut = -1;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 0;   // a stop time of 0 s: one row
    ticks = {{{1, 0, 1, 2, 3}}};
    const QString taken = logFolder + QStringLiteral("/20260506_070809.csv");
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier run");
    }
    const logrun::Result result = runLog();
    EXPECT_EQ(result.rows, 1);
    EXPECT_EQ(fileBytes(taken), QByteArray("earlier run"));
    const QString second = logFolder + QStringLiteral("/20260506_070809_2.csv");
    EXPECT_EQ(fileBytes(second), fileBytes(settings.mainFile));
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_TRUE(result.notices[0].moved);
    EXPECT_EQ(result.notices[0].wanted, taken);
    EXPECT_EQ(result.notices[0].actual, second);
}

struct FailedTickCase {
    const char* name;
    std::vector<const char*> codes;   // response code per read
    bool damagedSecondReply;
    int prompts;
    long blankedDamaged;              // rows blanked because a reply did not decode
    long blankedNoReply;              // rows blanked after a failed read answered Yes
};

class FailedTickTest : public logtest::LogRunFixture, public ::testing::WithParamInterface<FailedTickCase> {};

TEST_P(FailedTickTest, WritesDashesForThatTickAndGoesOn)
{
    const FailedTickCase& c = GetParam();
    startAt(QDate(2026, 1, 1), QTime(0, 0, 0));
    settings.outputs = {0, 1};
    settings.isMeas = {-1, -1, 0};
    settings.point = 4;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 2;
    codes = c.codes;
    ticks = {{{1, 0, 1, 2, 0}, {2, 0, 3, 4, 0}}, {{1, 0, 5, 6, 0}, {2, 0, 7, 8, 0}}, {{1, 0, 9, 10, 0}, {2, 0, 11, 12, 0}}};
    if (c.damagedSecondReply) {
        const auto read = amplifier.on.readMeasureBlock;
        amplifier.on.readMeasureBlock = [this, read](lnk::ByteArray& reply) {
            const QString code = read(reply);
            if (reads == 2)
                reply.resize(reply.size() - 3);   // an entry cut short
            return code;
        };
    }
    const logrun::Result result = runLog();
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_EQ(result.rows, 3);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.rowsBlankedDamaged, c.blankedDamaged);
    EXPECT_EQ(result.rowsBlankedNoReply, c.blankedNoReply);
    const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
    ASSERT_GE(lines.size(), 19);
    const QByteArray acu(",,,,,,,,,,\r");
    const bool firstFailed = !c.codes.empty() && QByteArray(c.codes[0]) != "0000";
    EXPECT_EQ(lines[16], QByteArray(firstFailed ? "1,2026/1/1,0:0:0,-,-,-,-" : "1,2026/1/1,0:0:0,1,2,3,4") + acu);
    const bool secondFailed = c.damagedSecondReply || (c.codes.size() > 1 && QByteArray(c.codes[1]) != "0000");
    EXPECT_EQ(lines[17], QByteArray(secondFailed ? "2,2026/1/1,0:0:1,-,-,-,-" : "2,2026/1/1,0:0:1,5,6,7,8") + acu);
    EXPECT_EQ(lines[18], QByteArray("3,2026/1/1,0:0:2,9,10,11,12") + acu);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FailedTickTest,
    ::testing::Values(FailedTickCase{"FirstReadFails", {"9999"}, false, 1, 0, 1},
                      FailedTickCase{"SecondReadFails", {"0000", "2204"}, false, 1, 0, 1},
                      FailedTickCase{"SecondReplyDamaged", {}, true, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogRunTest, ProgramEndFinishesTheFilesFirst)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.isDailyOut = -1;
    ticks = {{{1, 0, 1, 2, 3}}};
    at(2500, [] { core::endProcessNow(); });   // as a Cancel in an error box would end the program
    const logrun::Result result = runLog();
    EXPECT_TRUE(result.programEnded);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(result.rows, 3);
    const QByteArray main = fileBytes(settings.mainFile);
    EXPECT_TRUE(main.endsWith(QByteArray("3,2026/2/3,0:0:2,1,2,3,,,,,,,,,,\r\n"))) << main.constData();
    EXPECT_EQ(fileBytes(logFolder + QStringLiteral("/20260203_040506.csv")), main);
}

TEST_F(LogRunTest, TheRowOfAFailedTickCarriesTheTicksTime)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.isMeas = {-1, 0, 0};
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 7;
    settings.samplingSec = 1;
    codes = {"0000", "9999"};
    ticks = {{{1, 0, 1, 0, 0}}};
    hooks.on.continueAfterFailedRead = [this] {
        ++prompts;
        clock.advance(4600);   // the user answers the lost line 4.6 s later
        return true;
    };
    for (int mode : {logrun::TimeElapsed, logrun::TimeOfDay}) {
        SCOPED_TRACE(mode);
        settings.timeMode = mode;
        reads = 0;
        QFile::remove(settings.mainFile);
        runLog();
        const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
        ASSERT_GE(lines.size(), 19);
        const bool elapsed = mode == logrun::TimeElapsed;
        EXPECT_EQ(lines[16], QByteArray(elapsed ? "1,2026/2/3,0:0:0,1" : "1,2026/2/3,4:5:6,1") + ",,,,,,,,,,\r");
        EXPECT_EQ(lines[17], QByteArray(elapsed ? "2,2026/2/3,0:0:1,-" : "2,2026/2/3,4:5:7,-") + ",,,,,,,,,,\r");
        // The next tick is the first after the answer: its own time, not the same one.
        EXPECT_EQ(lines[18], QByteArray(elapsed ? "3,2026/2/3,0:0:5,1" : "3,2026/2/3,4:5:11,1") + ",,,,,,,,,,\r");
        clock.setLocalBase(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    }
}

TEST_F(LogRunTest, AProgramEndDuringAReadWritesNothingAfterTheEnd)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.isMeas = {-1, 0, 0};
    settings.isDailyOut = -1;
    ticks = {{{1, 0, 1, 0, 0}}};
    const auto read = amplifier.on.readMeasureBlock;
    amplifier.on.readMeasureBlock = [this, read](lnk::ByteArray& reply) {
        if (reads == 2) {
            ++reads;
            core::endProcessNow();   // the lost-line box answered with the program's end
            return QStringLiteral("9999");
        }
        return read(reply);
    };
    const logrun::Result result = runLog();
    EXPECT_TRUE(result.programEnded);
    EXPECT_EQ(result.rows, 2);
    const QByteArray main = fileBytes(settings.mainFile);
    EXPECT_TRUE(main.endsWith(QByteArray("2,2026/2/3,0:0:1,1,,,,,,,,,,\r\n"))) << main.constData();
    EXPECT_EQ(fileBytes(logFolder + QStringLiteral("/20260203_040506.csv")), main);
}

TEST_F(LogRunTest, AProgramEndWithoutDailyFilesKeepsTheRunInTheLogFolder)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    ticks = {{{1, 0, 1, 2, 3}}};
    at(1500, [] { core::endProcessNow(); });
    const logrun::Result result = runLog();
    EXPECT_TRUE(result.programEnded);
    const QString kept = logFolder + QStringLiteral("/20260203_040506.csv");
    EXPECT_TRUE(fileBytes(kept).endsWith(QByteArray("2,2026/2/3,0:0:1,1,2,3,,,,,,,,,,\r\n")));
    // Nothing is left where the next Start clears the working folder.
    EXPECT_FALSE(QFile::exists(settings.mainFile));
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_EQ(result.notices[0].actual, kept);
}

TEST_F(LogRunTest, AProgramEndWithoutDailyFilesOrLogFolderKeepsTheRunForTheNextStart)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.logFolder = dir.filePath(QStringLiteral("gone"));   // moves there fail
    ticks = {{{1, 0, 1, 2, 3}}};
    at(500, [] { core::endProcessNow(); });
    runLog();
    const QString kept = logfiles::dailyTempName(settings.mainFile, 1);
    const QByteArray bytes = fileBytes(kept);
    EXPECT_TRUE(bytes.startsWith("Logging data aquired by Tavik Brisvane\r\n")) << bytes.constData();
    // The next Start moves it to the log folder instead of deleting it.
    const std::vector<logfiles::FileNotice> notes = logfiles::prepareTempFolder(temp, logFolder);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(fileBytes(logFolder + QStringLiteral("/20260203_040506.csv")), bytes);
}

TEST_F(LogRunTest, ADailyFileThatCouldNotBeMovedIsNeverAppendedTo)
{
    startAt(QDate(2026, 5, 6), QTime(7, 8, 9));
    settings.outputs = {0};
    settings.isDailyOut = -1;
    settings.endCondition = logrun::EndAtTime;
    settings.logFolder = dir.filePath(QStringLiteral("gone"));   // moves there fail
    ticks = {{{1, 0, 1, 2, 3}}};
    const QString first = logfiles::dailyTempName(settings.mainFile, 1);
    const QString second = logfiles::dailyTempName(settings.mainFile, 2);
    runLog();
    const QByteArray firstRun = fileBytes(first);
    ASSERT_EQ(firstRun, fileBytes(settings.mainFile));

    clock.advance(60 * 1000);
    // The next Start cannot move the earlier file either: it stays, and says so.
    const std::vector<logfiles::FileNotice> leftovers = logfiles::prepareTempFolder(temp, settings.logFolder);
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_FALSE(leftovers[0].moved);
    EXPECT_EQ(leftovers[0].actual, first);
    const logrun::Result result = runLog();
    EXPECT_EQ(fileBytes(first), firstRun);   // the earlier run's file is as it was
    EXPECT_EQ(fileBytes(second), fileBytes(settings.mainFile));
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_FALSE(result.notices[0].moved);
    EXPECT_EQ(result.notices[0].actual, second);
    EXPECT_EQ(result.notices[0].wanted, settings.logFolder + QStringLiteral("/20260506_070909.csv"));
    EXPECT_FALSE(result.notices[0].reason.isEmpty());
}

// The trend point of a value lies where the run window's Y labels put that value. The
// labels and the graph window's top and bottom are shown values (the centre value and
// the steps the user enters), and the row's value is already a shown value (the device
// value over 10^d of its head word): the trend divides by nothing more. Dividing once
// more by the channel's decimal factor would put 15.00 at 0.15, far below its label.
TEST_F(LogRunTest, TheTrendPlotsTheLoggedValueOnTheScaleOfItsLabels)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.isMeas = {0, -1, 0};
    settings.point = 2;                // factor 100 of the channel's decimal code
    settings.trendOutput = 0;
    settings.particleType = 1;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 1;
    ticks = {{{1, 2, 0, 1500, 0}}, {{1, 2, 0, 2500, 0}}};   // 15.00, then 25.00
    logtrend::Trend trend;
    trend.prepare(QStringLiteral("10sec"), 35, -5);   // centre 15, 1 per division step
    std::vector<logtrend::Op> ops;
    hooks.on.trend = [&](const logrun::TrendSample& sample) {
        for (const logtrend::Op& op : trend.addPoint(sample.seconds, sample.value, sample.gap))
            ops.push_back(op);
    };
    runLog();
    const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
    ASSERT_GE(lines.size(), 18);
    EXPECT_TRUE(lines[16].startsWith("1,2026/2/3,0:0:0,15.00,")) << lines[16].constData();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, logtrend::Op::Dot);
    EXPECT_DOUBLE_EQ(ops[0].y1, 200);   // the centre grid line, labelled 15
    EXPECT_EQ(ops[1].kind, logtrend::Op::Line);
    EXPECT_DOUBLE_EQ(ops[1].y2, 100);   // the line labelled centre + 10 steps, 25
}

TEST_F(LogRunTest, RowsReachTheFileOneByOne)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    ticks = {{{1, 0, 1, 2, 3}}};
    std::vector<int> linesSeen;
    onPass = [&](int64_t elapsed) {
        linesSeen.push_back(static_cast<int>(fileBytes(settings.mainFile).count('\n')));
        if (elapsed >= 4000)
            run->cancel();
    };
    runLog();
    // Seen after the passes of ticks 0..4: the header's 16 lines and every row so far.
    ASSERT_FALSE(linesSeen.empty());
    EXPECT_EQ(linesSeen.front(), 17);
    EXPECT_EQ(linesSeen.back(), 21);
}

TEST_F(LogRunTest, OneRowPerSamplingIntervalWhateverTheTickWorkTakes)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.samplingSec = 5;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 10;
    ticks = {{{1, 0, 1, 2, 3}}};
    const auto read = amplifier.on.readMeasureBlock;
    amplifier.on.readMeasureBlock = [this, read](lnk::ByteArray& reply) {
        clock.advance(300);   // a slow link: every read takes 300 ms
        return read(reply);
    };
    const logrun::Result result = runLog();
    EXPECT_EQ(result.rows, 3);   // ticks 0, 5 and 10
    EXPECT_EQ(reads, 11);
    const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_TRUE(lines[18].startsWith("3,2026/2/3,0:0:10,")) << lines[18].constData();
}

// A read held up longer than the interval makes its tick late, never lost: the run keeps
// the stop time's number of rows, each with the time its tick began.
struct SlowReadCase {
    const char* name;
    int slowRead;        // the read (1-based) that is held up
    int64_t heldMs;
    std::vector<int> seconds;   // TIME of each row, in seconds since the start
};

class SlowReadTest : public logtest::LogRunFixture, public ::testing::WithParamInterface<SlowReadCase> {};

TEST_P(SlowReadTest, KeepsEveryRowOfTheStopTime)
{
    const SlowReadCase& c = GetParam();
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.isMeas = {-1, 0, 0};
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 12;
    ticks = {{{1, 0, 7, 0, 0}}};
    const auto read = amplifier.on.readMeasureBlock;
    amplifier.on.readMeasureBlock = [this, read, &c](lnk::ByteArray& reply) {
        clock.advance(reads + 1 == c.slowRead ? c.heldMs : 20);
        return read(reply);
    };
    const logrun::Result result = runLog();
    EXPECT_EQ(result.rows, 13);
    EXPECT_EQ(reads, 13);
    EXPECT_EQ(gLngLogRowCount, 12);
    const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
    ASSERT_EQ(lines.size(), 17 + 13);
    for (size_t i = 0; i < c.seconds.size(); ++i)
        EXPECT_EQ(lines[16 + static_cast<qsizetype>(i)], QByteArray::number(static_cast<int>(i) + 1) + ",2026/2/3,0:0:"
                      + QByteArray::number(c.seconds[i]) + ",7,,,,,,,,,,\r");
}

INSTANTIATE_TEST_SUITE_P(
    Stall, SlowReadTest,
    ::testing::Values(SlowReadCase{"HeldTwoAndAHalfSeconds", 4, 2500, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                      SlowReadCase{"HeldFiveSeconds", 2, 5000, {0, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
                      SlowReadCase{"EveryReadOnTime", 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogRunTest, OutputsBeyondElevenAreLogged)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    std::vector<Entry> entries;
    for (int j = 0; j < 14; ++j) {
        settings.outputs.push_back(j);
        entries.push_back({j + 1, 0, uint32_t(j), 0, 0});
    }
    image.gAryAmpType.assign(15, 0);
    settings.isMeas = {-1, 0, 0};
    settings.endCondition = logrun::EndAtTime;
    ticks = {entries};
    runLog();
    const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
    ASSERT_GE(lines.size(), 17);
    EXPECT_EQ(lines[1], QByteArray("CH COUNT,14\r"));
    EXPECT_EQ(lines[16], QByteArray("1,2026/2/3,0:0:0,0,1,2,3,4,5,6,7,8,9,10,11,12,13,,,,,,,,,,\r"));
}

// The rows carry the decimal character chosen in Configuration, "." or ","; one equal to
// the delimiter gives way to the other of the two. The header's scale texts, taken from
// the screen's labels as they show them, carry the rows' character too.
struct RowDecimalCase {
    const char* decimal;
    const char* delimiter;
    const char* row;
    const char* centreLine;
};

class LogRunDecimal : public LogRunTest, public ::testing::WithParamInterface<RowDecimalCase> {};

TEST_P(LogRunDecimal, RowsCarryTheChosenDecimalCharacterUnlessItIsTheDelimiter)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    gStrDelimit = QString::fromLatin1(GetParam().delimiter);
    gStrDecimal = QString::fromLatin1(GetParam().decimal);
    settings.outputs = {0};
    settings.isMeas = {-1, 0, 0};
    settings.point = 2;
    settings.endCondition = logrun::EndAtTime;
    const QChar chosen = QLatin1Char(GetParam().decimal[0]);
    const auto shown = [chosen](const char* pointText) {
        return QString::fromLatin1(pointText).replace(QLatin1Char('.'), chosen);
    };
    settings.header.offset = shown("-12.25");
    settings.header.heightScale = shown("0.5 /div");
    settings.header.heightTop = shown("-10.25");
    settings.header.heightBot = shown("-14.25");
    ticks = {{{1, 2, 150, 0, 0}}};
    runLog();
    const QByteArray bytes = fileBytes(settings.mainFile);
    EXPECT_TRUE(bytes.contains(GetParam().row)) << bytes.toStdString();
    const QByteArray d(GetParam().delimiter);
    const QByteArray centre(GetParam().centreLine);
    const QByteArray decimal = centre.mid(centre.indexOf('2') + 1, 1);
    EXPECT_TRUE(bytes.contains("\r\nOFFSET" + d + centre + "\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\nHEIGHT SCALE" + d + "0" + decimal + "5 /div\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\nHEIGHT TOP" + d + "-10" + decimal + "25\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\nHEIGHT BOT" + d + "-14" + decimal + "25\r\n")) << bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DecimalAndDelimiter, LogRunDecimal,
    ::testing::Values(RowDecimalCase{".", ",", "1,2026/2/3,0:0:0,1.50,,,,,,,,,,\r\n", "-12.25"},
                      RowDecimalCase{",", ";", "1;2026/2/3;0:0:0;1,50;;;;;;;;;;\r\n", "-12,25"},
                      RowDecimalCase{",", "\t", "1\t2026/2/3\t0:0:0\t1,50\t\t\t\t\t\t\t\t\t\t\r\n", "-12,25"},
                      RowDecimalCase{";", ";", "1;2026/2/3;0:0:0;1.50;;;;;;;;;;\r\n", "-12.25"},
                      RowDecimalCase{",", ",", "1,2026/2/3,0:0:0,1.50,,,,,,,,,,\r\n", "-12.25"}));

// A line lost during a run is one fault: one question, whatever the number of ticks it
// lasts; every tick of it gets a row of "-". A line that comes back and goes again is a
// new fault with a question of its own; No ends the run with its rows kept.
struct LostLineCase {
    const char* name;
    std::vector<bool> down;        // the line is gone at read k (1-based), by position
    bool answerYes;
    int questions;
    std::vector<const char*> rows; // the values of the rows written, in order
};

class LostLineTest : public logtest::LogRunFixture, public ::testing::WithParamInterface<LostLineCase> {};

TEST_P(LostLineTest, AsksOncePerLossAndKeepsEveryRow)
{
    const LostLineCase& c = GetParam();
    startAt(QDate(2026, 6, 7), QTime(8, 0, 0));
    settings.outputs = {0};
    settings.isMeas = {-1, 0, 0};
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = static_cast<long>(c.down.size()) - 1;
    ticks = {{{1, 0, 5, 0, 0}}};
    const auto read = amplifier.on.readMeasureBlock;
    amplifier.on.readMeasureBlock = [this, read, &c](lnk::ByteArray& reply) {
        const size_t k = static_cast<size_t>(reads);
        if (k < c.down.size() && c.down[k]) {
            ++reads;
            return QString();   // the link could not open the line again
        }
        return read(reply);
    };
    amplifier.on.lineIsDown = [this, &c] {
        const size_t k = static_cast<size_t>(reads - 1);
        return k < c.down.size() && c.down[k];
    };
    int questions = 0;
    hooks.on.continueAfterLostLine = [&] {
        ++questions;
        return c.answerYes;
    };
    const logrun::Result result = runLog();
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(prompts, 0);   // never message 487 for a lost line
    const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
    ASSERT_EQ(lines.size(), 17 + static_cast<qsizetype>(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) {
        const QByteArray time = "0:0:" + QByteArray::number(static_cast<int>(i));
        EXPECT_EQ(lines[16 + static_cast<qsizetype>(i)],
                  QByteArray::number(static_cast<int>(i) + 1) + ",2026/6/7," + time + "," + c.rows[i] + ",,,,,,,,,,\r");
    }
    EXPECT_EQ(result.rows, static_cast<long>(c.rows.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Line, LostLineTest,
    ::testing::Values(
        LostLineCase{"GoOnAcrossOneLoss", {false, true, true, true, false, false}, true, 1, {"5", "-", "-", "-", "5", "5"}},
        LostLineCase{"TwoLossesTwoQuestions", {false, true, true, false, true, false}, true, 2, {"5", "-", "-", "5", "-", "5"}},
        LostLineCase{"NoEndsTheRunKeepingItsRows", {false, false, true, false}, false, 1, {"5", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Between two ticks the run waits once, until the next tick is due: it does not wake
// again and again to look at the counter and the date.
TEST_F(LogRunTest, WaitsOnceATickUntilTheNextIsDue)
{
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6, 400));
    settings.outputs = {0};
    settings.isDailyOut = -1;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 5;
    ticks = {{{1, 0, 1, 2, 3}}};
    const auto read = amplifier.on.readMeasureBlock;
    amplifier.on.readMeasureBlock = [this, read](lnk::ByteArray& reply) {
        clock.advance(30);   // a read takes 30 ms
        return read(reply);
    };
    std::vector<int> waits;
    hooks.on.waitForEvents = [&](int ms) {
        waits.push_back(ms);
        clock.advance(ms);
    };
    const logrun::Result result = runLog();
    EXPECT_EQ(result.rows, 6);
    EXPECT_EQ(waits, (std::vector<int>{970, 970, 970, 970, 970}));
}

// The run's day ends at local midnight: the wait ends there too, so that the next daily
// file starts when the day does, not at the next tick.
TEST_F(LogRunTest, TheWaitEndsAtMidnightForTheNextDailyFile)
{
    startAt(QDate(2026, 3, 4), QTime(23, 59, 58, 300));
    settings.outputs = {0};
    settings.isDailyOut = -1;
    settings.endCondition = logrun::EndAtTime;
    settings.endTimeSec = 3;
    ticks = {{{1, 0, 1, 2, 3}}};
    std::vector<int> waits;
    hooks.on.waitForEvents = [&](int ms) {
        waits.push_back(ms);
        clock.advance(ms);
    };
    runLog();
    EXPECT_EQ(waits, (std::vector<int>{1000, 700, 300, 1000}));
    EXPECT_TRUE(QFile::exists(logFolder + QStringLiteral("/20260304_235958.csv")));
    EXPECT_TRUE(QFile::exists(logFolder + QStringLiteral("/20260305_000000.csv")));
}

// A run without daily files has its main file as its only copy: while it runs a mark
// beside the file says so, and an orderly end takes the mark away. A run with daily
// files needs none.
TEST_F(LogRunTest, ARunWithoutDailyFilesMarksItsMainFileWhileItRuns)
{
    for (int daily : {0, -1}) {
        SCOPED_TRACE(daily);
        startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
        settings.outputs = {0};
        settings.isDailyOut = daily;
        settings.endCondition = logrun::EndAtTime;
        settings.endTimeSec = 1;
        ticks = {{{1, 0, 1, 2, 3}}};
        const QString mark = logfiles::runMarkName(settings.mainFile);
        bool markedWhileRunning = false;
        onPass = [&](int64_t) { markedWhileRunning = QFile::exists(mark); };
        runLog();
        EXPECT_EQ(markedWhileRunning, daily == 0);
        EXPECT_FALSE(QFile::exists(mark));
        for (const QString& name : QDir(logFolder).entryList(QDir::Files))
            QFile::remove(logFolder + QLatin1Char('/') + name);
    }
}

// The logging file as a spreadsheet reads it: the column names, then rows of those
// columns followed by the ten ACU fields, empty while ACU logging is off.
struct LayoutCase {
    const char* name;
    std::vector<int> outputs;
    std::array<int, 3> isMeas;
    const char* names;
    const char* row;
};

class CsvLayoutTest : public logtest::LogRunFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CsvLayoutTest, ColumnNamesThenRowsWithTenAcuFields)
{
    const LayoutCase& c = GetParam();
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = c.outputs;
    settings.isMeas = c.isMeas;
    settings.point = 4;
    settings.endCondition = logrun::EndAtTime;
    ticks = {{{1, 0, 11, 12, 13}, {2, 0, 21, 22, 23}}};
    runLog();
    const QList<QByteArray> lines = fileBytes(settings.mainFile).split('\n');
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[4], QByteArray("WAVE OFFSET,\x81\x40\r"));
    EXPECT_EQ(lines[14], QByteArray(c.names) + "\r");
    EXPECT_EQ(lines[16], QByteArray(c.row) + ",,,,,,,,,,\r");
}

INSTANTIATE_TEST_SUITE_P(
    Layout, CsvLayoutTest,
    ::testing::Values(
        LayoutCase{"OneOutputAllData", {0}, {-1, -1, -1}, "NO,DAY,TIME,Data1(1),Data2(1),Data3(1)",
                   "1,2026/2/3,0:0:0,11,12,13"},
        LayoutCase{"TwoOutputsAllData", {0, 1}, {-1, -1, -1},
                   "NO,DAY,TIME,Data1(1),Data2(1),Data3(1),Data1(2),Data2(2),Data3(2)",
                   "1,2026/2/3,0:0:0,11,12,13,21,22,23"}),
    [](const auto& info) { return std::string(info.param.name); });

// An air-particle output's wind value is the last two bytes of its "DF" reply; the ten
// ACU fields are the values the amplifier answers, "-" for its no-data value and for a
// read that failed and was answered Yes.
TEST_F(LogRunTest, WindAndAcuFieldsComeFromTheAmplifiersReads)
{
    image.gAryAmpType = {0, 6};
    startAt(QDate(2026, 2, 3), QTime(4, 5, 6));
    settings.outputs = {0};
    settings.point = 4;
    settings.isWind = -1;
    settings.isWindACU = -1;
    settings.endCondition = logrun::EndAtTime;
    ticks = {{{1, 0, 11, 12, 13}}};
    std::vector<int> windChannels;
    amplifier.on.readWind = [&](int channel) {
        windChannels.push_back(channel);
        return lnk::Answer(QStringLiteral("0000"), {0x44, 0x46, 0x30, 0x30, 0x01, 0x02});
    };
    std::vector<int> acuAsked;
    amplifier.on.readAcu = [&](int k, double& value) {
        acuAsked.push_back(k);
        if (k == 7)
            return QStringLiteral("9999");
        value = k == 3 ? 2147483647.0 : 10.0 * k;
        return QStringLiteral("0000");
    };
    runLog();
    EXPECT_EQ(windChannels, std::vector<int>{1});
    EXPECT_EQ(acuAsked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(prompts, 1) << "the failed ACU read asks whether to go on";
    const QList<QByteArray> lines = fileBytes(settings.mainFile).trimmed().split('\n');
    EXPECT_EQ(lines.last(), QByteArray("1,2026/2/3,0:0:0,11,12,13,258,10,20,-,40,50,60,-,80,90,100"));
}

} // namespace
