#include "link/command_builders.h"

#include "link/link_codes.h"

#include "link/amp_catalogue.h"
#include "link/command_text.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/reply_decoding.h"
#include "link/transaction.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QByteArray>

namespace {

constexpr long kDefaultTimeoutMs = 5000;
constexpr long kAfterChangeTimeoutMs = 300;
constexpr int kCalculationModeWaitMs = 1000;

bool offline()
{
    return lnk::linkConfig.offlineShortcut && gLngOnline == 0;
}

QString describe(const std::exception& error)
{
    if (const auto* vb = dynamic_cast<const plat::VbError*>(&error))
        return vb->description();
    return QString::fromLocal8Bit(error.what());
}

[[noreturn]] void raiseMalformedReply(const QString& command)
{
    throw plat::VbError(plat::kErrSubscriptOutOfRange,
                        QStringLiteral("The reply to %1 is too short or malformed").arg(command));
}

// The common course of a builder: "" into gStrLastCommand, "0000" offline, then the body
// (which forms the command, exchanges it and decodes); a fault shows message 432 (401
// without a description) unless quiet, and gives "9999".
template <typename Body>
QString runBuilder(Body body, bool quiet = false)
{
    gStrLastCommand.clear();
    if (offline())
        return enmResponseCode::Normal;
    try {
        return body();
    } catch (const std::exception& error) {
        if (!quiet)
            linkReportError(describe(error));
        return enmResponseCode::NoReply;
    }
}

QString exchange(const QString& command, ByteArray& reply, long timeoutMs, int noDialog = 0,
                 int rawMode = 0, const QString& header = {})
{
    gStrLastCommand = command;
    return fnkTransact(command, rawMode, reply, timeoutMs, noDialog, -1, header);
}

// Reads and decodes one value; the caller's value changes only on a decoded "0000".
QString readValue(const QString& command, double& value, int format, int noDialog)
{
    ByteArray reply;
    const QString r = exchange(command, reply, kDefaultTimeoutMs, noDialog);
    if (r == enmResponseCode::Normal) {
        double decoded = 0;
        if (!fnkDecodeParamValue(reply, decoded, format))
            raiseMalformedReply(command);
        value = decoded;
    }
    return r;
}

QString slotNumberOf(const QString& family, const QString& number)
{
    return slotNumberText(family, plat::vbVal(number));
}

QString replyChars(const ByteArray& reply, size_t first, size_t last)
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
    return blank < 0 ? text.mid(from) : text.mid(from, blank - from + 1);
}

} // namespace

QString fnkReadParam(const QString& code, int channel, double& value, int format)
{
    return runBuilder([&] { return readValue(paramReadCommand(code, channel), value, format, 0); });
}

QString fnkReadParamQuiet(const QString& code, int channel, double& value, int format)
{
    return runBuilder([&] { return readValue(paramReadCommand(code, channel), value, format, -1); },
                      true);
}

QString fnkReadParamFlags(const QString& code, int channel, int& bit7, int& bit6, int& bit5, int& bit4)
{
    return runBuilder([&] {
        const QString command = paramReadCommand(code, channel);
        ByteArray reply;
        const QString r = exchange(command, reply, kDefaultTimeoutMs);
        if (r == enmResponseCode::Normal) {
            if (reply.size() < 13)
                raiseMalformedReply(command);
            const uint8_t b = reply[12];
            bit7 = (b >> 7) & 1;
            bit6 = (b >> 6) & 1;
            bit5 = (b >> 5) & 1;
            bit4 = (b >> 4) & 1;
        }
        return r;
    });
}

QString fnkWriteParam(const QString& code, int channel, double value, int byteFlag,
                      const QString& header)
{
    gStrLastCommand.clear();
    if (offline())
        return enmResponseCode::Normal;
    if (code == QLatin1String("8002"))
        plat::sleepMs(kCalculationModeWaitMs);
    auto attempt = [&] {
        const QString valueText = byteFlag != 0 ? byteValueText(value) : signedValueText(value);
        const QString command = paramWriteCommand(code, channel, valueText);
        ByteArray reply;
        return exchange(command, reply, kDefaultTimeoutMs, 0, 0, header);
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
        linkReportError(describe(error));
        return enmResponseCode::NoReply;
    }
}

