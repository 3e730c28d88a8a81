// The detection inside the program's start-up: the start-up window with the program's
// own steps, the emulator on one port, the start-up dialog answered by a script.
#include "app/program_startup_steps.h"
#include "app/screen_wiring.h"
#include "frame/startup/detection.h"

#include "frame/config/setting_ini.h"
#include "frame/startup/startup_dialog.h"
#include "frame/shell/shell_reset.h"
#include "frame/startup/startup_window.h"
#include "app/tests/detection_test_support.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "frame/config/view_file.h"
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "monitoring/shared/graph/graph_model.h"
#include "test_support/program_graph_model.h"
#include "lang/message_ids.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <deque>

using detecttest::DetectionFixture;
using detecttest::expectedDetectionAndCheck;
using readtest::expectedReadAll;
using readtest::tokensOf;
using readtest::words;

namespace {

// The settings of the graph's model the program's graph screen and view file keep.
mon::GraphSettings& startGraph = testsupport::programGraphModel().settings;

class StartupDetectionTest : public DetectionFixture {
protected:
    void SetUp() override
    {
        DetectionFixture::SetUp();
        // The language libraries and the delivered files of the build beside TYPE.INI.
        copyBuiltProgramFiles("ENGLISH");
        // The view file of an earlier run that left no screen open: the start ends without
        // a screen's own traffic.
        QFile view(path("ObjectInfoLast.ini"));
        ASSERT_TRUE(view.open(QIODevice::WriteOnly | QIODevice::Truncate));
        view.write("[POSITION]\r\npbyteMode=9999\r\n");
        view.close();
        documents = std::make_unique<startup_test::ScopedEnv>("QEL_DOCUMENTS_DIR", folder.path());
        // The single-instance lock of this run only, apart from other test processes.
        runtime = std::make_unique<startup_test::ScopedEnv>("QEL_RUNTIME_DIR", folder.path());
        qputenv("QEL_COM1", path("no-such-port").toLocal8Bit());
        qputenv("QEL_COM3", path("no-such-port").toLocal8Bit());
        link.image().gLngOnline = 1;
        link.image().gTypParamImage = typParamImage{};
    }
    void TearDown() override
    {
        // The run's main window goes now, with its screens and their timers (left to
        // deleteLater it would outlive the test: no event loop runs at this level).
        shell::resetShellLibrary();
        DetectionFixture::TearDown();
        qunsetenv("QEL_COM2");
    }

    // The emulator on COM n.
    void emulatorOn(int port, const ampsim::SystemConfig& config)
    {
        sim = std::make_unique<testsupport::EmulatorOnPort>(config, port);
        ASSERT_TRUE(sim->started()) << sim->error();
    }

    // Runs the start-up window's load while the script answers the dialogs and the
    // panel; each step runs once its window is there.
    void runStart(std::deque<std::function<bool(FrmStartUp&)>> script)
    {
        // The screens and the view file's tables are registered before the start, as the
        // program's entry registers them.
        registerProgramScreens();
        ProgramStartupSteps steps(link, monitoring);
        FrmStartUp window(link, steps, QStringList{});
        QTimer driver;
        driver.callOnTimeout([&] {
            if (!script.empty() && script.front()(window))
                script.pop_front();
        });
        driver.start(10);
        window.load();
        driver.stop();
        unanswered = script.size();
        panelFinished = window.panelRoadFinished();
        comboIndex = window.cmbCom->currentIndex();
    }

    static std::function<bool(FrmStartUp&)> answer(QPushButton* FrmStartUpDialog::*button)
    {
        return [button](FrmStartUp& w) {
            FrmStartUpDialog* d = w.startupDialog();
            if (!d->isVisible())
                return false;
            (d->*button)->click();
            return true;
        };
    }
    static std::function<bool(FrmStartUp&)> panelSet(int port)
    {
        return [port](FrmStartUp& w) {
            if (!w.cmdTest->isVisible() || w.startupDialog()->isVisible())
                return false;
            w.cmbCom->setCurrentIndex(port - 1);
            w.cmdTest->click();
            return true;
        };
    }

