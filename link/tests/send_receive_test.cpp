// One frame exchange over a scripted port: results, repeats within the timeout, damaged
// and late replies, split deliveries and faults of the port.
#include "link/command_frame.h"
#include "link/serial_link.h"
#include "link/tests/link_test_support.h"
#include "test_support/link_fields.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace linktest;

const QString kReadCommand = QStringLiteral("0201C00000018001");
const QByteArray kValue = "C00000018001" "00000064";   // echoed address, value +100

class SendReceive : public LinkFixture {
protected:
    // endCode is preset to x so each case shows that fnkSendReceive writes it, including an empty
    // string when no reply came.
    QString exchange(long timeoutMs = 5000, int raw = 0)
    {
        endCode = QStringLiteral("x");
        return fnkSendReceive(amp(), kReadCommand, raw, timeoutMs, endCode);
    }
    QString endCode;
};

// frames counts every frame written, repeats included; bccError is the link field after the
// exchange.
struct ResultCase {
    const char* name;
    std::vector<Response> responses;   // one per frame written
    const char* result;
    const char* endCode;
    int frames;
    int16_t bccError;
};

QByteArray normalBody(const char* response = "0000")
{
    return replyBody("00", "0201", response, kValue);
}

TEST_F(SendReceive, ResultsByReply)
{
    const Response good = reply("00", "0201", "0000", kValue);
    // The body is intact but its check byte is XORed with 0x20, so the check fails.
    const Response damaged = {Delivery{0, replyFrame(normalBody(), 0x20)}};
    // The frame ends at ETX without a check byte, so the reply never completes.
    const Response noCheckByte = {Delivery{0, QByteArray("\x02") + normalBody() + "\x03"}};
    // 9999 means no reply. 90 plus the end code follows three replies with end code 14, FF or 11.
    // 90BC with bccError -1 follows three damaged replies, or a damaged one then silence. An empty
    // result means the check byte never arrived. A good reply after a bad one ends the repeats,
    // and end code 14 after a damaged reply clears bccError again.
    const ResultCase cases[] = {
        {"normal", {good}, "0000", "00", 1, 0},
        {"command error carries its response code", {reply("0F", "0201", "2203")}, "2203", "0F", 1, 0},
        {"no reply", {}, "9999", "", 1, 0},
        {"end code 14 three times", {reply("14"), reply("14"), reply("14")}, "9014", "14", 3, 0},
        {"end code 14 then a good reply", {reply("14"), good}, "0000", "00", 2, 0},
        {"end code FF three times", {reply("FF"), reply("FF"), reply("FF")}, "90FF", "FF", 3, 0},
        {"end code 11 three times", {reply("11"), reply("11"), reply("11")}, "9011", "11", 3, 0},
        {"check byte never comes", {noCheckByte}, "", "00", 1, 0},
        {"damaged reply, then an intact one", {damaged, good}, "0000", "00", 2, 0},
        {"damaged three times is a frame error", {damaged, damaged, damaged}, "90BC", "00", 3, -1},
        {"damaged, then silence", {damaged}, "90BC", "00", 2, -1},
        {"damaged, then a reply without its check byte", {damaged, noCheckByte}, "", "00", 2, -1},
        {"damaged, then end code 14 twice", {damaged, reply("14"), reply("14")}, "9014", "14", 3, 0},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each queued Response answers one written frame, in order; clearing frames makes the
        // counts apply to each case.
        port.frames.clear();
        for (const Response& r : c.responses)
            port.queue(r);
        EXPECT_EQ(exchange(), QString::fromLatin1(c.result));
        EXPECT_EQ(endCode, QString::fromLatin1(c.endCode));
        EXPECT_EQ(port.frames.size(), c.frames);
        EXPECT_EQ(testsupport::linkFields(amp()).bccError, c.bccError);
        // The link is free again after every case, whatever the result.
        EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, 0);
        // Drain whatever was left unanswered so that the next case starts clean.
        while (port.waitReadable(100000))
            port.readAll();
    }
}

