// The one-shot viewer window with the registered graph control: a sample file loaded
// through its dialogs shows its scale and time labels, and OK hands the cursors back.
// With QEL_SCREENSHOT_DIR set, the window is saved as a picture in both languages.
#include "frame/config/view_file_globals.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "lang/message_ids.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/shared_reset.h"
#include "monitoring/wave/oneshot_mode_screen.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "test_support/oneshot_test_file.h"
#include "monitoring/wave/wave_reset.h"
#include "monitoring/wave/wave_state.h"
#include "platform/codec.h"
#include "platform/controls/command_button.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/message_box.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/plain_link.h"

#include <QApplication>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include "test_support/program_graph_model.h"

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
        for (const char* lib : {"libQuillet.so", "libFWRESENG.so", "libFWRESJPN.so", "libFWRESENG.so.sum", "libFWRESJPN.so.sum"}) {
            if (!QFile::exists(built(lib)))
                GTEST_SKIP() << lib << " not built";
            ASSERT_TRUE(QFile::copy(built(lib), dir.filePath(QString::fromLatin1(lib))));
        }
        ASSERT_EQ(QProcess::execute(built("regsvr"), {dir.filePath(QStringLiteral("libQuillet.so"))}), 0);
        plat::setMessageBoxService(&boxes);
        ctl::setFileDialogService(&dialogs);
        core::loadResLibraryFor(GetParam());
        cfg::resetViewFileGlobals();
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
        mon::resetWaveLibrary();
        gStrDelimit = QStringLiteral(",");
        image = lnk::SystemImage{};
        image.gTypParamImage.lngPoint = 4;
        image.gTypParamImage.lngIntensityMode = 0;
        image.gTypParamImage.dblValueMin = -99999;
        image.gTypParamImage.dblValueMax = 99999;
        image.gTypParamImage.dblPointFactor = 10000;
        image.gLngOnline = 0;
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
    // No graph screen: the viewer shows no unit of a graph window.
    mon::MonitoringServices services;
    // The amplifier whose settings a file of other decimals rescales (offline).
    testsupport::PlainLink link;
    // The amplifier system's state the viewer reads (offline, the decimals and the value
    // limits of its parameter image).
    lnk::SystemImage& image = link.amp().image();
    // The main window's caption as the viewer names its file.
    struct Shown final : wave::ShownFile {
        void setMainCaption(const QString& path) override { captions << path; }
        void setComment(const QString&) override {}
        QStringList captions;
    } shown;
};

