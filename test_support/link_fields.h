#pragma once
// The amplifier's serial line and the state of its exchange (lnk::LinkTransport), for the
// tests that set up or look at a state of the exchange.
#include "link/transport.h"

namespace testsupport {

inline lnk::LinkTransport& linkFields(lnk::Amplifier& amp)
{
    return lnk::transportOf(amp);
}

} // namespace testsupport
