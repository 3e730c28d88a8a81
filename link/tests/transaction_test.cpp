// The transaction's decision matrix: repeats, silent retries, response messages and their
// answers, message 407, the exceptions, and the communication log.
#include "link/link_close.h"
#include "link/comm_log.h"
#include "link/link_hooks.h"
#include "platform/message_box.h"
#include "link/transaction.h"
#include "link/tests/link_test_support.h"
#include "test_support/plain_link.h"
#include "test_support/link_fields.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace linktest;

const QString kRead = QStringLiteral("0201C00000018001");
const QString kReadC00C = QStringLiteral("0201C00C00018001");
const QString kOperation = QStringLiteral("3005390100" "00");
const QString kArea = QStringLiteral("0101F00000000001");

Response answerWith(const QString& command, const char* response)
{
    return reply("00", command.left(4), QString::fromLatin1(response));
}
const Response kSilence{};

struct MatrixCase {
    const char* name;
    QString command;
    std::vector<Response> responses;
    std::vector<long> answers;
    const char* result;
    int frames;
    QList<long> messages;   // ids shown, in order
    QList<QString> inserts; // insert 1 of each message ("" when none)
    // Cancel in message 407 / in the error box: the program's normal close (its quit
    // question, then the settings saved), never an end without saving.
    int closesAfter407 = 0;
    int closesAfterBox = 0;
    int noDialog = 0;
    int16_t startup = 0;
    int16_t silentRetry = 0;
    int16_t applyRunning = 0;
    int curType = 0;
    int16_t grpStateBefore = 0;
    int16_t grpStateAfter = 0;
};

class TransactMatrix : public LinkFixture, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(TransactMatrix, Decides)
{
    const MatrixCase& c = GetParam();
    for (const Response& r : c.responses)
        port.queue(r);
    for (long a : c.answers)
        answers.push_back(a);
    amp().image().gIntStartupConnecting = c.startup;
    amp().image().gIntSilentRetry = c.silentRetry;
    amp().image().gIntApplyRunning = c.applyRunning;
    amp().image().gAryAmpType[1] = static_cast<int16_t>(c.curType);
    amp().image().gIntGrpCommState = c.grpStateBefore;

    const QString r = fnkTransact(amp(), c.command, 0, 5000, c.noDialog, -1).code;
    EXPECT_EQ(r, QString::fromLatin1(c.result));
    EXPECT_EQ(port.frames.size(), c.frames);
    EXPECT_EQ(shownIds(), c.messages);
    for (int i = 0; i < c.inserts.size() && i < shown.size(); ++i)
        EXPECT_EQ(shown[i].insert1, c.inserts[i]) << "message " << i;
    EXPECT_EQ(normalCloses, c.closesAfter407 + c.closesAfterBox);
    EXPECT_EQ(appEnds, 0);
    EXPECT_EQ(immediateEnds, 0);
    // A failure the box's Cancel answered is not reported again by the caller.
    EXPECT_EQ(lnk::failureAlreadyTold(), normalCloses > 0);
    EXPECT_EQ(amp().image().gIntGrpCommState, c.grpStateAfter);
    EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, 0);
    EXPECT_TRUE(answers.empty()) << "every scripted answer was asked for";
}

constexpr long OK = 1, CANCEL = 2, RETRY = 4;