// Each amplifier keeps its own line and reply: an exchange on one goes out on its own
// port only and leaves the other's reply, end code and line as they were.
TEST_F(SendReceive, EachAmplifierKeepsItsOwnLineAndReply)
{
    port.queue(reply("00", "0201", "0000", kValue));
    ASSERT_EQ(exchange(), QStringLiteral("0000"));
    const lnk::ByteArray firstReply = testsupport::linkFields(amp()).reply;

    // A second scripted port on the same clock, with its own hooks and amplifier, opened as port
    // 2.
    ScriptedPort otherPort{clock};
    HookRecorder other;
    other.install(otherPort);
    startOnline(other.amp().image());
    ASSERT_TRUE(fnkOpenPort(other.amp(), 2, QStringLiteral("38400,n,8,1")));
    otherPort.queue(reply("0F", "0201", "2203"));
    QString otherEnd;
    EXPECT_EQ(fnkSendReceive(other.amp(), kReadCommand, 0, 5000, otherEnd), QStringLiteral("2203"));
    EXPECT_EQ(otherPort.frames.size(), 1);
    EXPECT_EQ(port.frames.size(), 1) << "nothing more went out on the first line";
    EXPECT_EQ(testsupport::linkFields(amp()).reply, firstReply);
    EXPECT_NE(testsupport::linkFields(other.amp()).reply, firstReply);

    subClosePort(other.amp());
    EXPECT_EQ(testsupport::linkFields(other.amp()).comm, nullptr);
    EXPECT_EQ(testsupport::linkFields(amp()).comm, &port) << "closing the other line leaves this one open";
    port.queue(reply("00", "0201", "0000", kValue));
    EXPECT_EQ(exchange(), QStringLiteral("0000"));
    other.uninstall();
}

TEST_F(SendReceive, FramesWrittenAgainStayWithinTheOneTimeout)
{
    // Each bad reply comes 2000 ms after its frame: only two fit into 5000 ms.
    for (int i = 0; i < 3; ++i)
        port.queue({Delivery{2000, replyFrame(replyBody("14"))}});
    // Frames go out at about 0, 2000 and 4000 ms; the third reply would come at 6000 ms, past the
    // 5000 ms limit, so the result is 9999 rather than 9014.
    const int64_t start = clock.monotonicMs();
    EXPECT_EQ(exchange(5000), "9999") << "the end code is forgotten when the frame is written again";
    EXPECT_EQ(port.frames.size(), 3);
    EXPECT_LE(clock.monotonicMs() - start, 5001);
}

TEST_F(SendReceive, WorkWhileTheReplyComesRunsOnceForEachFrameOnTheLine)
{
    // Each frame written gives the program one turn, after the whole frame went out and
    // before its reply is taken, with the link still held.
    QList<int> framesAtTurn;
    // The hook runs on each turn and records how many frames had gone out by then.
    onReplyWait = [&] {
        framesAtTurn.append(static_cast<int>(port.frames.size()));
        EXPECT_NE(testsupport::linkFields(amp()).linkBusy, 0);
        EXPECT_GT(port.bytesWaiting(), 0);   // the reply (sent at once here) not yet taken
    };
    port.queue(reply("14"));
    port.queue(reply("00", "0201", "0000", kValue));
    EXPECT_EQ(exchange(), QStringLiteral("0000"));
    // End code 14 makes the frame go out again, so the hook ran once after the first frame and
    // once after the second.
    EXPECT_EQ(framesAtTurn, (QList<int>{1, 2}));
    onReplyWait = nullptr;
}

TEST_F(SendReceive, ReplyArrayIsShrunkToTheBytesReceived)
{
    port.queue(reply("00", "0201", "0000", kValue));
    ASSERT_EQ(exchange(), "0000");
    // Fourteen bytes: two of request, two of response, six of echoed address and four of value,
    // the last being 0x64, that is 100.
    const lnk::ByteArray expected{0x02, 0x01, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x01, 0x80, 0x01, 0x00, 0x00, 0x00, 0x64};
    EXPECT_EQ(testsupport::linkFields(amp()).reply, expected);
    EXPECT_EQ(testsupport::linkFields(amp()).replyText, "000" + QString::fromLatin1(normalBody().mid(3)));
}

