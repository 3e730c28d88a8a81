#pragma once
// Every global of the graph screen back to its value at program start, in one call
// (tests): its view-file values, cursor values, window states, trace slots, the
// acquisition's state and hooks, the screen hooks and the time-base label. The windows
// themselves stay: their tests own them.
namespace mon {
void resetGraphLibrary();
} // namespace mon
