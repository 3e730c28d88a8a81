#include "link/link_reset.h"

#include "link/bank_changes.h"
#include "link/comm_log.h"
#include "link/defaults.h"
#include "link/group_readers.h"
#include "link/link_close.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/read_all.h"
#include "link/reply_decoding.h"
#include "link/serial_link.h"

void lnk::resetLinkLibrary()
{
    // The state the amplifiers hold, the ends and the bank-write mode with it.
    lnk::resetLinkState();
    lnk::clearFailureTold();
    lnk::resetCommLogGlobals();
    lnk::resetParamImageGlobals();
    lnk::resetBankChangeGlobals();
}
