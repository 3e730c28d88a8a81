// Identification, write, verification and read-back against the emulator, with the
// window side recorded by a fake.
#include "link/amplifier.h"
#include "link/serial_link.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/emulator_port.h"
#include "updater/commands.h"
#include "updater/firmware_image.h"
#include "updater/identification.h"
#include "updater/messages.h"
#include "updater/tests/fake_transfer_ui.h"
#include "updater/tests/updater_test_support.h"
#include "updater/transfer.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>

namespace upd::testing {
namespace {

// Runs the updater's real amplifier, amp(), against the emulator, in English, so box texts compare
// against English literals.
class Transfer : public UpdaterTest {
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        gLngLangIndex = 1;
        gLngTextOffset = 10000;
    }

    // Starts the emulator and opens the updater's port on it.
    void connect()
    {
        // start() gives the path of the emulated line, or an empty path with the reason in
        // error().
        const std::string path = sim_.start();
        ASSERT_FALSE(path.empty()) << sim_.error();
        // QEL_COM1 points at the emulator for as long as com_ lives, so opening port 1 reaches it.
        // Keeping it in a member lets it outlive connect().
        com_ = std::make_unique<plat::testsupport::ScopedEnv>("QEL_COM1", QByteArray::fromStdString(path));
        // These record the port and speed just opened, so an upgrade that finds the port closed
        // reopens it with the same values.
        gIntPortNo = 1;
        gStrBaud = QStringLiteral("38400");
        ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
    }

    // Loads an image for the amplifier and names both rows as the window would.
    void loadAmplifierImage(int firmNo)
    {
        // Loading sets gStrImageName and gStrImageVersion from the file. Row 0 is the amplifier,
        // row 1 the interface unit and row 2 the loaded image, and an upgrade goes ahead only when
        // the target row's title equals row 2's.
        writeImage(QStringLiteral("amp.bin"), makeImage(firmNo, "KSMV6", static_cast<uint8_t>(firmNo)));
        ASSERT_EQ(loadImageFile(amp(), programPath(QStringLiteral("amp.bin"))), ImageLoad::Loaded);
        ui_.titles[0] = QStringLiteral("KS-MV6");
        ui_.versions[0] = QStringLiteral("1.500");
        ui_.titles[2] = gStrImageName;
        ui_.versions[2] = gStrImageVersion;
    }

    // Runs the step timer's ticks until the machine rests.
    void runTicks(int limitMs = 60000)
    {
        QElapsedTimer t;
        t.start();
        // Ticks stop once the fake's timer flag drops or the limit passes, so a machine that never
        // rests fails the checks that follow instead of hanging the test.
        while (ui_.timer && t.elapsed() < limitMs) {
            CommTimer_Timer(amp(), ui_);
            // The short sleep gives the emulator time to answer between ticks.
            QThread::msleep(1);
        }
    }

    // Keeps the emulator's commands that begin with "3005", as fnkOperationCommand sends them, or
    // with "0101D4", the read fnkCommCheck sends. rfind at position 0 is a starts-with test.
    std::vector<std::string> operations()
    {
        std::vector<std::string> ops;
        for (const std::string& c : sim_.commands())
            if (c.rfind("3005", 0) == 0 || c.rfind("0101D4", 0) == 0)
                ops.push_back(c);
        return ops;
    }

