#pragma once
// The amplifier's serial line and the state of its exchange (lnk::LinkTransport) as the
// link's transport files reach them: the serial line, the transaction, the command
// builders and the communication log. Nothing above the link includes this header; tests
// reach the fields through test_support/link_fields.h.
#include "link/amplifier.h"

namespace lnk {

class TransportAccess {
public:
    static LinkTransport& of(Amplifier& amp) { return amp.transport_; }
};

inline LinkTransport& transportOf(Amplifier& amp)
{
    return TransportAccess::of(amp);
}

} // namespace lnk
