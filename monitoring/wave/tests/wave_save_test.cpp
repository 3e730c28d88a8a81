// The wave-file panel's actions on the graph's state: Save Wave with its dialogs and
// messages, the wave save dialog's answer, and Load Wave into the graph.
#include "frame/core/reason_texts.h"
#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/ansi_text_check.h"
#include "monitoring/shared/graph/graph_model_service.h"
#include "frame/core/comment_block.h"
#include "frame/core/globals_text.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "link/head_word.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/shared_reset.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "monitoring/wave/wave_file_target.h"
#include "monitoring/wave/wave_save.h"
#include "monitoring/wave/wave_reset.h"
#include "monitoring/wave/wave_state.h"
#include "platform/atomic_write.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/option_array.h"
#include "platform/message_box.h"
#include "platform/testsupport/scoped_env.h"
#include "lang/message_ids.h"
#include "platform/codec.h"
#include "test_support/code_page_samples.h"
#include "test_support/plain_link.h"

#include <QFile>
#include <QDir>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include "test_support/program_graph_model.h"

namespace {

using namespace wave;

QByteArray savedBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WaveSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        services.provide(graph);
        plat::setMessageBoxService(&boxes);
        ctl::setFileDialogService(&dialogs);
        core::loadResLibraryFor(true);
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
        cfg::resetViewFileGlobals();
        core::resetCommentBlock();
        mon::resetWaveLibrary();
        gStrDelimit = QStringLiteral(",");
        image = lnk::SystemImage{};
        image.gAryAmpType = {0, 0};
        image.gTypParamImage.lngPoint = 4;
        image.gTypParamImage.lngIntensityMode = 0;
        gIntWaveNumber = 1;
        gIntGrpWindowCount = 1;
        gs.gAryTargetOut.fill(-1);
        gs.gAryTargetOut[0] = 0;
        run.gAryWaveFactor.fill(10000);
        // Three samples of wave 1 (output 0: the record of channel 1, kind 1, PASS), the
        // acquisition started at 8:00:00.
        for (int i = 0; i < 3; ++i) {
            mon::waveRing(model, 1).value[static_cast<size_t>(i)] = 100 * (i + 1);
            mon::waveRing(model, 1).head[static_cast<size_t>(i)] = 0x00010441;
        }
        // The configuration lays out four outputs from unit 46 in every trigger mode.
        savedLayout = gTypAppConfig.lngUnitLayout;
        savedBackupLayout = gTypAppConfigBackup.lngUnitLayout;
        gTypAppConfig.lngUnitLayout[4 * CatJudge] = 46;
        for (int mode = 0; mode < 3; ++mode) {
            gTypAppConfig.lngUnitLayout[static_cast<size_t>(4 * CatJudge + 1 + mode)] = 4;
            gTypAppConfigBackup.lngUnitLayout[static_cast<size_t>(4 * CatJudge + 1 + mode)] = 4;
        }
        rings.gLngWaveCount = 3;
        run.sensorPanel.lUpDataCnt = 3;
        rings.gLngBlockCount = 1;
        run.gTypGrpStart.hour = 8;
    }
    void TearDown() override
    {
        gTypAppConfig.lngUnitLayout = savedLayout;
        gTypAppConfigBackup.lngUnitLayout = savedBackupLayout;
        plat::setMessageBoxService(nullptr);
        ctl::setFileDialogService(nullptr);
        mon::resetWaveLibrary();
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
        cfg::resetViewFileGlobals();
        core::resetCommentBlock();
        image = lnk::SystemImage{};
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    bool shownMessage(long id) const
    {
        const QString text = fncFenwickLoadResString(id).left(20);
        for (const plat::MessageBoxRequest& r : boxes.shown())
            if (r.text.contains(text))
                return true;
        return false;
    }

    plat::testsupport::ScopedEnv program{"QEL_PROGRAM_DIR", qgetenv("QEL_BUILD_PROGRAM_DIR")};
    QTemporaryDir dir;
    plat::ScriptedMessageBoxes boxes;
    ctl::ScriptedFileDialogs dialogs;
    int16_t commentChoice = CommentAdded;
    std::function<void()> commentDialog;   // set: the comment window itself answers
    QStringList captions, comments;
    // The comment window answers with the fixture's choice; captions and comments are
    // recorded.
    struct Recorder final : SaveSteps, ShownFile {
        explicit Recorder(WaveSaveTest& t) : t_(t) {}
        void refreshScreens() override {}
        void askComment() override
        {
            if (t_.commentDialog) {
                t_.commentDialog();
                return;
            }
            gIntCommentChoice = t_.commentChoice;
            gStrComment = t_.commentChoice == CommentAdded ? core::commentBlock(QStringLiteral("ab\ncd")) : QString();
            panelState.SelectWaveData = QStringLiteral("0,");
        }
        void setMainCaption(const QString& p) override { t_.captions << p; }
        void setComment(const QString& c) override { t_.comments << c; }
        // A temporary file made to fail (a link to a full device) while set.
        void temporaryCreated(const QString& temporary) override
        {
            if (!t_.temporaryOnFullDevice)
                return;
            QFile::remove(temporary);
            ASSERT_EQ(::symlink("/dev/full", QFile::encodeName(temporary).constData()), 0);
        }
        WaveSaveTest& t_;
    } hooks{*this};
    bool temporaryOnFullDevice = false;
    // The graph's model without its screen: no unit to save, no graph windows to lay out.
    mon::GraphModel model;
    mon::GraphModelService graph{model};
    mon::MonitoringServices services;
    // The settings of the graph's model the wave files save and load.
    mon::GraphSettings& gs = model.settings;
    // Its rings and their counters, which a save writes and a load fills.
    mon::GraphBuffers& rings = model.buffers();
    mon::GraphRunState& run = model.run;
    // The amplifier whose settings a file of other decimals rescales (offline).
    testsupport::PlainLink link;
    // The amplifier system's state a save writes and a load checks the file against.
    lnk::SystemImage& image = link.amp().image();
    decltype(gTypAppConfig.lngUnitLayout) savedLayout{};
    decltype(gTypAppConfig.lngUnitLayout) savedBackupLayout{};
};

