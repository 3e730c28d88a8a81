// The one-shot viewer window with the registered graph control: a sample file loaded
// through its dialogs shows its scale and time labels, and OK hands the cursors back.
// With QEL_SCREENSHOT_DIR set, the window is saved as a picture in both languages.
#include "frame/config/view_file_globals.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "monitoring/shared/graph_state.h"
#include "monitoring/shared/shared_reset.h"
#include "monitoring/wave/oneshot_mode_screen.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "monitoring/wave/tests/oneshot_test_file.h"
#include "monitoring/wave/wave_reset.h"
#include "monitoring/wave/wave_state.h"
#include "platform/codec.h"
#include "platform/controls/command_button.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/label.h"
#include "platform/message_box.h"
#include "platform/testsupport/scoped_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using plat::testsupport::ScopedEnv;

QString built(const char* name)
{
    return QString::fromLocal8Bit(qgetenv("QEL_BUILD_PROGRAM_DIR")) + QLatin1Char('/') + QString::fromLatin1(name);
}

class OneShotViewerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* lib : {"libQuillet.so", "libFWRESENG.so", "libFWRESJPN.so"}) {
            if (!QFile::exists(built(lib)))
                GTEST_SKIP() << lib << " not built";
            ASSERT_TRUE(QFile::copy(built(lib), dir.filePath(QString::fromLatin1(lib))));
        }
        ASSERT_EQ(QProcess::execute(built("regsvr"), {dir.filePath(QStringLiteral("libQuillet.so"))}), 0);
        plat::setMessageBoxService(&boxes);
        ctl::setFileDialogService(&dialogs);
        core::loadResLibraryFor(GetParam());
        cfg::resetViewFileGlobals();
        mon::resetMonitoringSharedLibrary();
        mon::resetWaveLibrary();
        gStrDelimit = QStringLiteral(",");
        gAryWaveFactor.fill(10000);
        gTypParamImage.lngPoint = 4;
        gTypParamImage.lngIntensityMode = 0;
        gTypParamImage.dblValueMin = -99999;
        gTypParamImage.dblValueMax = 99999;
        gTypParamImage.dblPointFactor = 10000;
        gLngOnline = 0;
        file = dir.filePath(QStringLiteral("shot.dat"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        oneshottest::OneShotShape shape;
        shape.sine = true;
        out.write(plat::toAnsi(oneshottest::oneShotLines(shape).join(QStringLiteral("\r\n"))
                               + QStringLiteral("\r\n")));
    }
    void TearDown() override
    {
        plat::setMessageBoxService(nullptr);
        ctl::setFileDialogService(nullptr);
        mon::resetWaveLibrary();
    }

    QTemporaryDir dir;
    ScopedEnv program{"QEL_PROGRAM_DIR", QFile::encodeName(dir.path())};
    ScopedEnv registry{"QEL_REGISTRY", QFile::encodeName(dir.filePath(QStringLiteral("registry.reg")))};
    plat::ScriptedMessageBoxes boxes;
    ctl::ScriptedFileDialogs dialogs;
    QString file;
};

