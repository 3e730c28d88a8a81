// The command builders over a scripted port: the texts they send, their timeouts, what
// they decode, and what they leave alone offline or after a failure.
#include "link/link_close.h"
#include "link/command_builders.h"
#include "link/group_readers.h"
#include "link/reply_decoding.h"
#include "link/tests/link_test_support.h"
#include "test_support/link_fields.h"

#include <gtest/gtest.h>

namespace {

using namespace linktest;

// Each test queues the replies it expects on the scripted port before calling a builder, one per
// frame the call should send. Frames, their send times, the reported errors and the message boxes
// shown are all recorded by the fixture for the assertions.
class Builders : public LinkFixture {
protected:
    // A "0000" answer echoing the request code of the command it answers, with data.
    void answerOk(const char* requestCode, const QByteArray& data = {})
    {
        // The first field "00" and end code "0000" make a success reply; the failure tests use
        // "0F" with a device end code such as "2205" instead.
        port.queue(reply("00", QString::fromLatin1(requestCode), "0000", data));
    }
};

TEST_F(Builders, OfflineEveryBuilderAnswers0000AndSendsNothing)
{
    // With gLngOnline at 0 the link is offline. The outputs and status fields are preset to values
    // no builder would produce, so the checks below show that none of them was written.
    amp().image().gLngOnline = 0;
    double value = 7;
    QString number = "10";
    amp().image().gStrUnitStatus = "01";
    amp().image().gLngStatusChCount = 4;
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(fnkReadParamQuiet(amp(), "C000", 1, value, 0), "0000");
    EXPECT_EQ(fnkWriteParam(amp(), "8002", 1, 1, 1), "0000");
    EXPECT_EQ(fnkSendOperation(amp(), "97", 0), "0000");
    EXPECT_EQ(fnkSendOperationValue(amp(), "45", 1, 3), "0000");
    const lnk::Answer unitOperation = fnkSendUnitOperation(amp(), "85", "0");
    EXPECT_EQ(unitOperation.code, "0000");
    const lnk::Answer area = fnkReadArea(amp(), "F0", 0, 1);
    EXPECT_EQ(area.code, "0000");
    EXPECT_EQ(fnkReadSlotParam(amp(), "C", number, 3, value, 1), "0000");
    EXPECT_EQ(fnkWriteSlotParam(amp(), "C", number, 3, 1, 1), "0000");
    EXPECT_EQ(fnkReadSlotUnit(amp(), 3, value, 1), "0000");
    EXPECT_EQ(fnkWriteSlotUnit(amp(), 3, 1, 1), "0000");
    EXPECT_EQ(fnkSelectBank(amp(), 0, 2), "0000");
    const lnk::Answer status = fnkReadStatus(amp(), "0601");
    EXPECT_EQ(status.code, "0000");
    const lnk::Answer model = fnkReadModelInfo(amp(), "0501");
    EXPECT_EQ(model.code, "0000");
    double processTime = 5;
    // Offline, the process-time read and the calculation mode still report success, so a caller
    // cannot tell them from a real success by the return value.
    EXPECT_TRUE(fnkReadProcessTime(amp(), processTime));
    EXPECT_TRUE(fnkSetCalculationMode(amp(), 1));
    EXPECT_TRUE(port.frames.isEmpty());
    EXPECT_EQ(value, 7);
    EXPECT_EQ(number, "10");
    EXPECT_EQ(processTime, 5);
    EXPECT_EQ(amp().image().gStrUnitStatus, "01");
    EXPECT_EQ(amp().image().gLngStatusChCount, 4);
    for (const lnk::Answer* answer : {&unitOperation, &area, &status, &model})
        EXPECT_TRUE(answer->reply.empty()) << "no reply bytes offline";
    // The fixture clock starts at 1000000 ms and only moves when the code waits; online the 8002
    // write waits a second (see WriteOf8002WaitsASecondFirst), but offline it does not.
    EXPECT_EQ(clock.monotonicMs(), 1000000) << "no wait offline, not even for 8002";
}

// Format 0 reads a four-digit sign field ("0100" negative, "0000" positive) and then a hex
// magnitude, so 0x01F4 gives -500 or 500. Format 1 takes the low byte first, so "FF00" gives 255.
// Format 2 is eight hex digits, so 0x000186A0 gives 100000.
TEST_F(Builders, ReadDecodesByFormat)
{
    struct Case {
        int format;
        QByteArray data;   // after the echoed address
        double value;
    };
    const Case cases[] = {
        {0, "0100" "01F4", -500}, {0, "0000" "01F4", 500}, {1, "FF00", 255}, {2, "000186A0", 100000},
    };
    for (const Case& c : cases) {
        // The data echoes the requested address "C000" "0001" "8001"; the value bytes follow it.
        answerOk("0201", "C00000018001" + c.data);
        double value = 0;
        EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, c.format), "0000");
        EXPECT_EQ(value, c.value) << c.data.constData();
    }
    // The read command is "0201", the number, the channel as four hex digits, then "8001".
    EXPECT_EQ(port.commands().first(), "0201C00000018001");
    EXPECT_EQ(testsupport::linkFields(amp()).lastCommand, "0201C00000018001");
}