TEST_F(WaveSaveTest, SaveWaveWritesTheUserCsvAndNamesIt)
{
    dialogs.answerFile(path("run.csv"));
    saveWave(hooks, hooks, services.graph(), image);
    const QByteArray bytes = savedBytes(path("run.csv"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("Waveform data aquired by Tavik Brisvane for User\r\n#ab\r\n#cd\r\nVIEW TYPE,0\r\n"));
    // Rows one second apart, from the acquisition's start.
    EXPECT_TRUE(bytes.endsWith("1,8:0:0,100\r\n2,8:0:1,200\r\n3,8:0:2,300\r\n")) << bytes.toStdString();
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_TRUE(dialogs.requests()[0].save);
    EXPECT_TRUE(dialogs.requests()[0].flags & ctl::kCdlOverwritePrompt);
    EXPECT_EQ(captions, QStringList{path("run.csv")});
    EXPECT_EQ(comments, QStringList{QStringLiteral("#ab #cd")});
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The comment of a wave file goes into the file (CP932): it comes back from the file
// exactly, or the comment window refuses it with the message that names the character,
// and nothing is saved with it.
TEST_F(WaveSaveTest, TheCommentComesBackFromTheFileOrTheWindowRefusesIt)
{
    for (const QString& c : testsupport::heldByCodePage() + testsupport::notHeldByCodePage()) {
        SCOPED_TRACE(c.toStdString());
        const bool held = testsupport::heldByCodePage().contains(c);
        const QString comment = QStringLiteral("Messung ") + c;
        const QString file = path("w.csv");
        QFile::remove(file);
        boxes.clear();
        dialogs = ctl::ScriptedFileDialogs{};
        dialogs.answerFile(file);
        bool refused = false;
        commentDialog = [&] {
            FrmWaveComment dialog(services.graph().model());
            dialog.load();
            dialog.optComment.select(1);
            dialog.txtComment->setText(comment);
            boxes.answer(plat::MbOk);
            dialog.cmbOk->click();
            refused = dialog.loaded();
            if (refused) {
                gIntCommentChoice = CommentCancelled;   // the user gives up
                dialog.unload();
            }
            gIntOpenDialogs = 0;
        };
        saveWave(hooks, hooks, services.graph(), image);
        commentDialog = nullptr;
        EXPECT_EQ(refused, !held);
        if (held) {
            const QStringList lines = plat::fromAnsi(savedBytes(file)).split(QStringLiteral("\r\n"));
            ASSERT_GT(lines.size(), 1);
            EXPECT_EQ(lines[1], QStringLiteral("#") + comment);
            EXPECT_TRUE(boxes.shown().isEmpty());
        } else {
            EXPECT_FALSE(QFile::exists(file));
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.shown()[0].text, core::notInAnsiFileText(c, fncFenwickLoadResString(msg::kTheWaveFile)));
        }
    }
}

TEST_F(WaveSaveTest, SaveWaveStopsWithoutWriting)
{
    struct Case {
        const char* what;
        int32_t samples;
        int16_t choice;
        const char* file;   // nullptr: the dialog is cancelled
        long message;       // 0: none
    };
    const Case cases[] = {
        {"no samples", 0, CommentNone, "a.csv", 317},
        {"comment dialog cancelled", 3, CommentCancelled, "a.csv", 0},
        {"save dialog cancelled", 3, CommentNone, nullptr, 0},
        {"no base name", 3, CommentNone, ".csv", 481},
        {"no base name of a .dat", 3, CommentNone, ".dat", 481},
        {"a bad character", 3, CommentNone, "a?b.csv", 482},
    };
    for (const Case& c : cases) {
        boxes.clear();
        captions.clear();
        dialogs = ctl::ScriptedFileDialogs{};
        rings.gLngWaveCount = c.samples;
        commentChoice = c.choice;
        if (c.file)
            dialogs.answerFile(path(c.file));
        else
            dialogs.answerCancel();
        saveWave(hooks, hooks, services.graph(), image);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.what;
        EXPECT_TRUE(captions.isEmpty()) << c.what;
        if (c.message)
            EXPECT_TRUE(shownMessage(c.message)) << c.what;
        else
            EXPECT_TRUE(boxes.shown().isEmpty()) << c.what;
    }
}

// The save dialog offers both types; a name typed without the extension gets the one of
// the type chosen, a name with one of the two extensions is saved in that type.
TEST_F(WaveSaveTest, SaveWaveWritesTheTypeChosen)
{
    struct Case {
        const char* typed;
        int filterIndex;      // 1 the user CSV, 2 the wave .dat
        const char* written;
        const char* title;
    };
    const Case cases[] = {
        {"a", 1, "a.csv", "Waveform data aquired by Tavik Brisvane for User\r\n"},
        {"b", 2, "b.dat", "Waveform data aquired by Tavik Brisvane\r\n"},
        {"c.txt", 1, "c.txt.csv", "Waveform data aquired by Tavik Brisvane for User\r\n"},
        {"d.dat", 1, "d.dat", "Waveform data aquired by Tavik Brisvane\r\n"},
        {"e.CSV", 2, "e.CSV", "Waveform data aquired by Tavik Brisvane for User\r\n"},
    };
    commentChoice = CommentNone;
    gIntAlsoUserCsv = 0;
    for (const Case& c : cases) {
        captions.clear();
        dialogs = ctl::ScriptedFileDialogs{};
        dialogs.answerFile(path(c.typed), c.filterIndex);
        saveWave(hooks, hooks, services.graph(), image);
        const QByteArray bytes = savedBytes(path(c.written));
        EXPECT_TRUE(bytes.startsWith(c.title)) << c.typed << ": " << bytes.left(60).toStdString();
        EXPECT_EQ(captions, QStringList{path(c.written)}) << c.typed;
        ASSERT_EQ(dialogs.requests().size(), 1);
        EXPECT_TRUE(dialogs.requests()[0].filter.contains(QStringLiteral("*.csv"))) << c.typed;
        EXPECT_TRUE(dialogs.requests()[0].filter.contains(QStringLiteral("*.dat"))) << c.typed;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The type of the last save is proposed next time.
    EXPECT_EQ(dialogs.requests()[0].filterIndex, 2);
}

TEST_F(WaveSaveTest, ARefusedTargetShowsItsMessageAndTheDialogOpensAgain)
{
    const QString locked = path("locked.csv");
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    dialogs.answerFile(locked);
    dialogs.answerFile(path("other.csv"));
    boxes.answer(plat::MbOk);
    saveWave(hooks, hooks, services.graph(), image);
    EXPECT_TRUE(shownMessage(526));
    EXPECT_EQ(dialogs.requests().size(), 2);
    EXPECT_EQ(savedBytes(locked), QByteArray("old"));
    EXPECT_FALSE(savedBytes(path("other.csv")).isEmpty());
    EXPECT_EQ(captions, QStringList{path("other.csv")});
}

// A read-only file is not replaced: the message names it and gives the reason in the
// words of the run's language, with nothing of the other language in it.
TEST_F(WaveSaveTest, AReadOnlyFileIsRefusedWithTheReasonInTheRunsLanguage)
{
    const QString locked = path("locked.csv");
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    const struct {
        bool english;
        const char* reason;
    } languages[] = {{true, "Reason: the file is read-only"}, {false, "原因: ファイルが読み取り専用です"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.english ? "English" : "Japanese");
        ASSERT_TRUE(core::loadResLibraryFor(language.english));
        boxes.clear();
        dialogs.answerFile(locked);
        dialogs.answerCancel();
        boxes.answer(plat::MbOk);
        saveWave(hooks, hooks, services.graph(), image);
        ASSERT_EQ(boxes.shown().size(), 1);
        QString text = boxes.shown().first().text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(language.reason))) << text.toStdString();
        if (!language.english) {
            text.remove(QDir::toNativeSeparators(locked));
            static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
            EXPECT_FALSE(text.contains(latinWord)) << text.toStdString();
        }
    }
    core::loadResLibraryFor(true);
}

