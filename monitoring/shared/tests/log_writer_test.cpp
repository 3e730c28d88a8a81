// The CSV row writer: how group texts become rows, the two header layouts, and the row
// numbers across EndLog and FlushRows.
#include "frame/core/globals_text.h"
#include "monitoring/shared/log_writer.h"
#include "platform/vb_error.h"
#include "test_support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>


namespace {

class WriteLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Rows join their fields with gStrDelimit, fixed to a comma here.
        gStrDelimit = QStringLiteral(",");
        file = dir.filePath(QStringLiteral("log.csv"));
        log.FileName(file);
        log.OutPutBuff(1000);
        // NoDataItem is the text that fills the place of a group with no value in a row.
        log.NoDataItem(QStringLiteral("-"));
    }
    // Groups with unit numbers 10, 11, 12 for outputs 0, 1, 2; the logging layout.
    void threeGroups()
    {
        for (int g = 0; g < 3; ++g)
            log.AddItem(10 + g, g);
        clsWriteLog::Header h;
        h.headerTitle = QStringLiteral("T");
        log.WriteHeader(h);
        // headerLines keeps the header's line count so that rows() can skip it.
        headerLines = lines().size();
    }
    // One group's value: WriteOut names the unit, then the day, time and text follow, with
    // WriteData last.
    void put(int unit, const char* text, const char* time = "0:0:1")
    {
        log.WriteOut(QString::number(unit));
        log.WriteDay(QStringLiteral("2026/1/2"));
        log.WriteTime(QString::fromLatin1(time));
        log.WriteData(QString::fromLatin1(text));
    }
    QStringList lines() const
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Splitting on CR LF leaves an empty piece after the last line, which removeLast drops.
        QStringList out = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        out.removeLast();
        return out;
    }
    QStringList rows() const { return lines().mid(headerLines); }

    QTemporaryDir dir;
    QString file;
    clsWriteLog log;
    qsizetype headerLines = 0;
};

TEST_F(WriteLogTest, ARowIsWrittenWhenItsLastGroupArrives)
{
    threeGroups();
    put(10, "a");
    put(11, "b");
    log.FlushRows();
    // Two of three groups give no row yet, even after FlushRows.
    EXPECT_TRUE(rows().isEmpty());
    put(12, "c");
    log.FlushRows();
    // The row holds its number, day and time, then the groups' values in output order.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1,2026/1/2,0:0:1,a,b,c")});
}

TEST_F(WriteLogTest, RowsKeepTheirFirstTimeAndFillMissingGroupsWithNoData)
{
    threeGroups();
    put(10, "a", "0:0:1");
    put(11, "b", "0:0:5");
    put(12, "c", "0:0:6");   // complete: the time of its first group
    put(10, "d", "0:0:7");
    put(12, "f", "0:0:8");   // group 1 never came
    put(10, "g", "0:0:9");
    put(99, "h", "0:0:10");  // an unknown unit lands in group 0 and starts a new row
    // Row 2 is written when "f" fills group 2, the last group. "h", a group-0 value, closes the
    // row "g" began, and the row "h" begins stays pending.
    log.FlushRows();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1,2026/1/2,0:0:1,a,b,c"), QStringLiteral("2,2026/1/2,0:0:7,d,-,f"),
                                   QStringLiteral("3,2026/1/2,0:0:9,g,-,-")}));
}

TEST_F(WriteLogTest, EndLogDropsAnIncompleteRowAndStartsNumberingAgain)
{
    threeGroups();
    put(10, "a");
    put(11, "b");
    put(12, "c");
    log.FlushRows();
    put(10, "d");
    put(11, "e");
    put(12, "f");
    log.FlushRows();   // flushing keeps the count
    put(10, "g");
    log.EndLog();   // the incomplete row stays out of the file
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1,2026/1/2,0:0:1,a,b,c"), QStringLiteral("2,2026/1/2,0:0:1,d,e,f")}));
    // The row "g" began is kept, not written, across EndLog. "h" and "i" complete it, and it is
    // numbered 1 again.
    put(11, "h");
    put(12, "i");
    log.EndLog();
    EXPECT_EQ(rows().last(), QStringLiteral("1,2026/1/2,0:0:1,g,h,i"));
}

