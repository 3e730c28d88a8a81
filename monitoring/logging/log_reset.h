#pragma once
// Every global of the logging screens back to its value at program start, in one call
// (tests): the view-file values, the run's row count and start times, the screen hooks
// and the run window.
namespace mon {
void resetLoggingLibrary();
} // namespace mon