// A save that fails names the user's file (never the temporary the lines went to first)
// and the system's reason: a full disk while the lines are written or at the end, a
// pipe or a device in the file's place.
TEST_F(WaveSaveTest, AFailedSaveNamesTheUsersFileAndTheSystemsReason)
{
    const QString pipe = path("pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = path("device.csv");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    const QString full = core::systemReasonText(ENOSPC);
    const struct {
        const char* what;
        QString file;
        std::function<void()> arrange;
        QString reason;
    } cases[] = {
        {"a full disk while the lines are written", path("wave.csv"),
         [this] { temporaryOnFullDevice = true; },
         full},
        {"a full disk at the end", path("wave.csv"),
         [] { plat::setWriteFaultHook([](plat::WriteStep s) { return s == plat::WriteStep::Sync ? ENOSPC : 0; }); },
         full},
        {"a pipe", pipe, [] {}, QStringLiteral("not written")},
        {"a device", device, [] {}, QStringLiteral("not written")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        dialogs.answerFile(c.file);
        dialogs.answerCancel();
        boxes.answer(plat::MbOk);
        c.arrange();
        saveWave(hooks, hooks, services.graph(), image);
        temporaryOnFullDevice = false;
        plat::setWriteFaultHook(nullptr);
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown().first().text;
        EXPECT_TRUE(shownMessage(526)) << text.toStdString();
        EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kFileLabel) + c.file)) << text.toStdString();
        EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kReasonLabel))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(".qeltmp."))) << text.toStdString();
        EXPECT_FALSE(shownMessage(msg::kNoWritePermission)) << text.toStdString();
    }
    EXPECT_TRUE(captions.isEmpty());
}

