/*
 * Builds the link's commands, sends each through fnkTransact and decodes the reply into the
 * caller's values or the amplifier image. Most builders run through runBuilder. When the offline
 * shortcut applies, it skips the exchange and reports Normal, and it turns any thrown fault into
 * NoReply, showing the fault unless quiet. exchange stores the command in the transport's
 * lastCommand before sending it, so a message box that answers the exchange can log that command.
 * fnkWriteParam, fnkSelectBank, fnkReadProcessTime, fnkReadStatus and fnkReadModelInfo handle
 * offline and faults in their own code, and the graph and scaling helpers at the end call
 * fnkTransact with no such handling.
 */
#include "link/command_builders.h"
#include "link/transport.h"
#include "link/amplifier.h"

#include "link/link_codes.h"

#include "link/amp_catalogue.h"
#include "link/command_text.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/link_texts.h"
#include "link/reply_decoding.h"
#include "link/transaction.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QByteArray>

namespace {

// Timeouts in milliseconds passed to fnkTransact: 5000 for ordinary exchanges, 300 for the
// after-change operation and 7000 for the graph setup commands.
constexpr long kDefaultTimeoutMs = 5000;
constexpr long kAfterChangeTimeoutMs = 300;
constexpr long kGraphSetupTimeoutMs = 7000;
// Pause taken before every write of parameter "8002" in fnkWriteParam, once per call even when
// that write is retried.
constexpr int kCalculationModeWaitMs = 1000;

// True only when the link configuration enables the offline shortcut and the image shows the link
// as not online (gLngOnline 0).
bool offline(const lnk::Amplifier& amp)
{
    return amp.linkConfig().offlineShortcut && amp.image().gLngOnline == 0;
}

// A VbError gives its own description, and any other exception gives what() in the local 8-bit
// encoding. fnkReadStatus and fnkReadModelInfo choose their message box by whether this text is
// empty.
QString describeFailure(const std::exception& error)
{
    if (const auto* vb = dynamic_cast<const plat::VbError*>(&error))
        return vb->description();
    return QString::fromLocal8Bit(error.what());
}

// Raised when a Normal reply is too short or does not decode. The enclosing catch turns it into
// NoReply and shows the description, which names the command.
[[noreturn]] void raiseMalformedReply(lnk::Amplifier& amp, const QString& command)
{
    throw plat::VbError(plat::kErrSubscriptOutOfRange, lnk::linkDescription(amp, msg::kReplyMalformed, {command}));
}

// The common course of a builder: "" into lnk::transportOf(amp).lastCommand, "0000" offline, then the body
// (which forms the command, exchanges it and decodes); a fault shows message 432 (401
// without a description) unless quiet, and gives "9999".
template <typename Body>
QString runBuilder(lnk::Amplifier& amp, Body body, bool quiet = false)
{
    lnk::transportOf(amp).lastCommand.clear();
    if (offline(amp))
        return enmResponseCode::Normal;
    try {
        return body();
    } catch (const std::exception& error) {
        if (!quiet)
            lnk::linkReportError(amp, describeFailure(error));
        return enmResponseCode::NoReply;
    }
}

// noDialog and rawMode go to fnkTransact unchanged, with -1 as its sixth argument. Only
// fnkWriteParam passes a header.
lnk::Answer exchange(lnk::Amplifier& amp, const QString& command, long timeoutMs, int noDialog = 0, int rawMode = 0,
                     const QString& header = {})
{
    lnk::transportOf(amp).lastCommand = command;
    return fnkTransact(amp, command, rawMode, timeoutMs, noDialog, -1, header);
}

// A builder that hands back the reply bytes: the body exchanges into answer and gives
// its code; offline and after a fault the reply is empty.
template <typename Body>
lnk::Answer runReplyBuilder(lnk::Amplifier& amp, Body body)
{
    lnk::Answer answer;
    answer.code = runBuilder(amp, [&] {
        // The assignment happens only when body returns, so a fault leaves answer
        // default-constructed with an empty reply, and runBuilder then sets its code to NoReply.
        answer = body();
        return answer.code;
    });
    return answer;
}

// Reads and decodes one value; the caller's value changes only on a decoded "0000".
QString readValue(lnk::Amplifier& amp, const QString& command, double& value, int format, int noDialog)
{
    const lnk::Answer answer = exchange(amp, command, kDefaultTimeoutMs, noDialog);
    const QString& r = answer.code;
    if (r == enmResponseCode::Normal) {
        double decoded = 0;
        // format selects how fnkDecodeParamValue reads the reply, and a false result raises the
        // malformed-reply fault.
        if (!fnkDecodeParamValue(answer.reply, decoded, format))
            raiseMalformedReply(amp, command);
        value = decoded;
    }
    return r;
}

QString slotNumberOf(const QString& family, const QString& number)
{
    return lnk::slotNumberText(family, plat::vbVal(number));
}

// An inclusive byte range, clipped at the end of the reply, read in the ANSI code page. For
// example, with a 9-byte reply, first 4 and last 10 give bytes 4 to 8.
QString replyChars(const lnk::ByteArray& reply, size_t first, size_t last)
{
    QByteArray bytes;
    for (size_t i = first; i <= last && i < reply.size(); ++i)
        bytes.append(static_cast<char>(reply[i]));
    return plat::fromAnsi(bytes);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// From `from` up to and including the next blank, or to the end.
QString upToBlank(const QString& text, qsizetype from)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '), from);
    // The blank stays in the result: "1.0 B2" from index 0 gives "1.0 ".
    return blank < 0 ? text.mid(from) : text.mid(from, blank - from + 1);
}

} // namespace

