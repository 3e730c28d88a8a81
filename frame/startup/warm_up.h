#pragma once
// Work the start does ahead, while the line carries a request and its reply has not come:
// what the first windows need anyway (the fonts, the picture readers of the toolbar's and
// the windows' icons), so that it no longer holds the start up between replies. Each
// piece is short, shows nothing and lets no events run; a piece left undone when the
// start needs it costs nothing extra, Qt then does it at first use.
namespace startup {

// Queues the pieces once a run; a second call adds nothing.
void queueWarmUp();
// Runs the next queued piece; false when none was left.
bool runNextWarmUp();

} // namespace startup