TEST_F(Builders, ShortReplyFailsTheReadAndKeepsTheValue)
{
    answerOk("0201", "C00000018001");   // no value bytes
    double value = 3;
    // Without value bytes the read fails with "9999" instead of the reply's "0000", and the
    // caller's value is left as it was.
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "9999");
    EXPECT_EQ(value, 3);
    EXPECT_EQ(reportedErrors.size(), 1);

    answerOk("0201", "C00000018001");
    EXPECT_EQ(fnkReadParamQuiet(amp(), "C000", 1, value, 0), "9999");
    EXPECT_EQ(reportedErrors.size(), 1) << "the quiet read shows nothing";
}

TEST_F(Builders, FailedReadLeavesTheValue)
{
    port.queue(reply("0F", "0201", "2205"));
    answer({1, 2});   // OK in the error box while applying, then Cancel in message 407
    amp().image().gIntApplyRunning = 1;
    double value = 3;
    // The device end code comes back as the result, not "9999", and the value keeps its old
    // content.
    EXPECT_EQ(fnkReadParam(amp(), "C000", 1, value, 0), "2205");
    EXPECT_EQ(value, 3);
}

TEST_F(Builders, WritesInBothForms)
{
    answerOk("0202");
    answerOk("0202");
    // -12.5 rounds half to even to 12, so the signed form is sign "0100" plus magnitude "000C". In
    // the byte form, 300 wraps to its low byte 0x2C, followed by "00".
    EXPECT_EQ(fnkWriteParam(amp(), "C008", 2, -12.5, 0), "0000");
    EXPECT_EQ(fnkWriteParam(amp(), "C008", 2, 300, 1), "0000");
    EXPECT_EQ(port.commands(), (QStringList{"0202C008000280010100000C", "0202C00800028001" "2C00"}));
    // 0x31 is the same check byte as in the worked example of the RequestFrame tests.
    EXPECT_EQ(static_cast<uint8_t>(port.frames[0].back()), 0x31);
}

TEST_F(Builders, WriteOf8002WaitsASecondFirst)
{
    answerOk("0202");
    const int64_t start = clock.monotonicMs();
    EXPECT_EQ(fnkWriteParam(amp(), "8002", 1, 2, 1), "0000");
    ASSERT_EQ(port.frameTimes.size(), 1);
    // The one-second wait comes before the frame goes out, so it is measured to the send time and
    // not to the reply.
    EXPECT_EQ(port.frameTimes[0] - start, 1000);
}

TEST_F(Builders, WriteWithAValueBeyondRangeIsReportedOnce)
{
    // 1e300 cannot be turned into hex text; the write returns "9999", reports once, and sends
    // nothing.
    EXPECT_EQ(fnkWriteParam(amp(), "C000", 1, 1e300, 0), "9999");
    EXPECT_EQ(reportedErrors.size(), 1);
    EXPECT_TRUE(port.frames.isEmpty());
}

TEST_F(Builders, OperationTimeouts)
{
    struct Case {
        const char* op;
        bool unit;
        int64_t timeout;
    };
    const Case cases[] = {{"97", false, 300}, {"39", false, 5000}, {"80", true, 10000},
                          {"85", true, 5000}, {"86", true, 60000}};
    for (const Case& c : cases) {
        // No reply is queued, so every frame times out. A silent retry of -1 suppresses the
        // no-reply box, and only the unit operations send three frames.
        amp().image().gIntSilentRetry = -1;   // no reply, silently: no box (unit operations try three frames)
        const int64_t start = clock.monotonicMs();
        const qsizetype framesBefore = port.frames.size();
        const QString r = c.unit ? fnkSendUnitOperation(amp(), c.op, "0").code : fnkSendOperation(amp(), c.op, 0, "0000", -1);
        EXPECT_EQ(r, "9999") << c.op;
        const qsizetype frames = port.frames.size() - framesBefore;
        EXPECT_EQ(frames, c.unit ? 3 : 1) << c.op;
        // Each unanswered frame costs its timeout plus 1 ms. For unit operation "86" that is 3 ×
        // 60001 = 180003 ms; for operation "97" it is 1 × 301 ms.
        EXPECT_EQ(clock.monotonicMs() - start, frames * (c.timeout + 1)) << c.op;
    }
}