QString fnkSendOperation(const QString& op, int channel, const QString& info, int noDialog)
{
    return runBuilder([&] {
        ByteArray reply;
        const long timeout = op == enmOperationCode::OpAfterChange ? kAfterChangeTimeoutMs : kDefaultTimeoutMs;
        return exchange(operationCommand(op, channel, info), reply, timeout, noDialog);
    });
}

QString fnkSendOperationValue(const QString& op, int channel, double value)
{
    return runBuilder([&] {
        ByteArray reply;
        return exchange(operationValueCommand(op, channel, value), reply, kDefaultTimeoutMs);
    });
}

QString fnkSendUnitOperation(const QString& op, const QString& argument, ByteArray& reply)
{
    return runBuilder([&] {
        long timeout = 10000;
        if (op == enmOperationCode::OpStartUp)
            timeout = 5000;
        else if (op == enmOperationCode::OpLongRun)
            timeout = 60000;
        return exchange(unitOperationCommand(op, plat::vbVal(argument)), reply, timeout);
    });
}

QString fnkReadArea(const QString& area, int channelOrAddress, long count, ByteArray& reply,
                    int noDialog)
{
    return runBuilder([&] {
        const QString r = exchange(areaReadCommand(area, channelOrAddress, count), reply,
                                   kDefaultTimeoutMs, noDialog);
        if (r == enmResponseCode::Normal)
            reply = gAryReply;
        return r;
    });
}

QString fnkReadSlotParam(const QString& family, QString& number, int slot, double& value, int format)
{
    return runBuilder([&] {
        number = slotNumberOf(family, number);
        return readValue(slotParamReadCommand(number, slot, gIntUnitNo), value, format, 0);
    });
}

QString fnkWriteSlotParam(const QString& family, QString& number, int slot, double value, int format)
{
    return runBuilder([&] {
        number = slotNumberOf(family, number);
        ByteArray reply;
        const QString command = slotParamWriteCommand(number, slot, gIntUnitNo,
                                                      slotParamValueText(family, value, format));
        return exchange(command, reply, kDefaultTimeoutMs);
    });
}

QString fnkReadSlotUnit(int slot, double& value, int format)
{
    return runBuilder([&] { return readValue(slotItemReadCommand(slot, gIntUnitNo), value, format, 0); });
}

QString fnkWriteSlotUnit(int slot, double value, int byteFlag)
{
    return runBuilder([&] {
        const QString valueText = byteFlag != 0 ? byteValueText(value) : signedValueText(value);
        ByteArray reply;
        return exchange(slotItemWriteCommand(slot, gIntUnitNo, valueText), reply, kDefaultTimeoutMs);
    });
}

QString fnkReadSysParam(double number, double& value, int format)
{
    return runBuilder([&] {
        if (value == 0)
            value = 2;
        return readValue(sysParamReadCommand(number, gIntUnitNo), value, format, 0);
    });
}

QString fnkProbeSysParam(double number)
{
    return runBuilder([&] {
        ByteArray reply;
        return exchange(sysParamReadCommand(number, gIntUnitNo), reply, kDefaultTimeoutMs);
    });
}

QString fnkSelectBank(long configSet, long bank)
{
    try {
        const long number = bank == -1 ? linkCurrentBank(configSet) : bank;
        return fnkWriteParam(QStringLiteral("8000"), gIntUnitNo, static_cast<double>(number), 1);
    } catch (const std::exception& error) {
        linkReportError(describe(error));
        return enmResponseCode::NoReply;
    }
}

bool fnkReadProcessTime(double& processTime, QString* response)
{
    if (response)
        *response = enmResponseCode::Normal;
    if (offline())
        return true;
    const QString command = processTimeReadCommand(gIntUnitNo);
    try {
        processTime = 0;
        ByteArray reply;
        const QString r = exchange(command, reply, kDefaultTimeoutMs, -1);
        if (response)
            *response = r;
        if (r == enmResponseCode::Normal) {
            if (reply.size() < 8)
                raiseMalformedReply(command);
            processTime = reply[5] * 65536.0 + reply[6] * 256.0 + reply[7];
        }
        return true;
    } catch (const std::exception& error) {
        if (response)
            *response = enmResponseCode::NoReply;
        linkMessageBox(msg::kUnexpectedError, LinkMsg::Critical, describe(error), linkResString(msg::kBankSettingsProcessingError));
        return false;
    }
}