// A writer used again (the next daily file) starts with its groups anew: the row begun
// before ClearItem is forgotten, so the first value declares no incomplete row.
TEST_F(WriteLogTest, ClearItemForgetsTheRowBegun)
{
    threeGroups();
    put(10, "a");
    put(11, "b");
    // ClearItem drops the groups and the half-made row, so the groups are added back before the
    // next values.
    log.ClearItem();
    for (int g = 0; g < 3; ++g)
        log.AddItem(10 + g, g);
    put(10, "x");
    put(11, "y");
    put(12, "z");
    log.FlushRows();
    ASSERT_FALSE(rows().isEmpty());
    // Exactly one row: "a" and "b" contributed none.
    EXPECT_EQ(rows().size(), 1) << rows().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rows().last().endsWith(QStringLiteral(",x,y,z"))) << rows().last().toStdString();
}

TEST_F(WriteLogTest, UserLayoutHeaderAndRows)
{
    log.AddItem(0, 0);
    log.AddItem(1, 1);   // output 2 is an air-particle channel
    clsWriteLog::Header h;
    h.headerTitle = QStringLiteral("Title");
    h.viewType = QStringLiteral("VIEW,1");
    h.grpViewCount = QStringLiteral("COUNT,2");
    h.intensityMode = QStringLiteral("IM,0");
    h.blnMeas = {-1, 0, -1};
    h.blnWind = -1;
    h.ampTypes = {0, 0, 6};
    // blnMeas selects Data1 and Data3 and blnWind adds Wind for each group; output 2, with
    // ampTypes 6, adds Warning and Attention.
    log.WriteHeader(h);
    log.WriteOut(QStringLiteral("0"));
    log.WriteTime(QStringLiteral("0:0:0.5"));
    // Each group's text already holds its columns, so the row is the number and time, then both
    // texts joined; this layout has no day column.
    log.WriteData(QStringLiteral("1,2,3"));
    log.WriteOut(QStringLiteral("1"));
    log.WriteData(QStringLiteral("4,5,6,7,8"));
    log.EndLog();
    const QStringList expected{
        QStringLiteral("Title"), QStringLiteral("VIEW,1"), QStringLiteral("COUNT,2"), QStringLiteral("IM,0"),
        QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
        QString(), QString(),   // ten value lines left empty, then the empty line
        QStringLiteral("NO,TIME,Data1(1),Data3(1),Wind(1),Data1(2),Data3(2),Wind(2),Warning(2),Attention(2)"),
        QString(), QStringLiteral("1,0:0:0.5,1,2,3,4,5,6,7,8")};
    // An empty line separates the column names from the first row.
    EXPECT_EQ(lines(), expected);
}

TEST_F(WriteLogTest, LoggingHeaderCountsGroupsAndListsAcuColumns)
{
    log.AddItem(5, 4);
    clsWriteLog::Header h;
    h.headerTitle = QStringLiteral("T");
    h.comment = QStringLiteral("#ignored in the logging layout");
    // blnMeas selects only Data2, and blnWindACU adds ten ACU columns after it.
    h.blnMeas = {0, -1, 0};
    h.blnWindACU = -1;
    log.WriteHeader(h);
    const QStringList l = lines();
    // CH COUNT reports the one group added, and the comment text does not appear in this layout.
    ASSERT_EQ(l.size(), 16);
    EXPECT_EQ(l[1], QStringLiteral("CH COUNT,1"));
    EXPECT_EQ(l[14], QStringLiteral("NO,DAY,TIME,Data2(5),ACU(1),ACU(2),ACU(3),ACU(4),ACU(5),ACU(6),ACU(7),ACU(8),"
                                    "ACU(9),ACU(10)"));
}

TEST_F(WriteLogTest, FailuresComeOutAsErrorsOfTheWriter)
{
    log.FileName(dir.filePath(QStringLiteral("no/such/folder.csv")));
    log.AddItem(0, 0);
    // A missing folder makes the header write fail. The error names the writer as its source and
    // the file in its description.
    try {
        log.WriteHeader(clsWriteLog::Header{});
        FAIL() << "no error";
    } catch (const plat::VbError& e) {
        EXPECT_EQ(e.number(), filewriter::errorNumber(filewriter::kErrWrite));
        EXPECT_EQ(e.source(), QStringLiteral("clsWriteLog"));
        EXPECT_TRUE(e.description().contains(QStringLiteral("folder.csv")));
    }
}

} // namespace
