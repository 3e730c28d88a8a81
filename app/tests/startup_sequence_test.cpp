// The start-up window's load and the COM-port panel road, its own steps scripted and its
// amplifier on the emulator: the instance checks before the port, the configuration
// failure, the connection loop with Retry / OffLine / CommSetting / Exit, the "-l" rule
// and the end of the normal road, with what went out on the line between the steps.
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
#include "monitoring/shared/monitoring_services.h"
#include "test_support/startup_test_support.h"
#include "frame/startup/detection.h"
#include "link/defaults.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/link_config.h"
#include "link/read_all.h"
#include "link/serial_link.h"
#include "test_support/emulator_port.h"
#include "test_support/qt_print.h"
#include "test_support/read_all_emulator.h"
#include "platform/codec.h"
#include "platform/serial_devices.h"
#include "platform/serial_port.h"
#include "lang/message_ids.h"
#include "test_support/link_fields.h"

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
#include <stdexcept>
#include <string>
#include <vector>

using namespace startup_test;

namespace {

// The steps of the start that are not the link's, noted in calls beside what the line
// saw (the test's port notes its opens, closes and commands there too).
class ScriptedSteps : public StartupSteps {
public:
    QStringList calls;
    bool anotherInstance = false;
    bool foreign = false;
    int appConfig = -1;
    // Answers of the start-up dialog in order: a choice 1..3, or 0 for Exit. With a
    // panel action, CommSetting runs it once the load waits on the panel.
    QList<int> answers;
    QList<std::function<void(FrmStartUp&)>> panelActions;
    long lastModeValue = 9999;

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
    int applyStatusChannelCount() override { return record("ampCount"), -1; }
    std::function<void()> onMainWindow;
    void showMainWindow() override
    {
        record("mainWindow");
        if (onMainWindow)
            onMainWindow();
    }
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

// The serial port of the test's amplifier: every COM port reaches the emulator unless
// the script refuses its open. Its opens, its closes (of a port that was open) and the
// command of every frame it sends go into the calls.
class RecordingPort final : public plat::SerialPort {
public:
    explicit RecordingPort(QStringList& calls) : calls_(calls) {}
    QList<bool> openResults;   // used up in order; true when empty
    // Called where a step that blocks without events starts on the line: the status read
    // that opens the detection and the read of all settings.
    std::function<void()> onBlockingStep;

    plat::PortOpenResult open() override
    {
        calls_ << QStringLiteral("openPort:%1:%2").arg(commPort()).arg(settings());
        if (!openResults.isEmpty() && !openResults.takeFirst())
            return plat::PortOpenResult::OpenError;
        return plat::SerialPort::open();
    }
    void close() override
    {
        if (isOpen())
            calls_ << QStringLiteral("closePort");
        plat::SerialPort::close();
    }
    bool write(const QByteArray& frame) override
    {
        // STX, the five characters of the header, the command, ETX and the check byte.
        const QString command = QString::fromLatin1(frame.mid(6, frame.size() - 8));
        const bool stepStarts = calls_.isEmpty() || !isCommand(calls_.last());
        calls_ << command;
        if (onBlockingStep && stepStarts && command == QLatin1String("0601"))
            onBlockingStep();
        return plat::SerialPort::write(frame);
    }

