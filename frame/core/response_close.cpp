/*
 * Marks the failure as told, then asks the link to close the program; with no amplifier for the
 * boxes, only the mark is set.
 */
#include "frame/core/response_close.h"

#include "frame/core/messages.h"
#include "link/amplifier.h"
#include "link/link_close.h"
#include "link/link_hooks.h"

void core::closeFromResponseBox(lnk::Amplifier& amp)
{
    lnk::markFailureTold();
    lnk::linkCloseProgram(amp);
}

void core::closeFromResponseBox()
{
    if (lnk::Amplifier* amp = core::amplifierOfBoxes())
        closeFromResponseBox(*amp);
    else
        lnk::markFailureTold();
}
