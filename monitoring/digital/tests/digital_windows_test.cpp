// The digital display's windows over their models: cells built from the layout
// settings and fed a measurement table, the settings sheet's Cancel, comment cell and
// close, the output selection's OK with nothing ticked, and the mode screen's resume.
#include "frame/config/app_config.h"
#include "frame/config/config_reset.h"
#include "frame/core/ansi_text_check.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_registry.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_fields.h"
#include "frame/config/view_file_globals.h"
#include "link/link_reset.h"
#include "monitoring/digital/digital_reset.h"
#include "monitoring/digital/digital_view_fields.h"
#include "monitoring/digital/digital_view_globals.h"
#include "link/live_reads.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_display.h"
#include "monitoring/digital/digital_mode_screen.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/sheet.h"
#include "platform/message_box.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/code_page_samples.h"
#include "link/system_image.h"

#include <algorithm>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

double headInfo(int kind, int decimals, int judgement, int output)
{
    return static_cast<double>((static_cast<uint32_t>(output) << 16) | (static_cast<uint32_t>(judgement) << 8) |
                               (static_cast<uint32_t>(decimals) << 4) | static_cast<uint32_t>(kind));
}

class DigitalWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setMessageBoxService(&boxes);
        resetAll();
        image.gLngOnline = 1;
        image.gDblChCount = 3;
        image.gAryAmpType = {0, 1, 4, 6};
        gTypAppConfig.strUnit = QStringList{QStringLiteral("mm"), QStringLiteral("um"), QStringLiteral("pcs")};
        gTypAppConfig.lngShowDigit = 5;
        gIntDigMode = 0;
        gIntDigArrange = 0;
        for (int k = 0; k < kDigCellCount; ++k) {
            gAryDigCheck[k] = k < 5 ? 1 : 0;
            gAryDigOut[k] = 0;
            gAryDigContents[k] = 0;
            gAryDigMethod[k] = 0;
            gAryDigLabel[k] = QStringLiteral("c%1").arg(k);
        }
        gAryDigOut[0] = 1;                          // number, type 1
        gAryDigOut[1] = 2, gAryDigMethod[1] = 1;    // bar, type 4: position marker
        gAryDigOut[2] = 1, gAryDigMethod[2] = 1;    // bar, log
        gAryDigOut[3] = 0;                          // empty cell
        gAryDigOut[4] = 3;                          // number, type 6
        // Five outputs in the judge category of the current bank.
        gTypAppConfig.lngCurrentBank = 0;
        gTypBank[0].lngNumber = 0;
        gTypBank[0].lngTriggerMode = 0;
        gTypAppConfig.lngUnitLayout[4 * CatJudge + 1] = 5;
    }
    void TearDown() override
    {
        plat::setMessageBoxService(nullptr);
        resetAll();
    }
    static void resetAll()
    {
        lnk::resetLinkLibrary();
        cfg::resetConfigLibrary();
        mon::resetDigitalLibrary();
        core::resetInterfaceState();
    }

    digital::MeasureTable table() const
    {
        std::vector<typMeasureData> t(lnk::kMeasureTableSize);
        t[1].dblInfo1 = headInfo(1, 2, 0x04, 1);
        t[1].dblValue1 = 100000;   // 1000.00
        t[2].dblInfo1 = headInfo(1, 1, 0x00, 2);
        t[2].dblValue1 = 50;       // 5.0
        t[3].dblInfo1 = headInfo(1, 0, 0x00, 3);
        t[3].dblValue1 = 2147483646;
        return lnk::readingsOf(t);
    }

    // An "F0" reply of one entry: output 1, kind 1, two decimals, the raw value.
    static lnk::ByteArray reply(uint32_t raw)
    {
        lnk::ByteArray bytes{0x46, 0x30, 0x30, 0x30};
        const uint32_t word = static_cast<uint32_t>(headInfo(1, 2, 0x04, 1));
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(word >> shift));
        for (int shift = 0; shift <= 24; shift += 8)
            bytes.push_back(static_cast<uint8_t>(raw >> shift));
        return bytes;
    }

    // The amplifier's live reads as the display polls them: each "F0" read answers
    // nextReply, decoded, and the amplifier's feed is told of it as the display's (of
    // toldReply instead, when a test sets one).
    struct Reads final : lnk::LiveReads {
        lnk::SystemImage& image() override { return systemImage; }
        lnk::SystemImage systemImage;

        lnk::LiveRead readMeasurements(lnk::ReadingAsker asker, bool) override
        {
            lnk::LiveRead read;
            read.code = QStringLiteral("0000");
            read.decoded = lnk::decodeMeasureReply(systemImage.gAryMeasureTable, nextReply, read.readings);
            if (read.decoded)
                feed_.publish(asker, toldReply.empty() ? nextReply : toldReply, told);
            return read;
        }
        lnk::ReadingFeed& feed() override { return feed_; }
        void closeFromResponseBox() override { ++closes; }

        int closes = 0;
        lnk::ReadingTable told;   // what the feed decoded of the told reply
        lnk::ByteArray nextReply;
        lnk::ByteArray toldReply;
        lnk::ReadingFeed feed_;
        bool resumeMonitoring() override
        {
            ++resumes;
            return true;
        }
        int resumes = 0;
    };
    Reads amplifier;
    // The amplifier system's state the display reads through the reads it is handed.
    lnk::SystemImage& image = amplifier.systemImage;
    // What the amplifier tells the screens that follow the readings.
    lnk::ReadingFeed& readings = amplifier.feed_;
    // The readings another screen's read kept, told on the feed beside the display's.
    lnk::ReadingTable others;
    plat::ScriptedMessageBoxes boxes;
};

} // namespace