// The dialog's first label stands below the caption of its frame in both languages.
TEST(WaveCommentDialog, TheFirstLabelStandsBelowTheFramesCaption)
{
    plat::testsupport::ScopedEnv program{"QEL_PROGRAM_DIR", qgetenv("QEL_BUILD_PROGRAM_DIR")};
    for (bool english : {false, true}) {
        ASSERT_TRUE(core::loadResLibraryFor(english));
        const mon::GraphModel graph;
        FrmWaveComment dialog(graph);
        dialog.load();
        // The part of the frame its own drawing leaves free (below its caption and line).
        QStyleOptionGroupBox option;
        option.initFrom(dialog.frmComment);
        option.text = dialog.frmComment->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect inside = dialog.frmComment->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                        QStyle::SC_GroupBoxContents, dialog.frmComment);
        EXPECT_GE(dialog.lblQuestion->y(), inside.top()) << (english ? "English" : "Japanese") << " inside from "
                                                          << inside.top();
        EXPECT_LE(dialog.lblQuestion->y() + dialog.lblQuestion->height(), dialog.optComment(0)->y());
        gIntOpenDialogs = 0;
    }
    core::resetLanguageLibrary();
}

TEST(WaveCommentAnswer, CommentAndChosenWaves)
{
    const QString d = QStringLiteral(",");
    const std::array<int, 10> targets{0, 2, 5, -1, -1, -1, -1, -1, -1, -1};
    std::array<bool, 10> none{};
    EXPECT_FALSE(commentAnswer(false, {}, 1, none, 3, targets, d).accepted);

    const CommentAnswer all = commentAnswer(true, QStringLiteral("ab\r\ncd\nef"), 0, none, 3, targets, d);
    ASSERT_TRUE(all.accepted);
    EXPECT_EQ(all.choice, CommentAdded);
    EXPECT_EQ(all.comment, QStringLiteral("#ab\r\n#cd\r\n#ef"));
    EXPECT_EQ(all.selectWaveData, QStringLiteral("0,2,5,"));

    std::array<bool, 10> second{};
    second[1] = true;
    const CommentAnswer chosen = commentAnswer(false, QStringLiteral("ignored"), 1, second, 3, targets, d);
    ASSERT_TRUE(chosen.accepted);
    EXPECT_EQ(chosen.choice, CommentNone);
    EXPECT_TRUE(chosen.comment.isEmpty());
    EXPECT_EQ(chosen.selectWaveData, QStringLiteral("2,"));
    // A ticked box beyond the waves in use does not count as a choice.
    std::array<bool, 10> beyond{};
    beyond[5] = true;
    EXPECT_FALSE(commentAnswer(false, {}, 1, beyond, 3, targets, d).accepted);
}