INSTANTIATE_TEST_SUITE_P(
    Codes, TransactMatrix,
    ::testing::Values(
        MatrixCase{"normal", kRead, {answerWith(kRead, "0000")}, {}, "0000", 1, {}, {}},
        MatrixCase{"accepted_silently", kRead, {answerWith(kRead, "230F")}, {}, "230F", 1, {}, {}},
        MatrixCase{"no_reply_ok_sends_again", kRead, {kSilence, answerWith(kRead, "0000")}, {OK}, "0000", 2,
                   {404}, {"text401"}},
        MatrixCase{"no_reply_cancel_ends_at_once", kRead, {kSilence}, {CANCEL}, "9999", 1, {404}, {"text401"},
                   0, 1},
        MatrixCase{"no_reply_ok_while_applying_goes_on", kRead, {kSilence}, {OK}, "9999", 1, {404}, {}, 0, 0, 0,
                   0, 0, 1},
        MatrixCase{"head_not_connected", kRead, {answerWith(kRead, "1103"), answerWith(kRead, "0000")}, {OK},
                   "0000", 2, {404}, {"text406"}},
        MatrixCase{"setting_error_to_a_read_asks_407_retry", kRead,
                   {answerWith(kRead, "2203"), answerWith(kRead, "0000")}, {RETRY}, "0000", 2, {407}, {""}},
        MatrixCase{"setting_error_407_cancel_ends_in_order", kRead, {answerWith(kRead, "2203")}, {CANCEL}, "2203",
                   1, {407}, {}, 1, 0},
        MatrixCase{"setting_error_to_an_operation_is_returned", kOperation, {answerWith(kOperation, "2203")}, {},
                   "2203", 1, {}, {}},
        MatrixCase{"setting_error_c00c_on_type_3_is_returned", kReadC00C, {answerWith(kReadC00C, "2203")}, {},
                   "2203", 1, {}, {}, 0, 0, 0, 0, 0, 0, 3},
        MatrixCase{"setting_error_c00c_on_type_0_asks_407", kReadC00C, {answerWith(kReadC00C, "2203")}, {CANCEL},
                   "2203", 1, {407}, {}, 1, 0},
        MatrixCase{"wrong_mode_ok_sends_again", kRead, {answerWith(kRead, "2204"), answerWith(kRead, "0000")},
                   {OK}, "0000", 2, {404}, {"text407"}},
        MatrixCase{"wrong_mode_ok_while_applying_still_sends_again", kRead,
                   {answerWith(kRead, "2204"), answerWith(kRead, "0000")}, {OK}, "0000", 2, {404}, {}, 0, 0, 0, 0,
                   0, 1},
        MatrixCase{"wrong_mode_without_dialogs_still_asks_407", kArea,
                   {answerWith(kArea, "2204"), answerWith(kArea, "0000")}, {RETRY}, "0000", 2, {407}, {}, 0, 0,
                   -1},
        MatrixCase{"wrong_mode_to_an_operation_cancel", kOperation, {answerWith(kOperation, "2204")}, {CANCEL},
                   "2204", 1, {404}, {}, 0, 1},
        MatrixCase{"illegal_command_ok_while_applying_then_407", kRead, {answerWith(kRead, "2205")}, {OK, CANCEL},
                   "2205", 1, {404, 407}, {"text411", ""}, 1, 0, 0, 0, 0, 1},
        MatrixCase{"unit_error_2206", kRead, {answerWith(kRead, "2206")}, {OK}, "2206", 1, {417}, {}},
        MatrixCase{"unit_error_2207", kRead, {answerWith(kRead, "2207")}, {OK}, "2207", 1, {418}, {}},
        MatrixCase{"frame_error_box", kRead,
                   {reply("14"), reply("14"), reply("14"), answerWith(kRead, "0000")}, {OK}, "0000", 4, {404},
                   {"text412"}},
        MatrixCase{"send_again_then_normal", kRead, {reply("FF"), answerWith(kRead, "0000")}, {}, "0000", 2, {},
                   {}},
        MatrixCase{"send_again_nine_frames", kRead, std::vector<Response>(9, reply("FF")), {}, "90FF", 9, {}, {},
                   0, 0, -1},
        MatrixCase{"startup_no_reply_is_quiet", kRead, {kSilence}, {}, "9999", 1, {}, {}, 0, 0, 0, -1},
        MatrixCase{"startup_wrong_mode_shows_the_box", kRead, {answerWith(kRead, "2204")}, {CANCEL}, "2204", 1,
                   {404}, {}, 0, 1, 0, -1},
        MatrixCase{"silent_retry_three_frames_then_quiet_no_reply", kRead, {kSilence, kSilence, kSilence}, {},
                   "9999", 3, {}, {}, 0, 0, 0, 0, -1},
        MatrixCase{"silent_retry_three_then_the_box", kRead,
                   {answerWith(kRead, "1103"), answerWith(kRead, "1103"), answerWith(kRead, "1103"),
                    answerWith(kRead, "0000")},
                   {OK}, "0000", 4, {404}, {"text406"}, 0, 0, 0, 0, -1},
        MatrixCase{"silent_retry_shares_the_count_with_send_again", kRead,
                   {reply("FF"), reply("FF"), reply("FF"), answerWith(kRead, "1103"), answerWith(kRead, "1103")},
                   {CANCEL}, "1103", 5, {404}, {}, 0, 1, 0, 0, -1},
        MatrixCase{"graph_state_turns_2_on_send_again", kRead, {kSilence, answerWith(kRead, "0000")}, {OK}, "0000",
                   2, {404}, {}, 0, 0, 0, 0, 0, 0, 0, 1, 2},
        MatrixCase{"graph_state_2_stays", kRead, {kSilence, answerWith(kRead, "0000")}, {OK}, "0000", 2, {404}, {},
                   0, 0, 0, 0, 0, 0, 0, 2, 2}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

class Transact : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        qputenv("QEL_PROGRAM_DIR", dir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("QEL_PROGRAM_DIR");
        LinkFixture::TearDown();
    }
    QStringList logLines() const
    {
        QFile f(dir.filePath("VeltLog.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QTemporaryDir dir;
};

TEST_F(Transact, OfflineDoesNothing)
{
    amp().image().gLngOnline = 0;
    amp().image().gLngCommLog = 1;
    testsupport::linkFields(amp()).lastCommand = "old";
    const QString r = fnkTransact(amp(), kRead, 0, 5000).code;
    EXPECT_TRUE(r.isNull());
    EXPECT_TRUE(port.frames.isEmpty());
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_TRUE(testsupport::linkFields(amp()).lastCommand.isEmpty());
}

TEST_F(Transact, LogHoldsOneSendLineAndAReceiveLinePerExchange)
{
    amp().image().gLngCommLog = 1;
    clock.setLocalBase(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    for (int i = 0; i < 9; ++i)
        port.queue(reply("FF"));
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000, -1).code, "90FF");
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(" [Snd] " + kRead));
    EXPECT_TRUE(lines[0].startsWith("2026/03/04 "));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(lines[i].endsWith(" [Rcv] 0000FF")) << qPrintable(lines[i]);
}

TEST_F(Transact, ReceiveLineAfterATimeoutIsEmpty)
{
    amp().image().gLngCommLog = 1;
    port.queue(answerWith(kRead, "0000"));
    fnkTransact(amp(), kRead, 0, 5000);
    fnkTransact(amp(), kRead, 0, 5000, -1);
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].endsWith(" [Rcv] 0000000201" "0000"));
    EXPECT_TRUE(lines[3].endsWith(" [Rcv] ")) << qPrintable(lines[3]);
}

