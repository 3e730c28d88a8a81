#pragma once
// The updater's commands to the unit: attribute and status reads, variable-area reads and
// the operation commands of a transfer, each sent as one exchange through the amplifier
// handed in.
#include "link/link_types.h"

#include <QString>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

// The operation command of a transfer: the link's operation text, addressed ("0C00") for
// the write and read begins. Variable-area reads use the link's lnk::areaReadCommand.
QString operationCommandText(const QString& operationCode, int unit);

// A run-time failure inside the exchange (the port not open, a failed write): the link
// reports it here and the command routine turns it into its message and "9999".
void noteLinkFault(const QString& description);
// True when the last command routine showed a failure message of its own.
bool lastCommandReported();
void resetCommands();

} // namespace upd

// Operation codes of a transfer.
namespace enmOperationCode {
inline const QString OpWritePrepare = QStringLiteral("50");
inline const QString OpWriteBegin = QStringLiteral("51");
inline const QString OpReadBegin = QStringLiteral("52");
inline const QString OpUpdateFinish = QStringLiteral("53");
inline const QString OpTransferEnd = QStringLiteral("54");
} // namespace enmOperationCode

// Sends a command in raw mode (5000 ms); reply receives the reply bytes in every case.
QString fnkSendCommand(lnk::FirmwareTransfer& amp, const QString& command, lnk::ByteArray& reply);
// The status read "0601": sets the amplifier's gStrUnitStatus and gLngStatusChCount on
// "0000".
QString fnkStatusRead(lnk::FirmwareTransfer& amp, const QString& command, lnk::ByteArray& reply);
// Variable-area read in hex mode; reply receives the bytes only on "0000".
QString fnkVariableRead(lnk::FirmwareTransfer& amp, const QString& area, int unit, long count, lnk::ByteArray& reply,
                        long timeoutMs, int noDialog = 0);
// Operation command in hex mode (10000 ms), to the given unit.
QString fnkOperationCommand(lnk::FirmwareTransfer& amp, const QString& operationCode, int unit);
// The number of a response code; only 7 ("0000") is ever tested.
long fnkCodeToState(const QString& responseCode);
