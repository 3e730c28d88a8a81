// The close sequence of the main window: confirmation, what is written, the mode to
// reopen, and that the end completes when a step fails.
#include "test_support/main_window_test_support.h"

#include "frame/config/app_config_files.h"
#include "frame/shell/program_close.h"
#include "frame/shell/window_place_fields.h"
#include "frame/core/messages.h"
#include "link/link_close.h"
#include "link/live_reads.h"
#include "link/amplifier.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/amplifier.h"
#include "platform/serial_port.h"
#include "test_support/plain_link.h"
#include "frame/shell/window_layout.h"
#include "platform/atomic_write.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "platform/testsupport/full_tmpfs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QFile>
#include <cerrno>

using namespace mainwin_test;

namespace {

struct LastModeCase {
    unsigned char mode;
    int dig, grp, cfg, log, ifu;
    int32_t expected;
};

class LastModeTest : public ::testing::TestWithParam<LastModeCase> {};

TEST_P(LastModeTest, ModeToReopen)
{
    const LastModeCase& c = GetParam();
    EXPECT_EQ(shell::lastModeToReopen(c.mode, c.dig, c.grp, c.cfg, c.log, c.ifu), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LastModeTest,
    ::testing::Values(LastModeCase{3, 0, 0, 0, 0, 0, 9999},    // nothing open
                      LastModeCase{3, 1, 0, 0, 1, 0, 9999},    // settings closed, others open
                      LastModeCase{3, 0, 0, 1, 0, 0, 3},
                      LastModeCase{5, 1, 0, 0, 0, 0, 5},       // OneShot stays
                      LastModeCase{6, 0, 1, 0, 0, 0, 6},
                      LastModeCase{6, 0, 0, 0, 0, 0, 9999},
                      LastModeCase{7, 0, 0, 0, 0, 1, 7},
                      LastModeCase{2, 0, 1, 0, 0, 0, 2},
                      LastModeCase{1, 0, 1, 0, 0, 0, 9999}));

// A link whose close is the program's: through the quit question; the rest plain.
struct LinkClosingAsTheProgram {
    struct Ends final : lnk::ProgramEnds {
        void appEnd() override { QCoreApplication::exit(0); }
        void endAtOnce() override { appEnd(); }
        void closeProgram(lnk::SystemImage& state) override { shell::requestClose(state); }
        void closeProgramTold(lnk::SystemImage& state) override { shell::requestClose(state, false); }
    } ends;
    testsupport::PlainLinkServices plain;
    plat::SerialPort port;
    lnk::Amplifier link{port, lnk::LinkServices{plain, ends, plain, plain}};
};

class CloseTest : public MainWindowFixture {
protected:
    // The window places go into the view file written at the end.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        cfg::clearViewFieldTables();
        cfg::registerViewFieldTable(shell::windowPlaceFields());
    }
    void TearDown() override
    {
        cfg::clearViewFieldTables();
        MainWindowFixture::TearDown();
    }
    QString programPath(const QString& name) const { return plat::joinPath(programDir.path(), name); }
};

TEST_F(CloseTest, CancelAtTheConfirmationKeepsEverything)
{
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    boxes.answer(plat::MbCancel);
    main->M_QUIT_Click();
    EXPECT_EQ(end.ends, 0);
    EXPECT_TRUE(visible("frmLog"));
    EXPECT_FALSE(QFile::exists(programPath(QStringLiteral("Setting.INI"))));
    EXPECT_EQ(gLngLastMode, 9999);
}

TEST_F(CloseTest, QuitWritesTheFilesRecordsTheScreensAndEnds)
{
    gTypAppConfig.bytPositionMode = 2;
    gTypAppConfig.strPosFileName = QStringLiteral("Other.ini");
    gBytScreenMode = ScreenLogging;
    subSwitchScreen(ScreenLogging, 0);
    boxes.answer(plat::MbOk);
    main->M_QUIT_Click();

    EXPECT_EQ(end.ends, 1);
    EXPECT_EQ(gLngLogDisp, 1);
    EXPECT_EQ(gLngLastMode, ScreenLogging);
    EXPECT_EQ(gTypAppConfig.bytPositionMode, 0);
    EXPECT_EQ(gTypAppConfig.strPosFileName, QStringLiteral("ObjectInfoLast.ini"));
    EXPECT_TRUE(QFile::exists(programPath(QStringLiteral("Setting.INI"))));
    EXPECT_TRUE(QFile::exists(programPath(cfg::lastBankConfigFileName())));
    QFile view(programPath(QStringLiteral("ObjectInfoLast.ini")));
    ASSERT_TRUE(view.open(QIODevice::ReadOnly));
    EXPECT_TRUE(view.readAll().contains("pbyteMode=4"));
    EXPECT_FALSE(main->isVisible());
}

// The end keeps the current channel's intensity mode and amplifier type as the main
// window's amplifier holds them, for the next start.
TEST_F(CloseTest, QuitKeepsTheCurrentChannelOfTheMainWindowsAmplifier)
{
    amp().image().gAryAmpType = {0, 2, 4};
    amp().image().gIntCurCh = 2;
    amp().image().gTypParamImage.lngIntensityMode = 1;
    boxes.answer(plat::MbOk);
    main->M_QUIT_Click();
    ASSERT_EQ(end.ends, 1);
    const QString setting = programPath(QStringLiteral("Setting.INI"));
    EXPECT_EQ(plat::profileGetString(QStringLiteral("MAIN"), QStringLiteral("LASTAMP"), {}, setting), QStringLiteral("4"));
    EXPECT_EQ(plat::profileGetString(QStringLiteral("MAIN"), QStringLiteral("Intensity"), {}, setting), QStringLiteral("1"));
}

TEST_F(CloseTest, AReadOnlyLastBankFileIsReportedAndTheEndCompletes)
{
    const QString last = programPath(cfg::lastBankConfigFileName());
    QFile file(last);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFile::setPermissions(last, QFile::ReadOwner);
    boxes.answer(plat::MbOk);
    main->M_QUIT_Click();
    QFile::setPermissions(last, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(end.ends, 1);
    EXPECT_TRUE(QFile::exists(programPath(QStringLiteral("Setting.INI"))));
    EXPECT_GE(boxes.shown().size(), 2);   // the confirmation, then the failed write
}

TEST_F(CloseTest, AFailingStepIsReportedAndTheNextStepsStillRun)
{
    pblnFrmLog = true;
    logging.saveChoicesFn = []() { throw std::runtime_error("logging screen gone"); };
    boxes.answer(plat::MbOk);
    main->M_QUIT_Click();
    pblnFrmLog = false;
    EXPECT_EQ(end.ends, 1);
    EXPECT_TRUE(QFile::exists(programPath(QStringLiteral("Setting.INI"))));
    bool reported = false;
    for (const auto& box : boxes.shown())
        reported = reported || box.text.contains(QStringLiteral("logging screen gone"));
    EXPECT_TRUE(reported);
}

// The close asked for by the serial link runs once the link has returned, as Quit does.
TEST_F(CloseTest, ARequestedCloseRunsFromTheEventLoopAsQuitDoes)
{
    lnk::SystemImage state;
    shell::requestClose(state);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(end.ends, 0);
    boxes.answer(plat::MbOk);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown().size(), 1);   // the question of Quit
    EXPECT_EQ(end.ends, 1);
    EXPECT_TRUE(QFile::exists(programPath(QStringLiteral("Setting.INI"))));
    EXPECT_TRUE(QFile::exists(programPath(cfg::lastBankConfigFileName())));
}

// Cancel in a response box closes through the quit question, asked once however many
// boxes were answered so; a program kept running exchanges again.
TEST_F(CloseTest, CancelInAResponseBoxAsksTheQuitQuestionOnceAndAKeptProgramGoesOn)
{
    LinkClosingAsTheProgram link;
    lnk::resetLinkEnds(link.link.image());
    lnk::closeFromResponseBox(link.link);
    lnk::closeFromResponseBox(link.link);
    EXPECT_TRUE(link.link.image().closePending);
    EXPECT_TRUE(boxes.shown().isEmpty());
    boxes.answer(plat::MbCancel);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown().size(), 1);   // the question of Quit
    EXPECT_EQ(end.ends, 0);
    EXPECT_FALSE(link.link.image().closePending);
    lnk::resetLinkEnds(link.link.image());
}