    std::unique_ptr<startup_test::ScopedEnv> documents;
    std::unique_ptr<startup_test::ScopedEnv> runtime;
    size_t unanswered = 0;
    bool panelFinished = false;
    int comboIndex = -1;
};

} // namespace

namespace {

// A request's command text as the link writes it: a token "C000" is a parameter read,
// "@D3" a variable-area read of one element; "...@n" addresses channel n, without it the
// current channel. Any other token is a whole command text.
QString commandOf(const QString& token, int current)
{
    const qsizetype at = token.indexOf(QLatin1Char('@'), 1);
    const QString name = at > 0 ? token.left(at) : token;
    const int channel = at > 0 ? token.mid(at + 1).toInt() : current;
    const QString address = QStringLiteral("%1").arg(channel, 4, 16, QLatin1Char('0')).toUpper();
    if (name.startsWith(QLatin1Char('@')))
        return QStringLiteral("0101") + name.mid(1) + address + QStringLiteral("000001");
    if (name.size() == 4 && name != QLatin1String("0601") && name != QLatin1String("0501"))
        return QStringLiteral("0201") + name + address + QStringLiteral("8001");
    return token;
}

QStringList commandsOf(const QStringList& tokens, int current)
{
    QStringList out;
    for (const QString& t : tokens)
        out << commandOf(t, current);
    return out;
}

QStringList commandTexts(const std::vector<ampsim::LoggedFrame>& frames)
{
    QStringList out;
    for (const ampsim::LoggedFrame& f : frames)
        out << QString::fromStdString(f.command);
    return out;
}

} // namespace