QString fnkReadParam(lnk::Amplifier& amp, const QString& code, int channel, double& value, int format)
{
    return runBuilder(amp, [&] { return readValue(amp, lnk::paramReadCommand(code, channel), value, format, 0); });
}

QString fnkReadParamQuiet(lnk::Amplifier& amp, const QString& code, int channel, double& value, int format)
{
    // noDialog -1 suppresses the transaction's dialog, and quiet suppresses the fault report, so a
    // failure only shows as NoReply.
    return runBuilder(amp, [&] { return readValue(amp, lnk::paramReadCommand(code, channel), value, format, -1); },
                      true);
}

QString fnkReadParamFlags(lnk::Amplifier& amp, const QString& code, int channel, int& bit7, int& bit6, int& bit5, int& bit4)
{
    return runBuilder(amp, [&] {
        const QString command = lnk::paramReadCommand(code, channel);
        const lnk::Answer answer = exchange(amp, command, kDefaultTimeoutMs);
        const QString& r = answer.code;
        if (r == enmResponseCode::Normal) {
            // The flag byte sits at index 12, so a Normal reply needs at least 13 bytes. For
            // example, 0xA0 gives bit7 1, bit6 0, bit5 1 and bit4 0.
            if (answer.reply.size() < 13)
                raiseMalformedReply(amp, command);
            const uint8_t b = answer.reply[12];
            bit7 = (b >> 7) & 1;
            bit6 = (b >> 6) & 1;
            bit5 = (b >> 5) & 1;
            bit4 = (b >> 4) & 1;
        }
        return r;
    });
}

QString fnkWriteParam(lnk::Amplifier& amp, const QString& code, int channel, double value, int byteFlag,
                      const QString& header)
{
    // runBuilder is not used here because of the retry below, so the offline check and the
    // clearing of lastCommand are repeated by hand.
    lnk::transportOf(amp).lastCommand.clear();
    if (offline(amp))
        return enmResponseCode::Normal;
    if (code == QLatin1String("8002"))
        plat::sleepMs(kCalculationModeWaitMs);
    auto attempt = [&] {
        // A nonzero byteFlag selects the byte form of the value text, and zero selects the signed
        // form.
        const QString valueText = byteFlag != 0 ? lnk::byteValueText(value) : lnk::signedValueText(value);
        const QString command = lnk::paramWriteCommand(code, channel, valueText);
        return exchange(amp, command, kDefaultTimeoutMs, 0, 0, header).code;
    };
    // A fault is not shown: the command is built and sent once more, and a fault in that
    // second attempt is reported.
    try {
        return attempt();
    } catch (const std::exception&) {
    }
    try {
        return attempt();
    } catch (const std::exception& error) {
        lnk::linkReportError(amp, describeFailure(error));
        return enmResponseCode::NoReply;
    }
}