// A screen that reads live values closes, after Cancel in the box of a failed read,
// through the amplifier it reads from, not through one made since.
TEST_F(CloseTest, AFailedReadsBoxClosesThroughTheAmplifierTheScreenReadsFrom)
{
    LinkClosingAsTheProgram link;
    lnk::resetLinkEnds(link.link.image());
    lnk::LiveReads& reads = link.link;
    testsupport::PlainLink later;   // its close would end without the quit question
    reads.closeFromResponseBox();
    EXPECT_TRUE(link.link.image().closePending);
    boxes.answer(plat::MbCancel);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown().size(), 1);   // the question of Quit
    EXPECT_EQ(end.ends, 0);
    lnk::resetLinkEnds(link.link.image());
}

// A close after a box that told the user that the program closes now (the lost line)
// asks no quit question: one box for the fault, and the program ends the normal way.
TEST_F(CloseTest, ACloseAfterABoxThatSaidSoAsksNothingMoreAndEnds)
{
    LinkClosingAsTheProgram link;
    lnk::resetLinkEnds(link.link.image());
    lnk::linkCloseProgram(link.link, false);
    EXPECT_TRUE(boxes.shown().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(end.ends, 1);
    EXPECT_TRUE(QFile::exists(programPath(cfg::lastBankConfigFileName())));
    lnk::resetLinkEnds(link.link.image());
}

// A close asked for while a message box is open (the box that follows the fault) waits
// for the box to go: the quit question is asked once, after it, also when the box's own
// answer asks for the end again.
TEST_F(CloseTest, TheQuitQuestionWaitsForAnOpenBoxAndIsAskedOnce)
{
    LinkClosingAsTheProgram link;
    lnk::resetLinkEnds(link.link.image());
    lnk::closeFromResponseBox(link.link);
    {
        QMessageBox box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &box);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.shown().isEmpty()) << "asked inside the open box";
        lnk::closeFromResponseBox(link.link);   // the box answered Cancel as well
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
    boxes.answer(plat::MbCancel);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown().size(), 1);   // the question of Quit
    EXPECT_FALSE(link.link.image().closePending);
    EXPECT_EQ(end.ends, 0);
    lnk::resetLinkEnds(link.link.image());
}