// The display shows the readings of its own reads, shown or not; a logging run's while
// it is shown (the run polls in its place); never the graph's, read beside it.
TEST_F(DigitalWindowsTest, TakesItsOwnReadingsAndALoggingRunsNeverTheGraphs)
{
    FrmDigMain display(nullptr, amplifier);
    display.DigMainInit();
    ASSERT_TRUE(display.visible());
    ctl::Label* value = display.cell(0).lbl02;
    const QString before = value->caption();

    ASSERT_TRUE(readings.publish(lnk::ReadingAsker::Graph, reply(100000), others));
    EXPECT_EQ(value->caption(), before);
    ASSERT_TRUE(readings.publish(lnk::ReadingAsker::Logging, reply(100000), others));
    EXPECT_EQ(value->caption(), QStringLiteral("1000.0"));
    amplifier.nextReply = reply(2500);
    ASSERT_EQ(display.pollOnce(), digital::PollOutcome::Updated);
    EXPECT_EQ(value->caption(), QStringLiteral("25.0"));

    display.hide();
    ASSERT_TRUE(readings.publish(lnk::ReadingAsker::Logging, reply(100000), others));
    EXPECT_EQ(value->caption(), QStringLiteral("25.0"));
    display.resetPollGuard();
    amplifier.nextReply = reply(4200);
    ASSERT_EQ(display.pollOnce(), digital::PollOutcome::Updated);
    EXPECT_EQ(value->caption(), QStringLiteral("42.0"));
}

// The display's own read hands it its readings: what the feed tells of that read is for
// the other screens and never comes back to the display.
TEST_F(DigitalWindowsTest, ShowsWhatItsReadReturnedNotWhatTheFeedTold)
{
    FrmDigMain display(nullptr, amplifier);
    display.DigMainInit();
    amplifier.nextReply = reply(2500);
    amplifier.toldReply = reply(100000);
    ASSERT_EQ(display.pollOnce(), digital::PollOutcome::Updated);
    EXPECT_EQ(display.cell(0).lbl02->caption(), QStringLiteral("25.0"));
    ASSERT_TRUE(readings.publish(lnk::ReadingAsker::DigitalDisplay, reply(4200), others));
    EXPECT_EQ(display.cell(0).lbl02->caption(), QStringLiteral("25.0"));
}

