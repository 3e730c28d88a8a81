#include "link/link_reset.h"

#include "link/bank_changes.h"
#include "link/comm_log.h"
#include "link/defaults.h"
#include "link/group_readers.h"
#include "link/link_close.h"
#include "link/read_all.h"
#include "link/reply_decoding.h"
#include "link/serial_link.h"

void lnk::resetLinkLibrary()
{
    // The state of the amplifier system is each amplifier's own: a new amplifier starts
    // with it fresh. What the link keeps beside it:
    lnk::clearFailureTold();
    lnk::resetCommLogGlobals();
    lnk::resetBankChangeGlobals();
}
