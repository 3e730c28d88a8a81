/*
 * Resets the view-file globals, then the run globals, then the run window.
 */
#include "monitoring/logging/log_reset.h"

#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_view_globals.h"

void mon::resetLoggingLibrary()
{
    mon::resetLogViewGlobals();
    resetLogGlobals();
    mon::resetLogRunWindow();
}