// A damaged reply asks message 407; Cancel closes the program through the amplifier the
// display reads from, Retry leaves it running.
TEST_F(DigitalWindowsTest, CancelAfterADamagedReplyClosesThroughTheAmplifierItReads)
{
    FrmDigMain display(nullptr, amplifier);
    display.DigMainInit();
    amplifier.nextReply = reply(2500);
    amplifier.nextReply.pop_back();   // an entry cut short does not decode
    struct Case { int answer; int closes; };
    for (const Case& c : {Case{plat::MbRetry, 0}, Case{plat::MbCancel, 1}}) {
        amplifier.closes = 0;
        boxes.clear();
        boxes.answer(c.answer);
        display.resetPollGuard();
        EXPECT_EQ(display.pollOnce(), digital::PollOutcome::Damaged);
        // The window's first activation may show its own box; 407 is the one asking Retry.
        const auto asked = std::count_if(boxes.shown().begin(), boxes.shown().end(), [](const auto& r) {
            return r.buttons == plat::MbButtons::RetryCancel;
        });
        ASSERT_EQ(asked, 1);
        EXPECT_EQ(amplifier.closes, c.closes) << c.answer;
    }
}

TEST_F(DigitalWindowsTest, CellsFollowTheLayoutAndTheTable)
{
    FrmDigMain display(nullptr, amplifier);
    display.DigMainInit();
    EXPECT_EQ(display.cell(0).lbl00->caption(), QStringLiteral("CH1"));
    EXPECT_EQ(display.cell(0).lbl01->caption(), QStringLiteral("c0"));
    EXPECT_EQ(display.cell(0).lbl03->caption(), QStringLiteral("mm"));
    EXPECT_EQ(display.cell(4).lbl03->caption(), QStringLiteral("pcs"));
    EXPECT_TRUE(display.cell(1).bar);
    EXPECT_NE(display.cell(3).base, nullptr);
    EXPECT_EQ(display.cell(3).fra00, nullptr);   // an empty cell holds only its background
    EXPECT_EQ(display.cell(5).base, nullptr);    // not shown
    EXPECT_EQ(display.cell(1).base->objectName(), QStringLiteral("fraGenericBase1"));
    // Two columns: cell 1 right of cell 0, cell 2 below it.
    EXPECT_GT(display.cell(1).base->x(), 0);
    EXPECT_EQ(display.cell(2).base->x(), 0);
    EXPECT_GT(display.cell(2).base->y(), 0);

    display.subMainUpdt(table());
    EXPECT_EQ(display.cell(0).lbl02->caption(), QStringLiteral("1000.0"));
    EXPECT_EQ(display.cell(0).lbl02->foreColor(), static_cast<ctl::VbColor>(0xC000));
    EXPECT_EQ(display.cell(4).lbl02->caption(), QStringLiteral("E"));
    // Output 1 at 1000 fills half the log bar.
    const DigCell& log = display.cell(2);
    EXPECT_TRUE(log.img02->isVisibleTo(log.fra01));
    EXPECT_EQ(log.img02->width(), log.barWidth / 2);
    // Output 2 at 5.0: the marker halfway between the middle and the left end.
    const DigCell& pos = display.cell(1);
    const double middle = pos.img02->x() + pos.img02->width() / 2.0;
    EXPECT_NEAR(pos.lin00->x1(), middle - pos.img02->width() / 4.0, 1.0);
}

