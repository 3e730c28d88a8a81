// The logging screen's window: saving the copy of a run's file, the stop-time label with
// its input button, and the unit of its trend and of the file a run started there writes.
#include "frame/core/globals_text.h"
#include "frame/core/reason_texts.h"
#include "frame/config/app_config.h"
#include "link/amplifier.h"
#include "link/measure_reading.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/graph/graph_model_service.h"
#include "monitoring/logging/log_hooks.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/logging/log_view_globals.h"
#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_reset.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_screen.h"
#include "monitoring/logging/log_screen_model.h"
#include "monitoring/logging/tests/log_run_test_support.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/label.h"
#include "platform/atomic_write.h"
#include "platform/message_box.h"
#include "platform/testsupport/scoped_env.h"
#include "frame/config/config_reset.h"
#include "frame/config/setting_ini.h"
#include "link/serial_link.h"
#include "test_support/emulator_port.h"
#include "test_support/plain_link.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Lets the window system's events of a show, hide or activation arrive.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class LogScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        plat::setMessageBoxService(&boxes);
        ctl::setFileDialogService(&dialogs);
        core::loadResLibraryFor(true);
        mon::resetLoggingLibrary();
        image = lnk::SystemImage{};
        source = dir.filePath(QStringLiteral("QLTLoggingdata.csv"));
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("rows\r\n");
    }
    void TearDown() override
    {
        plat::setMessageBoxService(nullptr);
        ctl::setFileDialogService(nullptr);
        mon::resetLoggingLibrary();
        image = lnk::SystemImage{};
    }

    plat::testsupport::ScopedEnv program{"QEL_PROGRAM_DIR", qgetenv("QEL_BUILD_PROGRAM_DIR")};
    QTemporaryDir dir;
    QString source;
    // The amplifier the screen's runs read.
    testsupport::PlainLink link;
    // The amplifier system's state the screen reads through the reads it is handed.
    lnk::SystemImage& image = link.amp().image();
    // No other monitoring screen: what it would do is left undone.
    mon::MonitoringServices services;
    mon::RegistryLogNeighbours neighbours{services};
    plat::ScriptedMessageBoxes boxes;
    ctl::ScriptedFileDialogs dialogs;
};

TEST_F(LogScreenTest, ANameWithAnotherExtensionIsRefusedAndTheDialogReopens)
{
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    screen.sLogFileName = source;
    dialogs.answerFile(dir.filePath(QStringLiteral("run.txt")));
    dialogs.answerFile(dir.filePath(QStringLiteral("run")));
    boxes.answer(plat::MbOk);
    screen.Output_Log();
    ASSERT_EQ(dialogs.requests().size(), 2);
    EXPECT_TRUE(dialogs.requests()[0].save);
    EXPECT_TRUE(dialogs.requests()[0].flags & ctl::kCdlOverwritePrompt);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral(".csv")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("run.txt"))));
    QFile saved(dir.filePath(QStringLiteral("run.csv")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("rows\r\n"));
}

TEST_F(LogScreenTest, CancelInTheSaveDialogCopiesNothing)
{
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    screen.sLogFileName = source;
    dialogs.answerCancel();
    screen.Output_Log();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// A copy that cannot be written says why, as the system gave it, offers the dialog once
// more, and reports a second failure without asking again.
TEST_F(LogScreenTest, AFailedCopySaysTheSystemsReasonAndOffersTheDialogOnceMore)
{
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    screen.sLogFileName = source;
    // A write-protected file where the copy should go.
    const QString locked = dir.filePath(QStringLiteral("locked.csv"));
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("protected");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    for (int i = 0; i < 3; ++i)
        dialogs.answerFile(locked);
    dialogs.answerCancel();
    for (int i = 0; i < 4; ++i)
        boxes.answer(plat::MbYes);
    screen.Output_Log();
    const QString question = fncFenwickLoadResString(321);
    int questions = 0;
    for (const auto& box : boxes.shown())
        questions += box.text.contains(question) ? 1 : 0;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dialogs.requests().size(), 2);
    ASSERT_EQ(boxes.shown().size(), 2);
    const QString reason = core::systemReasonText(EACCES);
    for (const auto& box : boxes.shown()) {
        EXPECT_TRUE(box.text.contains(locked)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(reason)) << box.text.toStdString();
        EXPECT_FALSE(box.text.contains(fncFenwickLoadResString(320))) << box.text.toStdString();
    }
    QFile kept(locked);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("protected"));
}