TEST_F(SendReceive, NoReplyLeavesTheFullEmptyArrayAndNoOldText)
{
    port.queue(reply("00", "0201", "0000", kValue));
    ASSERT_EQ(exchange(), "0000");
    ASSERT_FALSE(testsupport::linkFields(amp()).replyText.isEmpty());
    // A second exchange with nothing queued times out.
    EXPECT_EQ(exchange(), "9999");
    EXPECT_EQ(testsupport::linkFields(amp()).reply.size(), 40002u);
    EXPECT_EQ(std::count(testsupport::linkFields(amp()).reply.begin(), testsupport::linkFields(amp()).reply.end(), 0), 40002) << "no byte of the earlier reply";
    EXPECT_TRUE(testsupport::linkFields(amp()).replyText.isEmpty()) << "a timeout must not show the previous reply again";
}

TEST_F(SendReceive, SplitDeliveriesGiveTheSameReply)
{
    const QByteArray whole = replyFrame(normalBody());
    // Each chunk size splits the same frame into pieces 3 ms apart, and every split must give the
    // same 14-byte reply ending in 0x64.
    for (int chunk : {1, 2, 3, 5, 7, 16}) {
        SCOPED_TRACE(chunk);
        Response pieces;
        for (int at = 0; at < whole.size(); at += chunk)
            pieces.push_back(Delivery{3, whole.mid(at, chunk)});
        port.queue(pieces);
        EXPECT_EQ(exchange(), "0000");
        EXPECT_EQ(testsupport::linkFields(amp()).reply.size(), 14u);
        EXPECT_EQ(testsupport::linkFields(amp()).reply.back(), 0x64);
    }
}

TEST_F(SendReceive, LateReplyIsDroppedAndTheWaitGoesOn)
{
    // A reply to an earlier "0101" read arrives first; the real reply follows, once in
    // the same delivery and once later.
    const QByteArray late = replyFrame(replyBody("00", "0101", "0000", "0102"));
    const QByteArray right = replyFrame(normalBody());
    // The late frame answers request 0101, not the 0201 sent, so it is dropped and the wait goes
    // on to the right frame in the same delivery, without writing the frame again.
    port.queue({Delivery{0, late + right}});
    EXPECT_EQ(exchange(), "0000");
    EXPECT_EQ(testsupport::linkFields(amp()).reply[0], 0x02);
    EXPECT_EQ(port.frames.size(), 1);

    // This time the right frame comes 50 ms after the late one; it is still one frame written for
    // this exchange, two in all.
    port.queue({Delivery{0, late}, Delivery{50, right}});
    EXPECT_EQ(exchange(), "0000");
    EXPECT_EQ(port.frames.size(), 2);

    port.queue({Delivery{0, late}});
    EXPECT_EQ(exchange(), "9999") << "only a late reply came";
}

TEST_F(SendReceive, RawModeTakesDataCharactersAsBytes)
{
    port.queue(reply("00", "0601", "0000", "0104"));
    endCode.clear();
    // raw set to -1 turns on raw mode, so the data 0104 comes back as four character bytes, not as
    // two hex pairs.
    ASSERT_EQ(fnkSendReceive(amp(), QStringLiteral("0601"), -1, 5000, endCode), "0000");
    EXPECT_EQ(testsupport::linkFields(amp()).reply, (lnk::ByteArray{0x06, 0x01, 0x00, 0x00, '0', '1', '0', '4'}));
}

TEST_F(SendReceive, BusyLinkWritesNothing)
{
    // linkBusy set to -1 holds the link, so the exchange returns 9998 at once, writes nothing and
    // leaves the flag as it found it; the test frees the link itself.
    testsupport::linkFields(amp()).linkBusy = -1;
    EXPECT_EQ(exchange(), "9998");
    EXPECT_TRUE(port.frames.isEmpty());
    EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, -1);
    testsupport::linkFields(amp()).linkBusy = 0;
}