TEST_F(Transact, FailedLogWriteIsReportedOnceAndTheExchangeGoesOn)
{
    amp().image().gLngCommLog = 1;
    qputenv("QEL_PROGRAM_DIR", QByteArray("/nonexistent/folder/for/the/log"));
    port.queue(answerWith(kRead, "0000"));
    port.queue(answerWith(kRead, "0000"));
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "0000");
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "0000");
    EXPECT_LE(reportedErrors.size(), 1);
    EXPECT_EQ(port.frames.size(), 2);
}

TEST_F(Transact, ReplyCopyAndLastCommand)
{
    port.queue(reply("00", "0201", "0000", "AB"));
    const lnk::Answer answer = fnkTransact(amp(), kRead, 0, 5000);
    EXPECT_EQ(answer.code, "0000");
    EXPECT_EQ(answer.reply, (lnk::ByteArray{0x02, 0x01, 0x00, 0x00, 0xAB}));
    EXPECT_EQ(testsupport::linkFields(amp()).lastCommand, kRead);
}

// Answers share no storage: one held while later exchanges run keeps its code and bytes,
// and the storage a dropped answer left carries nothing of its longer reply into the
// next, shorter one.
TEST_F(Transact, HeldAnswersKeepTheirRepliesThroughLaterExchanges)
{
    port.queue(reply("00", "0201", "0000", "0102030405060708"));
    port.queue(reply("00", "0201", "0000", "1112131415161718"));
    port.queue(reply("00", "0201", "230F", "CDEF"));
    port.queue(reply("00", "0201", "1103", ""));
    const lnk::Answer held = fnkTransact(amp(), kRead, 0, 5000, -1);
    fnkTransact(amp(), kRead, 0, 5000, -1);   // dropped: its storage is left for the next one
    const lnk::Answer shorterAfterDropped = fnkTransact(amp(), kRead, 0, 5000, -1);
    const lnk::Answer headless = fnkTransact(amp(), kRead, 0, 5000, -1);

    EXPECT_EQ(held.code, "0000");
    EXPECT_EQ(held.reply, (lnk::ByteArray{0x02, 0x01, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(shorterAfterDropped.code, "230F");
    EXPECT_EQ(shorterAfterDropped.reply, (lnk::ByteArray{0x02, 0x01, 0x23, 0x0F, 0xCD, 0xEF}));
    EXPECT_EQ(headless.code, "1103");
    EXPECT_EQ(headless.reply, (lnk::ByteArray{0x02, 0x01, 0x11, 0x03}));
    EXPECT_EQ(testsupport::linkFields(amp()).reply, headless.reply);
}

// Cancel asks for the program's normal close once; until the user answers its quit
// question nothing more is sent or shown, and a kept program exchanges again.
TEST_F(Transact, AfterACancelNothingMoreIsSentUntilTheCloseIsDeclined)
{
    answer({CANCEL});
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "9999");
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "9999");
    EXPECT_TRUE(lnk::failureAlreadyTold());
    EXPECT_EQ(port.frames.size(), 1);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(normalCloses, 1);

    lnk::closeDeclined(amp().image());
    port.queue(answerWith(kRead, "0000"));
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "0000");
    EXPECT_FALSE(lnk::failureAlreadyTold());
    EXPECT_EQ(port.frames.size(), 2);
    EXPECT_EQ(immediateEnds, 0);
}