// A full disk leaves the file the user chose as it was, and the message names the full
// disk, not another program.
TEST_F(LogScreenTest, ACopyOntoAFullDiskKeepsTheEarlierFile)
{
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    screen.sLogFileName = source;
    const QString target = dir.filePath(QStringLiteral("earlier.csv"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's earlier file");
    }
    dialogs.answerFile(target);
    boxes.answer(plat::MbNo);
    plat::setWriteFaultHook([](plat::WriteStep step) { return step == plat::WriteStep::Write ? ENOSPC : 0; });
    screen.Output_Log();
    plat::setWriteFaultHook(nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(core::systemReasonText(ENOSPC)))
        << boxes.shown()[0].text.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's earlier file"));
}

// The run's own working file, under its name or through a link to it, is not a target:
// the dialog opens again and the run's rows stay.
TEST_F(LogScreenTest, TheWorkingFileIsRefusedAsTheTarget)
{
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    screen.sLogFileName = source;
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(source, link));
    dialogs.answerFile(source);
    dialogs.answerFile(link);
    dialogs.answerCancel();
    boxes.answer(plat::MbOk);
    boxes.answer(plat::MbOk);
    screen.Output_Log();
    EXPECT_EQ(dialogs.requests().size(), 3);
    ASSERT_EQ(boxes.shown().size(), 2);
    for (const auto& box : boxes.shown())
        EXPECT_TRUE(box.text.contains(fncFenwickLoadResString(logscreen::kTextCopyIsWorkingFile)));
    QFile run(source);
    ASSERT_TRUE(run.open(QIODevice::ReadOnly));
    EXPECT_EQ(run.readAll(), QByteArray("rows\r\n"));
}

TEST_F(LogScreenTest, StopTimeShowsAndItsInputFollowsTheOption)
{
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    gLngLogEndTime = 3725;
    screen.optLimit_Click(1);
    EXPECT_EQ(screen.lblLimit.item(1)->text(), QStringLiteral("1 h 2 m 5 s"));
    EXPECT_TRUE(ctl::ownEnabled(screen.cmdInput.item(1)));
    screen.optLimit_Click(0);
    EXPECT_FALSE(ctl::ownEnabled(screen.cmdInput.item(1)));
    gLngLogEndTime = 0;
}

// The logging screen's scale of its trend, once with "." and once with "," as the decimal
// character chosen in Configuration: the step per division and the centre show it.
TEST_F(LogScreenTest, TheTrendScaleShowsTheChosenDecimalCharacter)
{
    mon::GraphModel model;
    mon::GraphModelService graphService(model);
    services.provide(graphService);
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    mon::GraphSettings& graph = model.settings;
    graph.gAryScaleY[mon::activeGraphWindow()] = 18;   // "0.5 /div"
    graph.gAryOffSet[mon::activeGraphWindow()] = -12.25;
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        gStrDecimal = QString::fromLatin1(decimal);
        screen.showScaleY();
        EXPECT_EQ(screen.lblHeight->text(), QStringLiteral("0") + QLatin1String(decimal) + QStringLiteral("5 /div"));
        EXPECT_EQ(screen.lbl_Offset->text(), QStringLiteral("-12") + QLatin1String(decimal) + QStringLiteral("25"));
    }
    core::resetTextGlobals();
}

TEST_F(LogScreenTest, LockingKeepsOnlyTheChosenEndConditionAndSaveWaitsForRows)
{
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    image.gLngOnline = 1;
    screen.optLimit.select(1);
    screen.subSetLogingKeyEnable(0);
    EXPECT_FALSE(ctl::ownEnabled(screen.optLimit.item(0)));
    EXPECT_TRUE(ctl::ownEnabled(screen.optLimit.item(1)));
    EXPECT_FALSE(ctl::ownEnabled(screen.cmdRun));
    gLngLogRowCount = -1;
    screen.subSetLogingKeyEnable(-1);
    EXPECT_TRUE(ctl::ownEnabled(screen.cmdRun));
    EXPECT_FALSE(ctl::ownEnabled(screen.cmdSave));   // no rows yet
    gLngLogRowCount = 3;
    screen.subSetLogingKeyEnable(-1);
    EXPECT_TRUE(ctl::ownEnabled(screen.cmdSave));
    image.gLngOnline = 0;
}

} // namespace

