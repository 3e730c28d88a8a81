// The logging screen's lists, outputs and save names.
#include "monitoring/logging/log_screen_model.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using logscreen::SaveName;

TEST(LogScreenModel, ScaleEntriesSpanAtLeastOneSamplingInterval)
{
    // The first scale entry offered depends on the sampling interval in seconds: 1 and 30 both
    // start at 10sec, 60 and 120 at 30sec, 300 at 1min and 10800 at 1hour.
    EXPECT_EQ(logscreen::scaleEntries(1).first(), QStringLiteral("10sec"));
    EXPECT_EQ(logscreen::scaleEntries(30).first(), QStringLiteral("10sec"));
    EXPECT_EQ(logscreen::scaleEntries(60).first(), QStringLiteral("30sec"));
    EXPECT_EQ(logscreen::scaleEntries(120).first(), QStringLiteral("30sec"));
    EXPECT_EQ(logscreen::scaleEntries(300).first(), QStringLiteral("1min"));
    EXPECT_EQ(logscreen::scaleEntries(10800).first(), QStringLiteral("1hour"));
    const QStringList forOneMinute = logscreen::scaleEntries(60);
    // In the list built for a 60 s interval, 300 s sits at index 2, and an interval the list does
    // not hold falls back to index 0.
    EXPECT_EQ(logscreen::scaleIndexFor(forOneMinute, 10), 0);   // not offered: the first entry
    EXPECT_EQ(logscreen::scaleIndexFor(forOneMinute, 300), 2);
    EXPECT_EQ(logscreen::samplingEntries().size(), 12);
}

TEST(LogScreenModel, OutputLists)
{
    const QString d = QStringLiteral(",");
    // With the flag set, every output up to the count is selected; without it, only output 0 is.
    EXPECT_EQ(logscreen::defaultSelectedOut(3, true, d), QStringLiteral("0,1,2"));
    EXPECT_EQ(logscreen::defaultSelectedOut(3, false, d), QStringLiteral("0"));
    // Outputs at or above the count of connected outputs are dropped, so "0,3" with two outputs
    // keeps "0", and a list with none left becomes empty.
    EXPECT_EQ(logscreen::keepConnectedOutputs(QStringLiteral("0,3"), 2, d), QStringLiteral("0"));
    EXPECT_EQ(logscreen::keepConnectedOutputs(QStringLiteral("3,4"), 2, d), QString());
    // Logged outputs come back sorted, and output 12 stays because the count is 13.
    EXPECT_EQ(logscreen::loggedOutputs(QStringLiteral("3,0,12"), 13, d), (std::vector<int>{0, 3, 12}));
    // Graph entries number outputs from 1, so output 3 reads "CH4"; outputOfGraphEntry turns that
    // back into 3, and an empty entry gives -1.
    EXPECT_EQ(logscreen::graphChannelEntries(QStringLiteral("0,3"), d, QStringLiteral("CH")),
              (QStringList{QStringLiteral("CH1"), QStringLiteral("CH4")}));
    EXPECT_EQ(logscreen::outputOfGraphEntry(QStringLiteral("CH4"), QStringLiteral("CH")), 3);
    EXPECT_EQ(logscreen::outputOfGraphEntry(QString(), QStringLiteral("CH")), -1);
}

// One chosen save name with the kind and path it must yield; the path is empty when the name is
// refused.
struct SaveCase {
    const char* chosen;
    SaveName::Kind kind;
    const char* path;
};

class SaveNameTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveNameTest, OnlyCsvNamesAreSaved)
{
    const SaveCase& c = GetParam();
    const SaveName s = logscreen::checkSaveName(QString::fromLatin1(c.chosen));
    EXPECT_EQ(s.kind, c.kind) << c.chosen;
    EXPECT_EQ(s.path, QString::fromLatin1(c.path)) << c.chosen;
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveNameTest,
    ::testing::Values(SaveCase{"/logs/run", SaveName::Accept, "/logs/run.csv"},
                      SaveCase{"/logs/run.CSV", SaveName::Accept, "/logs/run.CSV"},
                      SaveCase{"/logs.v2/run", SaveName::Accept, "/logs.v2/run.csv"},
                      SaveCase{"/logs/run.txt", SaveName::OtherExtension, ""},
                      SaveCase{"/logs/run.csv.txt", SaveName::OtherExtension, ""},
                      SaveCase{"/logs/.csv", SaveName::BareExtension, ""}));