TEST_P(OneShotViewerTest, ShowsAFileWithItsScalesAndHandsTheCursorsBack)
{
    gAryAppValueCursors = {{QStringLiteral("Level A"), 5.5}, {QStringLiteral("Level B"), -12}};
    gAryAppTimeCursors = {{QStringLiteral("Start"), -150}, {QStringLiteral("End"), 120}};
    FrmGrpApp viewer(shown, services.graph(), image);
    boxes.answer(plat::MbYes);
    dialogs.answerFile(file);
    ASSERT_TRUE(viewer.GraphAppInit(link.amp()));
    EXPECT_EQ(shown.captions, QStringList{file});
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
    FrmGrpApp viewer(shown, services.graph(), image);
    boxes.answer(plat::MbNo);
    EXPECT_FALSE(viewer.GraphAppInit(link.amp()));
    EXPECT_TRUE(dialogs.requests().isEmpty());

    QFile damaged(dir.filePath(QStringLiteral("bad.dat")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("Waveform data aquired by Tavik Brisvane\r\n");
    damaged.close();
    boxes.clear();
    boxes.answer(plat::MbYes);
    dialogs.answerFile(damaged.fileName());
    EXPECT_FALSE(viewer.GraphAppInit(link.amp()));
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(viewer.lblScaleX(0)->caption(), QStringLiteral("0ms"));
}

// Offline, a file of other decimals (FIG 4 under code 3) moves the settings of the
// amplifier the viewer is handed to the file's decimal point (factor 10 to 1: the
// amplifier's integers stay), without a word to the amplifier: the one box is the
// question before the file.
TEST_P(OneShotViewerTest, AFileOfOtherDecimalsMovesTheSettingsToItsDecimalPointOffline)
{
    image.gTypParamImage.lngPoint = 3;
    image.gTypParamImage.dblPointFactor = 10;
    image.gTypParamImage.dblHighThreshold = 123.45;
    image.gTypParamImage.lngLo = 25;
    FrmGrpApp viewer(shown, services.graph(), image);
    boxes.answer(plat::MbYes);
    dialogs.answerFile(file);
    ASSERT_TRUE(viewer.GraphAppInit(link.amp()));
    EXPECT_EQ(image.gTypParamImage.lngPoint, 4);
    EXPECT_EQ(image.gTypParamImage.dblPointFactor, 1);
    EXPECT_DOUBLE_EQ(image.gTypParamImage.dblHighThreshold, 1234.5);
    EXPECT_EQ(image.gTypParamImage.lngLo, 250);
    EXPECT_EQ(boxes.shown().size(), 1);
}

// The centre dialog of the viewer: a value out of range or with too many decimals gives
// way to the centre in force; an empty or non-numeric text stays for correction.
TEST_P(OneShotViewerTest, TheCentreDialogPutsBackTheCentreAfterARefusedValue)
{
    FrmGrpApp viewer(shown, services.graph(), image);
    boxes.answer(plat::MbYes);
    dialogs.answerFile(file);
    ASSERT_TRUE(viewer.GraphAppInit(link.amp()));
    ASSERT_EQ(viewer.centre(), 1);
    const struct {
        const char* typed;
        const char* left;   // the text in the box after the message
    } cases[] = {
        {"123456", "1"},   // out of range (message 439)
        {"2.5", "1"},      // more decimals than the step of 1 allows (437)
        {"abc", "abc"},    // not a number (436)
        {"", ""},          // empty (435)
    };
    QStringList left;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<FrmDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const auto& c : cases) {
            boxes.answer(plat::MbOk);
            dialog->txtValue->setText(QString::fromLatin1(c.typed));
            dialog->cmbOk->onClick();
            left << dialog->txtValue->text();
        }
        dialog->cmbCancel->onClick();
    });
    viewer.cmd_Offset->onClick();
    ASSERT_EQ(left.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(left[i], QString::fromLatin1(cases[i].left)) << cases[i].typed;
    EXPECT_EQ(boxes.shown().size(), 5);   // the question before the file, then one a value
    EXPECT_EQ(viewer.centre(), 1);
}

// The toolbar's OneShot: the question, the open dialog, then the viewer shown until OK
// or Cancel closes it; No to the question opens nothing.
TEST_P(OneShotViewerTest, TheOneShotModeShowsTheViewerUntilItIsClosed)
{
    mon::OneShotModeScreen oneShot(services, link.amp());
    FrmGrpApp* viewer = oneshot::viewer(services.graph(), image);
    ASSERT_NE(viewer, nullptr);
    boxes.answer(plat::MbYes);
    dialogs.answerFile(file);
    bool shown = false;
    QString firstTimeLabel;
    QString title;
    QRect place;
    QRect workArea;
    // Cancel as soon as the viewer is up (events may run before it shows).
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, viewer, [&] {
        if (!viewer->isVisible())
            return;
        closer.stop();
        shown = true;
        firstTimeLabel = viewer->lblScaleX(0)->caption();
        // Titled by what it shows, and whole inside the desktop's work area (not over
        // the top-left corner's menu bar).
        title = viewer->windowTitle();
        place = viewer->frameGeometry();
        workArea = viewer->screen()->availableGeometry();
        viewer->CmdCancel->click();
    });
    closer.start(5);
    EXPECT_TRUE(oneShot.runOverCurrentScreen());
    closer.stop();
    EXPECT_TRUE(shown);
    EXPECT_EQ(firstTimeLabel, QStringLiteral("-200ms"));
    EXPECT_EQ(title, fncFenwickLoadResString(msg::kOneShotViewerTitle));
    EXPECT_NE(title, fncFenwickLoadResString(11801));   // not the graph settings panel's
    EXPECT_TRUE(workArea.contains(place)) << place.x() << "," << place.y();
    EXPECT_GT(place.top(), workArea.top());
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