    ampsim::Emulator sim_;
    std::unique_ptr<plat::testsupport::ScopedEnv> com_;
    FakeUi ui_;
};

TEST_F(Transfer, IdentifiesTheEmulatedUnit)
{
    connect();
    // Identification fills the model and version globals of both units from the emulator's
    // answers.
    subIdentifyUnit(amp());
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(gStrAmpModel, QStringLiteral("KS-MV6"));
    EXPECT_EQ(gStrAmpVersion, QStringLiteral("1.500"));
    EXPECT_EQ(gStrIfuName, QStringLiteral("KS-CU"));
    EXPECT_EQ(gStrIfuVersion, QStringLiteral("1.500"));
    EXPECT_TRUE(boxes_.shown().empty()) << boxTexts().join(QLatin1Char('|')).toStdString();
}

// The work goes to the amplifier it is handed: another made afterwards (its port never
// opened, its ends counted apart) takes neither the unit's commands nor the program's end.
TEST_F(Transfer, TheWorkGoesToTheAmplifierItIsHanded)
{
    connect();
    int laterEnds = 0;
    CountedEnds laterEndsCounted(laterEnds);
    plat::SerialPort laterPort;
    // The second amplifier has its own port and its own count of ends, so anything sent or ended
    // through it would show apart from amp().
    lnk::Amplifier later(laterPort, lnk::LinkServices{linkMessages_, laterEndsCounted, pacing_, pacing_});
    subIdentifyUnit(amp());
    EXPECT_EQ(gStrAmpModel, QStringLiteral("KS-MV6"));
    EXPECT_EQ(gStrIfuName, QStringLiteral("KS-CU"));
    EXPECT_EQ(fnkCommCheck(amp()), 0);
    EXPECT_TRUE(boxes_.shown().empty()) << boxTexts().join(QLatin1Char('|')).toStdString();
    // The ending text ends amp() alone: ends_ rises to 1 while the later amplifier's count stays 0
    // and its port stays closed.
    subUnexpectedError(amp(), QStringLiteral("The unexpected error occurred."));
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(laterEnds, 0);
    EXPECT_FALSE(laterPort.isOpen());
}

TEST_F(Transfer, IdentificationEndsWithItsReason)
{
    const struct {
        const char* pattern;
        const char* code;
        const char* shown;
    } cases[] = {
        {"0601", "2205", "The illegal command was executed."},
        {"0101D5", "1103", "Please check connection of a sensor head."},
        {"0501", "2204", "Please check mode of operation."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        ampsim::Emulator sim;
        // The emulator answers commands matching the pattern with the given code, so
        // identification ends there and shows one box, the text for that code.
        sim.addFault(ampsim::FaultRule(c.pattern, ampsim::FaultKind::Response, c.code));
        EXPECT_TRUE(identifyOn(sim.start()));
        EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8(c.shown)});
    }
}

TEST_F(Transfer, WritesTheImageAndShowsItsVersion)
{
    connect();
    loadAmplifierImage(1601);
    cmdUpgrade_Click(amp(), ui_);
    // The click sends the whole image before it returns: the state is already StWriteEnd and
    // progress stands at kImageSize. The ticks then finish the write.
    EXPECT_EQ(gLngState, StWriteEnd);
    EXPECT_TRUE(ui_.progressShown);
    EXPECT_EQ(ui_.progress, units::kImageSize);
    runTicks();
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_FALSE(gBlnStepBusy);
    EXPECT_TRUE(ui_.enabled);
    // Firm number 1601 is shown as version "1.601" in the amplifier's row, replacing "1.500".
    EXPECT_EQ(ui_.versions[0], QStringLiteral("1.601"));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Succeed")});
    // A notice of what is done offers OK alone: there is nothing left to cancel.
    EXPECT_EQ(boxes_.shown()[0].buttons, plat::MbButtons::Ok);
    // receivedImage(1) is what the emulator stored for unit 1, the amplifier.
    EXPECT_EQ(sim_.receivedImage(1), gBytImage);
    // The two digits after each operation code name the unit, 01 here: check, then 50, 51, 54 and
    // 53 in that order.
    EXPECT_EQ(operations(), (std::vector<std::string>{"0101D40001000001", "300550010000", "300551010C00",
                                                      "300554010000", "300553010000"}));
    // The unit now reports the new firmware.
    lnk::ByteArray reply;
    // After the write, reading the variable area for unit 1 gives back firm number 1601.
    EXPECT_EQ(fnkVariableRead(amp(), QStringLiteral("D4"), 1, 1, reply, 5000), QStringLiteral("0000"));
    EXPECT_EQ(firmNumberOf(reply), 1601);
}