namespace {

// The trend's unit follows the type of the trend channel's amplifier, as the graph's
// does: at the screen's load (whatever unit the view file kept) and at each choice.
TEST_F(LogScreenTest, TheUnitFollowsTheTrendChannelsType)
{
    const QStringList units = gTypAppConfig.strUnit;
    gTypAppConfig.strUnit = {QStringLiteral("mm"), QStringLiteral("%"), QStringLiteral("pcs"), QStringLiteral("None")};
    image.gLngOnline = 1;
    image.gDblChCount = 3;
    image.gAryAmpType = {0, 1, 4, 6};   // channels 1 to 3: a displacement, a position and a particle amplifier
    mon::logRunWindow()->SelectOutList = QStringLiteral("0,1,2");
    gIntLogGraphCH = 0;
    gIntLogUnit = 2;   // "pcs", as the view file keeps it by default
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    screen.load();
    // The trend channels of the three outputs.
    screen.cmbGrpCH->clear();
    for (const QString& entry : logscreen::graphChannelEntries(QStringLiteral("0,1,2"), QStringLiteral(","), fnkLoadAppString(2)))
        screen.cmbGrpCH->addItem(entry);
    // The screen's settings shown again: the unit kept is "pcs", the trend channel's "mm".
    screen.subDispSetting();
    EXPECT_EQ(screen.CmbUnit->text(), QStringLiteral("mm"));
    const char* expected[] = {"mm", "%", "pcs"};
    for (int i : {2, 1, 0}) {
        screen.cmbGrpCH->setListIndex(i);
        EXPECT_EQ(screen.CmbUnit->text(), QString::fromLatin1(expected[i])) << i;
        EXPECT_EQ(screen.lblOffsetmm->text(), QString::fromLatin1(expected[i])) << i;
    }
    screen.unload();
    gTypAppConfig.strUnit = units;
    image.gAryAmpType.clear();
    image.gDblChCount = 0;
}

} // namespace

namespace {

// A run started from the screen against the amplifier emulator (one channel), with its
// working and log folders in a folder of its own. The unit list is the delivered English
// one: mm, %, pcs and its "none".
class LogScreenRunTest : public LogScreenTest {
protected:
    void SetUp() override
    {
        LogScreenTest::SetUp();
        ASSERT_TRUE(work.isValid());
        sim = std::make_unique<testsupport::EmulatorOnPort>();
        ASSERT_TRUE(sim->started()) << sim->error();
        ASSERT_TRUE(fnkOpenPort(link.amp(), 1, QStringLiteral("38400,n,8,1")));
        image.gLngOnline = 1;
        image.gDblChCount = 1;
        image.gAryAmpType = {0, 6};
        gTypAppConfig.strUnit = {QStringLiteral("mm"), QStringLiteral("%"), QStringLiteral("pcs"), QStringLiteral("None")};
        // One output in the judgement category, in every trigger mode.
        gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x20;
        for (int mode = 0; mode < 3; ++mode)
            gTypAppConfig.lngUnitLayout[4 * CatJudge + 1 + mode] = 1;
        gStrLogFolder = work.path();
    }
    void TearDown() override
    {
        subClosePort(link.amp());
        sim.reset();
        cfg::resetConfigLibrary();
        LogScreenTest::TearDown();
    }

    // Line 12 of the file a one-row run started from the screen wrote, the unit box at
    // index unitIndex (-1: as the screen showed it after loading).
    QString unitLineOfRun(int unitIndex)
    {
        mon::resetLoggingLibrary();
        gIntLogUnit = 2;            // the view file's default ("pcs")
        gIntLogEndCond = 1;         // a stop time of 0 s: one row, then the run ends
        gLngLogEndTime = 0;
        gIntLogDailyFileOut = 0;
        FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
        screen.load();
        screen.tempFolder = work.filePath(QStringLiteral("Temp"));
        screen.sLogFileName = screen.tempFolder + QStringLiteral("/QLTLoggingdata.csv");
        if (unitIndex >= 0)
            screen.CmbUnit->setListIndex(unitIndex);
        shownUnit = screen.CmbUnit->text();
        dialogs.answerCancel();     // no copy of the file
        screen.cmdRun_Click();
        const QString file = screen.sLogFileName;
        screen.unload();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("no file ") + file;
        const QList<QByteArray> lines = f.readAll().split('\n');
        return lines.size() > 11 ? QString::fromLatin1(lines[11]).trimmed() : QStringLiteral("no line 12");
    }

