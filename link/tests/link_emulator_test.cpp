// The link against the amplifier emulator on a pseudo-terminal: real port, real clock.
#if __has_include("tools/ampsim/ampsim.h")

#include "link/link_close.h"
#include "link/command_builders.h"
#include "link/serial_link.h"
#include "link/transaction.h"
#include "link/tests/link_test_support.h"
#include "platform/clock.h"
#include "test_support/emulator_port.h"
#include "test_support/link_fields.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace linktest;
using ampsim::FaultKind;
using ampsim::FaultRule;

// Answers are queued for the shown messages and used up in order; every answer a code case queues
// must be used by the end of that case.
constexpr long OK = 1, CANCEL = 2, RETRY = 4;

class EmulatorLink : public ::testing::Test, public HookRecorder {
protected:
    // The emulator must be up on its pseudo-terminal before the hooks are installed and port 1 is
    // opened at 38400,n,8,1; a failed start stops the test before the link is touched.
    void SetUp() override
    {
        sim = std::make_unique<testsupport::EmulatorOnPort>();
        ASSERT_TRUE(sim->started()) << sim->error();
        install();
        startOnline(amp().image());
        ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
    }
    void TearDown() override
    {
        // The port is closed before the emulator is destroyed, then the link's end state is reset
        // and the hooks are removed.
        subClosePort(amp());
        sim.reset();
        lnk::resetLinkEnds(amp().image());
        uninstall();
    }

    // count defaults to −1 and is set after construction, because the FaultRule constructor used
    // here takes no count.
    FaultRule fault(const char* pattern, FaultKind kind, const char* code = "", int count = -1, int delayMs = 0)
    {
        FaultRule rule(pattern, kind, code, delayMs);
        rule.count = count;
        return rule;
    }

    std::unique_ptr<testsupport::EmulatorOnPort> sim;
};

TEST_F(EmulatorLink, WritesAndReadsBackParameters)
{
    // −12.5 is written and the emulator holds −12; the first logged command is the write frame,
    // given below as two adjacent literals joined into one.
    EXPECT_EQ(fnkWriteParam(amp(), "C000", 1, -12.5, 0), "0000");
    EXPECT_EQ(sim->param(1, 0xC000), -12);
    double value = 0;
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(value, -12);
    EXPECT_EQ(sim->commands().front(), "0202C00000018001" "0100000C");
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(EmulatorLink, ControllerStatusAndModel)
{
    // The status read fills the channel count and unit status, and the model read fills three
    // version strings and the suffix, with trailing spaces kept as the checks show.
    EXPECT_EQ(fnkReadStatus(amp(), "0601").code, "0000");
    EXPECT_EQ(amp().image().gLngStatusChCount, 1);
    EXPECT_EQ(amp().image().gStrUnitStatus, "00");
    EXPECT_EQ(fnkReadModelInfo(amp(), "0501").code, "0000");
    EXPECT_EQ(amp().image().gStrUnitVersion, "1.500 ");
    EXPECT_EQ(amp().image().gStrUnitVersionB, "1.000 ");
    EXPECT_EQ(amp().image().gStrUnitVersionA, "1.000");
    EXPECT_EQ(amp().image().gStrModelSuffix, "2");
    EXPECT_EQ(immediateEnds, 0);
}

TEST_F(EmulatorLink, OperationAfterChangeWaits300ms)
{
    // With no reply to operation 97, the call returns 9999 after at least 300 ms and under 3 s,
    // with a single frame sent.
    sim->addFault(fault("300597", FaultKind::NoReply));
    const int64_t start = plat::tickMs();
    EXPECT_EQ(fnkSendOperation(amp(), "97", 0, "0000", -1), "9999");
    const int64_t elapsed = plat::tickMs() - start;
    EXPECT_GE(elapsed, 300);
    EXPECT_LT(elapsed, 3000);
    EXPECT_EQ(sim->commands().size(), 1u);
}

TEST_F(EmulatorLink, ReplyDelayedWithinTheTimeoutIsTaken)
{
    // A reply held back 400 ms once is still taken: one frame is sent and the result is 0000.
    sim->addFault(fault("0201", FaultKind::Delay, "", 1, 400));
    double value = 0;
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(sim->commands().size(), 1u);
}

TEST_F(EmulatorLink, CheckByteThatNeverComes)
{
    // A reply whose check byte never arrives yields an empty result string instead of a code.
    sim->addFault(fault("300597", FaultKind::NoBcc));
    EXPECT_EQ(fnkSendOperation(amp(), "97", 0, "0000", -1), "");
}

TEST_F(EmulatorLink, SendAgainGivesNineFrames)
{
    // With end code FF on every read reply, the transaction ends with 90FF after nine frames;
    // waitForFrames lets the emulator's log catch up before the count is checked.
    sim->addFault(fault("0201", FaultKind::EndCode, "FF"));
    EXPECT_EQ(fnkTransact(amp(), "0201C00000018001", 0, 5000, -1).code, "90FF");
    EXPECT_TRUE(sim->waitForFrames(9, 1000));
    EXPECT_EQ(sim->commands().size(), 9u);
}

TEST_F(EmulatorLink, SilentRetriesWhileLogging)
{
    // With silent retry at −1, two 1103 replies are retried without a box and the third frame
    // succeeds.
    amp().image().gIntSilentRetry = -1;
    sim->addFault(fault("0201", FaultKind::Response, "1103", 2));
    double value = 0;
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(sim->commands().size(), 3u);
    EXPECT_TRUE(shown.isEmpty());
}

// answers feed the boxes, result is the expected code, messages lists the box ids in order and
// frames is the count the emulator logged; the two close counts are summed against normalCloses.
struct CodeCase {
    const char* name;
    FaultKind kind;
    const char* code;
    int count;
    std::vector<long> answers;
    const char* result;
    QList<long> messages;
    size_t frames;
    // Cancel in the error box / in message 407: the program's normal close.
    int closesAfterBox;
    int closesAfter407;
};

class EmulatorResponses : public EmulatorLink, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EmulatorResponses, MessagesAndAnswers)
{
    const CodeCase& c = GetParam();
    sim->addFault(fault("0201", c.kind, c.code, c.count));
    for (long a : c.answers)
        answers.push_back(a);
    double value = -1;
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), c.result);
    EXPECT_EQ(shownIds(), c.messages);
    EXPECT_EQ(sim->commands().size(), c.frames);
    EXPECT_EQ(normalCloses, c.closesAfterBox + c.closesAfter407);
    EXPECT_EQ(immediateEnds, 0);
    EXPECT_EQ(appEnds, 0);
    EXPECT_TRUE(answers.empty());
    if (QString::fromLatin1(c.result) != "0000") {
        EXPECT_EQ(value, -1) << "a failed read leaves the value";
    }
}