QString fnkSendOperation(lnk::Amplifier& amp, const QString& op, int channel, const QString& info, int noDialog)
{
    return runBuilder(amp, [&] {
        // Only OpAfterChange gets the short 300 ms timeout. fnkSendAfterChange sends it to channel
        // 0 with info "0000" and noDialog 1.
        const long timeout = op == enmOperationCode::OpAfterChange ? kAfterChangeTimeoutMs : kDefaultTimeoutMs;
        return exchange(amp, lnk::operationCommand(op, channel, info), timeout, noDialog).code;
    });
}

QString fnkSendAfterChange(lnk::Amplifier& amp)
{
    return fnkSendOperation(amp, enmOperationCode::OpAfterChange, 0, QStringLiteral("0000"), 1);
}

QString fnkSendOperationValue(lnk::Amplifier& amp, const QString& op, int channel, double value)
{
    return runBuilder(amp, [&] {
        return exchange(amp, lnk::operationValueCommand(op, channel, value), kDefaultTimeoutMs).code;
    });
}

lnk::Answer fnkSendUnitOperation(lnk::Amplifier& amp, const QString& op, const QString& argument)
{
    return runReplyBuilder(amp, [&] {
        // The timeout depends on the operation: 5 s for start-up, 60 s for the long run and 10 s
        // for the rest.
        long timeout = 10000;
        if (op == enmOperationCode::OpStartUp)
            timeout = 5000;
        else if (op == enmOperationCode::OpLongRun)
            timeout = 60000;
        return exchange(amp, lnk::unitOperationCommand(op, plat::vbVal(argument)), timeout);
    });
}

lnk::Answer fnkReadArea(lnk::Amplifier& amp, const QString& area, int channelOrAddress, long count, int noDialog)
{
    return runReplyBuilder(amp,
        [&] { return exchange(amp, lnk::areaReadCommand(area, channelOrAddress, count), kDefaultTimeoutMs, noDialog); });
}

QString fnkReadSlotParam(lnk::Amplifier& amp, const QString& family, QString& number, int slot, double& value, int format)
{
    return runBuilder(amp, [&] {
        // number is replaced in place by the slot number text for the family, so the caller keeps
        // the converted form even when the exchange then fails.
        number = slotNumberOf(family, number);
        return readValue(amp, lnk::slotParamReadCommand(number, slot, amp.image().gIntUnitNo), value, format, 0);
    });
}

QString fnkWriteSlotParam(lnk::Amplifier& amp, const QString& family, QString& number, int slot, double value, int format)
{
    return runBuilder(amp, [&] {
        number = slotNumberOf(family, number);
        const QString command = lnk::slotParamWriteCommand(number, slot, amp.image().gIntUnitNo,
                                                      lnk::slotParamValueText(family, value, format));
        return exchange(amp, command, kDefaultTimeoutMs).code;
    });
}

QString fnkReadSlotUnit(lnk::Amplifier& amp, int slot, double& value, int format)
{
    return runBuilder(amp, [&] { return readValue(amp, lnk::slotItemReadCommand(slot, amp.image().gIntUnitNo), value, format, 0); });
}

QString fnkWriteSlotUnit(lnk::Amplifier& amp, int slot, double value, int byteFlag)
{
    return runBuilder(amp, [&] {
        const QString valueText = byteFlag != 0 ? lnk::byteValueText(value) : lnk::signedValueText(value);
        return exchange(amp, lnk::slotItemWriteCommand(slot, amp.image().gIntUnitNo, valueText), kDefaultTimeoutMs).code;
    });
}

QString fnkReadSysParam(lnk::Amplifier& amp, double number, double& value, int format)
{
    return runBuilder(amp, [&] {
        // A zero in value is turned into 2 before the read. readValue overwrites it only on a
        // decoded Normal, so otherwise the 2 stays.
        if (value == 0)
            value = 2;
        return readValue(amp, lnk::sysParamReadCommand(number, amp.image().gIntUnitNo), value, format, 0);
    });
}

