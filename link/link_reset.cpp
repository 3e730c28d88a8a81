#include "link/link_reset.h"

#include "link/bank_changes.h"
#include "link/bank_transfer.h"
#include "link/comm_log.h"
#include "link/defaults.h"
#include "link/group_readers.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/read_all.h"
#include "link/reply_decoding.h"
#include "link/serial_link.h"

void lnk::resetLinkLibrary()
{
    lnk::resetLinkState();
    lnk::resetLinkConfig();
    lnk::resetLinkEnds();
    lnk::resetCommLogGlobals();
    lnk::resetParamImageGlobals();
    lnk::resetBankTransferGlobals();
    lnk::resetBankChangeGlobals();
}