TEST_F(Transfer, WritesTheInterfaceUnit)
{
    connect();
    subIdentifyUnit(amp());
    writeImage(QStringLiteral("ifu.bin"), makeImage(1064, "KRIF10"));
    ASSERT_EQ(loadImageFile(amp(), programPath(QStringLiteral("ifu.bin"))), ImageLoad::Loaded);
    ui_.row = 1;
    // Unit 0 is the interface unit, so every operation below carries 00 where the amplifier's
    // carried 01.
    gIntTargetUnit = 0;
    ui_.titles[1] = gStrIfuName;
    ui_.titles[2] = gStrImageName;
    ui_.versions[2] = gStrImageVersion;
    // Clearing the log keeps the identification's own commands out of operations().
    sim_.clearLog();
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_EQ(sim_.receivedImage(0), gBytImage);
    EXPECT_EQ(operations(), (std::vector<std::string>{"0101D40001000001", "300550000000", "300551000C00",
                                                      "300554000000", "300553000000"}));
    // Firm number 1064 shows as "1.064" in row 1, and the next identification reads it back from
    // the unit.
    EXPECT_EQ(ui_.versions[1], QStringLiteral("1.064"));
    subIdentifyUnit(amp());
    EXPECT_EQ(gStrIfuVersion, QStringLiteral("1.064"));
}

TEST_F(Transfer, UnidentifiedUnitTakesAnImageThatNoTableNames)
{
    // The unit answers the firmware read with "2204" (its firmware is broken): both its
    // row and the row of an image that no table names stay empty, and the write goes.
    ampsim::FaultRule wrongMode("0101D4", ampsim::FaultKind::Response, "2204");
    // count 1 makes only the first firmware read fail, the identification's. The check at the
    // upgrade then passes, so no question is asked.
    wrongMode.count = 1;
    sim_.addFault(wrongMode);
    connect();
    subIdentifyUnit(amp());
    ASSERT_EQ(ends_, 0);
    ASSERT_TRUE(gStrAmpModel.isEmpty());
    writeImage(QStringLiteral("rescue.bin"), makeImage(1610, "RESCUE", 5));
    ASSERT_EQ(loadImageFile(amp(), programPath(QStringLiteral("rescue.bin"))), ImageLoad::Loaded);
    // An empty name on both sides counts as a match, so the write goes.
    ASSERT_TRUE(gStrImageName.isEmpty());
    ui_.titles[0] = gStrAmpModel;
    ui_.titles[2] = gStrImageName;
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Succeed")});
    EXPECT_EQ(sim_.receivedImage(1), gBytImage);
}

TEST_F(Transfer, RefusesImagesForAnotherUnit)
{
    connect();
    const struct {
        int row;
        const char* target;
        const char* image;
    } cases[] = {{0, "KS-MV6", ""}, {0, "", "KS-MV6"}, {0, "KS-MV6", "ks-mv6"}, {1, "KS-CU", "KS-MV6"}};
    for (const auto& c : cases) {
        boxes_.clear();
        ui_.row = c.row;
        ui_.titles[c.row] = QString::fromLatin1(c.target);
        ui_.titles[2] = QString::fromLatin1(c.image);
        cmdUpgrade_Click(amp(), ui_);
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Since the loaded file is not adapted to the connected unit, "
                                                         "firmware upgrade cannot be performed.")});
        EXPECT_TRUE(ui_.enabled);
    }
    // The refusal comes before anything is sent, so the emulator's log stays empty.
    EXPECT_TRUE(sim_.commands().empty());
}