TEST_F(Builders, OperationTexts)
{
    answerOk("3005");
    answerOk("3005");
    answerOk("3005");
    fnkSendOperation(amp(), "39", 2);
    fnkSendOperationValue(amp(), "45", 1, -5);
    fnkSendUnitOperation(amp(), "80", "300");
    // Channel 2 becomes "02" and the default tail is "0000". The value -5 appears as "0005", and
    // the unit argument "300" is sent as hex "012C".
    EXPECT_EQ(port.commands(), (QStringList{"3005390200" "00", "300545010005", "30058000012C"}));
}

TEST_F(Builders, AfterChangeIsOperation97ToChannel0WithItsShortTimeout)
{
    answerOk("3005");
    EXPECT_EQ(fnkSendAfterChange(amp()), "0000");
    EXPECT_EQ(port.commands(), QStringList{"300597000000"});

    // An amplifier that does not answer costs one frame and 300 ms, and never a box:
    // nobody looks at the answer, so the no-reply message would only stop the user.
    const int64_t start = clock.monotonicMs();
    EXPECT_EQ(fnkSendAfterChange(amp()), "9999");
    EXPECT_EQ(port.commands(), (QStringList{"300597000000", "300597000000"}));
    // 301 ms is one 300 ms timeout plus 1 ms, with a single frame and no retry.
    EXPECT_EQ(clock.monotonicMs() - start, 301);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Builders, AreaReadHandsBackTheReplyBytes)
{
    answerOk("0101", "00010203");
    const lnk::Answer answer = fnkReadArea(amp(), "F0", 0, 1);
    EXPECT_EQ(answer.code, "0000");
    // The reply holds the echoed request code and end code, then the data, each pair of hex
    // characters as one byte.
    EXPECT_EQ(answer.reply, (lnk::ByteArray{0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03}));
    // The area read is "0101", the area, a four-digit start and a six-digit count.
    EXPECT_EQ(port.commands().first(), "0101F00000000001");
}

TEST_F(Builders, SlotBuildersRewriteTheNumber)
{
    answerOk("0202");
    QString number = "10";
    EXPECT_EQ(fnkWriteSlotParam(amp(), "C", number, 3, 70000, 1), "0000");
    // The family letter plus the number in three hex digits (10 is 00A) replaces the caller's text
    // in place.
    EXPECT_EQ(number, "C00A");
    // The slot goes in as "03" followed by "00" and "8001". In family C, 70000 is written as eight
    // hex digits, 00011170.
    EXPECT_EQ(port.commands().last(), "0202C00A03008001" "00011170");

    answerOk("0201", "C00A03008001" "00011170");
    number = "10";
    double value = 0;
    EXPECT_EQ(fnkReadSlotParam(amp(), "C", number, 3, value, 2), "0000");
    // Format 2 decodes the eight echoed digits 00011170 back to 70000.
    EXPECT_EQ(value, 70000);
    EXPECT_EQ(port.commands().last(), "0201C00A03008001");

    answerOk("0201", "800152008001" "FE00");
    EXPECT_EQ(fnkReadSlotUnit(amp(), 82, value, 1), "0000");
    // Unit item 82 is 0x52 in the address, and "FE00" in format 1 gives 254.
    EXPECT_EQ(value, 254);
    answerOk("0202");
    EXPECT_EQ(fnkWriteSlotUnit(amp(), 5, 100, 1), "0000");
    EXPECT_EQ(port.commands().last(), "020280010500" "8001" "6400");
}

TEST_F(Builders, SelectBankTakesTheCurrentBankOfTheSet)
{
    // A bank of -1 asks bankOfSet for the set's current bank; set 1 gives 3.
    bankOfSet = [](long set) { return set == 1 ? 3L : 0L; };
    answerOk("0202");
    answerOk("0202");
    EXPECT_EQ(fnkSelectBank(amp(), 1, -1), "0000");
    EXPECT_EQ(fnkSelectBank(amp(), 0, 5), "0000");
    // Both calls write parameter 8000 on channel 0, with the bank in byte form: 3 becomes "0300"
    // and 5 becomes "0500".
    EXPECT_EQ(port.commands(), (QStringList{"0202800000008001" "0300", "0202800000008001" "0500"}));
}

