#include "frame/core/response_close.h"

#include "link/amplifier.h"
#include "link/link_close.h"
#include "link/link_hooks.h"

void core::closeFromResponseBox()
{
    lnk::markFailureTold();
    lnk::linkCloseProgram(lnk::programAmplifier());
}