TEST_F(Transfer, FailedCommunicationCheckAsksFirst)
{
    // No count: every check of the upgrade gets 2204, so each click asks message 2014.
    sim_.addFault(ampsim::FaultRule("0101D4", ampsim::FaultKind::Response, "2204"));
    connect();
    loadAmplifierImage(1605);
    const QString ask = QStringLiteral("I could not check that it communicate with a sensor normally. May I continue work ? "
                                       "\r\n( I recommend you to choose \"cancellation\" and perform again)");
    // Answers are taken in the order queued, one for each box that asks.
    boxes_.answer(plat::MbCancel);
    cmdUpgrade_Click(amp(), ui_);
    EXPECT_EQ(boxTexts(), QStringList{ask});
    EXPECT_TRUE(ui_.enabled);
    EXPECT_EQ(ui_.pointer, 1);
    // Cancel stops after the check: no operation command goes out.
    EXPECT_EQ(operations(), std::vector<std::string>{"0101D40001000001"});

    boxes_.clear();
    boxes_.answer(plat::MbOk);
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    EXPECT_EQ(boxTexts(), (QStringList{ask, QStringLiteral("Succeed")}));
    EXPECT_EQ(sim_.receivedImage(1), gBytImage);
}

TEST_F(Transfer, WriteProtectMarkMakesATestRun)
{
    connect();
    loadAmplifierImage(1606);
    ui_.writeProtect = true;
    cmdUpgrade_Click(amp(), ui_);
    // This notice is shown in Japanese even though English is selected.
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("形式認識テストです　書込み処理はスキップします。")});
    EXPECT_EQ(operations(), std::vector<std::string>{"0101D40001000001"});
    EXPECT_TRUE(ui_.enabled);
}

TEST_F(Transfer, FailedSendNamesItsResultEndsTheTransferAndFreesTheWindow)
{
    // Each failure of the send shows message 2004 followed by the sender's result:
    // 4097 when a block was refused ten times, 4099 when the unit cancelled.
    const struct {
        ampsim::FaultKind kind;
        int count;
        const char* result;
    } cases[] = {
        {ampsim::FaultKind::XmodemNak, 10, "4097"},
        {ampsim::FaultKind::XmodemCancel, 3, "4099"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        ampsim::Emulator sim;
        // An empty pattern with an XMODEM kind strikes during the send itself; count sets how many
        // times it strikes.
        ampsim::FaultRule fault("", c.kind);
        fault.count = c.count;
        sim.addFault(fault);
        const std::string path = sim.start();
        ASSERT_FALSE(path.empty()) << sim.error();
        plat::testsupport::ScopedEnv com("QEL_COM1", QByteArray::fromStdString(path));
        gIntPortNo = 1;
        ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
        boxes_.clear();
        loadAmplifierImage(1602);
        cmdUpgrade_Click(amp(), ui_);
        // The failure is handled inside the click: the machine is at rest, the window is free, and
        // the timer and progress are off with no tick run.
        EXPECT_EQ(gLngState, StWriteDone);
        EXPECT_FALSE(gBlnStepBusy);
        EXPECT_TRUE(ui_.enabled);
        EXPECT_FALSE(ui_.timer);
        EXPECT_FALSE(ui_.progressShown);
        EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("Application error.\r\nRES : ") + QLatin1String(c.result),
                                           QStringLiteral("Failed")}));
        std::vector<std::string> ops;
        for (const std::string& command : sim.commands())
            if (command.rfind("3005", 0) == 0)
                ops.push_back(command);
        // The end and finish operations still go out after the failed send.
        EXPECT_EQ(ops, (std::vector<std::string>{"300550010000", "300551010C00", "300554010000", "300553010000"}));
        EXPECT_FALSE(transferRunning());
        // Each row has its own emulator, so the port is closed before the next row opens port 1 on
        // a new path.
        subClosePort(amp());
    }
}