    // Whether a call is a command on the line (the steps are named in letters).
    static bool isCommand(const QString& call) { return !call.isEmpty() && call.front().isDigit(); }

private:
    QStringList& calls_;
};

// The program around the test's link: its boxes noted and answered Cancel, its errors
// noted, its end the program's, its close through the quit question the test answers
// once control is back in the event loop. The read of all settings fails as the test
// scripts it: through a box whose Cancel closes the program, or by a fault of the run.
class SequenceLinkServices final : public lnk::LinkMessages,
                                   public lnk::ProgramEnds,
                                   public lnk::LinkPacing,
                                   public lnk::CurrentBanks,
                                   public lnk::ReadAllHooks {
public:
    QList<long> linkBoxes;
    QStringList reported;
    // Answers of the read of all settings in order (true when none is left): a read that
    // fails either asks for the close (Cancel in the link's response box) or not.
    QList<bool> readAllResults;
    bool readAllAsksClose = false;
    // The user's answers to the quit question in order: true keeps the program running.
    QList<bool> quitDeclines;
    ampsim::Emulator* sim = nullptr;
    QStringList* calls = nullptr;   // "close" for each close the program is asked for

    long messageBox(long id, long, const QString&, const QString&, const QString&) override
    {
        linkBoxes << id;
        return long{lnk::LinkMsg::Cancel};
    }
    QString resString(long) override { return {}; }
    void reportError(const QString& description) override { reported << description; }
    void appEnd() override { subAppEnd(); }
    void endAtOnce() override { subAppEnd(); }
    void closeProgram(lnk::SystemImage& state) override
    {
        if (calls)
            *calls << QStringLiteral("close");
        const bool declined = !quitDeclines.isEmpty() && quitDeclines.takeFirst();
        QTimer::singleShot(0, [declined, &state] {
            if (declined)
                lnk::closeDeclined(state);
            else
                subAppEnd();
        });
    }
    void closeProgramTold(lnk::SystemImage& state) override { closeProgram(state); }
    void processEvents() override { QCoreApplication::processEvents(); }
    void progress(int) override {}
    long currentBank(long) override { return 0; }

    long platform() override
    {
        mon::MonitoringServices monitoring;
        return startup::ProgramReadAll(monitoring).platform();
    }
    // Called once a read of all settings has the unit's status.
    void showChannel(int) override
    {
        if (readAllResults.isEmpty() || readAllResults.takeFirst())
            return;
        if (readAllAsksClose)
            sim->addFault(oneFault("0501"));
        else
            throw std::runtime_error("the read stops here");
    }
    // The next command that starts with prefix is answered with a response code other
    // than "0000".
    static ampsim::FaultRule oneFault(const char* prefix)
    {
        ampsim::FaultRule rule(prefix, ampsim::FaultKind::Response, "1103");
        rule.count = 1;
        return rule;
    }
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
        // The detection's model table and the configuration's amplifier count.
        for (const char* file : {"TYPE.INI", "AppConfigJPN.ini", "AppConfigENG.ini"}) {
            ASSERT_TRUE(QFile::link(buildProgramDir() + QLatin1Char('/') + QLatin1String(file),
                                    programDir.filePath(QLatin1String(file))));
        }
        program = std::make_unique<ScopedEnv>("QEL_PROGRAM_DIR", programDir.path());
        documents = std::make_unique<ScopedEnv>("QEL_DOCUMENTS_DIR", documentsDir.path());
        userLanguage.emplace(kLangIdJapanese);
        gIntOpenDialogs = 0;
        gLngStartupRunning = 0;
        cfg::clearReadFailure();
        // One amplifier of the air-particle type behind every COM port.
        sim = std::make_unique<testsupport::EmulatorOnPort>(testsupport::unitOf({6}), 1);
        ASSERT_TRUE(sim->started()) << sim->error();
        for (int n = 2; n <= 16; ++n) {
            ports.push_back(std::make_unique<ScopedEnv>(portVariables[n - 2].constData(),
                                                        QString::fromStdString(sim->slavePath())));
        }
        linkServices.sim = sim.get();
        linkServices.calls = &steps.calls;
        lnk::clearFailureTold();
        startup::resetDetectionGlobals();
        lnk::LinkServices services = lnk::servicesOf(linkServices);
        services.readAll = &linkServices;
        amp.emplace(port, services);
        // The amplifier's state as a fresh program has it, no channel current yet.
        amp->image() = lnk::SystemImage();
        amp->image().gIntCurCh = 0;
    }
    void TearDown() override
    {
        window.reset();
        if (amp) {
            subClosePort(*amp);
            lnk::resetLinkEnds(amp->image());
            amp->image().gLngCommLog = 0;
            amp->image().gLngOnline = 1;
        }
        amp.reset();
        sim->stop();
        userLanguage.reset();
        shell::unloadProgressWindow();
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
        window = std::make_unique<FrmStartUp>(*amp, steps, arguments);
        window->load();
    }
    // Whether a read of all settings after the start pauses between its blocks, with the
    // program's own wiring of the platform code.
    static bool laterReadAllPauses()
    {
        // The read-all pauses at platform code 1.
        mon::MonitoringServices monitoring;
        return startup::ProgramReadAll(monitoring).platform() == 1;
    }
    // The calls from the first of that name on, the commands on the line as tokens
    // relative to channel 1 (the channel the read of all settings settles on).
    QStringList callsAfter(const QString& first) const
    {
        const qsizetype at = steps.calls.indexOf(first);
        return at < 0 ? QStringList() : tokens(steps.calls.mid(at));
    }
    static QStringList tokens(const QStringList& calls)
    {
        std::vector<std::string> all;
        for (const QString& call : calls)
            all.push_back(call.toStdString());
        return readtest::tokensOf(all, 1);
    }
    // The commands of the link's steps on the unit of one air-particle amplifier.
    static QStringList detection() { return readtest::words("0601 @D5 @D4 300585000000"); }
    static QStringList firmwareCheck() { return readtest::words("0501 0601 @D4"); }
    static QStringList readAll() { return readtest::expectedReadAll(6, 1); }
    static QStringList operation97() { return readtest::words("300597000000"); }

