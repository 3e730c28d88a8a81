/*
 * Each command routine resets the shared fault state, runs one exchange through the amplifier's
 * transact, and turns any exception into a failure message and the no-reply code. A link fault
 * noted through noteLinkFault while transact runs is held in file-level state and rethrown as
 * VbError 8018 once transact returns, so it reaches the same catch. gReported tells callers,
 * through lastCommandReported, whether the routine showed its own message. The status read also
 * stores the unit status and channel count on the amplifier's system image.
 */
#include "updater/commands.h"

#include "link/command_text.h"
#include "link/firmware_transfer.h"
#include "link/system_image.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "updater/messages.h"

namespace {

constexpr long kCommandTimeoutMs = 5000;
constexpr long kOperationTimeoutMs = 10000;

bool gLinkFault = false;
QString gLinkFaultText;
bool gReported = false;

// One exchange; a failure inside the link comes back as a VbError.
QString exchange(lnk::FirmwareTransfer& amp, const QString& command, int rawMode, lnk::ByteArray& reply, long timeoutMs,
                 int noDialog)
{
    // Cleared before each exchange so that a fault left from an earlier call cannot be taken for
    // this one.
    gLinkFault = false;
    lnk::Answer answer = amp.transact(command, rawMode, timeoutMs, noDialog);
    const QString r = answer.code;
    reply = std::move(answer.reply);
    if (gLinkFault)
        throw plat::VbError(8018, gLinkFaultText);
    return r;
}

// The failure message of a command routine: 2002 before a response code, else 2004
// with the code.
QString reportFailure(const QString& responseCode)
{
    gReported = true;
    if (responseCode.isEmpty())
        fncMsgBox(2002, upd::vbCritical);
    else
        fncMsgBox(2004, upd::vbCritical, responseCode);
    // Every failure returns NoReply, whichever message was shown.
    return enmResponseCode::NoReply;
}

} // namespace

namespace upd {

QString operationCommandText(const QString& operationCode, int unit)
{
    // Only write begin and read begin carry the address 0C00; every other operation sends 0000.
    const bool addressed = operationCode == enmOperationCode::OpWriteBegin
                           || operationCode == enmOperationCode::OpReadBegin;
    return lnk::operationCommand(operationCode, unit, addressed ? QStringLiteral("0C00") : QStringLiteral("0000"));
}

void noteLinkFault(const QString& description)
{
    gLinkFault = true;
    gLinkFaultText = description;
}

bool lastCommandReported()
{
    return gReported;
}

void resetCommands()
{
    gLinkFault = false;
    gLinkFaultText.clear();
    gReported = false;
}

} // namespace upd

QString fnkSendCommand(lnk::FirmwareTransfer& amp, const QString& command, lnk::ByteArray& reply)
{
    // resetCommands also clears gReported, so lastCommandReported reflects only this call.
    upd::resetCommands();
    QString r;
    try {
        // Raw mode -1 is used here; the variable-area and operation routines pass 0.
        r = exchange(amp, command, -1, reply, kCommandTimeoutMs, 0);
        return r;
    } catch (const std::exception&) {
        return reportFailure(r);
    }
}

QString fnkStatusRead(lnk::FirmwareTransfer& amp, const QString& command, lnk::ByteArray& reply)
{
    upd::resetCommands();
    lnk::SystemImage& image = amp.image();
    image.gStrUnitStatus.clear();
    image.gLngStatusChCount = 0;
    QString r;
    try {
        lnk::ByteArray got;
        r = exchange(amp, command, -1, got, kCommandTimeoutMs, 0);
        if (r == enmResponseCode::Normal) {
            // The reply is copied before the length check, so a short reply still reaches the
            // caller; the failure is then reported as 2004 with "0000", because r is already set.
            reply = got;
            if (got.size() < 8)
                throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
            // Bytes 4 and 5 give the unit status and bytes 6 and 7 the channel count as two text
            // characters; for example, '0','3' gives a count of 3.
            image.gStrUnitStatus = QString(QLatin1Char(static_cast<char>(got[4]))) + QLatin1Char(static_cast<char>(got[5]));
            const QString count = QString(QLatin1Char(static_cast<char>(got[6]))) + QLatin1Char(static_cast<char>(got[7]));
            // A non-numeric count throws a type mismatch, which is reported like the short reply.
            if (!plat::vbIsNumeric(count))
                throw plat::VbError(plat::kErrTypeMismatch, QStringLiteral("Type mismatch"));
            image.gLngStatusChCount = plat::vbCLngOrThrow(plat::vbVal(count));
        }
        return r;
    } catch (const std::exception&) {
        return reportFailure(r);
    }
}

QString fnkVariableRead(lnk::FirmwareTransfer& amp, const QString& area, int unit, long count, lnk::ByteArray& reply,
                        long timeoutMs, int noDialog)
{
    upd::resetCommands();
    QString r;
    try {
        lnk::ByteArray got;
        // The timeout and the noDialog flag come from the caller, unlike the routines with fixed
        // timeouts.
        r = exchange(amp, lnk::areaReadCommand(area, unit, count), 0, got, timeoutMs, noDialog);
        if (r == enmResponseCode::Normal)
            reply = got;
        return r;
    } catch (const std::exception&) {
        return reportFailure(r);
    }
}

QString fnkOperationCommand(lnk::FirmwareTransfer& amp, const QString& operationCode, int unit)
{
    upd::resetCommands();
    QString r;
    try {
        // The reply bytes of an operation command are thrown away; only the response code matters.
        lnk::ByteArray dropped;
        r = exchange(amp, upd::operationCommandText(operationCode, unit), 0, dropped, kOperationTimeoutMs, 0);
        return r;
    } catch (const std::exception&) {
        return reportFailure(r);
    }
}

long fnkCodeToState(const QString& code)
{
    static const struct {
        const char* code;
        long number;
    } kTable[] = {
        {"0000", 7},  {"0101", 9},  {"9000", 10}, {"9998", 11}, {"9999", 12}, {"1001", 13},
        {"1002", 14}, {"1004", 15}, {"1101", 16}, {"1103", 17}, {"1104", 18}, {"2203", 19},
        {"2204", 20}, {"2205", 21}, {"1111", 22}, {"1234", 23}, {"2222", 24}, {"3333", 25},
        {"4444", 26}, {"5555", 27},
    };
    // Linear search. For example, "1002" gives 14, and any code not in the table gives 8.
    for (const auto& e : kTable) {
        if (code == QLatin1String(e.code))
            return e.number;
    }
    return 8;
}
