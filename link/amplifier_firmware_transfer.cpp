// The updater's role of the amplifier, over the link's routines.
#include "link/amplifier.h"

#include "link/link_hooks.h"
#include "link/serial_link.h"
#include "link/transaction.h"

namespace lnk {

bool Amplifier::openPort(int port, const QString& settings)
{
    return fnkOpenPort(*this, port, settings);
}

void Amplifier::closePort()
{
    subClosePort(*this);
}

plat::SerialPort* Amplifier::portInUse()
{
    // Same pointer as lineInUse: the open port, or null while it is closed.
    return lineInUse();
}

Answer Amplifier::transact(const QString& command, int rawMode, long timeoutMs, int noDialog)
{
    return fnkTransact(*this, command, rawMode, timeoutMs, noDialog);
}

void Amplifier::markLinkFree()
{
    // Only the busy flag is cleared; the last reply, its check mark and end code stay as they
    // were.
    clearLinkBusy();
}

void Amplifier::noteLineLostOutsideExchange()
{
    // Qualified with lnk:: so it calls the link's free function instead of this member.
    lnk::noteLineLostOutsideExchange(*this);
}

bool Amplifier::lostLineTold()
{
    return lnk::lostLineTold(*this);
}

LinkMessages& Amplifier::linkMessages()
{
    return messages();
}

void Amplifier::endAtOnce()
{
    linkEndAtOnce(*this);
}

} // namespace lnk
