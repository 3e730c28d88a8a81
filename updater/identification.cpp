/*
 * Identifies the unit on the line with a fixed chain of commands: status read "0601", amplifier
 * variable reads "D4" and "D5", then the "0501" attribute command. Each command is sent only after
 * the one before answered "0000". The helpers in upd turn raw replies into the firmware number,
 * the type code, and the attribute text with its key and version. subIdentifyUnit stores the
 * lookups in gStrAmpModel, gStrAmpVersion, gStrIfuName and gStrIfuVersion. Any other answer goes
 * to endStartUp, and an exception goes to subUnexpectedError.
 */
#include "updater/identification.h"

#include "link/firmware_transfer.h"
#include "link/system_image.h"
#include "link/transaction.h"
#include "platform/codec.h"
#include "platform/vb_error.h"
#include "updater/commands.h"
#include "updater/messages.h"
#include "updater/type_table.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"

#include <climits>

namespace {
const QString kNormalReply = QStringLiteral("0000");
constexpr long kReadTimeoutMs = 5000;
} // namespace

namespace upd {

std::optional<long> firmNumberOf(const lnk::ByteArray& reply)
{
    // The number is built in a double so a long reply cannot wrap. For example, bytes 6..9 of 00
    // 01 02 03 give 65536 + 512 + 3 = 66051, and a reply of six bytes or fewer gives 0.
    double number = 0;
    for (size_t i = 6; i < reply.size(); ++i)
        number = number * 256 + reply[i];
    if (number > static_cast<double>(INT32_MAX))
        return std::nullopt;
    return static_cast<long>(number);
}

QString typeCodeOf(const lnk::ByteArray& reply)
{
    if (reply.empty())
        return {};
    // Only the last byte counts, so a last byte of 0x0A gives "0A" and an empty reply gives "".
    return QStringLiteral("%1").arg(reply.back(), 2, 16, QLatin1Char('0')).toUpper();
}

QString attributeTextOf(const lnk::ByteArray& reply)
{
    QByteArray bytes;
    // Bytes 0..3 are skipped, so a reply of four bytes or fewer gives an empty text.
    for (size_t i = 4; i < reply.size(); ++i)
        bytes.append(static_cast<char>(reply[i]));
    return plat::fromAnsi(bytes);
}

QString ifuVersionOf(const QString& attributeText)
{
    const qsizetype p = attributeText.indexOf(QLatin1Char('V'), 15);
    if (p < 0)
        return {};
    // mid takes fewer than 6 characters when the text ends sooner.
    return trimBlanks(attributeText.mid(p + 1, 6));
}

QString ifuKeyOf(const QString& attributeText)
{
    return trimBlanks(attributeText.left(16));
}

void endStartUp(lnk::FirmwareTransfer& amp, const QString& responseCode)
{
    if (!lastCommandReported())
        fncMsgBox(lnk::updaterResponseText(responseCode), vbCritical);
    subEndProgram(amp);
}

} // namespace upd

void subIdentifyUnit(lnk::FirmwareTransfer& amp)
{
    try {
        lnk::ByteArray reply;
        QString r = fnkStatusRead(amp, QStringLiteral("0601"), reply);
        // Answer "1004" leaves the interface version empty and returns without a message or an
        // end.
        if (r == QLatin1String("1004")) {
            gStrIfuVersion.clear();
            return;
        }
        if (r != kNormalReply) {
            upd::endStartUp(amp, r);
            return;
        }
        const lnk::SystemImage& image = amp.image();
        // A unit status of "01", or no status channel, ends with message 2021.
        if (image.gStrUnitStatus == QLatin1String("01") || image.gLngStatusChCount == 0) {
            fncMsgBox(2021, upd::vbCritical);
            subEndProgram(amp);
            return;
        }
        // More than one channel also ends the program, with message 2015.
        if (image.gLngStatusChCount != 1) {
            fncMsgBox(2015, upd::vbQuestion);
            subEndProgram(amp);
            return;
        }

        gIntTargetUnit = upd::units::kUnitAmplifier;
        reply.clear();
        r = fnkVariableRead(amp, QStringLiteral("D4"), upd::units::kUnitAmplifier, 1, reply, kReadTimeoutMs);
        // A wrong-mode answer returns quietly: nothing is reported and the program goes on.
        if (r == enmResponseCode::WrongMode)
            return;
        if (r != kNormalReply) {
            upd::endStartUp(amp, r);
            return;
        }
        const auto firmNo = upd::firmNumberOf(reply);
        // The overflow is thrown so that the catch below reports it through subUnexpectedError.
        if (!firmNo)
            throw plat::VbError(plat::kErrOverflow, QStringLiteral("Overflow"));

        reply.clear();
        r = fnkVariableRead(amp, QStringLiteral("D5"), upd::units::kUnitAmplifier, 1, reply, kReadTimeoutMs);
        if (r != kNormalReply) {
            upd::endStartUp(amp, r);
            return;
        }
        const QString typeCode = upd::typeCodeOf(reply);

        QString label;
        long version = 0;
        // label and version are filled by the lookup.
        fnkAmpTypeLookup(amp, typeCode, *firmNo, label, version);
        gStrAmpModel = label;
        gStrAmpVersion = versionText(static_cast<double>(version));

        // The interface fields are cleared before "0501", so a failure from here on leaves them
        // empty.
        gStrIfuVersion.clear();
        gStrIfuName.clear();
        reply.clear();
        r = fnkSendCommand(amp, QStringLiteral("0501"), reply);
        if (r != kNormalReply) {
            upd::endStartUp(amp, r);
            return;
        }
        const QString attributes = upd::attributeTextOf(reply);
        gStrIfuName = upd::trimBlanks(fnkUnitNameLookup(amp, upd::ifuKeyOf(attributes), upd::units::kIfuTypeSection));
        gStrIfuVersion = upd::ifuVersionOf(attributes);
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
    }
}
