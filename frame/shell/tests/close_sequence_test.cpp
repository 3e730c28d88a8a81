// The close sequence of the main window: confirmation, what is written, the mode to
// reopen, and that the end completes when a step fails.
#include "frame/shell/tests/main_window_test_support.h"

#include "frame/config/app_config_files.h"
#include "frame/shell/program_close.h"
#include "frame/shell/window_layout.h"
#include "platform/paths.h"

#include <QFile>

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

class CloseTest : public MainWindowFixture {
protected:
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

} // namespace