QString fnkProbeSysParam(lnk::Amplifier& amp, double number)
{
    return runBuilder(amp, [&] {
        // Only the response code matters here: the reply is not decoded, so this tests whether the
        // unit answers for that system parameter.
        return exchange(amp, lnk::sysParamReadCommand(number, amp.image().gIntUnitNo), kDefaultTimeoutMs).code;
    });
}

QString fnkSelectBank(lnk::Amplifier& amp, long configSet, long bank)
{
    try {
        // Bank -1 stands for the configuration set's current bank as given by linkCurrentBank. A
        // fault from that lookup is caught here, because fnkWriteParam only catches its own
        // exchange faults. The bank goes to parameter "8000" of the unit in byte form.
        const long number = bank == -1 ? lnk::linkCurrentBank(amp, configSet) : bank;
        return fnkWriteParam(amp, QStringLiteral("8000"), amp.image().gIntUnitNo, static_cast<double>(number), 1);
    } catch (const std::exception& error) {
        lnk::linkReportError(amp, describeFailure(error));
        return enmResponseCode::NoReply;
    }
}

bool fnkReadProcessTime(lnk::Amplifier& amp, double& processTime, QString* response)
{
    // Set to Normal first, so the offline return below also reports Normal.
    if (response)
        *response = enmResponseCode::Normal;
    if (offline(amp))
        return true;
    const QString command = lnk::processTimeReadCommand(amp.image().gIntUnitNo);
    try {
        // Reset before the exchange, so a non-Normal answer leaves 0.
        processTime = 0;
        const lnk::Answer answer = exchange(amp, command, kDefaultTimeoutMs, -1);
        const lnk::ByteArray& reply = answer.reply;
        if (response)
            *response = answer.code;
        if (answer.code == enmResponseCode::Normal) {
            if (reply.size() < 8)
                raiseMalformedReply(amp, command);
            // Bytes 5 to 7 form a big-endian 24-bit value. For example, 0x01 0x02 0x03 gives 65536
            // + 512 + 3 = 66051.
            processTime = reply[5] * 65536.0 + reply[6] * 256.0 + reply[7];
        }
        return true;
    } catch (const std::exception& error) {
        if (response)
            *response = enmResponseCode::NoReply;
        // Unlike the builders, this shows the unexpected-error box with the bank-settings text and
        // returns false. The response is set to NoReply when the caller asked for it.
        lnk::linkMessageBox(amp, msg::kUnexpectedError, lnk::LinkMsg::Critical, describeFailure(error), lnk::linkResString(amp, msg::kBankSettingsProcessingError));
        return false;
    }
}

bool lnk::parseControllerStatus(const lnk::ByteArray& reply, lnk::ControllerStatus& out)
{
    // Bytes 4 and 5 hold the status text, and bytes 6 and 7 hold the channel count in hexadecimal
    // ("0C" gives 12). When the count is not hexadecimal, out stays unchanged and the result is
    // false.
    if (reply.size() < 8)
        return false;
    bool ok = false;
    const int32_t count = static_cast<int32_t>(replyChars(reply, 6, 7).toInt(&ok, 16));
    if (!ok)
        return false;
    out.status = replyChars(reply, 4, 5);
    out.channelCount = count;
    return true;
}

lnk::Answer fnkReadStatus(lnk::Amplifier& amp, const QString& command)
{
    lnk::transportOf(amp).lastCommand.clear();
    if (offline(amp))
        return {enmResponseCode::Normal, {}};
    lnk::Answer answer;
    try {
        // Both fields are cleared before the exchange, so a non-Normal answer or a fault leaves an
        // empty status and a count of 0.
        amp.image().gStrUnitStatus.clear();
        amp.image().gLngStatusChCount = 0;
        answer = exchange(amp, command, kDefaultTimeoutMs, 0, -1);
        if (answer.code == enmResponseCode::Normal) {
            lnk::ControllerStatus status;
            if (!lnk::parseControllerStatus(answer.reply, status))
                raiseMalformedReply(amp, command);
            amp.image().gStrUnitStatus = status.status;
            amp.image().gLngStatusChCount = status.channelCount;
        }
        return answer;
    } catch (const std::exception& error) {
        const QString description = describeFailure(error);
        // An empty description shows the no-reply message, and otherwise the communication-error
        // box names the command and the description.
        if (description.isEmpty())
            lnk::linkMessageBox(amp, msg::kNoReplyFromAmplifier, lnk::LinkMsg::Critical);
        else
            lnk::linkMessageBox(amp, msg::kCommunicationError, lnk::LinkMsg::Critical, command, description);
        answer.code = enmResponseCode::NoReply;
        return answer;
    }
}

