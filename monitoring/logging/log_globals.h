#pragma once
// Results of the logging run that the logging screen reads.
#include "frame/core/system_time.h"

#include <cstdint>

// -1 at the start of a run; one more for every output of every row written.
extern int32_t gLngLogRowCount;
// Time of day at the start of the run and of the current daily file.
extern SYSTEMTIME gTypLogStart;
extern SYSTEMTIME gTypLogDailyStart;

void resetLogGlobals();
