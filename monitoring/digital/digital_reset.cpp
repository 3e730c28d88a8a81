/*
 * Restores the digital display's view-file globals to their program-start values.
 */
#include "monitoring/digital/digital_reset.h"

#include "monitoring/digital/digital_view_globals.h"

void mon::resetDigitalLibrary()
{
    mon::resetDigitalViewGlobals();
}
