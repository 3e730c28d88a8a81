// The start-up window's load and the COM-port panel road over scripted steps: the
// instance checks before the port, the configuration failure, the connection loop with
// Retry / OffLine / CommSetting / Exit, the "-l" rule and the end of the normal road.
#include "frame/core/language_rule.h"
#include "frame/core/messages.h"
#include "frame/shell/progress_window.h"
#include "frame/config/config_read_check.h"
#include "frame/config/setting_ini.h"
#include "frame/startup/startup_dialog.h"
#include "frame/core/startup_globals.h"
#include "frame/startup/startup_steps.h"
#include "frame/startup/startup_window.h"
#include "frame/startup/program_language.h"
#include "frame/shell/screen_registry.h"
#include "app/read_all_wiring.h"
#include "test_support/startup_test_support.h"
#include "frame/startup/detection.h"
#include "link/defaults.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/read_all.h"
#include "platform/codec.h"
#include "platform/serial_devices.h"
#include "platform/serial_port.h"
#include "lang/message_ids.h"

#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace startup_test;

namespace {

class ScriptedSteps : public StartupSteps {
public:
    QStringList calls;
    bool anotherInstance = false;
    bool foreign = false;
    int appConfig = -1;
    QList<bool> openResults;          // used up in order; true when empty
    QList<QString> detectResults;     // used up in order; "0000" when empty
    QList<QString> modelInfoResults;  // used up in order; "0000" when empty
    // Answers of the start-up dialog in order: a choice 1..3, or 0 for Exit. With a
    // panel action, CommSetting runs it once the load waits on the panel.
    QList<int> answers;
    QList<std::function<void(FrmStartUp&)>> panelActions;
    long lastModeValue = 9999;
    bool readAllOk = true;