TEST_F(Transact, WrongControllerEndsAtOnceAfter419)
{
    fnkCommErrorBox(amp(), 419, "0501", "00", "6666");
    EXPECT_EQ(shownIds(), QList<long>{419});
    EXPECT_EQ(immediateEnds, 1);
}

TEST_F(Transact, SettingErrorBoxIsNeverShown)
{
    EXPECT_EQ(fnkResponseDialog(amp(), kRead, "0F", "2203", -1), 0);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Transact, UpdaterBuildExchangesOnceWithoutMessages)
{
    testsupport::linkFields(amp()).config = lnk::LinkConfig::updater();
    amp().image().gLngOnline = 0;   // the updater has no offline short cut
    amp().image().gLngCommLog = 1;
    port.queue(reply("FF"));
    port.queue(reply("FF"));
    port.queue(reply("FF"));
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "90FF");
    EXPECT_EQ(port.frames.size(), 3) << "one exchange: its frame written at most three times";
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(logLines().isEmpty());

    port.queue(answerWith(kRead, "1234"));
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "1234");
    EXPECT_TRUE(shown.isEmpty()) << "the begin commands were not tried three times yet";
    amp().image().gIntCmdRetry = 3;
    port.queue(answerWith(kRead, "1234"));
    answer({OK});
    EXPECT_EQ(fnkTransact(amp(), kRead, 0, 5000).code, "1234");
    ASSERT_EQ(shownIds(), QList<long>{2003});
    EXPECT_EQ(shown[0].insert1, "text2011");
    EXPECT_EQ(immediateEnds, 0);
}

} // namespace