class WaveLoadTest : public WaveSaveTest {
protected:
    // A saved .dat file of the three samples, with view type v and hold h.
    QString savedDat(int viewType)
    {
        gs.gIntDrawMode = viewType;
        panelState.SelectWaveData = QStringLiteral("0,");
        commentChoice = CommentNone;
        const QString file = path("saved.dat");
        writeWaveDat(file, snapshotFromGraph(services.graph(), image));
        return file;
    }
};

TEST_F(WaveLoadTest, ReplacesTheLiveDataWhenTheUserAgrees)
{
    const QString file = savedDat(0);
    mon::waveRing(model, 1).value[0] = 999;
    dialogs.answerFile(file);
    boxes.answer(plat::MbYes);   // 509: clear the live data
    ASSERT_TRUE(loadWave(link.amp(), hooks, services.graph()));
    EXPECT_EQ(run.sensorPanel.piDrawFlag, 0);
    EXPECT_EQ(rings.gLngWaveCount, 3);
    EXPECT_EQ(mon::waveRing(model, 1).value[0], 100);
    EXPECT_EQ(run.sensorPanel.piFileVersion, 2);
    EXPECT_EQ(captions, QStringList{file});
    EXPECT_EQ(run.gIntLiveSettingsSaved, -1);
    // The rows' output is the output saved, the record's channel and judgement come back.
    EXPECT_EQ(gs.gAryTargetOut[0], 0);
    EXPECT_EQ(gs.gAryTargetOut[1], -1);
    for (size_t i = 0; i < 3; ++i) {
        const lnk::HeadWord head = lnk::HeadWord::fromStored(mon::waveRing(model, 1).head[i]);
        EXPECT_EQ(head.output(), 1) << i;
        EXPECT_EQ(head.judgementCode(), 2) << i;
    }
    // The samples one second apart from the start: the first is sample 0.
    EXPECT_EQ(rings.gLngWaveTimeBase, 0);
    EXPECT_EQ(run.sensorPanel.lngYobiDatEnd, 20);
}