    bool isAnotherInstanceRunning() override { return record("instance"), anotherInstance; }
    bool isForeignProgramRunning() override { return record("foreign"), foreign; }
    int loadAppConfig() override { return record("appConfig"), appConfig; }
    QString positionModeFileName() override { return QString(); }
    int loadViewFile(const QString& path) override
    {
        record(QStringLiteral("viewFile:") + path.section(QLatin1Char('/'), -1));
        return 1;
    }
    void resetMonitoringGlobals() override { record("resetMonitoring"); }
    void closePortIfHeld() override { record("closePort"); }
    bool openPort(int port, const QString& settings) override
    {
        record(QStringLiteral("openPort:%1:%2").arg(port).arg(settings));
        return openResults.isEmpty() ? true : openResults.takeFirst();
    }
    // Called at the steps that block without events (detection, read of all settings).
    std::function<void()> onBlockingStep;
    QString detectAmps() override
    {
        record("detect");
        if (onBlockingStep)
            onBlockingStep();
        return detectResults.isEmpty() ? QStringLiteral("0000") : detectResults.takeFirst();
    }
    void resetLinkState() override { record("resetLink"); }
    void loadOfflineDefaults() override { record("offlineDefaults"); }
    void checkFirmware() override { record("firmware"); }
    QString readModelInfo() override
    {
        record("0501");
        return modelInfoResults.isEmpty() ? QStringLiteral("0000") : modelInfoResults.takeFirst();
    }
    QString readStatus() override { return record("0601"), QStringLiteral("0000"); }
    int applyStatusChannelCount() override { return record("ampCount"), -1; }
    bool ampRead() override { return record("ampRead"), true; }
    void sendOperation97() override { record("97"); }
    std::function<void()> onMainWindow;
    void showMainWindow() override
    {
        record("mainWindow");
        if (onMainWindow)
            onMainWindow();
    }
    bool readAllSettings() override
    {
        record("readAll");
        if (onBlockingStep)
            onBlockingStep();
        const bool read = readAllResults.isEmpty() ? readAllOk : readAllResults.takeFirst();
        // Cancel in the link's box asks for the program's close, as the link does.
        if (!read && readAllAsksClose)
            askClose();
        return read;
    }
    // The program's close with its quit question.
    void closeProgram() override
    {
        record("close");
        askClose();
    }
    // Answers of the read of all settings in order (readAllOk when none is left).
    QList<bool> readAllResults;
    bool readAllAsksClose = false;
    // The user's answers to the quit question in order: true keeps the program running.
    QList<bool> quitDeclines;
    bool copyBankConfigSets() override { return record("copySets"), true; }
    void showBankPanel() override { record("bankPanel"); }
    void showChannelInHeader(int channel) override { record(QStringLiteral("header:%1").arg(channel)); }
    void reopenScreens() override { record("reopen"); }
    long lastMode() override { return lastModeValue; }
    void activateScreen(long mode) override { record(QStringLiteral("activate:%1").arg(mode)); }
    void showStartupDialog(FrmStartUpDialog& dialog) override
    {
        record("dialog");
        const int answer = answers.isEmpty() ? 0 : answers.takeFirst();
        switch (answer) {
        case StartRetry: dialog.cmdRetry_Click(); break;
        case StartOffline: dialog.cmdOffLine_Click(); break;
        case StartCommSetting:
            dialog.cmdCommSet_Click();
            if (!panelActions.isEmpty())
                runWhenPanelShown(panelActions.takeFirst());
            break;
        default: dialog.cmdExit_Click(); break;
        }
    }

private:
    // A close asked for: its quit question comes once control is back in the event loop.
    void askClose()
    {
        lnk::closePending = true;
        lnk::endRequested = true;
        const bool declined = !quitDeclines.isEmpty() && quitDeclines.takeFirst();
        QTimer::singleShot(0, [declined] {
            if (declined)
                lnk::closeDeclined();
            else
                subAppEnd();
        });
    }
    // The user can click the panel only once the load shows it and waits on it.
    // A panel that never comes back fails the test and ends the program (the dialog's
    // Exit) instead of leaving the load waiting for ever.
    static void runWhenPanelShown(std::function<void(FrmStartUp&)> action, int triesLeft = 3000)
    {
        QTimer::singleShot(1, [action, triesLeft] {
            FrmStartUp* w = startup::startUpWindow();
            if (w && w->cmdTest->isVisible()) {
                action(*w);
            } else if (triesLeft <= 0) {
                ADD_FAILURE() << "the COM-port panel was not shown again";
                if (w)
                    w->startupDialog()->cmdExit_Click();
            } else {
                runWhenPanelShown(action, triesLeft - 1);
            }
        });
    }
    void record(const QString& call) { calls << call; }
    void record(const char* call) { calls << QString::fromLatin1(call); }
};

class StartupSequenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        for (const char* lib : {"libFWRESJPN.so", "libFWRESENG.so", "libFWRESJPN.so.sum", "libFWRESENG.so.sum"}) {
            ASSERT_TRUE(QFile::link(buildProgramDir() + QLatin1Char('/') + QLatin1String(lib),
                                    programDir.filePath(QLatin1String(lib))));
        }
        program = std::make_unique<ScopedEnv>("QEL_PROGRAM_DIR", programDir.path());
        documents = std::make_unique<ScopedEnv>("QEL_DOCUMENTS_DIR", documentsDir.path());
        userLanguage.emplace(kLangIdJapanese);
        gIntOpenDialogs = 0;
        gLngStartupRunning = 0;
        cfg::clearReadFailure();
    }
    void TearDown() override
    {
        userLanguage.reset();
        shell::unloadProgressWindow();
        gLngCommLog = 0;
        gLngOnline = 1;
    }
    void writeSettingIni(const QString& text)
    {
        QFile file(programDir.filePath(QStringLiteral("Setting.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plat::toAnsi(text));
    }
    // Main's part and the start-up window's load.
    void run(const QStringList& arguments = {})
    {
        fnkInitMain();
        window = std::make_unique<FrmStartUp>(steps, arguments);
        window->load();
    }
    // Whether a read of all settings after the start pauses between its blocks, with the
    // program's own wiring of the platform code.
    static bool laterReadAllPauses()
    {
        // The read-all pauses at platform code 1.
        return startup::ProgramReadAll().platform() == 1;
    }
    QStringList callsAfter(const QString& first) const
    {
        const qsizetype at = steps.calls.indexOf(first);
        return at < 0 ? QStringList() : steps.calls.mid(at);
    }

    QTemporaryDir programDir;
    QTemporaryDir documentsDir;
    std::unique_ptr<ScopedEnv> program;
    std::optional<ScopedUserLanguage> userLanguage;
    std::unique_ptr<ScopedEnv> documents;
    ScriptedSteps steps;
    ScriptedBoxes boxes;
    EndObserver end;
    std::unique_ptr<FrmStartUp> window;
};

TEST_F(StartupSequenceTest, SecondInstanceEndsWith470BeforeThePortIsTouched)
{
    steps.anotherInstance = true;
    run();
    EXPECT_EQ(end.ends, 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    const plat::MessageBoxRequest& box = boxes.shown().first();
    EXPECT_EQ(box.icon, plat::MbIcon::Error);
    EXPECT_EQ(steps.calls, QStringList({QStringLiteral("instance")}));
    EXPECT_EQ(gLngResLibrary, 0);   // freed on the way out
    ASSERT_TRUE(loadLanguage(false));
    EXPECT_EQ(box.text, fnkLoadAppString(1) + fncFenwickLoadResString(470));
}

TEST_F(StartupSequenceTest, ForeignSerialProgramEndsWith471BeforeThePortIsTouched)
{
    steps.foreign = true;
    run();
    EXPECT_EQ(end.ends, 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, plat::MbIcon::Error);
    EXPECT_FALSE(steps.calls.join(QLatin1Char(' ')).contains(QStringLiteral("Port")));
}

TEST_F(StartupSequenceTest, ConfigurationFailureShowsText30006InAPlainBoxAndEnds)
{
    steps.appConfig = 0;
    run();
    EXPECT_EQ(end.ends, 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    ASSERT_TRUE(loadLanguage(false));
    EXPECT_EQ(boxes.shown().first().icon, plat::MbIcon::None);
    EXPECT_EQ(boxes.shown().first().text, fncFenwickLoadResString(30006));
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Brisvane"));
    EXPECT_FALSE(steps.calls.contains(QStringLiteral("closePort")));
}

// The box names the file that could not be read and why, after the usual text.
TEST_F(StartupSequenceTest, ConfigurationFailureNamesTheFileAndTheReason)
{
    const QString last = programDir.filePath(QStringLiteral("LastBankConfigJPN.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), last));
    ASSERT_FALSE(cfg::checkFileToRead(last, true));   // what the configuration's load notes
    steps.appConfig = 0;
    run();
    EXPECT_EQ(end.ends, 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    ASSERT_TRUE(loadLanguage(false));
    EXPECT_EQ(boxes.shown().first().text, fncFenwickLoadResString(30006) + QStringLiteral("\n\n") +
                                              fncFenwickLoadResString(msg::kFileNotRegularNotRead) +
                                              QStringLiteral("\n") + last);
}

TEST_F(StartupSequenceTest, RetryRunsTheWholeConnectionAgainThenTheNormalRoadEnds)
{
    writeSettingIni(QStringLiteral("[IFU]\r\nBPS=19200\r\nCOM=2\r\n"));
    steps.openResults = {false, true};
    steps.detectResults = {QStringLiteral("9999"), QStringLiteral("0000")};
    steps.answers = {StartRetry, StartRetry};
    run();
    EXPECT_EQ(end.ends, 0);
    const QStringList expected = {
        QStringLiteral("closePort"), QStringLiteral("openPort:2:19200,n,8,1"), QStringLiteral("dialog"),
        QStringLiteral("closePort"), QStringLiteral("openPort:2:19200,n,8,1"), QStringLiteral("detect"),
        QStringLiteral("dialog"),    QStringLiteral("closePort"), QStringLiteral("openPort:2:19200,n,8,1"),
        QStringLiteral("detect"),    QStringLiteral("firmware"),  QStringLiteral("mainWindow"),
        QStringLiteral("readAll"),   QStringLiteral("header:0"),  QStringLiteral("bankPanel"),
        QStringLiteral("reopen"),    QStringLiteral("97")};
    EXPECT_EQ(callsAfter(QStringLiteral("closePort")), expected);
    EXPECT_TRUE(steps.calls.contains(QStringLiteral("viewFile:ObjectInfoDefJPN.ini")));
    EXPECT_EQ(gLngStartupRunning, 0);
    EXPECT_EQ(gBytScreenMode, 1);
    EXPECT_EQ(gLngOnline, 1);
    EXPECT_EQ(gIntStartupConnecting, 0);
    EXPECT_EQ(gIntOpenDialogs, 0);
    EXPECT_EQ(shell::progressWindowIfLoaded(), nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->cmbCom->currentIndex(), 1);
    EXPECT_FALSE(laterReadAllPauses());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The screens hear of the start's read of the settings, as of a screen switch's: the
// graph windows take their scales from the display range read, before any screen opens.
TEST_F(StartupSequenceTest, TheScreensHearOfTheSettingsTheStartRead)
{
    struct Listener final : shell::ScreenPart {
        explicit Listener(QStringList& calls) : calls_(calls) {}
        void settingsRead() override { calls_ << QStringLiteral("settingsRead"); }
        QStringList& calls_;
    } listener{steps.calls};
    shell::screenRegistry().addPart(&listener);
    struct Forget {
        ~Forget() { shell::screenRegistry().clear(); }
    } forget;
    steps.readAllResults = {false, true};
    steps.quitDeclines = {true};
    steps.readAllAsksClose = true;
    boxes.answer(vbRetry);
    run();
    EXPECT_EQ(end.ends, 0);
    const QStringList after = callsAfter(QStringLiteral("mainWindow"));
    EXPECT_EQ(after.count(QStringLiteral("settingsRead")), 1) << after.join(QLatin1Char(' ')).toStdString();
    const qsizetype heard = after.indexOf(QStringLiteral("settingsRead"));
    ASSERT_GT(heard, 0);
    EXPECT_EQ(after[heard - 1], QStringLiteral("readAll"));
    EXPECT_LT(heard, after.indexOf(QStringLiteral("reopen")));
}

TEST_F(StartupSequenceTest, OfflineGoesOnWithoutThePortAndCopiesTheSets)
{
    steps.detectResults = {QStringLiteral("9999")};
    steps.answers = {StartOffline};
    steps.lastModeValue = 3;
    run();
    EXPECT_EQ(end.ends, 0);
    const QStringList expected = {
        QStringLiteral("detect"),     QStringLiteral("dialog"),   QStringLiteral("detect"),
        QStringLiteral("closePort"),  QStringLiteral("resetLink"), QStringLiteral("offlineDefaults"),
        QStringLiteral("firmware"),   QStringLiteral("mainWindow"), QStringLiteral("readAll"),
        QStringLiteral("copySets"),   QStringLiteral("bankPanel"), QStringLiteral("reopen"),
        QStringLiteral("activate:3"), QStringLiteral("97")};
    EXPECT_EQ(callsAfter(QStringLiteral("detect")), expected);
    EXPECT_EQ(gLngOnline, 0);
    EXPECT_EQ(gBytScreenMode, 3);
}

TEST_F(StartupSequenceTest, ExitEndsTheProgramFromTheDialog)
{
    steps.openResults = {false};
    steps.answers = {0};
    run();
    EXPECT_EQ(end.ends, 1);
    EXPECT_FALSE(steps.calls.contains(QStringLiteral("mainWindow")));
    EXPECT_EQ(gLngResLibrary, 0);
}

// A read of all settings that failed never leaves the program half started, showing
// screens of settings that were not read: the user reads them again or the program ends.
TEST_F(StartupSequenceTest, FailedReadAllIsReadAgainOrTheProgramEnds)
{
    const QStringList finished = {QStringLiteral("header:0"), QStringLiteral("bankPanel"), QStringLiteral("reopen"),
                                  QStringLiteral("97")};
    struct Case {
        const char* what;
        QList<bool> reads;
        bool readAsksClose;       // Cancel in the link's box
        QList<bool> quitDeclines;
        QList<int> answers;       // to the question whether to read again
        QStringList calls;        // from the first read on
        int ends;
    };
    const Case cases[] = {
        {"quit declined, read again", {false, true}, true, {true}, {vbRetry},
         QStringList{QStringLiteral("readAll"), QStringLiteral("readAll")} + finished, 0},
        {"quit accepted", {false}, true, {false}, {}, {QStringLiteral("readAll")}, 1},
        {"a failure without a close: Cancel ends", {false}, false, {false}, {vbCancel},
         {QStringLiteral("readAll"), QStringLiteral("close")}, 1},
        {"Cancel, quit declined, read again", {false, false, true}, false, {true}, {vbCancel, vbRetry},
         QStringList{QStringLiteral("readAll"), QStringLiteral("close"), QStringLiteral("readAll"),
                     QStringLiteral("readAll")} + finished, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps.calls.clear();
        steps.readAllResults = c.reads;
        steps.readAllAsksClose = c.readAsksClose;
        steps.quitDeclines = c.quitDeclines;
        boxes.clear();
        for (int answer : c.answers)
            boxes.answer(answer);
        end.again();
        run();
        EXPECT_EQ(end.ends, c.ends);
        EXPECT_EQ(callsAfter(QStringLiteral("readAll")), c.calls);
        // One question each time the program runs on without the settings.
        EXPECT_EQ(boxes.shown().size(), c.answers.size());
        // The end freed the language library: the run's (Japanese) texts once more.
        if (c.ends != 0) {
            ASSERT_TRUE(loadLanguage(false));
        }
        for (const plat::MessageBoxRequest& box : boxes.shown())
            EXPECT_EQ(box.text, fncFenwickLoadResString(msg::kSettingsNotReadRetry));
        EXPECT_EQ(shell::progressWindowIfLoaded(), nullptr);
        EXPECT_EQ(gLngStartupRunning, c.ends == 0 ? 0 : 999);
        if (c.ends == 0) {
            EXPECT_FALSE(lnk::closePending);
        }
        lnk::closeDeclined();
        window.reset();
    }
}

struct CommandLineCase {
    QStringList arguments;
    long commLog;
};

class CommandLineTest : public StartupSequenceTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, OnlyExactlyDashLTurnsTheLogOnAndEmptiesIt)
{
    const QString log = programDir.filePath(QStringLiteral("VeltLog.txt"));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old\r\n");
    file.close();
    run(GetParam().arguments);
    EXPECT_EQ(gLngCommLog, GetParam().commLog);
    EXPECT_EQ(QFile::exists(log), GetParam().commLog == 0);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest,
                         ::testing::Values(CommandLineCase{{QStringLiteral("-l")}, 1},
                                           CommandLineCase{{QStringLiteral("-L")}, 0},
                                           CommandLineCase{{QStringLiteral("-l ")}, 0},
                                           CommandLineCase{{QStringLiteral("-l"), QStringLiteral("x")}, 0},
                                           CommandLineCase{{}, 0}));

TEST_F(StartupSequenceTest, PanelWithAWrongPortStaysAndRetryThenUsesThePortOfSettingIni)
{
    writeSettingIni(QStringLiteral("[IFU]\r\nCOM=2\r\n"));
    steps.openResults = {false, false, true};
    steps.answers = {StartCommSetting, StartRetry};
    steps.panelActions = {[](FrmStartUp& w) {
        w.cmbCom->setCurrentIndex(4);
        w.cmdTest->click();                       // COM5 does not open: the panel stays
        EXPECT_TRUE(w.cmdTest->isVisible());
        w.cmdEnd->click();                        // back to the dialog, which answers Retry
    }};
    run();
    EXPECT_EQ(end.ends, 0);
    QStringList opened = steps.calls.filter(QStringLiteral("openPort"));
    EXPECT_EQ(opened, QStringList({QStringLiteral("openPort:2:38400,n,8,1"), QStringLiteral("openPort:5:38400,n,8,1"),
                                   QStringLiteral("openPort:2:38400,n,8,1")}));
    EXPECT_EQ(gIntComPort, 2);
    EXPECT_EQ(steps.calls.last(), QStringLiteral("97"));
}

TEST_F(StartupSequenceTest, PanelRoadFinishesTheStartWithoutOperation97)
{
    steps.openResults = {false, true};
    steps.modelInfoResults = {QStringLiteral("9999"), QStringLiteral("0000")};
    steps.answers = {StartCommSetting};
    steps.panelActions = {[](FrmStartUp& w) {
        w.cmbCom->setCurrentIndex(2);
        w.cmdTest->click();
    }};
    run();
    EXPECT_EQ(end.ends, 0);
    const QStringList expected = {QStringLiteral("openPort:3:38400,n,8,1"), QStringLiteral("0501"),
                                  QStringLiteral("0501"), QStringLiteral("appConfig"),
                                  QStringLiteral("0601"), QStringLiteral("ampCount"),
                                  QStringLiteral("detect"), QStringLiteral("firmware"),
                                  QStringLiteral("ampRead"), QStringLiteral("mainWindow"),
                                  QStringLiteral("readAll"), QStringLiteral("bankPanel"),
                                  QStringLiteral("reopen")};
    EXPECT_EQ(callsAfter(QStringLiteral("openPort:3:38400,n,8,1")), expected);
    EXPECT_EQ(gIntComPort, 3);
    EXPECT_FALSE(laterReadAllPauses());
    EXPECT_EQ(gLngStartupRunning, 999);
    EXPECT_TRUE(window->panelRoadFinished());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(StartupSequenceTest, CommSettingAfterThePanelsCancelShowsThePanelAgain)
{
    steps.openResults = {false, true};
    steps.answers = {StartCommSetting, StartCommSetting};
    steps.panelActions = {[](FrmStartUp& w) { w.cmdEnd->click(); },
                          [](FrmStartUp& w) {
                              w.cmbCom->setCurrentIndex(2);
                              w.cmdTest->click();
                          }};
    run();
    EXPECT_EQ(end.ends, 0);
    EXPECT_EQ(steps.calls.filter(QStringLiteral("dialog")).size(), 2);
    EXPECT_TRUE(window->panelRoadFinished());
    EXPECT_EQ(gIntComPort, 3);
}

TEST_F(StartupSequenceTest, ClosingTheWindowOnThePanelBringsTheDialogWhoseExitEnds)
{
    steps.openResults = {false};
    steps.answers = {StartCommSetting, 0};
    steps.panelActions = {[](FrmStartUp& w) { EXPECT_FALSE(w.close()); }};
    run();
    EXPECT_EQ(steps.calls.filter(QStringLiteral("dialog")).size(), 2);
    EXPECT_EQ(end.ends, 1);
}

// Remembers which top-level windows were painted since they were last shown.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    // The names of the shown windows that were not painted since they were shown.
    QStringList blank() const
    {
        QStringList out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !painted_.contains(w))
                out << w->objectName();
        }
        return out;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            if (event->type() == QEvent::Show)
                painted_.remove(watched);
            else if (event->type() == QEvent::Paint)
                painted_.insert(watched);
        }
        return false;
    }

private:
    QSet<QObject*> painted_;
};

TEST_F(StartupSequenceTest, ShownWindowsArePaintedBeforeEachBlockingStep)
{
    PaintWatch watch;
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("frmMAIN"));
    mainWindow.resize(400, 300);
    QStringList blankAtBlockingSteps;
    steps.onMainWindow = [&] { mainWindow.show(); };
    steps.onBlockingStep = [&] { blankAtBlockingSteps << watch.blank(); };
    steps.openResults = {false, true};
    steps.answers = {StartRetry};
    run();
    EXPECT_EQ(steps.calls.filter(QStringLiteral("readAll")).size(), 1);
    EXPECT_EQ(blankAtBlockingSteps, QStringList());
}

TEST_F(StartupSequenceTest, SetClickedAgainWhileThePanelRoadRunsIsIgnored)
{
    steps.openResults = {false, true};
    steps.answers = {StartCommSetting};
    steps.panelActions = {[](FrmStartUp& w) { w.cmdTest->click(); }};
    steps.onMainWindow = [] { startup::startUpWindow()->cmdTest->click(); };
    run();
    EXPECT_EQ(steps.calls.filter(QStringLiteral("mainWindow")).size(), 1);
    EXPECT_EQ(steps.calls.filter(QStringLiteral("0501")).size(), 1);
}

TEST_F(StartupSequenceTest, PanelWhoseControllerDoesNotAnswerShows408AndStays)
{
    steps.openResults = {false, true};
    steps.modelInfoResults = {QStringLiteral("9999"), QStringLiteral("9999")};
    steps.answers = {StartCommSetting, 0};
    steps.panelActions = {[](FrmStartUp& w) {
        w.cmdTest->click();
        EXPECT_TRUE(w.cmdTest->isVisible());
        w.cmdEnd->click();   // the dialog again: Exit
    }};
    run();
    EXPECT_EQ(end.ends, 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, plat::MbIcon::Warning);
    EXPECT_FALSE(steps.calls.contains(QStringLiteral("mainWindow")));
}

TEST_F(StartupSequenceTest, EnglishBySettingIniGivesTheEnglishLibraryAndTexts)
{
    writeSettingIni(QStringLiteral("[OPERATION]\r\nLanguage=english\r\n"));
    steps.openResults = {false};
    steps.answers = {0};
    run();
    EXPECT_EQ(gLngEnglish, LangEnglish);
    EXPECT_EQ(gStrLangCode, QStringLiteral("ENG"));
    EXPECT_EQ(gIntResOffset, 10000);
    EXPECT_EQ(gStrLabelFile, QStringLiteral("LabelENG.ini"));
    EXPECT_EQ(gIntFontSize, 8);
    EXPECT_EQ(window->startupDialog()->cmdRetry->text(), QStringLiteral("Retry"));
    EXPECT_EQ(window->startupDialog()->Label1->text(), QStringLiteral("Could not connect with sensor amplifier."));
    EXPECT_EQ(window->startupDialog()->windowTitle(), QStringLiteral("Brisvane"));
}

TEST_F(StartupSequenceTest, JapaneseUserWithoutTheKeyGetsJapanese)
{
    steps.openResults = {false};
    steps.answers = {0};
    run();
    EXPECT_EQ(gLngEnglish, LangJapanese);
    EXPECT_EQ(gStrObjectInfoDefFile, QStringLiteral("ObjectInfoDefJPN.ini"));
    EXPECT_EQ(gIntFontSize, 9);
    EXPECT_EQ(window->startupDialog()->cmdExit->text(), QStringLiteral("終了"));
    EXPECT_EQ(window->cmbCom->count(), 16);
    EXPECT_TRUE(window->cmbCom->itemText(15).startsWith(QStringLiteral("COM16")));
}

TEST_F(StartupSequenceTest, PortListNamesTheDeviceOfEachPort)
{
    // COM1 by its variable, the others by the devices present, a port without one bare.
    QTemporaryDir devices;
    ASSERT_TRUE(devices.isValid());
    for (const char* name : {"ttyUSB0", "ttyS0"}) {
        QFile f(devices.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    plat::setSerialDeviceRoot(devices.path());
    ScopedEnv com1("QEL_COM1", QStringLiteral("/dev/pts/7"));
    ScopedEnv com2("QEL_COM2", QString());
    ScopedEnv com3("QEL_COM3", QString());
    steps.openResults = {false};
    // The panel shown: the box shows its longest entry whole, and the panel fits the
    // window.
    steps.answers = {StartCommSetting, 0};
    steps.panelActions = {[](FrmStartUp& w) {
        const QFontMetrics metrics(w.cmbCom->font());
        EXPECT_GE(w.cmbCom->width(), metrics.horizontalAdvance(w.cmbCom->itemText(1)) + 30);
        EXPECT_LE(w.cmbCom->x() + w.cmbCom->width(), w.width());
        w.cmdEnd->click();   // the dialog again: Exit
    }};
    run();
    plat::setSerialDeviceRoot(QString());
    EXPECT_EQ(window->cmbCom->itemText(0), QStringLiteral("COM1 \u2014 /dev/pts/7"));
    EXPECT_EQ(window->cmbCom->itemText(1), QStringLiteral("COM2 \u2014 ") + devices.filePath(QStringLiteral("ttyS0")));
    EXPECT_EQ(window->cmbCom->itemText(2), QStringLiteral("COM3"));
}

TEST_F(StartupSequenceTest, ALongDeviceNameWidensThePortPanel)
{
    const QString adapter = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    ScopedEnv com1("QEL_COM1", adapter);
    steps.openResults = {false};
    steps.answers = {StartCommSetting, 0};
    int shown = 0;
    steps.panelActions = {[&](FrmStartUp& w) {
        ++shown;
        const QFontMetrics metrics(w.cmbCom->font());
        EXPECT_GE(w.cmbCom->width(), metrics.horizontalAdvance(QStringLiteral("COM1 \u2014 ") + adapter) + 30);
        EXPECT_LE(w.cmbCom->x() + w.cmbCom->width(), w.width());
        EXPECT_LE(w.cmdEnd->x() + w.cmdEnd->width(), w.width());
        EXPECT_GE(w.cmdTest->x(), 0);
        w.cmdEnd->click();   // the dialog again: Exit
    }};
    run();
    EXPECT_EQ(shown, 1);
}

} // namespace