TEST_F(SendReceive, ClosedPortIsReportedAndFreesTheLink)
{
    subClosePort(amp());
    // A closed port gives an empty result with one reported error, and the link is freed.
    EXPECT_EQ(exchange(), "");
    EXPECT_EQ(reportedErrors.size(), 1);
    EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, 0);

    ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
    // A refused write is handled the same way: an empty result, a second reported error and a free
    // link.
    port.failWrites = true;
    EXPECT_EQ(exchange(), "");
    EXPECT_EQ(reportedErrors.size(), 2);
    EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, 0);
}

TEST_F(SendReceive, WritesFourPiecesWithTheDefaultHeader)
{
    port.queue(reply("00", "0201", "0000", kValue));
    exchange();
    ASSERT_EQ(port.frames.size(), 1);
    // The frame equals buildRequestFrame of the command with an empty header, its pieces joined.
    EXPECT_EQ(port.frames[0], lnk::buildRequestFrame(kReadCommand, {}).joined());
}

// Short ASCII commands, lower-case ones, commands too long for the usual frame and ones
// outside ASCII all go out as the same frame: upper case, the codec's bytes.
TEST_F(SendReceive, EveryCommandGoesOutAsItsFrame)
{
    const QString commands[] = {
        kReadCommand,
        QStringLiteral("0201c00000018001"),
        QStringLiteral("0202") + QString(1500, QLatin1Char('a')),
        QStringLiteral("0203") + QString::fromUtf8("\u30c6\u30b9\u30c8"),
    };
    for (const QString& command : commands) {
        port.frames.clear();
        QString end;
        // A 100 ms limit keeps each exchange short; nothing is queued, so only the written frame
        // is checked.
        fnkSendReceive(amp(), command, 0, 100, end);
        ASSERT_FALSE(port.frames.isEmpty()) << command.left(20).toStdString();
        EXPECT_EQ(port.frames[0], lnk::buildRequestFrame(command, {}).joined()) << command.left(20).toStdString();
    }
}

TEST_F(SendReceive, WaitForTheLinkEndsAtItsLimit)
{
    testsupport::linkFields(amp()).linkBusy = -1;
    int events = 0;
    onEvents = [&] { ++events; };
    const int64_t start = clock.monotonicMs();
    // With linkBusy never cleared, the wait runs events until its 5000 ms limit and then frees the
    // link itself.
    subWaitLinkFree(amp(), 5000);
    EXPECT_EQ(clock.monotonicMs() - start, 5000);
    EXPECT_EQ(testsupport::linkFields(amp()).linkBusy, 0);
    EXPECT_GT(events, 0) << "pending events run while waiting";

    // Freed by an event: the wait ends there.
    testsupport::linkFields(amp()).linkBusy = -1;
    events = 0;
    onEvents = [&] {
        // The third event frees the link, so the wait ends within 10 ms on the scripted clock.
        if (++events == 3)
            testsupport::linkFields(amp()).linkBusy = 0;
    };
    const int64_t second = clock.monotonicMs();
    subWaitLinkFree(amp(), 5000);
    EXPECT_LT(clock.monotonicMs() - second, 10);
}

TEST_F(SendReceive, OpeningReportsItsFailures)
{
    // Already open: message 409, the settings stay.
    EXPECT_FALSE(fnkOpenPort(amp(), 2, QStringLiteral("9600,n,8,1")));
    EXPECT_EQ(shownIds(), QList<long>{409});
    EXPECT_EQ(port.commPort(), 1);

    subClosePort(amp());
    port.openResult = plat::PortOpenResult::InvalidPort;
    // An invalid port shows message 413 with the port number, 17, as its first insert; an open
    // error shows 409.
    EXPECT_FALSE(fnkOpenPort(amp(), 17, QStringLiteral("38400,n,8,1")));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].id, 413);
    EXPECT_EQ(shown[1].insert1, "17");

    port.openResult = plat::PortOpenResult::OpenError;
    EXPECT_FALSE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
    EXPECT_EQ(shown.last().id, 409);
}