    QTemporaryDir programDir;
    QTemporaryDir documentsDir;
    std::unique_ptr<ScopedEnv> program;
    std::optional<ScopedUserLanguage> userLanguage;
    std::unique_ptr<ScopedEnv> documents;
    ScriptedSteps steps;
    ScriptedBoxes boxes;
    EndObserver end;
    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    const std::vector<QByteArray> portVariables = [] {
        std::vector<QByteArray> names;
        for (int n = 2; n <= 16; ++n)
            names.push_back("QEL_COM" + QByteArray::number(n));
        return names;
    }();
    std::vector<std::unique_ptr<ScopedEnv>> ports;
    SequenceLinkServices linkServices;
    RecordingPort port{steps.calls};
    std::optional<lnk::Amplifier> amp;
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
    EXPECT_EQ(core::exitStatus(), 6);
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
    EXPECT_EQ(core::exitStatus(), 6);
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
    port.openResults = {false, true};
    sim->addFault(SequenceLinkServices::oneFault("0601"));   // the first detection's status read
    steps.answers = {StartRetry, StartRetry};
    run();
    EXPECT_EQ(end.ends, 0);
    const QString open = QStringLiteral("openPort:2:19200,n,8,1");
    // The port held after the failed detection is closed before it is opened again; the
    // read of all settings settles on the unit's channel 1.
    const QStringList expected = QStringList{open, QStringLiteral("dialog"), open, QStringLiteral("0601"),
                                             QStringLiteral("dialog"), QStringLiteral("closePort"), open}
                                 + detection() + firmwareCheck() + QStringList{QStringLiteral("mainWindow")} + readAll()
                                 + QStringList{QStringLiteral("header:1"), QStringLiteral("bankPanel"),
                                               QStringLiteral("reopen")}
                                 + operation97();
    EXPECT_EQ(callsAfter(open), expected);
    EXPECT_TRUE(steps.calls.contains(QStringLiteral("viewFile:ObjectInfoDefJPN.ini")));
    EXPECT_EQ(gLngStartupRunning, 0);
    EXPECT_EQ(gBytScreenMode, 1);
    EXPECT_EQ(amp->image().gLngOnline, 1);
    EXPECT_EQ(amp->image().gIntStartupConnecting, 0);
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
    linkServices.readAllResults = {false, true};
    linkServices.quitDeclines = {true};
    linkServices.readAllAsksClose = true;
    boxes.answer(vbRetry);
    run();
    EXPECT_EQ(end.ends, 0);
    const QStringList after = callsAfter(QStringLiteral("mainWindow"));
    EXPECT_EQ(after.count(QStringLiteral("settingsRead")), 1) << after.join(QLatin1Char(' ')).toStdString();
    const qsizetype heard = after.indexOf(QStringLiteral("settingsRead"));
    ASSERT_GE(heard, readAll().size());
    // Right after the whole read that succeeded.
    EXPECT_EQ(after.mid(heard - readAll().size(), readAll().size()), readAll());
    EXPECT_LT(heard, after.indexOf(QStringLiteral("reopen")));
}

TEST_F(StartupSequenceTest, OfflineGoesOnWithoutThePortAndCopiesTheSets)
{
    sim->addFault(SequenceLinkServices::oneFault("0601"));   // the detection's status read
    steps.answers = {StartOffline};
    steps.lastModeValue = 3;
    run();
    EXPECT_EQ(end.ends, 0);
    // Offline nothing more goes out: no firmware check, no read of the settings, no
    // operation after the start.
    const QStringList expected = {QStringLiteral("0601"),     QStringLiteral("dialog"),   QStringLiteral("closePort"),
                                  QStringLiteral("mainWindow"), QStringLiteral("copySets"), QStringLiteral("bankPanel"),
                                  QStringLiteral("reopen"),   QStringLiteral("activate:3")};
    EXPECT_EQ(callsAfter(QStringLiteral("0601")), expected);
    EXPECT_EQ(amp->image().gLngOnline, 0);
    EXPECT_EQ(gBytScreenMode, 3);
    // The link's state back to a fresh start, the offline channel the air-particle type
    // with its defaults.
    EXPECT_EQ(testsupport::linkFields(*amp).endCode, QStringLiteral("0"));
    EXPECT_EQ(testsupport::linkFields(*amp).bccError, 0);
    ASSERT_FALSE(amp->image().gAryAmpType.empty());
    EXPECT_EQ(amp->image().gAryAmpType[0], 6);
}

TEST_F(StartupSequenceTest, ExitEndsTheProgramFromTheDialog)
{
    port.openResults = {false};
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
    const QStringList finished =
        QStringList{QStringLiteral("header:1"), QStringLiteral("bankPanel"), QStringLiteral("reopen")} + operation97();
    // A read that failed in the link's response box (whose Cancel asks for the close)
    // after the status and the model; one that a fault of the run stopped after the status.
    const QStringList failedWithClose = {QStringLiteral("0601"), QStringLiteral("0501"), QStringLiteral("close")};
    const QStringList failedByFault = {QStringLiteral("0601")};
    const QStringList close = {QStringLiteral("close")};
    struct Case {
        const char* what;
        QList<bool> reads;
        bool readAsksClose;       // Cancel in the link's box
        QList<bool> quitDeclines;
        QList<int> answers;       // to the question whether to read again
        QStringList calls;        // after the main window
        int ends;
    };
    const Case cases[] = {
        {"quit declined, read again", {false, true}, true, {true}, {vbRetry}, failedWithClose + readAll() + finished, 0},
        {"quit accepted", {false}, true, {false}, {}, failedWithClose, 1},
        {"a failure without a close: Cancel ends", {false}, false, {false}, {vbCancel}, failedByFault + close, 1},
        {"Cancel, quit declined, read again", {false, false, true}, false, {true}, {vbCancel, vbRetry},
         failedByFault + close + failedByFault + readAll() + finished, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps.calls.clear();
        linkServices.readAllResults = c.reads;
        linkServices.readAllAsksClose = c.readAsksClose;
        linkServices.quitDeclines = c.quitDeclines;
        boxes.clear();
        for (int answer : c.answers)
            boxes.answer(answer);
        end.again();
        run();
        EXPECT_EQ(end.ends, c.ends);
        EXPECT_EQ(callsAfter(QStringLiteral("mainWindow")), QStringList{QStringLiteral("mainWindow")} + c.calls);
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
            EXPECT_FALSE(amp->image().closePending);
        }
        lnk::closeDeclined(amp->image());
        lnk::resetLinkEnds(amp->image());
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
    EXPECT_EQ(amp->image().gLngCommLog, GetParam().commLog);
    // With the log on, the old lines are gone and the start's exchanges are written;
    // otherwise the file is left as it was.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    if (GetParam().commLog == 1) {
        EXPECT_FALSE(text.contains("old"));
        EXPECT_TRUE(text.contains("0601"));
    } else {
        EXPECT_EQ(text, QByteArray("old\r\n"));
    }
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
    port.openResults = {false, false, true};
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
    EXPECT_EQ(tokens(steps.calls).mid(steps.calls.size() - operation97().size()), operation97());
}

// Nobody looks at the answer to operation "97": one that does not come in time, or
// comes refused, ends the start without a box, and the program runs on.
struct AnswerTo97 {
    const char* name;
    ampsim::FaultKind kind;
    const char* code;
    int delayMs;
};

class AnswerTo97Test : public StartupSequenceTest, public ::testing::WithParamInterface<AnswerTo97> {};

TEST_P(AnswerTo97Test, EndsTheStartWithoutAMessage)
{
    sim->addFault(ampsim::FaultRule("300597", GetParam().kind, GetParam().code, GetParam().delayMs));
    run();
    EXPECT_EQ(end.ends, 0);
    EXPECT_TRUE(linkServices.linkBoxes.isEmpty()) << linkServices.linkBoxes.first();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(tokens(steps.calls).mid(steps.calls.size() - operation97().size()), operation97());
    EXPECT_EQ(gLngStartupRunning, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerTo97Test,
                         ::testing::Values(AnswerTo97{"late", ampsim::FaultKind::Late, "", 500},
                                           AnswerTo97{"none", ampsim::FaultKind::NoReply, "", 0},
                                           AnswerTo97{"refused", ampsim::FaultKind::Response, "1103", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSequenceTest, PanelRoadFinishesTheStartWithoutOperation97)
{
    port.openResults = {false, true};
    sim->addFault(SequenceLinkServices::oneFault("0501"));   // the panel's first model read
    steps.answers = {StartCommSetting};
    steps.panelActions = {[](FrmStartUp& w) {
        w.cmbCom->setCurrentIndex(2);
        w.cmdTest->click();
    }};
    run();
    EXPECT_EQ(end.ends, 0);
    // The model read again, the status, the detection, the firmware check, the channel's
    // firmware (fnkAmpRead), the read of all settings; no operation after them.
    const QStringList expected = QStringList{QStringLiteral("openPort:3:38400,n,8,1"), QStringLiteral("0501"),
                                             QStringLiteral("0501"), QStringLiteral("appConfig"),
                                             QStringLiteral("0601"), QStringLiteral("ampCount")}
                                 + detection() + firmwareCheck() + readtest::words("0601 @D4")
                                 + QStringList{QStringLiteral("mainWindow")} + readAll()
                                 + QStringList{QStringLiteral("bankPanel"), QStringLiteral("reopen")};
    EXPECT_EQ(callsAfter(QStringLiteral("openPort:3:38400,n,8,1")), expected);
    EXPECT_EQ(gIntComPort, 3);
    EXPECT_FALSE(laterReadAllPauses());
    EXPECT_EQ(gLngStartupRunning, 999);
    EXPECT_TRUE(window->panelRoadFinished());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(StartupSequenceTest, CommSettingAfterThePanelsCancelShowsThePanelAgain)
{
    port.openResults = {false, true};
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
    port.openResults = {false};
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
    port.onBlockingStep = [&] { blankAtBlockingSteps << watch.blank(); };
    port.openResults = {false, true};
    steps.answers = {StartRetry};
    run();
    const QStringList after = callsAfter(QStringLiteral("mainWindow"));
    EXPECT_EQ(after.mid(1, readAll().size()), readAll());   // one read of all settings
    EXPECT_EQ(blankAtBlockingSteps, QStringList());
}

TEST_F(StartupSequenceTest, SetClickedAgainWhileThePanelRoadRunsIsIgnored)
{
    port.openResults = {false, true};
    steps.answers = {StartCommSetting};
    steps.panelActions = {[](FrmStartUp& w) { w.cmdTest->click(); }};
    steps.onMainWindow = [] { startup::startUpWindow()->cmdTest->click(); };
    run();
    EXPECT_EQ(steps.calls.filter(QStringLiteral("mainWindow")).size(), 1);
    // The road ran once: one configuration load after the load's own, and one model read
    // before it.
    EXPECT_EQ(steps.calls.count(QStringLiteral("appConfig")), 2);
    const qsizetype road = steps.calls.lastIndexOf(QStringLiteral("appConfig"));
    EXPECT_EQ(steps.calls.mid(0, road).count(QStringLiteral("0501")), 1);
}

TEST_F(StartupSequenceTest, PanelWhoseControllerDoesNotAnswerShows408AndStays)
{
    port.openResults = {false, true};
    ampsim::FaultRule twice = SequenceLinkServices::oneFault("0501");   // both model reads
    twice.count = 2;
    sim->addFault(twice);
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
    port.openResults = {false};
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
    port.openResults = {false};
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
    port.openResults = {false};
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
    port.openResults = {false};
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