TEST_F(Transfer, RefusedPrepareIsTriedThreeTimes)
{
    // Every prepare is refused with 2204: it is sent three times, then end and finish follow with
    // no progress shown and only "Failed" told.
    sim_.addFault(ampsim::FaultRule("300550", ampsim::FaultKind::Response, "2204"));
    connect();
    loadAmplifierImage(1603);
    cmdUpgrade_Click(amp(), ui_);
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_EQ(ui_.progressShows, 0);
    // The retry counter stops at 4, one past the three prepares sent.
    EXPECT_EQ(amp().image().gIntCmdRetry, 4);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Failed")});
    EXPECT_EQ(operations(), (std::vector<std::string>{"0101D40001000001", "300550010000", "300550010000",
                                                      "300550010000", "300554010000", "300553010000"}));
}

TEST_F(Transfer, ThirdRefusalWithCode1234AsksWhetherToGoOn)
{
    // With code 1234 the third refusal shows message 2003 with OK and Cancel. Cancel ends the
    // program, so no end or finish is checked.
    sim_.addFault(ampsim::FaultRule("300550", ampsim::FaultKind::Response, "1234"));
    connect();
    loadAmplifierImage(1607);
    boxes_.answer(plat::MbCancel);
    cmdUpgrade_Click(amp(), ui_);
    EXPECT_EQ(boxTexts().value(0), QStringLiteral("Communication error.\r\nApplication is shut down by [cancel].\r\n"));
    EXPECT_EQ(boxes_.shown().value(0).buttons, plat::MbButtons::OkCancel);
    EXPECT_EQ(ends_, 1);
    int prepares = 0;
    for (const std::string& op : operations())
        prepares += op == "300550010000";
    EXPECT_EQ(prepares, 3);
}

TEST_F(Transfer, VerificationReadsBackAndReopensThePort)
{
    connect();
    loadAmplifierImage(1604);
    ui_.verify = true;
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    // A write with verification rests at StIdle, not StWriteDone, and the read-back equals the
    // written image.
    EXPECT_EQ(gLngState, StIdle);
    EXPECT_TRUE(lastReadBackComplete());
    EXPECT_EQ(gBytReadBack, gBytImage);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Succeed")});
    EXPECT_EQ(ui_.progressMessage, QStringLiteral("Verification..."));
    EXPECT_TRUE(ui_.enabled);
    int ends = 0;
    int finishes = 0;
    for (const std::string& op : operations()) {
        ends += op.rfind("300554", 0) == 0;
        finishes += op.rfind("300553", 0) == 0;
    }
    // These counts pin the shape of a verified write: three end operations but a single finish.
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(finishes, 1);
    // No port is held after verification; the next click below has to open it again.
    EXPECT_EQ(amp().lineInUse(), nullptr);

    // The next write opens the port again.
    boxes_.clear();
    ui_.verify = false;
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Succeed")});
}

TEST_F(Transfer, ReadBackWritesTheUnitsImageToAFile)
{
    const auto image = makeImage(1444, "KSMV6", 3);
    // The emulator's unit 1 holds a known image, so the file can be compared with it byte for
    // byte.
    sim_.withDevice([&](ampsim::Device& d) { d.image(1) = image; });
    connect();
    ui_.saveAnswer = programPath(QStringLiteral("present.bin"));
    // The click takes its file name from saveAnswer and leaves the machine at StReadData for the
    // ticks to finish.
    cmdPresent_Click(amp(), ui_);
    EXPECT_EQ(gLngState, StReadData);
    runTicks();
    EXPECT_EQ(gLngState, StDone);
    EXPECT_TRUE(lastReadBackComplete());
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Succeed")});
    QFile f(ui_.saveAnswer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    EXPECT_TRUE(written == QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size())));
}

TEST_F(Transfer, CancelledReadBackReportsFailureAndWritesNothing)
{
    connect();
    ui_.saveAnswer = programPath(QStringLiteral("never.bin"));
    cmdPresent_Click(amp(), ui_);
    ASSERT_EQ(gLngState, StReadData);
    // Cancelling mid read-back still lets the ticks bring the machine to StDone. The read counts
    // as incomplete and no file is created.
    frmWait_cmdCancel_Click(amp(), ui_);
    runTicks();
    EXPECT_EQ(gLngState, StDone);
    EXPECT_FALSE(lastReadBackComplete());
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Failed")});
    EXPECT_FALSE(QFile::exists(ui_.saveAnswer));
    EXPECT_TRUE(ui_.enabled);
}