TEST(LogScreenModel, ProposedNameIsTheDateAndTime)
{
    // The proposed name is the date and time as yyyyMMdd_hhmmss with zero padding, so 2 January
    // 2026 at 03:04:05 gives 20260102_030405.
    EXPECT_EQ(logscreen::proposedSaveName(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), QStringLiteral("20260102_030405"));
}

TEST(LogScreenModel, TheEndMessageSaysHowManyRowsWereBlankedAndWhy)
{
    const QString recorded = QStringLiteral(" rows were recorded.");
    const QString damaged = QStringLiteral("damaged: ");
    const QString noReply = QStringLiteral("no reply: ");
    // A count of 0 leaves its line out; each nonzero count adds its label and number on a line of
    // its own, with damaged rows before those with no reply.
    EXPECT_EQ(logscreen::rowsRecordedText(12, recorded, 0, damaged, 0, noReply), QStringLiteral("12 rows were recorded."));
    EXPECT_EQ(logscreen::rowsRecordedText(12, recorded, 3, damaged, 0, noReply),
              QStringLiteral("12 rows were recorded.\ndamaged: 3"));
    EXPECT_EQ(logscreen::rowsRecordedText(12, recorded, 1, damaged, 2, noReply),
              QStringLiteral("12 rows were recorded.\ndamaged: 1\nno reply: 2"));
}

TEST(LogScreenModel, FileNoticesTellMovedFilesFromKeptOnes)
{
    const logscreen::NoticeTexts texts{QStringLiteral("Moved:"), QStringLiteral("Not moved:"),
                                       QStringLiteral(" could not be moved, kept as "), QStringLiteral(" was no file"),
                                       QStringLiteral(" is a folder that stays")};
    // An empty list of notices gives empty text.
    EXPECT_TRUE(logscreen::fileNoticeText({}, texts).isEmpty());
    const std::vector<logfiles::FileNotice> notices = {
        {QStringLiteral("/logs/a.csv"), QStringLiteral("/logs/a_2.csv"), true, QString()},
        {QStringLiteral("/logs/c.csv"), QStringLiteral("/logs/c.csv"), true, QString()},
        {QStringLiteral("/logs/b.csv"), QStringLiteral("/Temp/QLTLoggingdata_2.csv"), false, QStringLiteral("No such file")},
        {QStringLiteral("/Temp/QLTLoggingdata.csv"), QStringLiteral("/Temp/QLTLoggingdata.csv"), false, QString(), true}};
    // A moved file shows "-> new path" only when its name changed, as for a.csv; c.csv is listed
    // alone. A file not moved gives the path it was kept as and the system's reason in
    // parentheses. The last notice, with its final flag set, is told as no file.
    EXPECT_EQ(logscreen::fileNoticeText(notices, texts),
              QStringLiteral("Moved:\n/logs/a.csv -> /logs/a_2.csv\n/logs/c.csv\nNot moved:\n"
                             "/logs/b.csv could not be moved, kept as /Temp/QLTLoggingdata_2.csv (No such file)\n"
                             "/Temp/QLTLoggingdata.csv was no file"));
}

// A folder in the run's way is named as a folder that stays, not as something removed.
TEST(LogScreenModel, AFolderInTheRunsWayIsNamedAsAFolder)
{
    const logscreen::NoticeTexts texts{QStringLiteral("Moved:"), QStringLiteral("Not moved:"),
                                       QStringLiteral(" could not be moved, kept as "), QStringLiteral(" was no file"),
                                       QStringLiteral(" is a folder that stays")};
    logfiles::FileNotice folder{QStringLiteral("/Temp/QLTLoggingdata.csv"), QStringLiteral("/Temp/QLTLoggingdata.csv"),
                                false, QString()};
    // The folder flag is set after construction because it is the field that yields the "is a
    // folder that stays" text.
    folder.folder = true;
    EXPECT_EQ(logscreen::fileNoticeText({folder}, texts),
              QStringLiteral("/Temp/QLTLoggingdata.csv is a folder that stays"));
    const logfiles::FileNotice movedToo{QStringLiteral("/logs/a.csv"), QStringLiteral("/logs/a.csv"), true, QString()};
    // The folder line comes first with no heading, and the Moved section follows it.
    EXPECT_EQ(logscreen::fileNoticeText({movedToo, folder}, texts),
              QStringLiteral("/Temp/QLTLoggingdata.csv is a folder that stays\nMoved:\n/logs/a.csv"));
}

} // namespace