namespace {

// A link with plain services shows the link's boxes through the platform's message box
// service.
TEST(LinkHooksDefaults, MessagesGoToThePlatformService)
{
    testsupport::PlainLink link;
    plat::ScriptedMessageBoxes boxes;
    plat::setMessageBoxService(&boxes);
    boxes.answer(plat::MbOk);
    EXPECT_EQ(lnk::linkMessageBox(link.amp(), 404, lnk::LinkMsg::OkCancel, QStringLiteral("no reply")), lnk::LinkMsg::Ok);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].buttons, plat::MbButtons::OkCancel);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("no reply")));

    lnk::linkReportError(link.amp(), QString());
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.shown()[1].text.contains(QStringLiteral("401"))) << "an empty description shows 401";
    EXPECT_EQ(boxes.shown()[1].icon, plat::MbIcon::Error);
    plat::setMessageBoxService(nullptr);
}

} // namespace

namespace {

class UpdaterMessages : public linktest::LinkFixture {};

TEST_F(UpdaterMessages, ResponseTextsAndTheBox)
{
    testsupport::linkFields(amp()).config = lnk::LinkConfig::updater();
    const std::pair<const char*, const char*> cases[] = {
        {"9999", "text2002"}, {"1103", "text2005"}, {"2203", "text2009"}, {"2204", "text2006"},
        {"2205", "text2010"}, {"1234", "text2011"}, {"2206", "text2011"},
    };
    for (const auto& [code, text] : cases) {
        shown.clear();
        answer({1});
        EXPECT_EQ(fnkResponseDialog(amp(), "3005", "00", code, -1), 1) << code << ": no retry";
        ASSERT_EQ(shownIds(), QList<long>{2003}) << code;
        EXPECT_EQ(shown[0].insert1, text) << code;
    }
    EXPECT_EQ(immediateEnds, 0);

    shown.clear();
    testsupport::linkFields(amp()).reply = {1, 2, 3, 4};
    EXPECT_EQ(fnkResponseDialog(amp(), "3005", "00", "0000", -1), 1);
    EXPECT_TRUE(shown.isEmpty()) << "a normal reply with bytes shows nothing";
    testsupport::linkFields(amp()).reply.clear();
    answer({2});
    fnkResponseDialog(amp(), "3005", "00", "0000", -1);
    EXPECT_EQ(shown.last().insert1, "text2011");
    EXPECT_EQ(immediateEnds, 1) << "Cancel ends the updater";
}

} // namespace