    QTemporaryDir work;
    testsupport::PlainLink link;
    // The state the screen reads here: that of the amplifier of its own link.
    lnk::SystemImage& image = link.amp().image();
    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    QString shownUnit;
};

// The UNIT line names the unit chosen in the box when the run starts, not the one the
// view file kept: the list's entry at the box's index in displacement mode, nothing for
// the list's last entry (its "none") or in another sensing mode.
TEST_F(LogScreenRunTest, TheFilesUnitIsTheUnitChosenAtStart)
{
    const struct {
        int unitIndex;
        int32_t intensityMode;
        const char* unitLine;
    } cases[] = {
        {0, 0, "UNIT,mm"},   {1, 0, "UNIT,%"}, {2, 0, "UNIT,pcs"}, {3, 0, "UNIT,"},
        {0, 1, "UNIT,"},     {2, 2, "UNIT,"},
    };
    for (const auto& c : cases) {
        image.gTypParamImage.lngIntensityMode = c.intensityMode;
        EXPECT_EQ(unitLineOfRun(c.unitIndex).toStdString(), c.unitLine)
            << "unit " << c.unitIndex << ", intensity mode " << c.intensityMode;
    }
}

// The dialog that asks for the copy is a window of its own: it takes the keyboard, and
// when it closes nothing may be left active. Start then has the keyboard again, in the
// screen's own window, so the user can go on without the mouse.
TEST_F(LogScreenRunTest, AfterTheCopyIsAskedForTheKeyboardIsBackOnStart)
{
    // A dialog window that is active while it asks and leaves no window active behind it.
    class DialogWindow : public ctl::ScriptedFileDialogs {
    public:
        ctl::FileDialogResult runFileDialog(const ctl::FileDialogRequest& request) override
        {
            QWidget window;
            window.show();
            window.activateWindow();
            settle();
            tookKeyboard = window.isActiveWindow();
            window.hide();
            QApplication::setActiveWindow(nullptr);
            settle();
            return ctl::ScriptedFileDialogs::runFileDialog(request);
        }
        bool tookKeyboard = false;
    } dialogWindow;
    ctl::setFileDialogService(&dialogWindow);
    dialogWindow.answerCancel();
    mon::resetLoggingLibrary();
    gIntLogEndCond = 1;   // a stop time of 0 s: one row, then the run ends
    gLngLogEndTime = 0;
    gIntLogDailyFileOut = 0;
    FrmLog screen(nullptr, link.amp(), neighbours, neighbours);
    screen.show();
    screen.activateWindow();
    settle();
    screen.tempFolder = work.filePath(QStringLiteral("Temp"));
    screen.sLogFileName = screen.tempFolder + QStringLiteral("/QLTLoggingdata.csv");
    screen.cmdRun->setFocus();
    screen.cmdRun_Click();
    settle();
    EXPECT_TRUE(dialogWindow.tookKeyboard);
    EXPECT_EQ(dialogWindow.requests().size(), 1);
    EXPECT_TRUE(screen.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), screen.cmdRun);
    screen.unload();
}

// A run started from the screen whose reads find the line gone: the one question of the
// lost line names the line those reads lost, and the loss counts as told, so that the
// link says nothing more of it.
class LogScreenLostLineTest : public LogScreenTest {
protected:
    void SetUp() override
    {
        LogScreenTest::SetUp();
        ASSERT_TRUE(work.isValid());
        image.gLngOnline = 1;
        image.gDblChCount = 1;
        image.gAryAmpType = {0, 6};
        gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x20;
        for (int mode = 0; mode < 3; ++mode)
            gTypAppConfig.lngUnitLayout[4 * CatJudge + 1 + mode] = 1;
        gStrLogFolder = work.path();
    }
    void TearDown() override
    {
        cfg::resetConfigLibrary();
        LogScreenTest::TearDown();
    }

    QTemporaryDir work;
    logtest::ScriptedReads reads;
    // The state the screen reads here: that of the reads it is handed.
    lnk::SystemImage& image = reads.systemImage;
};

TEST_F(LogScreenLostLineTest, TheQuestionNamesTheLineTheRunsReadsLost)
{
    reads.on.lineIsDown = [] { return true; };
    reads.lostPath = QStringLiteral("/dev/ttyQEL7");
    mon::resetLoggingLibrary();
    gIntLogEndCond = 1;   // a stop time of 0 s
    gLngLogEndTime = 0;
    gIntLogDailyFileOut = 0;
    FrmLog screen(nullptr, reads, neighbours, neighbours);
    screen.load();
    screen.tempFolder = work.filePath(QStringLiteral("Temp"));
    screen.sLogFileName = screen.tempFolder + QStringLiteral("/QLTLoggingdata.csv");
    boxes.answer(plat::MbNo);   // the run stops at the question
    dialogs.answerCancel();
    screen.cmdRun_Click();
    screen.unload();
    ASSERT_FALSE(boxes.shown().isEmpty());
    const QString question = boxes.shown()[0].text;
    EXPECT_TRUE(question.contains(QStringLiteral("/dev/ttyQEL7"))) << question.toStdString();
    EXPECT_EQ(reads.lostLineTold, 1);
    EXPECT_EQ(reads.askers, (std::vector<lnk::ReadingAsker>{lnk::ReadingAsker::Logging}));
}

// Untouched, the box shows the unit of the trend channel's type (a displacement
// amplifier's "mm", where the view file keeps "pcs"), and the file says the same.
TEST_F(LogScreenRunTest, AnUntouchedUnitBoxAndTheFileAgree)
{
    image.gAryAmpType = {0, 0};
    EXPECT_EQ(unitLineOfRun(-1).toStdString(), "UNIT,mm");
    EXPECT_EQ(shownUnit.toStdString(), "mm");
}

} // namespace
