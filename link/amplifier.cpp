/*
 * Builds the amplifier over a borrowed serial port, and can set the last reply's check-byte mark
 * and end code back to their start values.
 */
#include "link/amplifier.h"

#include "link/transport.h"

#include "platform/serial_port.h"

lnk::Amplifier::Amplifier(plat::SerialPort& port, const LinkServices& services, const LinkConfig& config)
    : port_(port), services_(services), feed_(image_.gAryMeasureTable)
{
    transport_.comm = port.isOpen() ? &port : nullptr;
    transport_.config = config;
}

lnk::Amplifier::~Amplifier() = default;

void subResetLinkState(lnk::Amplifier& amp)
{
    lnk::transportOf(amp).bccError = 0;
    lnk::transportOf(amp).endCode = QStringLiteral("0");
}