// The line goes away under Sondrel (a cable pulled, the unit restarted): the next
// command opens it again at the same path. While nothing answers there the user is told
// once, the window stays usable, and the upgrade after the line came back writes.
class LostLine : public Transfer {
protected:
    // A fresh emulator whose line the port's path names.
    std::unique_ptr<ampsim::Emulator> startAt() { return testsupport::startEmulatorBehind(linkPath()); }
    // A file name under the program's path. The emulator is started behind it, so the same port
    // setting can reach a stopped and a fresh emulator in turn.
    QString linkPath() const { return programPath(QStringLiteral("ttyUnit")); }
    void openOnLink()
    {
        // encodeName gives the path in the local file-name encoding the environment needs.
        com_ = std::make_unique<plat::testsupport::ScopedEnv>("QEL_COM1", QFile::encodeName(linkPath()));
        gIntPortNo = 1;
        gStrBaud = QStringLiteral("38400");
        ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
    }
};

TEST_F(LostLine, TheNextUpgradeReachesTheUnitAtTheSamePath)
{
    auto first = startAt();
    ASSERT_TRUE(first);
    openOnLink();
    loadAmplifierImage(1620);
    // The first emulator stops and a second takes the same path before the click, so the upgrade
    // has to reopen the port there.
    first->stop();
    auto second = startAt();
    ASSERT_TRUE(second);
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Succeed")});
    EXPECT_EQ(second->receivedImage(1), gBytImage);
}

TEST_F(LostLine, NothingAtThePathIsToldOnceAndALaterUpgradeWrites)
{
    auto first = startAt();
    ASSERT_TRUE(first);
    openOnLink();
    loadAmplifierImage(1621);
    first->stop();
    // With the path removed there is nothing to open at all.
    QFile::remove(linkPath());
    boxes_.answer(plat::MbOk);   // 2014: write anyway
    boxes_.answer(plat::MbOk);
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    const QString lost = QStringLiteral("The connection to the unit was lost, and the communication port could not "
                                        "be opened again:\r\n")
                         + linkPath() + QStringLiteral("\r\nCheck the connection and try again.");
    const QStringList shown = boxTexts();
    // Several commands fail while the path is empty, yet the lost-line box appears exactly once,
    // as the first box, and the last box is "Failed".
    EXPECT_EQ(shown.count(lost), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown.value(0), lost);
    EXPECT_EQ(shown.last(), QStringLiteral("Failed"));
    // No end: the program keeps running and the window stays free.
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_TRUE(ui_.enabled);

    // The unit is back: the next upgrade writes without a word about the line.
    auto second = startAt();
    ASSERT_TRUE(second);
    boxes_.clear();
    cmdUpgrade_Click(amp(), ui_);
    runTicks();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Succeed")});
    EXPECT_EQ(second->receivedImage(1), gBytImage);
}