// After a read that failed (a lost line, a run that ended while the line was down) the
// cells show the no-data text in red, never the last values in their live colours,
// until a read succeeds.
TEST_F(DigitalWindowsTest, AFailedReadShowsNoDataUntilValuesComeAgain)
{
    FrmDigMain display(nullptr, amplifier);
    display.DigMainInit();
    display.subMainUpdt(table());
    ASSERT_EQ(display.cell(0).lbl02->caption(), QStringLiteral("1000.0"));
    display.showNoData();
    for (const int k : {0, 4}) {
        EXPECT_EQ(display.cell(k).lbl02->caption(), QStringLiteral("-----")) << k;
        EXPECT_EQ(display.cell(k).lbl02->foreColor(), static_cast<ctl::VbColor>(0xFF)) << k;
    }
    // The log bar shows its empty scale, the position marker is hidden.
    EXPECT_FALSE(display.cell(2).img02->isVisibleTo(display.cell(2).fra01));
    EXPECT_FALSE(display.cell(1).lin00->isVisibleTo(display.cell(1).base));
    display.subMainUpdt(table());
    EXPECT_EQ(display.cell(0).lbl02->caption(), QStringLiteral("1000.0"));
    EXPECT_EQ(display.cell(0).lbl02->foreColor(), static_cast<ctl::VbColor>(0xC000));
}

// A display that never had a reading (opened while the line was down, or shown again
// after a logging run that ended with the line down) shows no data the same way, never
// empty cells.
TEST_F(DigitalWindowsTest, AFailedReadBeforeAnyReadingShowsNoDataToo)
{
    FrmDigMain display(nullptr, amplifier);
    display.DigMainInit();
    display.showNoData();
    for (const int k : {0, 4}) {
        EXPECT_EQ(display.cell(k).lbl02->caption(), QStringLiteral("-----")) << k;
        EXPECT_EQ(display.cell(k).lbl02->foreColor(), static_cast<ctl::VbColor>(0xFF)) << k;
    }
    EXPECT_FALSE(display.cell(2).img02->isVisibleTo(display.cell(2).fra01));
    EXPECT_FALSE(display.cell(1).lin00->isVisibleTo(display.cell(1).base));
}

TEST_F(DigitalWindowsTest, PollIntervalKeepsItsValue)
{
    FrmDigMain display(nullptr, amplifier);
    display.setPollInterval(1);
    EXPECT_EQ(display.pollInterval(), 1);
    EXPECT_TRUE(display.tmrDigData.running());
    display.setPollInterval(0);
    EXPECT_FALSE(display.tmrDigData.running());
}

TEST_F(DigitalWindowsTest, SheetCancelReloadsAndCommentsRefuseCommas)
{
    FrmDigConfig sheet;
    sheet.load();
    ctl::Sheet* grid = sheet.spdDigConfig;
    EXPECT_EQ(grid->text(5, 1), QStringLiteral("c0"));
    grid->setText(5, 1, QStringLiteral("a,b"));
    grid->onChange(5, 1);
    EXPECT_EQ(grid->text(5, 1), QStringLiteral("ab"));
    grid->setChecked(1, 7, true);
    sheet.CmdCancel_Click();
    EXPECT_EQ(grid->text(5, 1), QStringLiteral("c0"));
    EXPECT_FALSE(grid->checked(1, 7));
    EXPECT_TRUE(sheet.loaded());
    sheet.unload();
}

TEST_F(DigitalWindowsTest, SheetWithNothingTickedStaysOpen)
{
    FrmDigConfig sheet;
    sheet.load();
    for (int row = 1; row <= 10; ++row)
        sheet.spdDigConfig->setChecked(1, row, false);
    sheet.cmdOk_Click();
    EXPECT_TRUE(sheet.loaded());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(gAryDigCheck[0], 1);   // nothing stored
    sheet.unload();
}

