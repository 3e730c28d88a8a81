/*
 * Defines the logging run's row count and start times, and resets them to their starting values.
 */
#include "monitoring/logging/log_globals.h"

int32_t gLngLogRowCount = -1;
SYSTEMTIME gTypLogStart;
SYSTEMTIME gTypLogDailyStart;

void resetLogGlobals()
{
    gLngLogRowCount = -1;
    gTypLogStart = SYSTEMTIME{};
    gTypLogDailyStart = SYSTEMTIME{};
}