TEST_F(Builders, ProcessTimeFromElementsFiveToSeven)
{
    answerOk("0101", QByteArray("FF010203"));
    double t = 9;
    EXPECT_TRUE(fnkReadProcessTime(amp(), t));
    // The elements are 01 01 00 00 FF 01 02 03, so elements five to seven make 0x010203 = 66051.
    EXPECT_EQ(t, 0x01 * 65536 + 0x02 * 256 + 0x03);

    port.queue(reply("0F", "0101", "2205"));
    answer({2});   // Cancel in message 407
    // A refused read still returns true, with the time already cleared.
    EXPECT_TRUE(fnkReadProcessTime(amp(), t));
    EXPECT_EQ(t, 0) << "cleared before the exchange";
    lnk::closeDeclined(amp().image());   // the user keeps the program running

    answerOk("0101", QByteArray("FF01"));
    // "FF01" leaves no element seven, so this read returns false and shows message 432.
    EXPECT_FALSE(fnkReadProcessTime(amp(), t));
    EXPECT_EQ(shown.last().id, 432);
    EXPECT_EQ(shown.last().insert2, "text20501");
}

TEST_F(Builders, StatusRead)
{
    answerOk("0601", "0104");
    EXPECT_EQ(fnkReadStatus(amp(), "0601").code, "0000");
    EXPECT_EQ(amp().image().gStrUnitStatus, "01");
    // "0104" splits into the status "01" and the channel count 0x04 = 4.
    EXPECT_EQ(amp().image().gLngStatusChCount, 4);

    answerOk("0601", "01");
    EXPECT_EQ(fnkReadStatus(amp(), "0601").code, "9999");
    EXPECT_EQ(shown.last().id, 512);
    EXPECT_EQ(shown.last().insert1, "0601");
    // Unlike the value reads, a short status reply clears both fields instead of keeping them.
    EXPECT_EQ(amp().image().gStrUnitStatus, "");
    EXPECT_EQ(amp().image().gLngStatusChCount, 0);
}

// A "0501" reply: 7 model characters, 13 further characters, then the version text.
QByteArray modelData(const char* model, const char* version)
{
    // leftJustified pads a short model with spaces and cuts a long one to seven characters.
    return QByteArray(model).leftJustified(7, ' ', true) + QByteArray(13, '-') + version;
}

TEST_F(Builders, ModelInfoVersions)
{
    answerOk("0501", modelData("KS-1000", "V1.20 B2.00 A3.1"));
    EXPECT_EQ(fnkReadModelInfo(amp(), "0501").code, "0000");
    // Each V, B and A field runs up to the next marker, so it keeps the separating space.
    EXPECT_EQ(amp().image().gStrUnitVersion, "1.20 ");
    EXPECT_EQ(amp().image().gStrUnitVersionB, "2.00 ");
    EXPECT_EQ(amp().image().gStrUnitVersionA, "3.1");
    EXPECT_EQ(amp().image().gStrModelSuffix, "0");
    // An accepted controller does not end the program.
    EXPECT_EQ(immediateEnds, 0);
}

TEST_F(Builders, ModelInfoRefusesAnotherController)
{
    struct Case {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        {"no KS- in the model", modelData("KQ-1000", "V1.20 B2.00 A3.1")},
        {"no KS- even with a plain version", modelData("XX-1000", "VER 1.00")},
        {"model without two final digits", modelData("KS-100A", "V1.20 B2.00 A3.1")},
    };
    for (const Case& c : cases) {
        immediateEnds = 0;
        shown.clear();
        answerOk("0501", c.data);
        // A refused controller answers "6666", shows only message 419 and ends the program once.
        EXPECT_EQ(fnkReadModelInfo(amp(), "0501").code, "6666") << c.name;
        EXPECT_EQ(shownIds(), QList<long>{419}) << c.name;
        EXPECT_EQ(immediateEnds, 1) << c.name;
        // The end request is cleared so that the next case starts from a running link.
        amp().image().endRequested = false;
    }
}

TEST(VersionText, Forms)
{
    struct Case {
        const char* text;
        const char* v;
        const char* b;
        const char* a;
        bool hasB;
    };
    // A missing V or A field gives "0". The "VER" form sets no B or A fields and has hasB false.
    // The last field has no trailing space, and an empty text gives "0" with hasB false.
    const Case cases[] = {
        {"V1.20 B2.00 A3.1", "1.20 ", "2.00 ", "3.1", true},
        {"B2.00 A3.1", "0", "2.00 ", "3.1", true},
        {"V1.20 B2.00", "1.20 ", "2.00", "0", true},
        {"VER 1.05 X", "1.05", "", "", false},
        {"VER 1.05", "1.05", "", "", false},
        {"", "0", "", "", false},
    };
    for (const Case& c : cases) {
        const lnk::ControllerVersions v = lnk::parseVersionText(QString::fromLatin1(c.text));
        EXPECT_EQ(v.version, c.v) << c.text;
        EXPECT_EQ(v.hasB, c.hasB) << c.text;
        if (c.hasB) {
            EXPECT_EQ(v.versionB, c.b) << c.text;
            EXPECT_EQ(v.versionA, c.a) << c.text;
        }
    }
}