TEST_P(OneShotViewerTest, ShowsAFileWithItsScalesAndHandsTheCursorsBack)
{
    gAryAppValueCursors = {{QStringLiteral("Level A"), 5.5}, {QStringLiteral("Level B"), -12}};
    gAryAppTimeCursors = {{QStringLiteral("Start"), -150}, {QStringLiteral("End"), 120}};
    FrmGrpApp viewer;
    boxes.answer(plat::MbYes);
    dialogs.answerFile(file);
    ASSERT_TRUE(viewer.GraphAppInit());
    ASSERT_NE(viewer.actGrp1(), nullptr);
    EXPECT_EQ(viewer.lblScaleX(0)->caption(), QStringLiteral("-200ms"));
    EXPECT_EQ(viewer.lblScaleX(2)->caption(), QStringLiteral("0ms"));
    EXPECT_EQ(viewer.lblScaleX(5)->caption(), QStringLiteral("300ms"));
    // Centre 1.5 on the step grid of 1 (a tie takes the lower value), 20 steps each way.
    EXPECT_EQ(viewer.centre(), 1);
    EXPECT_EQ(viewer.lblScaleY(0)->caption(), QStringLiteral("21"));
    EXPECT_EQ(viewer.lblScaleY(4)->caption(), QStringLiteral("-19"));
    EXPECT_EQ(viewer.lbl_Offset->caption(), QStringLiteral("1"));
    EXPECT_EQ(dialogs.requests().size(), 1);

    viewer.show();
    viewer.activate();
    QApplication::processEvents();
    if (viewer.m_fInitFlg)
        viewer.onActivate();
    EXPECT_EQ(viewer.lblXDataName(0)->caption(), QStringLiteral("Level A"));
    EXPECT_EQ(viewer.lblValue(1)->caption(), QStringLiteral("-12"));
    EXPECT_TRUE(viewer.lblDragLengthRow(1)->isVisibleTo(&viewer));
    viewer.grp_Height_UpDown(1);   // a finer step: 0.5
    EXPECT_EQ(viewer.lblScaleY(0)->caption(), QStringLiteral("11"));

    const QByteArray shots = qgetenv("QEL_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QApplication::processEvents();
        viewer.grab().save(QString::fromLocal8Bit(shots) + (GetParam() ? QStringLiteral("/oneshot_eng.png")
                                                                       : QStringLiteral("/oneshot_jpn.png")));
    }
    viewer.cmdSet->click();
    EXPECT_TRUE(viewer.m_fRet);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(gAryAppValueCursors[0].value, 5.5);
    EXPECT_EQ(gAryAppTimeCursors[0].value, -150);
}

TEST_P(OneShotViewerTest, NoAnswerOrAWrongFileLeavesThePicture)
{
    FrmGrpApp viewer;
    boxes.answer(plat::MbNo);
    EXPECT_FALSE(viewer.GraphAppInit());
    EXPECT_TRUE(dialogs.requests().isEmpty());

    QFile damaged(dir.filePath(QStringLiteral("bad.dat")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("Waveform data aquired by Tavik Brisvane\r\n");
    damaged.close();
    boxes.clear();
    boxes.answer(plat::MbYes);
    dialogs.answerFile(damaged.fileName());
    EXPECT_FALSE(viewer.GraphAppInit());
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(viewer.lblScaleX(0)->caption(), QStringLiteral("0ms"));
}

// The toolbar's OneShot: the question, the open dialog, then the viewer shown until OK
// or Cancel closes it; No to the question opens nothing.
TEST_P(OneShotViewerTest, TheOneShotModeShowsTheViewerUntilItIsClosed)
{
    mon::OneShotModeScreen oneShot;
    FrmGrpApp* viewer = oneshot::viewer();
    ASSERT_NE(viewer, nullptr);
    boxes.answer(plat::MbYes);
    dialogs.answerFile(file);
    bool shown = false;
    QString firstTimeLabel;
    // Cancel as soon as the viewer is up (events may run before it shows).
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, viewer, [&] {
        if (!viewer->isVisible())
            return;
        closer.stop();
        shown = true;
        firstTimeLabel = viewer->lblScaleX(0)->caption();
        viewer->CmdCancel->click();
    });
    closer.start(5);
    EXPECT_TRUE(oneShot.runOverCurrentScreen());
    closer.stop();
    EXPECT_TRUE(shown);
    EXPECT_EQ(firstTimeLabel, QStringLiteral("-200ms"));
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(viewer->m_fRet);
    EXPECT_EQ(dialogs.requests().size(), 1);

    boxes.clear();
    boxes.answer(plat::MbNo);
    EXPECT_TRUE(oneShot.runOverCurrentScreen());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(dialogs.requests().size(), 1);
    EXPECT_FALSE(viewer->isVisible());
    delete viewer;
}

INSTANTIATE_TEST_SUITE_P(Languages, OneShotViewerTest, ::testing::Bool());

} // namespace