TEST(BaudRateText, Codes)
{
    // Codes 0 to 3 give the rates; any other code gives an empty string.
    EXPECT_EQ(fnkBaudRateText(0), "115200");
    EXPECT_EQ(fnkBaudRateText(1), "38400");
    EXPECT_EQ(fnkBaudRateText(2), "19200");
    EXPECT_EQ(fnkBaudRateText(3), "9600");
    EXPECT_EQ(fnkBaudRateText(4), "");
}

// Each amplifier runs the build of the link it was made with: the updater's frames every
// command with the default header, the main program's with the caller's.
TEST_F(SendReceive, EachAmplifierRunsTheBuildItWasMadeWith)
{
    // An amplifier made with the updater config on the same port, while the fixture's amp keeps
    // its own config.
    lnk::Amplifier updaterLink(port, lnk::servicesOf(*this), lnk::LinkConfig::updater());
    QString code;
    fnkSendReceive(updaterLink, kReadCommand, 0, 100, code, QStringLiteral("01020"));
    fnkSendReceive(amp(), kReadCommand, 0, 100, code, QStringLiteral("01020"));
    ASSERT_EQ(port.frames.size(), 2);
    // mid(1, 5) skips STX and reads the five-character header: the updater sends 00000 whatever
    // the caller passes, while the main build sends the caller's 01020.
    EXPECT_EQ(port.frames[0].mid(1, 5), "00000");
    EXPECT_EQ(port.frames[1].mid(1, 5), "01020");
    // The updater build's reply array holds 451 bytes, against 40002 in the main build.
    EXPECT_EQ(testsupport::linkFields(updaterLink).reply.size(), 451u);
}

// The updater's build of the same code.
class UpdaterSendReceive : public SendReceive {
protected:
    void SetUp() override
    {
        SendReceive::SetUp();
        testsupport::linkFields(amp()).config = lnk::LinkConfig::updater();
        // log() reads VeltLog.txt from this temporary folder, so pointing QEL_PROGRAM_DIR here
        // shows exactly this test's lines; TearDown unsets it before the base teardown.
        qputenv("QEL_PROGRAM_DIR", dir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("QEL_PROGRAM_DIR");
        SendReceive::TearDown();
    }
    QString log() const
    {
        QFile f(dir.filePath("VeltLog.txt"));
        // A missing file gives an empty string, which the tests read as no diagnostic line.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QTemporaryDir dir;
};

TEST_F(UpdaterSendReceive, WholeFrameCheckAndTheDiagnosticLine)
{
    const QByteArray body = "ABC7" "00" "0201" "0000";
    port.queue({Delivery{0, replyFrame(body)}});
    // The header ABC7 is still accepted because the updater's check covers the frame as sent.
    EXPECT_EQ(exchange(), "0000") << "the whole-frame check accepts any header";

    for (int i = 0; i < 3; ++i)
        port.queue({Delivery{0, replyFrame(body, 1)}});
    // Three damaged replies give an empty result and bccError -1, with four frames in all counting
    // the first exchange, and exactly one diagnostic line ending in CRLF.
    EXPECT_EQ(exchange(), "");
    EXPECT_EQ(testsupport::linkFields(amp()).bccError, -1);
    EXPECT_EQ(port.frames.size(), 4);
    const QString line = log();
    EXPECT_TRUE(line.contains(" [NG2] S:True E:True B:True P:True U:450 A:02 01 00 00 00 ")) << qPrintable(line);
    EXPECT_EQ(line.count("\r\n"), 1);
}

TEST_F(UpdaterSendReceive, HeaderIsAlwaysTheDefaultAndTheArrayIsSmall)
{
    endCode.clear();
    fnkSendReceive(amp(), kReadCommand, 0, 100, endCode, QStringLiteral("01020"));
    ASSERT_EQ(port.frames.size(), 1);
    EXPECT_EQ(port.frames[0].mid(1, 5), "00000");
    EXPECT_EQ(testsupport::linkFields(amp()).reply.size(), 451u);
    // With no reply there is no end code, and so no diagnostic line is logged.
    EXPECT_TRUE(log().isEmpty()) << "no diagnostic line without an end code";
}

} // namespace