lnk::ControllerVersions lnk::parseVersionText(const QString& text)
{
    lnk::ControllerVersions v;
    const qsizetype vAt = text.indexOf(QLatin1Char('V'));
    // Any 'B' in the text, wherever it appears, selects the second form. Without one, the version
    // starts four characters past 'V' and stops before the next blank: "VER 1.02 X" gives "1.02".
    if (!text.contains(QLatin1Char('B'))) {
        if (vAt < 0) {
            v.version = QStringLiteral("0");
        } else {
            const qsizetype from = vAt + 4;
            const qsizetype blank = text.indexOf(QLatin1Char(' '), from);
            v.version = blank < 0 ? text.mid(from) : text.mid(from, blank - from);
        }
        return v;
    }
    v.hasB = true;
    qsizetype after = 0;
    if (vAt < 0) {
        v.version = QStringLiteral("0");
    } else {
        // The pieces include their trailing blank, and each search starts after the previous
        // piece. For "V1.0 B2.0 A3", version is "1.0 ", B is found at 5, versionB is "2.0 ", A is
        // found at 10 and versionA is "3". A piece that is not found reads "0".
        v.version = upToBlank(text, vAt + 1);
        after = vAt + 1 + v.version.size();
    }
    const qsizetype bAt = text.indexOf(QLatin1Char('B'), after);
    if (bAt < 0) {
        v.versionB = QStringLiteral("0");
    } else {
        v.versionB = upToBlank(text, bAt + 1);
        after = bAt + 1 + v.versionB.size();
    }
    const qsizetype aAt = text.indexOf(QLatin1Char('A'), after);
    v.versionA = aAt < 0 ? QStringLiteral("0") : text.mid(aAt + 1);
    return v;
}

lnk::Answer fnkReadModelInfo(lnk::Amplifier& amp, const QString& command)
{
    lnk::transportOf(amp).lastCommand.clear();
    if (offline(amp))
        return {enmResponseCode::Normal, {}};
    lnk::Answer answer;
    // Keeps the reply already received but replaces the response code.
    const auto refused = [&answer](const QString& code) {
        answer.code = code;
        return answer;
    };
    try {
        answer = exchange(amp, command, kDefaultTimeoutMs, 0, -1);
        const lnk::ByteArray& reply = answer.reply;
        if (answer.code != enmResponseCode::Normal)
            return answer;
        QString model;
        // Only command "0501" reads a model, from bytes 4 to 10, and requires it to contain "KS-".
        // For other commands the model stays empty.
        if (command == QLatin1String("0501")) {
            if (reply.size() < 11)
                raiseMalformedReply(amp, command);
            model = replyChars(reply, 4, 10);
            if (!model.contains(QLatin1String("KS-"))) {
                fnkCommErrorBox(amp, 419, command, QString(), enmResponseCode::WrongController);
                return refused(enmResponseCode::WrongController);
            }
        }
        // The version text runs from byte 24 to the end of the reply, and is empty when the reply
        // is shorter than 25 bytes.
        const QString versionText = reply.size() > 24 ? replyChars(reply, 24, reply.size() - 1) : QString();
        const lnk::ControllerVersions v = lnk::parseVersionText(versionText);
        amp.image().gStrUnitVersion = v.version;
        if (v.hasB) {
            amp.image().gStrUnitVersionB = v.versionB;
            amp.image().gStrUnitVersionA = v.versionA;
            // With a B version, the model must end in two digits, and its last digit becomes the
            // suffix. An empty model therefore makes a B-form reply from any command other than
            // "0501" refused as a wrong controller.
            if (model.size() >= 2 && isDigit(model[model.size() - 1]) && isDigit(model[model.size() - 2])) {
                amp.image().gStrModelSuffix = model.right(1);
            } else {
                fnkCommErrorBox(amp, 419, command, QString(), enmResponseCode::WrongController);
                return refused(enmResponseCode::WrongController);
            }
        }
        return answer;
    } catch (const std::exception& error) {
        const QString description = describeFailure(error);
        if (description.isEmpty())
            lnk::linkMessageBox(amp, msg::kCommandPrefix, lnk::LinkMsg::Critical);
        else
            lnk::linkMessageBox(amp, msg::kCommunicationError, lnk::LinkMsg::Critical, command, description);
        return refused(enmResponseCode::NoReply);
    }
}