TEST_F(Builders, CalculationModeSequences)
{
    struct Case {
        const char* name;
        long mode;
        int16_t newForm;
        int curCh;
        std::vector<int16_t> types;
        QStringList commands;
    };
    const Case cases[] = {
        {"mode 0, newer form", 0, -1, 2, {0, 0, 0},
         {"0202800200028001" "0000", "300569010F02", "0101E30001000001", "0202800200018001" "0000"}},
        {"mode 0, older form", 0, 0, 2, {0, 0, 0},
         {"0202800200028001" "0000", "0101E10001000001", "0202800200018001" "0000"}},
        {"mode 2", 2, 0, 2, {0, 0, 0},
         {"0101E70001000001", "0101E10002000001", "0202800200028001" "0200", "0202800200018001" "0000"}},
        {"mode 1, channel 1 of type 4 is skipped", 1, -1, 2, {0, 4, 0},
         {"0101E10002000001", "0202800200028001" "0100"}},
        {"mode 0, current channel of type 6 is skipped", 0, 0, 2, {0, 0, 6},
         {"0101E10001000001", "0202800200018001" "0000"}},
        {"other mode does nothing", 3, -1, 2, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        // The frames are cleared so that commands() lists this case alone.
        port.frames.clear();
        amp().image().gIntNewCmdSupport = c.newForm;
        amp().image().gIntCurCh = static_cast<int16_t>(c.curCh);
        amp().image().gAryAmpType = c.types;
        for (const QString& command : c.commands)
            port.queue(reply("00", command.left(4), "0000"));
        EXPECT_TRUE(fnkSetCalculationMode(amp(), c.mode)) << c.name;
        EXPECT_EQ(port.commands(), c.commands) << c.name;
    }
}

TEST_F(Builders, CalculationModeStopsAtTheFirstFailure)
{
    amp().image().gIntNewCmdSupport = 0;
    amp().image().gIntCurCh = 2;
    amp().image().gAryAmpType = {0, 0, 0};
    port.queue(reply("00", "0101", "0000"));
    port.queue(reply("0F", "0101", "2205"));   // the E1 read is refused (messages suppressed)
    answer({2});                              // Cancel in message 407
    EXPECT_FALSE(fnkSetCalculationMode(amp(), 1));
    // The failed E1 read is the last frame: nothing is written after it, and the error is reported
    // once.
    EXPECT_EQ(port.frames.size(), 2);
    EXPECT_EQ(reportedErrors.size(), 1);
}

} // namespace

namespace {

TEST_F(Builders, DecimalPointFromAreaD3)
{
    amp().image().gIntCurCh = 2;
    struct Case {
        QByteArray data;   // reply data from element 4
        long code;
        double factor;
    };
    // The factor is 10000 divided by 10 to the power of the code: code 2 gives 100, code 0 gives
    // 10000, and a reply of 7 gives code 4 with factor 1.
    const Case cases[] = {{"000002", 2, 100}, {"000007", 4, 1}, {"00000000", 0, 10000}};
    for (const Case& c : cases) {
        answerOk("0101", c.data);
        long code = -1;
        double factor = -1;
        subReadPointBlock(amp(), code, factor);
        EXPECT_EQ(code, c.code) << c.data.constData();
        EXPECT_EQ(factor, c.factor) << c.data.constData();
    }
    // The point code is read from area D3 on the current channel 2, with a count of one.
    EXPECT_EQ(port.commands().first(), "0101D30002000001");

    // A refused read and a reply without the code leave both and are reported.
    port.queue(reply("00", "0101", "2204"));
    answer({2});   // Cancel in the error box
    answerOk("0101", "0000");
    long code = 3;
    double factor = 10;
    subReadPointBlock(amp(), code, factor);
    EXPECT_EQ(reportedErrors.size(), 1);
    // The end request is cleared so that the second read goes to the port.
    amp().image().endRequested = false;
    subReadPointBlock(amp(), code, factor);
    EXPECT_EQ(reportedErrors.size(), 2);
    // Neither failure changes the caller's code or factor.
    EXPECT_EQ(code, 3);
    EXPECT_EQ(factor, 10);
}

} // namespace