// Files laid out as the one-shot format describes them: 300 samples of 0.35 to 0.65 at
// FIG 0 (fewer than the five divisions of 100 ms hold), the trigger in the middle, the
// head words of each file naming another unit or channel than the viewer's trace slot
// or the same (65538, &h1010002, 2). Each trace is drawn: the plot holds trace-coloured
// (black) points besides the grid, the cursors and the background once the window is
// shown, and after a scroll.
TEST_P(OneShotViewerTest, FilesOfTheFormatShowTheirTrace)
{
    for (const QString& head : {QStringLiteral("65538"), QStringLiteral("&h1010002"), QStringLiteral("2")}) {
        SCOPED_TRACE(head.toStdString());
        QStringList lines{QStringLiteral("One-shot waveform data aquired by Tavik Brisvane")};
        lines << QStringLiteral("INTENSITY MODE,0") << QStringLiteral("OFFSET,0.5") << QStringLiteral("WAVE OFFSET,0")
              << QStringLiteral("WIDTH SCALE,2") << QStringLiteral("HEIGHT SCALE,18") << QStringLiteral("HEIGHT TOP,1.5")
              << QStringLiteral("HEIGHT BOT,-0.5") << QStringLiteral("HOLD,0") << QStringLiteral("FIG,0")
              << QStringLiteral("UNIT,mm") << QStringLiteral("CH,1") << QStringLiteral("ONESHOT ICHI,2")
              << QStringLiteral("SAMPLING,0") << QStringLiteral("TRIGGER MODE,0") << QStringLiteral("BUFFER INTERVAL,0")
              << QStringLiteral("OUT,0") << QStringLiteral("START TIME,10:20:30.400") << QString() << QStringLiteral("NO")
              << QString();
        for (int k = 0; k < 300; ++k) {
            const int ms = (k - 150) * 10;
            const QString time = k == 150 ? QStringLiteral("0:0:0.000")
                                          : QStringLiteral("0:0:%1.%2").arg(std::abs(ms) / 1000).arg(std::abs(ms) % 1000, 3,
                                                                                                      10, QLatin1Char('0'));
            QString line = QString::number(k + 1) + QLatin1Char(',') + time;
            const QString value = QString::number(0.5 + 0.15 * std::sin(k / 10.0), 'f', 4);
            for (int slot = 0; slot < 10; ++slot) {
                line += QLatin1Char(',') + value;
                if (slot < 9)
                    line += QLatin1Char(',') + head;
            }
            lines << line;
        }
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(plat::toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        out.close();
        image.gTypParamImage.lngPoint = 0;

        FrmGrpApp viewer(shown, services.graph(), image);
        boxes.clear();
        boxes.answer(plat::MbYes);
        dialogs = ctl::ScriptedFileDialogs{};
        dialogs.answerFile(file);
        ASSERT_TRUE(viewer.GraphAppInit(link.amp()));
        viewer.show();
        viewer.activate();
        auto tracePoints = [&viewer] {
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            const QImage plot = viewer.actGrp1Window()->grab().toImage();
            int black = 0;
            for (int y = 0; y < plot.height(); ++y)
                for (int x = 0; x < plot.width(); ++x)
                    black += plot.pixelColor(x, y) == Qt::black ? 1 : 0;
            return black;
        };
        // 86 points of the five divisions hold samples: a curve across 172 pixels, moved
        // one division to the left by the scroll.
        const int shown = tracePoints();
        EXPECT_GT(shown, 300) << shown;
        viewer.scrollGrp->setValue(viewer.scrollGrp->value() + 1);
        const int scrolled = tracePoints();
        EXPECT_GT(scrolled, 300) << scrolled;
        viewer.hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OneShotViewerTest, ::testing::Bool());

} // namespace
