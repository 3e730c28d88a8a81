// A logging run whose working folder lies on a small file system that fills up: the run
// ends through its end step, names the file and the reason, and every row it counts as
// written is in the file, complete and once. Needs the right to mount a tmpfs (root);
// skipped elsewhere.
#include "monitoring/logging/tests/log_run_test_support.h"

#include <sys/mount.h>

namespace {

class DiskFullTest : public logtest::LogRunFixture {
protected:
    void SetUp() override
    {
        logtest::LogRunFixture::SetUp();
        small = dir.filePath(QStringLiteral("small"));
        QDir().mkpath(small);
        if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=16k") != 0)
            GTEST_SKIP() << "cannot mount a small file system here";
        mounted = true;
        temp = logfiles::tempFolder(small);
        QDir().mkpath(temp);
        settings.mainFile = logfiles::mainFileName(temp);
    }
    void TearDown() override
    {
        if (mounted)
            ::umount2(QFile::encodeName(small).constData(), MNT_DETACH);
        logtest::LogRunFixture::TearDown();
    }

    QString small;
    bool mounted = false;
};

// NO values of the rows of a logging file, after its 16 header lines; every line must
// end with CR LF.
std::vector<int> rowNumbers(const QByteArray& bytes, bool* whole)
{
    *whole = bytes.endsWith("\r\n");
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    std::vector<int> numbers;
    for (qsizetype i = 16; i < lines.size(); ++i)
        numbers.push_back(lines[i].left(lines[i].indexOf(',')).toInt());
    return numbers;
}

TEST_F(DiskFullTest, EndsThroughTheEndStepAndLosesNoWrittenRow)
{
    startAt(QDate(2026, 4, 5), QTime(6, 7, 8));
    settings.outputs = {0, 1};
    settings.isDailyOut = -1;   // the daily file fills the same file system
    ticks = {{{1, 2, 123456, 234567, 345678}, {2, 2, 4294967194u, 2147483646u, 2147483647u}}};
    onPass = [this](int64_t elapsed) {
        if (elapsed > 3600 * 1000)
            run->cancel();   // a safety stop; the disk is full long before
    };
    const logrun::Result result = runLog();
    ASSERT_TRUE(result.failed);
    EXPECT_FALSE(result.failReason.isEmpty());
    EXPECT_TRUE(result.failedFile == settings.mainFile || result.failedFile == logfiles::dailyTempName(settings.mainFile, 1))
        << result.failedFile.toStdString();
    EXPECT_GT(result.rowsSafe, 0);

    bool whole = false;
    const std::vector<int> mainRows = rowNumbers(logtest::fileBytes(settings.mainFile), &whole);
    EXPECT_TRUE(whole);
    for (size_t i = 0; i < mainRows.size(); ++i)
        ASSERT_EQ(mainRows[i], static_cast<int>(i) + 1) << "row " << i;
    if (result.failedFile == settings.mainFile) {
        EXPECT_EQ(static_cast<long>(mainRows.size()), result.rowsSafe);
    }

    // The daily file left the full file system for the log folder, whole.
    const QByteArray daily = logtest::fileBytes(logFolder + QStringLiteral("/20260405_060708.csv"));
    const std::vector<int> dailyRows = rowNumbers(daily, &whole);
    EXPECT_TRUE(whole);
    for (size_t i = 0; i < dailyRows.size(); ++i)
        ASSERT_EQ(dailyRows[i], static_cast<int>(i) + 1) << "daily row " << i;
    if (result.failedFile != settings.mainFile) {
        EXPECT_EQ(static_cast<long>(dailyRows.size()), result.rowsSafe);
    }
    EXPECT_FALSE(QFile::exists(logfiles::dailyTempName(settings.mainFile, 1)));
}

} // namespace