// What a full disk does to Quit: each file written at the end keeps its old bytes, no
// temporary file stays behind, every failure is told once and the program still ends.
class FullDiskCloseTest : public CloseTest {
protected:
    // The names as the running language gives them (set up by the fixture).
    QStringList files() const
    {
        return {cfg::lastBankConfigFileName(), QStringLiteral("Setting.INI"), QStringLiteral("ObjectInfoLast.ini")};
    }
    QByteArray oldBytes(const QString& name) const { return "[OLD]\r\nfile=" + name.toLatin1() + "\r\n"; }

    void writeOldFiles()
    {
        for (const QString& name : files()) {
            QFile file(programPath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(oldBytes(name));
        }
    }
    void quitAndCheck()
    {
        boxes.answer(plat::MbOk);
        main->M_QUIT_Click();
        EXPECT_EQ(end.ends, 1);
        for (const QString& name : files()) {
            QFile file(programPath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(file.readAll(), oldBytes(name)) << name.toStdString();
        }
        QStringList left = QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("filler"));
        left.sort();
        QStringList expected = files();
        expected.sort();
        EXPECT_EQ(left, expected);
        int bankBoxes = 0;
        int writeBoxes = 0;
        for (const auto& box : boxes.shown()) {
            bankBoxes += box.text.contains(QStringLiteral("bank configuration file could not be saved"));
            writeBoxes += box.text.contains(QStringLiteral("could not be written"));
        }
        EXPECT_EQ(bankBoxes, 1);
        EXPECT_EQ(writeBoxes, 2) << "Setting.INI and the view file, once each";
    }
};

class InjectedFullDiskCloseTest : public FullDiskCloseTest, public ::testing::WithParamInterface<plat::WriteStep> {
protected:
    void TearDown() override
    {
        plat::setWriteFaultHook(nullptr);
        FullDiskCloseTest::TearDown();
    }
};

TEST_P(InjectedFullDiskCloseTest, EveryFileKeepsItsBytesAndEachFailureIsTold)
{
    writeOldFiles();
    const plat::WriteStep failing = GetParam();
    plat::setWriteFaultHook([failing](plat::WriteStep step) { return step == failing ? ENOSPC : 0; });
    quitAndCheck();
}

INSTANTIATE_TEST_SUITE_P(Steps, InjectedFullDiskCloseTest,
                         ::testing::Values(plat::WriteStep::Open, plat::WriteStep::Write, plat::WriteStep::Mode,
                                           plat::WriteStep::Sync, plat::WriteStep::Close, plat::WriteStep::Rename));

// The same on a real full file system: a small tmpfs over the program folder, where
// this machine lets the test mount one.
TEST_F(FullDiskCloseTest, OnAFullFileSystem)
{
    const plat::testsupport::FullTmpfs full(programDir.path());
    if (!full.mounted())
        GTEST_SKIP() << full.skipReason();
    writeOldFiles();
    ASSERT_TRUE(full.fill());
    quitAndCheck();
}

} // namespace