bool parseControllerStatus(const ByteArray& reply, ControllerStatus& out)
{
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

QString fnkReadStatus(const QString& command, ByteArray& reply)
{
    gStrLastCommand.clear();
    if (offline())
        return enmResponseCode::Normal;
    try {
        gStrUnitStatus.clear();
        gLngStatusChCount = 0;
        const QString r = exchange(command, reply, kDefaultTimeoutMs, 0, -1);
        if (r == enmResponseCode::Normal) {
            ControllerStatus status;
            if (!parseControllerStatus(reply, status))
                raiseMalformedReply(command);
            gStrUnitStatus = status.status;
            gLngStatusChCount = status.channelCount;
        }
        return r;
    } catch (const std::exception& error) {
        const QString description = describe(error);
        if (description.isEmpty())
            linkMessageBox(msg::kNoReplyFromAmplifier, LinkMsg::Critical);
        else
            linkMessageBox(msg::kCommunicationError, LinkMsg::Critical, command, description);
        return enmResponseCode::NoReply;
    }
}

ControllerVersions parseVersionText(const QString& text)
{
    ControllerVersions v;
    const qsizetype vAt = text.indexOf(QLatin1Char('V'));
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

QString fnkReadModelInfo(const QString& command, ByteArray& reply)
{
    gStrLastCommand.clear();
    if (offline())
        return enmResponseCode::Normal;
    try {
        const QString r = exchange(command, reply, kDefaultTimeoutMs, 0, -1);
        if (r != enmResponseCode::Normal)
            return r;
        QString model;
        if (command == QLatin1String("0501")) {
            if (reply.size() < 11)
                raiseMalformedReply(command);
            model = replyChars(reply, 4, 10);
            if (!model.contains(QLatin1String("KS-"))) {
                fnkCommErrorBox(419, command, QString(), enmResponseCode::WrongController);
                return enmResponseCode::WrongController;
            }
        }
        const QString versionText = reply.size() > 24 ? replyChars(reply, 24, reply.size() - 1) : QString();
        const ControllerVersions v = parseVersionText(versionText);
        gStrUnitVersion = v.version;
        if (v.hasB) {
            gStrUnitVersionB = v.versionB;
            gStrUnitVersionA = v.versionA;
            if (model.size() >= 2 && isDigit(model[model.size() - 1]) && isDigit(model[model.size() - 2])) {
                gStrModelSuffix = model.right(1);
            } else {
                fnkCommErrorBox(419, command, QString(), enmResponseCode::WrongController);
                return enmResponseCode::WrongController;
            }
        }
        return r;
    } catch (const std::exception& error) {
        const QString description = describe(error);
        if (description.isEmpty())
            linkMessageBox(msg::kCommandPrefix, LinkMsg::Critical);
        else
            linkMessageBox(msg::kCommunicationError, LinkMsg::Critical, command, description);
        return enmResponseCode::NoReply;
    }
}

bool fnkSetCalculationMode(long mode)
{
    if (offline())
        return true;
    if (mode < 0 || mode > 2)
        return true;

    const QString code = QStringLiteral("8002");
    const int cur = gIntCurCh;
    auto skipped = [](int channel) { return lnk::ampTypeRowOf(channel).skipsCalculationMode; };
    auto step = [&](int channel, auto run) -> bool {
        if (skipped(channel))
            return true;
        const QString r = run();
        if (r == enmResponseCode::Normal)
            return true;
        linkReportError(QStringLiteral("Setting the calculation mode failed (%1).").arg(r));
        return false;
    };
    auto writeMode = [&](int channel, long value) {
        return step(channel, [&] { return fnkWriteParam(code, channel, static_cast<double>(value), 1); });
    };
    auto readArea = [&](int channel, const QString& area, int address) {
        return step(channel, [&] {
            ByteArray reply;
            return fnkReadArea(area, address, 1, reply, -1);
        });
    };

    if (mode == 0) {
        if (!writeMode(cur, 0))
            return false;
        if (gIntNewCmdSupport == -1) {
            if (!step(1, [] { return fnkSendOperationValue(enmOperationCode::OpCalculationMode, 1, 0x0F02); }))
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
    if (!readArea(cur, QStringLiteral("E1"), cur))
        return false;
    if (!writeMode(cur, mode))
        return false;
    return writeMode(1, 0);
}