// The online start of each amplifier type, frame for frame: the detection and the
// firmware check, the main window's time base, the read of all settings of the channel
// reached (the last one, so a unit of one channel reads channel 1 and a unit of two reads
// channel 2), the channel header's identification of it and the operation "97", and
// nothing else: a graph window that shows another channel's output reads nothing of that
// channel during the start.
class OnlineStartOfTypeTest : public StartupDetectionTest,
                              public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(OnlineStartOfTypeTest, OnlineStartOfEveryType)
{
    const auto [type, channels] = GetParam();
    SCOPED_TRACE(testing::Message() << "type " << type << ", " << channels << " channel(s)");
    std::vector<int> types(static_cast<size_t>(channels), type);
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels.clear();
    for (int t : types)
        config.channels.push_back(ampsim::defaultChannel(t));
    emulatorOn(1, config);
    runStart({});
    const QStringList expected =
        commandsOf(expectedDetectionAndCheck(channels, channels) + QStringList{QStringLiteral("300580000023")}
                       + expectedReadAll(type, channels) + words("@D5 @D4")
                       + QStringList{QStringLiteral("300597000000")},
                   channels);
    const std::vector<ampsim::LoggedFrame> frames = sim->frames();
    EXPECT_EQ(commandTexts(frames), expected);
    for (const ampsim::LoggedFrame& f : frames) {
        EXPECT_EQ(f.header, "00000") << f.command;
        EXPECT_TRUE(f.bccOk) << f.command;
    }
    EXPECT_EQ(link.image().gIntCurCh, channels);
    EXPECT_EQ(link.image().gAryAmpType[static_cast<size_t>(channels)], type);
    EXPECT_EQ(link.image().gLngOnline, 1);
    EXPECT_EQ(end.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(TypesAndChannels, OnlineStartOfTypeTest,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Values(1, 2)));

TEST_F(StartupDetectionTest, OfflineLoadsTheAirParticleDefaultsAndSendsNothing)
{
    emulatorOn(2, ampsim::defaultConfig());   // reachable, but not on the port of Setting.INI
    link.image().gTypParamImage.lngPoint = 3;
    runStart({answer(&FrmStartUpDialog::cmdOffLine)});
    EXPECT_EQ(unanswered, 0u);
    EXPECT_TRUE(sim->commands().empty());
    EXPECT_EQ(link.image().gLngOnline, 0);
    ASSERT_EQ(link.image().gAryAmpType.size(), 2u);
    EXPECT_EQ(link.image().gAryAmpType[0], 6);
    EXPECT_EQ(link.image().gTypParamImage.dblPointFactor, 0);
    EXPECT_EQ(link.image().gTypParamImage.dblHighThreshold, 59999);
    EXPECT_EQ(link.image().gTypParamImage.intMeasTime, 60);
    EXPECT_EQ(link.image().gTypParamImage.lngPoint, 3);
    EXPECT_FALSE(link.image().gAryAmpModelList.isEmpty());
    EXPECT_EQ(end.ends, 0);
}

// The model of the offline start: the one Setting.INI kept from the previous run, the
// air-particle type when the file names none.
struct OfflineModelCase {
    const char* name;
    const char* lastAmp;
    int type;
};

class OfflineModelTest : public StartupDetectionTest, public ::testing::WithParamInterface<OfflineModelCase> {};

TEST_P(OfflineModelTest, OfflineStartOffersTheModelOfThePreviousRun)
{
    const OfflineModelCase& c = GetParam();
    QFile ini(path("Setting.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QByteArray("[IFU]\r\nCOM=1\r\nBPS=38400\r\n[MAIN]\r\nLASTAMP=") + c.lastAmp
              + "\r\n[OPERATION]\r\nLanguage=ENGLISH\r\n");
    ini.close();
    fnkLoadDefaults(link, static_cast<int16_t>(c.type));
    const typParamImage defaults = link.image().gTypParamImage;
    link.image().gTypParamImage = typParamImage{};
    emulatorOn(2, ampsim::defaultConfig());   // reachable, but not on the port of Setting.INI
    runStart({answer(&FrmStartUpDialog::cmdOffLine)});
    EXPECT_EQ(unanswered, 0u);
    EXPECT_TRUE(sim->commands().empty());
    EXPECT_EQ(link.image().gLngOnline, 0);
    ASSERT_EQ(link.image().gAryAmpType.size(), 2u);
    EXPECT_EQ(link.image().gAryAmpType[0], c.type);
    EXPECT_EQ(link.image().gTypParamImage.dblPointFactor, defaults.dblPointFactor);
    EXPECT_EQ(link.image().gTypParamImage.dblHighThreshold, defaults.dblHighThreshold);
    EXPECT_EQ(link.image().gTypParamImage.dblLowThreshold, defaults.dblLowThreshold);
    EXPECT_EQ(link.image().gTypParamImage.intMeasTime, defaults.intMeasTime);
}

INSTANTIATE_TEST_SUITE_P(LastAmp, OfflineModelTest,
                         ::testing::Values(OfflineModelCase{"TypeTwo", "2", 2}, OfflineModelCase{"TypeZero", "0", 0},
                                           OfflineModelCase{"NoType", "9", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupDetectionTest, RetryRunsTheWholeDetectionAgain)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(1), ampsim::defaultChannel(6)};
    emulatorOn(1, config);
    // The second channel's model read is refused once: the first attempt fails there.
    ampsim::FaultRule refuse{"0101D50002", ampsim::FaultKind::Response, "1103"};
    refuse.count = 1;
    sim->addFault(refuse);
    runStart({answer(&FrmStartUpDialog::cmdRetry)});
    EXPECT_EQ(unanswered, 0u);
    const QStringList t = tokensOf(sim->commands(), 2);
    EXPECT_EQ(t.mid(0, 8), words("0601 @D5@1 @D4@1 @D5 0601 @D5@1 @D4@1 @D5"));
    EXPECT_EQ(link.image().gAryAmpType[1], 1);
    EXPECT_EQ(link.image().gAryAmpType[2], 6);
    EXPECT_EQ(link.image().gIntCurCh, 2);
    EXPECT_EQ(t.last(), QStringLiteral("300597000000"));
    EXPECT_EQ(end.ends, 0);
}

TEST_F(StartupDetectionTest, ComPortPanelWithAWrongThenARightPort)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(4)};
    emulatorOn(2, config);
    const QString invalidPort = fncFenwickLoadResString(413);
    runStart({answer(&FrmStartUpDialog::cmdCommSet), panelSet(3), panelSet(2)});
    EXPECT_EQ(unanswered, 0u);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown()[0].text.contains(invalidPort));   // COM3 does not exist
    // The panel's port is named with the device it looked for.
    const QString device = QStringLiteral("3 (") + path("no-such-port") + QStringLiteral(")");
    EXPECT_TRUE(std::any_of(boxes.shown().begin(), boxes.shown().end(),
                            [&](const plat::MessageBoxRequest& box) { return box.text.contains(device); }));
    EXPECT_TRUE(panelFinished);
    EXPECT_EQ(gIntComPort, 2);
    EXPECT_EQ(comboIndex, 1);
    EXPECT_EQ(link.image().gAryAmpType[1], 4);
    EXPECT_EQ(link.image().gIntCurCh, 1);
    EXPECT_EQ(link.image().gAryAmpVersion[1], QStringLiteral("1.500"));
    const QStringList t = tokensOf(sim->commands(), 1);
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t.mid(0, 2), words("0501 0601"));    // the panel's model and status reads
    EXPECT_TRUE(t.contains(QStringLiteral("C04F")));  // the read-all of the type-4 amplifier
    EXPECT_FALSE(t.contains(QStringLiteral("300597000000")));
    EXPECT_EQ(end.ends, 0);
}

