#pragma once
// Identification of the unit on the line: the status read, the amplifier's firmware
// number and type code, and the interface unit's attribute text; fills gStrAmpModel,
// gStrAmpVersion, gStrIfuName and gStrIfuVersion. Ends the program where the unit
// cannot be worked with, always after a message that says why.
#include "link/link_types.h"

#include <QString>
#include <optional>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

// The firmware number of a "D4" reply: bytes 6.. big-endian; empty beyond the Long range.
std::optional<long> firmNumberOf(const lnk::ByteArray& reply);
// The type code of a "D5" reply: the last byte as two upper-case hex digits.
QString typeCodeOf(const lnk::ByteArray& reply);
// The attribute text of a raw "0501" reply (bytes 4..).
QString attributeTextOf(const lnk::ByteArray& reply);
// The interface unit's version in the attribute text: the 6 characters after the first
// "V" at or after character 16 (1-based), trimmed; "" when there is none.
QString ifuVersionOf(const QString& attributeText);
// The key of the interface unit's model text: its first 16 characters, trimmed.
QString ifuKeyOf(const QString& attributeText);

// Shows why the start-up must end (the response text of the failed command) and ends
// the program; nothing is shown again when the command routine already reported.
void endStartUp(lnk::FirmwareTransfer& amp, const QString& responseCode);

} // namespace upd

void subIdentifyUnit(lnk::FirmwareTransfer& amp);