namespace {

using namespace linktest;

// A serial line that went away under the program: the port is opened again before a
// command is sent; when that fails the user hears of it once and the program's normal
// close is asked for, instead of a "send again" box that can never succeed.
class LostLine : public LinkFixture {
protected:
    QString read(int noDialog = 0)
    {
        return fnkTransact(amp(), kRead, 0, 5000, noDialog, -1).code;
    }
    void queueNormal() { port.queue(answerWith(kRead, "0000")); }
};

TEST_F(LostLine, ALineLostWhileIdleIsOpenedAgainBeforeTheCommand)
{
    queueNormal();
    port.lost = true;
    const int opensBefore = port.opens;
    EXPECT_EQ(read(), "0000");
    EXPECT_EQ(port.opens, opensBefore + 1);
    EXPECT_EQ(port.frames.size(), 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(reportedErrors.isEmpty());
}

// A line that goes away under the command (its write refused) is opened again and the
// command sent once more, without a word: the refused write is no fault to report.
TEST_F(LostLine, ALineLostDuringTheCommandIsOpenedAgainAndTheCommandSentAgain)
{
    queueNormal();
    port.loseLineAtNextWrite = true;
    const int opensBefore = port.opens;
    EXPECT_EQ(read(), "0000");
    EXPECT_EQ(port.opens, opensBefore + 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(reportedErrors.isEmpty());
    EXPECT_EQ(port.frames.size(), 1);
    EXPECT_EQ(immediateEnds, 0);
}

// After a command the line answered, the next goes out without asking the port first; a
// line lost meanwhile shows as its refused write and is opened again all the same.
TEST_F(LostLine, ALineLostAfterAnAnswerIsFoundByTheNextWrite)
{
    queueNormal();
    EXPECT_EQ(read(), "0000");
    queueNormal();
    port.lost = true;
    const int opensBefore = port.opens;
    EXPECT_EQ(read(), "0000");
    EXPECT_EQ(port.opens, opensBefore + 1);
    EXPECT_EQ(port.frames.size(), 2);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(reportedErrors.isEmpty());
}

TEST_F(LostLine, ALineThatCannotBeOpenedIsToldOnceAndTheProgramClosesNormally)
{
    port.loseLineAtNextWrite = true;
    port.openResult = plat::PortOpenResult::InvalidPort;
    EXPECT_EQ(read(), "");
    EXPECT_EQ(shownIds(), (QList<long>{30100}));
    EXPECT_TRUE(reportedErrors.isEmpty());
    EXPECT_EQ(shown.last().insert1, plat::SerialPort::devicePath(1));
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(immediateEnds, 0);
    EXPECT_EQ(appEnds, 0);

    EXPECT_TRUE(lnk::failureAlreadyTold());

    // While the quit question waits nothing is sent, opened or shown.
    int opensBefore = port.opens;
    EXPECT_EQ(read(), "9999");
    EXPECT_TRUE(lnk::failureAlreadyTold());
    EXPECT_EQ(port.opens, opensBefore);

    // Kept running: until the line is back nothing is sent and nothing more is shown,
    // whether or not the command asks for messages; every command tries the port again.
    lnk::closeDeclined(amp().image());
    opensBefore = port.opens;
    EXPECT_EQ(read(), "");
    EXPECT_EQ(read(-1), "");
    EXPECT_TRUE(lnk::failureAlreadyTold());
    EXPECT_EQ(port.opens, opensBefore + 2);
    EXPECT_EQ(port.frames.size(), 0);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(normalCloses, 1);

    // The device is back: the next command goes out, and a later loss is told again.
    port.openResult = plat::PortOpenResult::Ok;
    queueNormal();
    EXPECT_EQ(read(), "0000");
    EXPECT_EQ(port.frames.size(), 1);
    port.lost = true;
    port.openResult = plat::PortOpenResult::OpenError;
    EXPECT_EQ(read(), "");
    EXPECT_EQ(shownIds(), (QList<long>{30100, 30100}));
    EXPECT_EQ(normalCloses, 2);
}

// While a logging run is active the run asks the user itself: the link shows nothing
// and asks for no close, and says the line is down. Once the run has told the user, the
// loss is not told again after the run either.
TEST_F(LostLine, DuringLoggingTheRunTellsTheLossInsteadOfTheLink)
{
    amp().image().gIntSilentRetry = -1;
    port.loseLineAtNextWrite = true;
    port.openResult = plat::PortOpenResult::InvalidPort;
    EXPECT_EQ(read(), "");
    EXPECT_EQ(read(), "");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(normalCloses, 0);
    EXPECT_TRUE(lnk::lineIsDown(amp()));
    EXPECT_EQ(lnk::lostLinePath(amp()), plat::SerialPort::devicePath(1));
    lnk::markLostLineTold(amp());
    amp().image().gIntSilentRetry = 0;
    EXPECT_EQ(read(), "");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(normalCloses, 0);

    // Back, then lost again after the run: told as usual.
    port.openResult = plat::PortOpenResult::Ok;
    queueNormal();
    EXPECT_EQ(read(), "0000");
    EXPECT_FALSE(lnk::lineIsDown(amp()));
    port.lost = true;
    port.openResult = plat::PortOpenResult::OpenError;
    EXPECT_EQ(read(), "");
    EXPECT_EQ(shownIds(), (QList<long>{30100}));
    EXPECT_EQ(normalCloses, 1);
}

TEST_F(LostLine, APortTheProgramClosedIsNotOpenedBehindItsBack)
{
    subClosePort(amp());
    const int opensBefore = port.opens;
    answer({lnk::LinkMsg::Cancel});
    read();
    EXPECT_EQ(port.opens, opensBefore);
    // No lost-line message: only the error box's Cancel closes the program.
    EXPECT_FALSE(shownIds().contains(30100));
    EXPECT_EQ(normalCloses, 1);
}

} // namespace