// A graph window of another channel's output (channel 1, while the start reads channel
// 2) shows that channel's own display range (0 .. 20.00 here) once it is first needed
// after the start: when the graph is shown, or right after the start when the start
// reopened the graph. Nothing of channel 1 is read before the start's operation "97";
// until its range is read the view file keeps the window's scale as not stored.
struct OtherChannelCase {
    const char* name;
    const char* viewFile;   // the earlier run's
    bool graphShownAfterTheStart;
};

class OtherChannelRangeTest : public StartupDetectionTest, public ::testing::WithParamInterface<OtherChannelCase> {
protected:
    // The first value of the GRAPH ScaleY the view file would keep now.
    QString keptScale()
    {
        const QString file = path("kept.ini");
        QFile::remove(file);
        fnkWriteViewFile(file);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QString text = QString::fromLatin1(f.readAll());
        const qsizetype at = text.indexOf(QStringLiteral("\nScaleY="));
        return at < 0 ? QString() : text.mid(at + 8).section(QLatin1Char(','), 0, 0);
    }
};

TEST_P(OtherChannelRangeTest, AWindowOfAnotherChannelShowsItsOwnRangeOnceNeededAfterTheStart)
{
    const OtherChannelCase& c = GetParam();
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(4), ampsim::defaultChannel(1)};
    config.channels[0].decimalCode = 2;
    config.channels[0].rangeMax = 2000;
    config.channels[0].rangeMin = 0;
    emulatorOn(1, config);
    {
        QFile view(path("ObjectInfoLast.ini"));
        ASSERT_TRUE(view.open(QIODevice::WriteOnly | QIODevice::Truncate));
        view.write(c.viewFile);
    }
    runStart({});
    ASSERT_EQ(end.ends, 0);
    ASSERT_EQ(link.image().gIntCurCh, 2);
    const QStringList channelOnesRange = commandsOf(words("@D3@1 @D1@1 @D2@1"), 2);
    QStringList sent = commandTexts(sim->frames());
    const qsizetype afterChange = sent.indexOf(QStringLiteral("300597000000"));
    ASSERT_GE(afterChange, 0);
    for (const QString& read : channelOnesRange)
        EXPECT_FALSE(sent.mid(0, afterChange).contains(read)) << read.toStdString() << " during the start";

    if (c.graphShownAfterTheStart) {
        EXPECT_EQ(sent.size(), afterChange + 1) << "read after the start without a window that needs it";
        EXPECT_EQ(keptScale(), QStringLiteral("-1"));
        gBytScreenMode = ScreenGraph;
        subSwitchScreen(ScreenGraph, 0);
        ASSERT_TRUE(shell::formVisible(QStringLiteral("frmGrp_A#0")));
        sent = commandTexts(sim->frames());
    } else {
        EXPECT_EQ(sent.mid(afterChange + 1), channelOnesRange);
    }
    EXPECT_EQ(sent.count(channelOnesRange[0]), 1);
    EXPECT_EQ(sent.count(channelOnesRange[1]), 1);
    EXPECT_EQ(sent.count(channelOnesRange[2]), 1);
    // 0 .. 20.00: 0.5 a step, the range in the middle.
    EXPECT_EQ(startGraph.gAryScaleY[0], 15);
    EXPECT_DOUBLE_EQ(startGraph.gAryScaleYTop[0], 20);
    EXPECT_DOUBLE_EQ(startGraph.gAryScaleYBot[0], 0);
    EXPECT_EQ(keptScale(), QStringLiteral("15"));
    EXPECT_EQ(end.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherChannelRangeTest,
    ::testing::Values(OtherChannelCase{"GraphShownLater", "[POSITION]\r\npbyteMode=9999\r\n", true},
                      OtherChannelCase{"GraphReopenedByTheStart", "[POSITION]\r\nGrpDisp=1\r\npbyteMode=2\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The very first start (no view file of the user's) opens the Main screen, so that a new
// user sees live values at once: the delivered view file of either language, online and
// offline.
struct FirstStartCase {
    const char* name;
    const char* language;
    bool online;
};

class FirstStartTest : public StartupDetectionTest, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartTest, TheFirstStartOpensTheMainScreen)
{
    const FirstStartCase& c = GetParam();
    ASSERT_TRUE(QFile::remove(path("ObjectInfoLast.ini")));
    QFile ini(path("Setting.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QByteArray("[IFU]\r\nCOM=1\r\nBPS=38400\r\n[OPERATION]\r\nLanguage=") + c.language + "\r\n");
    ini.close();
    if (c.online) {
        emulatorOn(1, ampsim::defaultConfig());
        runStart({});
    } else {
        emulatorOn(2, ampsim::defaultConfig());   // not on the port of Setting.INI
        runStart({answer(&FrmStartUpDialog::cmdOffLine)});
    }
    EXPECT_EQ(unanswered, 0u);
    EXPECT_EQ(end.ends, 0);
    EXPECT_EQ(link.image().gLngOnline, c.online ? 1 : 0);
    EXPECT_TRUE(shell::formVisible(QStringLiteral("frmDigMain")));
    EXPECT_EQ(gBytScreenMode, ScreenMain);
    EXPECT_FALSE(shell::formVisible(QStringLiteral("frmGrp_A#0")));
    EXPECT_FALSE(shell::formVisible(QStringLiteral("frmCfg")));
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstStartTest,
                         ::testing::Values(FirstStartCase{"EnglishOnline", "ENGLISH", true},
                                           FirstStartCase{"JapaneseOnline", "JAPANESE", true},
                                           FirstStartCase{"EnglishOffline", "ENGLISH", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way the start fails once the port is open: the boxes the user sees and the exit
// status that tells a launcher why. Where a box offered to send the command again and the
// user chose Cancel and then to quit, the end is the user's (status 0); where the
// amplifier system refused or answered what the start cannot use, one box says what came
// back and that the program ends (status 5).
struct StartFailureCase {
    const char* name;
    std::vector<ampsim::FaultRule> faults;
    QList<int> answers;          // to the boxes in order; the others take their default
    std::vector<long> messages;  // the boxes in order: language text ids, 9903 the quit question
    // The answer the ending box (30850) names: the command and its response code, or the
    // command whose reply could not be decoded (code null).
    const char* command;
    const char* code;
    int status;
    int channels = 1;
    const char* unitStatus = "00";
    const char* ampCountMax = nullptr;
    bool modelNotListed = false;
    bool zeroedConfiguration = false;
};

ampsim::FaultRule faultOn(const char* pattern, ampsim::FaultKind kind, const char* code = "", int skip = 0)
{
    ampsim::FaultRule rule(pattern, kind, code);
    rule.skip = skip;
    if (skip > 0)
        rule.count = 1;
    return rule;
}

// The read of all settings reads the threshold C004 of the air-particle amplifier on
// channel 1; the firmware check reads the status and the firmware after the detection.
constexpr const char* kReadAllRead = "0201C00400018001";

const std::vector<StartFailureCase>& startFailureCases()
{
    using ampsim::FaultKind;
    static const std::vector<StartFailureCase> cases = {
        {"NoReplyCancelled", {faultOn("0201C004", FaultKind::NoReply)}, {vbCancel, vbOK}, {401, 9903}, nullptr,
         nullptr, 0},
        {"SensorHeadCancelled", {faultOn("0201C004", FaultKind::Response, "1103")}, {vbCancel, vbOK}, {406, 9903},
         nullptr, nullptr, 0},
        {"SettingErrorCancelled", {faultOn("0201C004", FaultKind::Response, "2203")}, {vbCancel, vbOK},
         {407, 9903}, nullptr, nullptr, 0},
        {"WrongModeCancelled", {faultOn("0201C004", FaultKind::Response, "2204")}, {vbCancel, vbOK}, {407, 9903},
         nullptr, nullptr, 0},
        {"IllegalCommandCancelled", {faultOn("0201C004", FaultKind::Response, "2205")}, {vbCancel, vbOK},
         {411, 9903}, nullptr, nullptr, 0},
        {"FrameErrorCancelled", {faultOn("0201C004", FaultKind::EndCode, "14")}, {vbCancel, vbOK}, {412, 9903},
         nullptr, nullptr, 0},
        {"UnitError", {faultOn("0201C004", FaultKind::Response, "2206")}, {}, {417, 30850}, kReadAllRead, "2206", 5},
        {"AcceptedWithoutAMessage", {faultOn("0201C004", FaultKind::Response, "230F")}, {}, {30850}, kReadAllRead,
         "230F", 5},
        {"ReplyTooShort", {faultOn("0201C004", FaultKind::ShortData)}, {}, {30850}, kReadAllRead, nullptr, 5},
        {"ReplyTooLong", {faultOn("0201C004", FaultKind::LongData)}, {}, {30850}, kReadAllRead, nullptr, 5},
        {"StatusRefusedAtTheFirmwareCheck", {faultOn("0601", FaultKind::Response, "230F", 1)}, {}, {30850}, "0601",
         "230F", 5},
        {"FirmwareRefusedAtTheFirmwareCheck", {faultOn("0101D4", FaultKind::Response, "230F", 1)}, {}, {30850},
         "0101D40001000001", "230F", 5},
        {"NoAmplifierOrAUnitFault", {}, {}, {489}, nullptr, nullptr, 5, 1, "01"},
        {"MoreAmplifiersThanAllowed", {}, {}, {30002}, nullptr, nullptr, 5, 2, "00", "1"},
        {"ModelNotKnown", {}, {}, {420}, nullptr, nullptr, 4, 1, "00", nullptr, true},
        {"DamagedConfigurationFile", {}, {}, {30006}, nullptr, nullptr, 3, 1, "00", nullptr, false, true},
    };
    return cases;
}

class StartFailureTest : public StartupDetectionTest, public ::testing::WithParamInterface<size_t> {};

// The boxes of the start, answered in order from the case's answers. The box that says the
// graph control could not be created (the tests register none) belongs to no failure of
// the start: it is answered and not recorded.
class StartBoxes final : public plat::MessageBoxService {
public:
    explicit StartBoxes(const QList<int>& answers) : answers_(answers) { plat::setMessageBoxService(this); }
    ~StartBoxes() override { plat::setMessageBoxService(nullptr); }
    StartBoxes(const StartBoxes&) = delete;
    StartBoxes& operator=(const StartBoxes&) = delete;
    int show(const plat::MessageBoxRequest& request) override
    {
        if (request.text.startsWith(fncFenwickLoadResString(30102)))
            return plat::MbOk;
        shown.append(request);
        return answers_.isEmpty() ? request.defaultButton == 2 ? plat::MbNo : plat::MbOk : answers_.takeFirst();
    }
    QList<plat::MessageBoxRequest> shown;

private:
    QList<int> answers_;
};

TEST_P(StartFailureTest, TellsTheFailureAndEndsWithItsStatus)
{
    const StartFailureCase& c = startFailureCases().at(GetParam());
    if (c.ampCountMax)
        setAmpCountMax(c.ampCountMax);
    if (c.modelNotListed)
        writeTypeIni("7F=0,Other,KQ-MV9\n");
    if (c.zeroedConfiguration) {
        for (const char* name : {"AppConfigENG.ini", "AppConfigJPN.ini"}) {
            QFile config(path(name));
            const qint64 size = config.size();
            ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
            config.write(QByteArray(size, '\0'));
        }
    }
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels.assign(static_cast<size_t>(c.channels), ampsim::defaultChannel(6));
    config.unitStatus = c.unitStatus;
    config.faults = c.faults;
    emulatorOn(1, config);
    StartBoxes start(c.answers);
    runStart({});

    EXPECT_EQ(end.ends, 1);
    EXPECT_EQ(core::exitStatus(), c.status);
    // The end freed the language library: the run's texts once more.
    ASSERT_TRUE(startup_test::loadLanguage(true));
    const QList<plat::MessageBoxRequest> shown = start.shown;
    QStringList texts;
    for (const plat::MessageBoxRequest& box : shown)
        texts << box.text;
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(c.messages.size())) << texts.join(QStringLiteral(" | ")).toStdString();
    for (size_t i = 0; i < c.messages.size(); ++i) {
        const long id = c.messages[i];
        const QString text = id == 9903 ? fnkLoadAppString(9903) : fncFenwickLoadResString(id);
        ASSERT_FALSE(text.isEmpty()) << id;
        EXPECT_TRUE(shown[static_cast<qsizetype>(i)].text.contains(text)) << shown[static_cast<qsizetype>(i)].text.toStdString();
    }
    // A box that ends the start says so.
    const QString ends = fnkLoadAppString(1) + fncFenwickLoadResString(326);
    const plat::MessageBoxRequest& last = shown.last();
    if (c.status != 0 && c.messages.back() != 420 && c.messages.back() != 30006) {
        EXPECT_TRUE(last.text.endsWith(ends)) << last.text.toStdString();
    }
    if (c.command) {
        const QString reason = c.code ? fncFenwickLoadResString(msg::kAnswerToCommand).arg(QLatin1String(c.command),
                                                                                           QLatin1String(c.code))
                                      : fncFenwickLoadResString(msg::kReplyMalformed).arg(QLatin1String(c.command));
        EXPECT_TRUE(last.text.contains(QStringLiteral("\n") + reason + QStringLiteral("\n"))) << last.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFailure, StartFailureTest, ::testing::Range(size_t{0}, startFailureCases().size()),
                         [](const auto& info) { return std::string(startFailureCases().at(info.param).name); });