// The line goes away in the middle of the send: one fault, one box. When the port cannot
// be opened again the box says so and what to do, without the send's result number, a
// time-out or "Failed" beside it; when the line is back at once, only "Failed" is shown.
TEST_F(LostLine, LossDuringTheSendIsToldInOneBox)
{
    const QString lost = QStringLiteral("The connection to the unit was lost, and the communication port could not "
                                        "be opened again:\r\n")
                         + linkPath() + QStringLiteral("\r\nCheck the connection and try again.");
    const struct {
        const char* name;
        bool lineComesBack;
        QStringList boxes;
    } cases[] = {
        {"nothing at the path", false, {lost}},
        {"the unit back at the path", true, {QStringLiteral("Failed")}},
    };
    for (const auto& c : cases) {
        boxes_.clear();
        auto first = startAt();
        ASSERT_TRUE(first) << c.name;
        openOnLink();
        loadAmplifierImage(1623);
        std::unique_ptr<ampsim::Emulator> second;
        // The hook acts once progress reaches 1280 bytes. Resetting first makes later calls return
        // at once, so the line is cut only once per row.
        ui_.onProgress = [&](long bytes) {
            if (bytes < 10 * 128 || !first)
                return;
            first->stop();
            first.reset();
            QFile::remove(linkPath());
            if (c.lineComesBack)
                second = startAt();
        };
        cmdUpgrade_Click(amp(), ui_);
        runTicks();
        ui_.onProgress = nullptr;
        EXPECT_EQ(boxTexts(), c.boxes) << c.name << ": " << boxTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(gLngState, StWriteDone) << c.name;
        EXPECT_TRUE(ui_.enabled) << c.name;
        EXPECT_FALSE(ui_.progressShown) << c.name;
        EXPECT_EQ(ends_, 0) << c.name;
        // Closing the port, dropping the environment and removing the path lets the next row start
        // at an empty path.
        subClosePort(amp());
        com_.reset();
        second.reset();
        QFile::remove(linkPath());
    }
}

// A send that lost the line leaves the port closed; the next upgrade from the main window
// finds nothing to open at the port's path. The box names the port and tells the user to
// check the connection: the main window has no list of ports to choose from.
TEST_F(LostLine, TheNextUpgradeAfterALossTellsToCheckTheConnection)
{
    const struct {
        long index;
        long offset;
        const char* before;
        const char* after;
    } languages[] = {
        {1, 10000, "The present communication port(COM1: ", ")is not effective.\r\nCheck the connection and try again."},
        {0, 0, "現在の通信ポート(COM1: ", ")は有効ではありません\r\n接続を確認して、もう一度実行して下さい。"},
    };
    for (const auto& language : languages) {
        gLngLangIndex = language.index;
        gLngTextOffset = language.offset;
        auto first = startAt();
        ASSERT_TRUE(first) << language.index;
        openOnLink();
        loadAmplifierImage(1624);
        // The first upgrade loses the line mid-send and leaves the port closed; only the second
        // click is checked.
        ui_.onProgress = [&](long bytes) {
            if (bytes < 10 * 128 || !first)
                return;
            first->stop();
            first.reset();
            QFile::remove(linkPath());
        };
        cmdUpgrade_Click(amp(), ui_);
        runTicks();
        ui_.onProgress = nullptr;

        boxes_.clear();
        // The first answer takes the box naming the port; the second answers message 2014 with
        // Cancel, so nothing is written.
        boxes_.answer(plat::MbOk);       // the port's box
        boxes_.answer(plat::MbCancel);   // 2014: do not write
        cmdUpgrade_Click(amp(), ui_);
        runTicks();
        const QStringList shown = boxTexts();
        ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
        // The box joins the language's port text, the path behind port 1 and a closing line
        // telling the user to check the connection.
        EXPECT_EQ(shown.first(), QString::fromUtf8(language.before) + linkPath() + QString::fromUtf8(language.after))
            << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ends_, 0) << language.index;
        EXPECT_TRUE(ui_.enabled) << language.index;
        subClosePort(amp());
        com_.reset();
    }
}

TEST_F(Transfer, StepGuardKeepsTheStateOfAStepEnteredTwice)
{
    // With the busy flag set, each step returns the state it was handed, and a tick leaves
    // gLngState and the running transfer untouched.
    gBlnStepBusy = true;
    EXPECT_EQ(fnkWriteStep(amp(), ui_, StWriteEnd), StWriteEnd);
    EXPECT_EQ(fnkReadBackStep(amp(), ui_, StReadData), StReadData);
    gLngState = StReadData;
    CommTimer_Timer(amp(), ui_);
    EXPECT_EQ(gLngState, StReadData);
    EXPECT_TRUE(transferRunning());
    // The flag is a global, so it is cleared before the test ends.
    gBlnStepBusy = false;
}

} // namespace
} // namespace upd::testing
