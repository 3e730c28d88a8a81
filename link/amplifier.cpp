#include "link/amplifier.h"

#include "platform/serial_port.h"

lnk::Amplifier::Amplifier(plat::SerialPort& port, const LinkServices& services)
    : comm(port.isOpen() ? &port : nullptr), port_(port), services_(services)
{
}

lnk::Amplifier::~Amplifier() = default;

void subResetLinkState(lnk::Amplifier& amp)
{
    amp.bccError = 0;
    amp.endCode = QStringLiteral("0");
}