// At most 1000 rows per plot step of the time base the file was saved with, whatever
// time base is in force when it is loaded.
TEST_F(WaveLoadTest, TakesAThousandRowsPerPlotStepOfTheFilesTimeBase)
{
    for (int i = 0; i < 1500; ++i) {
        mon::waveRing(model, 1).value[static_cast<size_t>(i)] = 0.5;
        mon::waveRing(model, 1).head[static_cast<size_t>(i)] = 0x00010441;
    }
    rings.gLngWaveCount = 1500;
    run.sensorPanel.lUpDataCnt = 1500;
    rings.gLngBlockCount = 20;
    gs.gLngScaleX = 5;   // plot step 2: all 1500 samples are saved
    const QString file = savedDat(1);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    in.close();
    ASSERT_TRUE(bytes.contains("\r\n1500,"));
    QByteArray step1 = bytes;
    step1.replace("WIDTH SCALE,5", "WIDTH SCALE,4");
    QFile out(path("step1.dat"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(step1);
    out.close();
    struct Case {
        QString file;
        int32_t inForce;   // the time base when loading
        int32_t scaleX, rows;
    };
    const Case cases[] = {{file, 4, 5, 1500}, {path("step1.dat"), 5, 4, 1000}};
    for (const Case& c : cases) {
        gs.gLngScaleX = c.inForce;
        rings.gLngWaveCount = 0;
        dialogs = ctl::ScriptedFileDialogs{};
        dialogs.answerFile(c.file);
        ASSERT_TRUE(loadWave(link.amp(), hooks, services.graph())) << c.scaleX;
        EXPECT_EQ(gs.gLngScaleX, c.scaleX);
        EXPECT_EQ(rings.gLngWaveCount, c.rows) << c.scaleX;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A chosen file that is not one the program reads is refused with a message that names
// it and says why; the graph keeps what it held.
TEST_F(WaveLoadTest, DevicesPipesAndHugeFilesAreRefusedByName)
{
    const QString device = path("device.dat");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString pipe = path("pipe.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = path("huge.dat");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Waveform data aquired by Tavik Brisvane\r\n");
        ASSERT_TRUE(f.resize(qint64{4} * 1024 * 1024 * 1024));
    }
    const QString oneLine = path("oneline.dat");
    {
        QFile f(oneLine);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2 * 1024 * 1024, 'x'));
    }
    struct Case {
        QString file;
        long message;
    };
    const Case cases[] = {{device, 1996}, {pipe, 1996}, {huge, 1995}, {oneLine, 11816}};
    for (const Case& c : cases) {
        boxes.clear();
        dialogs = ctl::ScriptedFileDialogs{};
        dialogs.answerFile(c.file);
        rings.gLngWaveCount = 0;
        mon::waveRing(model, 1).value[0] = 777;
        EXPECT_FALSE(loadWave(link.amp(), hooks, services.graph())) << c.file.toStdString();
        ASSERT_EQ(boxes.shown().size(), 1) << c.file.toStdString();
        EXPECT_TRUE(shownMessage(c.message)) << c.file.toStdString();
        EXPECT_TRUE(boxes.shown()[0].text.contains(c.file)) << c.file.toStdString();
        EXPECT_EQ(mon::waveRing(model, 1).value[0], 777);
    }
}

// One load asks once whether the live data may be cleared: the first answer (before the
// file dialog, or on a file of other decimals) holds for the rest of the load, whatever
// the file's view type.
TEST_F(WaveLoadTest, AsksOnceAboutTheLiveData)
{
    struct Case {
        const char* what;
        int shownMode;   // the draw mode on the screen when Load Wave is clicked
        int fileViewType;
        bool otherDecimals;
        long question;
    };
    const Case cases[] = {
        {"several waves shown, file of several waves", 1, 1, false, 11803},
        {"one window per wave shown, file of one window per wave", 2, 2, false, 11803},
        {"several waves shown, file of one wave", 1, 0, false, 11803},
        {"several waves shown, file of other decimals (offline)", 2, 1, true, 11803},
        {"one wave shown, file of several waves", 0, 1, false, 11803},
        {"one wave shown, file of one wave", 0, 0, false, 509},
        {"one wave shown, file of other decimals and several waves (offline)", 0, 1, true, 523},
        {"one wave shown, file of other decimals and one wave (offline)", 0, 0, true, 523},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image.gTypParamImage.lngPoint = 4;
        QString file = savedDat(c.fileViewType);
        if (c.otherDecimals) {
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray bytes = in.readAll();
            in.close();
            ASSERT_TRUE(bytes.contains("FIG,4"));
            bytes.replace("FIG,4", "FIG,3");
            file = path("decimals.dat");
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
        }
        image.gLngOnline = 0;
        image.gTypParamImage.lngPoint = 4;
        gs.gIntDrawMode = c.shownMode;
        rings.gLngWaveCount = 3;
        mon::waveRing(model, 1).value[0] = 999;
        boxes.clear();
        dialogs = ctl::ScriptedFileDialogs{};
        dialogs.answerFile(file);
        boxes.answer(plat::MbYes);
        boxes.answer(plat::MbYes);
        ASSERT_TRUE(loadWave(link.amp(), hooks, services.graph()));
        ASSERT_EQ(boxes.shown().size(), 1) << boxes.shown().first().text.toStdString();
        EXPECT_TRUE(shownMessage(c.question));
        // Cleared, not drawn over: the loaded wave is the one shown.
        EXPECT_EQ(run.sensorPanel.piDrawFlag, 0);
        EXPECT_EQ(mon::waveRing(model, 1).value[0], 100);
    }
}

// Offline, a file of other decimals moves the settings of the amplifier the load is
// handed from the current decimal point to the file's (code 4, factor 1, to code 3,
// factor 10: the amplifier's integers stay), without a word to the amplifier: the one
// question is whether the live data may go.
TEST_F(WaveLoadTest, AFileOfOtherDecimalsMovesTheSettingsToItsDecimalPointOffline)
{
    QString file = savedDat(0);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    in.close();
    ASSERT_TRUE(bytes.contains("FIG,4"));
    bytes.replace("FIG,4", "FIG,3");
    file = path("decimals.dat");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    image.gLngOnline = 0;
    image.gTypParamImage.lngPoint = 4;
    image.gTypParamImage.dblPointFactor = 1;
    image.gTypParamImage.dblHighThreshold = 12345;
    image.gTypParamImage.lngLo = 250;
    dialogs.answerFile(file);
    boxes.answer(plat::MbYes);   // 523: the live data is cleared
    ASSERT_TRUE(loadWave(link.amp(), hooks, services.graph()));
    EXPECT_EQ(image.gTypParamImage.lngPoint, 3);
    EXPECT_EQ(image.gTypParamImage.dblPointFactor, 10);
    EXPECT_DOUBLE_EQ(image.gTypParamImage.dblHighThreshold, 1234.5);
    EXPECT_EQ(image.gTypParamImage.lngLo, 25);
    ASSERT_EQ(boxes.shown().size(), 1) << boxes.shown().last().text.toStdString();
    EXPECT_TRUE(shownMessage(523));
}

TEST_F(WaveLoadTest, OverlayKeepsTheLiveWaveAside)
{
    const QString file = savedDat(0);
    mon::waveRing(model, 1).value[0] = 999;
    dialogs.answerFile(file);
    boxes.answer(plat::MbNo);   // 509: draw over the live data
    ASSERT_TRUE(loadWave(link.amp(), hooks, services.graph()));
    EXPECT_EQ(run.sensorPanel.piDrawFlag, 1);
    EXPECT_EQ(rings.gAryWaveRingSub.value[0], 999);
    EXPECT_EQ(rings.gLngWaveCountSub, 3);
    EXPECT_EQ(mon::waveRing(model, 1).value[0], 100);
    EXPECT_TRUE(captions.isEmpty());
}

TEST_F(WaveLoadTest, RefusedFilesLeaveTheGraphAlone)
{
    const QString file = savedDat(1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    struct Case {
        const char* what;
        QByteArray from, to;
        bool online;
        long message;
    };
    const Case cases[] = {
        {"not a wave file", "Waveform data", "Wavefrm data", false, 11814},
        {"a one-shot file", "Waveform data", "One-shot waveform data", false, 11814},
        {"an output the configuration does not lay out", ",1,46\r\n", ",1,50\r\n", false, 11815},
        {"intensity mode class", "INTENSITY MODE,0", "INTENSITY MODE,1", false, 477},
        {"decimal point online", "FIG,4", "FIG,3", true, 478},
    };
    for (const Case& c : cases) {
        QByteArray changed = bytes;
        changed.replace(c.from, c.to);
        QFile out(path("bad.dat"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(changed);
        out.close();
        boxes.clear();
        dialogs = ctl::ScriptedFileDialogs{};
        dialogs.answerFile(path("bad.dat"));
        image.gLngOnline = c.online ? 1 : 0;
        rings.gLngWaveCount = 0;
        mon::waveRing(model, 1).value[0] = 777;
        EXPECT_FALSE(loadWave(link.amp(), hooks, services.graph())) << c.what;
        EXPECT_TRUE(shownMessage(c.message)) << c.what;
        EXPECT_EQ(mon::waveRing(model, 1).value[0], 777) << c.what;
    }
    image.gLngOnline = 0;
    dialogs = ctl::ScriptedFileDialogs{};
    dialogs.answerFile(path("missing.dat"));
    boxes.clear();
    EXPECT_FALSE(loadWave(link.amp(), hooks, services.graph()));
    EXPECT_TRUE(shownMessage(11813));
}

} // namespace