// Among the rows: 2203 sends again on RETRY, giving two frames, but stops at one frame on CANCEL
// and closes after 407. 2206 and 2207 keep their code after OK without sending again, and 230F
// shows nothing. One damaged check byte is resent silently, but three in a row end in 90BC with
// box 404 and a close on CANCEL.
INSTANTIATE_TEST_SUITE_P(
    Codes, EmulatorResponses,
    ::testing::Values(
        CodeCase{"head_not_connected_ok", FaultKind::Response, "1103", 1, {OK}, "0000", {404}, 2, 0, 0},
        CodeCase{"setting_error_retry", FaultKind::Response, "2203", 1, {RETRY}, "0000", {407}, 2, 0, 0},
        CodeCase{"setting_error_cancel", FaultKind::Response, "2203", 1, {CANCEL}, "2203", {407}, 1, 0, 1},
        CodeCase{"wrong_mode_ok", FaultKind::Response, "2204", 1, {OK}, "0000", {404}, 2, 0, 0},
        CodeCase{"illegal_command_cancel", FaultKind::Response, "2205", 1, {CANCEL}, "2205", {404}, 1, 1, 0},
        CodeCase{"unit_error_2206", FaultKind::Response, "2206", 1, {OK}, "2206", {417}, 1, 0, 0},
        CodeCase{"unit_error_2207", FaultKind::Response, "2207", 1, {OK}, "2207", {418}, 1, 0, 0},
        CodeCase{"accepted_silently", FaultKind::Response, "230F", 1, {}, "230F", {}, 1, 0, 0},
        CodeCase{"no_reply_ok_then_answer", FaultKind::NoReply, "", 1, {OK}, "0000", {404}, 2, 0, 0},
        CodeCase{"bad_end_code_three_frames_then_ok", FaultKind::EndCode, "14", 3, {OK}, "0000", {404}, 4, 0, 0},
        CodeCase{"damaged_check_byte_is_sent_again", FaultKind::BadBcc, "", 1, {}, "0000", {}, 2, 0, 0},
        CodeCase{"damaged_check_byte_every_time", FaultKind::BadBcc, "", 3, {CANCEL}, "90BC", {404}, 3, 1, 0},
        CodeCase{"stray_byte_before_the_frame", FaultKind::StrayByte, "", 1, {}, "0000", {}, 2, 0, 0},
        CodeCase{"split_reply", FaultKind::Split, "", 1, {}, "0000", {}, 1, 0, 0}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(EmulatorLink, DamagedReplyLeavesTheCheckErrorSet)
{
    // With every reply damaged and −1 as the last argument, the result is 90BC after three frames
    // and bccError is left at −1.
    sim->addFault(fault("0201", FaultKind::BadBcc));
    EXPECT_EQ(fnkTransact(amp(), "0201C00000018001", 0, 5000, -1).code, "90BC");
    EXPECT_EQ(testsupport::linkFields(amp()).bccError, -1);
    EXPECT_EQ(sim->commands().size(), 3u);
}

// With its messages allowed, the damaged reply is told as the unexpected response it is.
TEST_F(EmulatorLink, DamagedReplyIsToldAsAFrameError)
{
    sim->addFault(fault("0201", FaultKind::BadBcc, "", 3));
    answers = {OK};
    amp().image().gIntApplyRunning = 1;   // OK goes on with the result
    EXPECT_EQ(fnkTransact(amp(), "0201C00000018001", 0, 5000, 0).code, "90BC");
    amp().image().gIntApplyRunning = 0;
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().id, 404);
    EXPECT_EQ(shown.first().insert1, QStringLiteral("text412"));
}

TEST_F(EmulatorLink, LateReplyToAnEarlierCommandIsDropped)
{
    // Operation 97 gives 9999 before its reply comes. The read that follows must keep its own
    // reply, whose first bytes 0x02 0x01 match its 0201 frame, with one frame sent for each call.
    sim->addFault(fault("300597", FaultKind::Late, "", 1, 700));
    EXPECT_EQ(fnkSendOperation(amp(), "97", 0, "0000", -1), "9999");
    // The reply to "97" arrives while the read waits for its own.
    double value = 0;
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    ASSERT_GE(testsupport::linkFields(amp()).reply.size(), 2u);
    EXPECT_EQ(testsupport::linkFields(amp()).reply[0], 0x02);
    EXPECT_EQ(testsupport::linkFields(amp()).reply[1], 0x01);
    EXPECT_EQ(sim->commands().size(), 2u);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(EmulatorLink, ClosedPortNeverLeavesTheLinkBusy)
{
    // With the port closed and CANCEL queued, the read fails, yet linkBusy returns to 0 and an
    // error is reported.
    subClosePort(amp());
    answer({CANCEL});
    double value = 0;
    EXPECT_NE(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, 0);
    EXPECT_FALSE(reportedErrors.isEmpty());
}

// The amplifier system restarts under the program (the emulator stops and a new one
// answers at the same path, as a cable pulled and plugged in again): the port is opened
// again before the next command, which then goes out; with nothing at the path the user
// hears of it once and the program's normal close is asked for.
class LostLineOnEmulator : public ::testing::Test, public HookRecorder {
protected:
    void SetUp() override
    {
        // The emulator listens behind a path in a temporary directory, and QEL_COM1 names that
        // path before the hooks are installed and the port is opened; a status read then shows the
        // line works before each test body runs.
        ASSERT_TRUE(dir.isValid());
        link = dir.filePath(QStringLiteral("ttyAmp"));
        first = startAt(link);
        ASSERT_TRUE(first);
        qputenv("QEL_COM1", QFile::encodeName(link));
        install();
        startOnline(amp().image());
        ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
            ASSERT_EQ(fnkReadStatus(amp(), "0601").code, "0000");
    }
    void TearDown() override
    {
        subClosePort(amp());
        qunsetenv("QEL_COM1");
        lnk::resetLinkEnds(amp().image());
        uninstall();
    }
    // A running emulator whose line the link path names.
    std::unique_ptr<ampsim::Emulator> startAt(const QString& at) { return testsupport::startEmulatorBehind(at); }

    QTemporaryDir dir;
    QString link;
    std::unique_ptr<ampsim::Emulator> first;
};

TEST_F(LostLineOnEmulator, TheNextCommandReachesTheSystemAtTheSamePath)
{
    // The first emulator stops and a second one answers at the same path; the read gets through
    // with one frame to the second, and nothing is shown, reported or closed.
    first->stop();
    auto second = startAt(link);
    ASSERT_TRUE(second);
    double value = 0;
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(second->commands().size(), 1u);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(reportedErrors.isEmpty());
    EXPECT_EQ(normalCloses, 0);
}

TEST_F(LostLineOnEmulator, NothingAtThePathIsToldOnceAndClosesTheProgramNormally)
{
    first->stop();
    // Removing the link leaves nothing at the path. Both reads fail, yet message 30100, with the
    // path as its insert, appears only once and one normal close is asked for; the test does not
    // require all three queued OKs to be used.
    QFile::remove(link);
    answer({OK, OK, OK});
    double value = 0;
    EXPECT_NE(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_NE(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(shownIds(), QList<long>{30100});
    EXPECT_EQ(shown.first().insert1, link);
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(immediateEnds, 0);
    EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, 0);

    // The user keeps the program running and the system comes back: the program goes on
    // with it.
    lnk::closeDeclined(amp().image());
    auto second = startAt(link);
    ASSERT_TRUE(second);
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(second->commands().size(), 1u);
}

} // namespace

#endif