TEST_F(DigitalWindowsTest, SheetOkStoresTheEdits)
{
    FrmDigConfig sheet;
    sheet.load();
    sheet.optArrange.select(2);
    sheet.spdDigConfig->setText(5, 2, QStringLiteral("new"));
    sheet.cmdOk_Click();
    EXPECT_FALSE(sheet.loaded());
    EXPECT_EQ(gIntDigArrange, 2);
    EXPECT_EQ(gAryDigLabel[1], QStringLiteral("new"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The channel list of a cell offers the outputs of the judge category (five here),
// after the empty "no output" entry, also beyond the three channels connected.
TEST_F(DigitalWindowsTest, SheetOffersTheOutputsOfTheJudgeCategory)
{
    FrmDigConfig sheet;
    sheet.load();
    const QString ch = fnkLoadAppString(2);
    QStringList expected{QString()};
    for (int j = 1; j <= 5; ++j)
        expected << ch + QString::number(j);
    EXPECT_EQ(sheet.spdDigConfig->comboEntries(2, 1), expected);
    sheet.unload();
}

// The first layout, as a view file without the digital display's keys gives it, is one
// the sheet takes as it stands, with the outputs the delivered configuration lays out:
// one comment edited and OK store it without message 410, online with fewer channels
// than outputs and offline.
TEST_F(DigitalWindowsTest, TheFirstLayoutIsOneItsSheetTakes)
{
    QFile config(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/dist/files/AppConfigENG.ini"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    int judgeRows = 0;
    for (const QByteArray& line : config.readAll().split('\n'))
        if (line.startsWith("RowsJudge="))
            judgeRows = line.mid(10).split(',').first().trimmed().toInt();
    ASSERT_GT(judgeRows, 0);
    gTypAppConfig.lngUnitLayout[4 * CatJudge + 1] = judgeRows;

    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("ObjectInfoLast.ini"));
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    cfg::clearViewFieldTables();
    cfg::registerViewFieldTable(mon::digitalViewFields());
    struct Case {
        int online;
        double channels;
    };
    for (const Case c : {Case{1, 2}, Case{1, 8}, Case{0, 1}}) {
        SCOPED_TRACE(QStringLiteral("online %1, %2 channels").arg(c.online).arg(c.channels).toStdString());
        image.gLngOnline = c.online;
        image.gDblChCount = c.channels;
        ASSERT_EQ(fnkLoadViewFile(empty), -1);
        EXPECT_EQ(gAryDigOut, (std::array<int, kDigCellCount>{1, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
        boxes.clear();
        FrmDigConfig sheet;
        sheet.load();
        sheet.spdDigConfig->setText(5, 1, QStringLiteral("edited"));
        sheet.cmdOk_Click();
        EXPECT_FALSE(sheet.loaded());
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(gAryDigLabel[0], QStringLiteral("edited"));
        EXPECT_EQ(gAryDigOut, (std::array<int, kDigCellCount>{1, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
    cfg::clearViewFieldTables();
}

// The labels of the cells go into the view file (CP932): each comes back from the file
// exactly, or the sheet refuses it with the message that names the character, stays
// open at the label's cell and stores nothing.
TEST_F(DigitalWindowsTest, LabelsComeBackFromTheViewFileOrTheSheetRefusesThem)
{
    plat::testsupport::ScopedEnv program{"QEL_PROGRAM_DIR", qgetenv("QEL_BUILD_PROGRAM_DIR")};
    ASSERT_TRUE(core::loadResLibraryFor(true));
    QTemporaryDir dir;
    const QString viewFile = dir.filePath(QStringLiteral("ObjectInfoLast.ini"));
    cfg::clearViewFieldTables();
    cfg::registerViewFieldTable(mon::digitalViewFields());
    for (const QString& c : testsupport::heldByCodePage() + testsupport::notHeldByCodePage()) {
        SCOPED_TRACE(c.toStdString());
        const bool held = testsupport::heldByCodePage().contains(c);
        const QString label = QStringLiteral("Dicke ") + c;
        boxes.clear();
        FrmDigConfig sheet;
        sheet.load();
        sheet.spdDigConfig->setText(5, 3, label);
        boxes.answer(plat::MbOk);
        sheet.cmdOk_Click();
        EXPECT_EQ(sheet.loaded(), !held);
        if (held) {
            EXPECT_TRUE(boxes.shown().isEmpty());
            fnkWriteViewFile(viewFile);
            ASSERT_TRUE(boxes.shown().isEmpty());
            gAryDigLabel[2].clear();
            ASSERT_EQ(fnkLoadViewFile(viewFile), -1);
            EXPECT_EQ(gAryDigLabel[2], label);
        } else {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.shown()[0].text, core::notInAnsiFileText(c, gStrObjectInfoLastFile));
            EXPECT_NE(gAryDigLabel[2], label);
            sheet.unload();
        }
    }
    cfg::clearViewFieldTables();
    core::resetLanguageLibrary();
}

// Enter after typing a comment ends the cell's edit: the sheet stays open with the
// typed text, no question comes, and OK then stores it.
TEST_F(DigitalWindowsTest, EnterInACommentCellEndsItsEditOnly)
{
    FrmDigConfig sheet;
    sheet.load();
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    auto* edit = qobject_cast<QLineEdit*>(sheet.spdDigConfig->cellWidget(1, 4));
    ASSERT_NE(edit, nullptr);
    auto press = [](QWidget* target, Qt::Key key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    };
    edit->setFocus();
    edit->end(false);
    press(edit, Qt::Key_X, QStringLiteral("x"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        edit->setFocus();
        press(edit, key, QStringLiteral("\r"));
        EXPECT_TRUE(sheet.loaded());
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_FALSE(edit->hasFocus());
    }
    EXPECT_EQ(sheet.spdDigConfig->text(5, 2), QStringLiteral("c1x"));
    sheet.cmdOk_Click();
    EXPECT_EQ(gAryDigLabel[1], QStringLiteral("c1x"));
}

// Esc is the sheet's Close: unchanged it closes at once; with changes it asks whether to
// store them (No here: nothing stored) and closes.
TEST_F(DigitalWindowsTest, EscClosesTheSheetAsCloseDoes)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        boxes.clear();
        FrmDigConfig sheet;
        sheet.load();
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        if (changed)
            sheet.spdDigConfig->setText(5, 2, QStringLiteral("new"));
        sheet.cmdClose->setFocus();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(sheet.cmdClose, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(sheet.cmdClose, &up);
        EXPECT_FALSE(sheet.loaded());
        EXPECT_EQ(boxes.shown().size(), changed ? 1 : 0);
        EXPECT_EQ(gAryDigLabel[1], QStringLiteral("c1"));
    }
}

TEST_F(DigitalWindowsTest, OutputSelectionKeepsTheListWhenNothingIsTicked)
{
    gTypAppConfigBackup.lngCurrentBank = 0;
    gTypBankBackup[0].lngNumber = 0;
    gTypBankBackup[0].lngTriggerMode = 0;
    QString list = QStringLiteral("1,4");
    FrmOutSelect dialog(list, image);
    dialog.load();
    ctl::Sheet* grid = dialog.spdOutSelect;
    ASSERT_EQ(grid->maxRows(), 5);
    EXPECT_TRUE(grid->checked(1, 2));
    EXPECT_FALSE(grid->checked(1, 5));   // output 4 is not connected
    EXPECT_TRUE(grid->locked(1, 5));

    dialog.cmdAllChkNon_Click();
    dialog.cmdOK_Click();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(dialog.loaded());
    EXPECT_EQ(list, QStringLiteral("1,4"));
    EXPECT_EQ(dialog.cmdBtnIdx, 0);

    dialog.cmdAllChk_Click();
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(list, QStringLiteral("0,1,2"));
    EXPECT_EQ(dialog.cmdBtnIdx, 1);
}

// The mode screen the display is registered with resumes the monitoring (after a
// settings write) through the live reads the display reads.
TEST_F(DigitalWindowsTest, TheModeScreenResumesTheMonitoringThroughTheDisplaysReads)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    mon::MonitoringServices services;
    mon::registerDigitalDisplay(registry, amplifier, services);
    registry.modeScreen(ScreenMain).resume();
    EXPECT_EQ(amplifier.resumes, 1);
    registry.clear();
}