bool fnkSetCalculationMode(lnk::Amplifier& amp, long mode)
{
    if (offline(amp))
        return true;
    // A mode outside 0 to 2 is accepted without any exchange.
    if (mode < 0 || mode > 2)
        return true;

    const QString code = QStringLiteral("8002");
    const int cur = amp.image().gIntCurCh;
    // A channel whose amplifier-type row sets skipsCalculationMode gets no exchange and counts as
    // success.
    auto skipped = [&amp](int channel) { return lnk::ampTypeRowOf(amp.image(), channel).skipsCalculationMode; };
    auto step = [&](int channel, auto run) -> bool {
        if (skipped(channel))
            return true;
        const QString r = run();
        if (r == enmResponseCode::Normal)
            return true;
        // The first failing step reports its response code and ends the sequence with false, so
        // the later steps are not sent.
        lnk::linkReportError(amp, lnk::linkDescription(amp, msg::kCalculationModeNotSet, {r}));
        return false;
    };
    auto writeMode = [&](int channel, long value) {
        return step(channel, [&] { return fnkWriteParam(amp, code, channel, static_cast<double>(value), 1); });
    };
    auto readArea = [&](int channel, const QString& area, int address) {
        return step(channel, [&] { return fnkReadArea(amp, area, address, 1, -1).code; });
    };

    if (mode == 0) {
        if (!writeMode(cur, 0))
            return false;
        // gIntNewCmdSupport -1 selects the operation-value form followed by an E3 area read on
        // channel 1, and otherwise only an E1 read is made.
        if (amp.image().gIntNewCmdSupport == -1) {
            if (!step(1, [&amp] { return fnkSendOperationValue(amp, enmOperationCode::OpCalculationMode, 1, 0x0F02); }))
                return false;
            if (!readArea(1, QStringLiteral("E3"), 1))
                return false;
        } else {
            if (!readArea(1, QStringLiteral("E1"), 1))
                return false;
        }
        return writeMode(1, 0);
    }

    // Modes 1 and 2 take the same road in both command forms.
    if (!readArea(1, QStringLiteral("E7"), 1))
        return false;
    // Here the current channel serves both as the channel and as the area address.
    if (!readArea(cur, QStringLiteral("E1"), cur))
        return false;
    if (!writeMode(cur, mode))
        return false;
    // Every mode ends by writing 0 to channel 1.
    return writeMode(1, 0);
}

namespace lnk {

// These three helpers skip runBuilder, so they have no offline shortcut, no lastCommand record and
// no catch, and faults reach the caller. The graph commands use the 7000 ms timeout.
QString selectGraphOutput(lnk::Amplifier& amp, int wave, int judgeUnit)
{
    return fnkTransact(amp, graphOutputCommand(amp.image().gIntUnitNo, wave, judgeUnit), 0, kGraphSetupTimeoutMs).code;
}

QString setGraphWaveCount(lnk::Amplifier& amp, int waveCount)
{
    return fnkTransact(amp, graphWaveCountCommand(amp.image().gIntUnitNo, waveCount), 0, kGraphSetupTimeoutMs).code;
}

Answer readScalingLive(lnk::Amplifier& amp, int ampType, int channel, const QString& livePrefix)
{
    return fnkTransact(amp, scalingLiveCommand(ampType, channel, livePrefix), 0, kDefaultTimeoutMs);
}

} // namespace lnk
