#pragma once
// The orderly end of the program: the main window's close sequence (close box, session
// end, Quit menu). After the confirmation every step runs even when one before it
// failed (that step reports), so that the process always ends.
#include <cstdint>

namespace lnk { struct SystemImage; }

// The mode to reopen at the next start: 9999 when no screen is open; otherwise the
// current mode, except that modes 1, 2, 3, 4 and 7 give 9999 when their own screen is
// not open (5 and 6 stay).
namespace shell {
int32_t lastModeToReopen(unsigned char mode, int32_t digOpen, int32_t grpOpen, int32_t cfgOpen, int32_t logOpen,
                            int32_t ifuOpen);

// The position mode and view-file name of configuration set 0 for the end: mode 1 or
// 3 keeps the name and becomes 1; any other mode becomes 0 with the last-run name.
void settlePositionMode();

// The close sequence. cancel is set when the user kept the program running. ask false:
// a box has told the user that the program closes, and the quit question is not asked.
void closeSequence(int& cancel, bool ask = true);
// The user's Quit asked for from code that must return first (the serial link): the
// close sequence runs from the event loop, with its question unless ask is false. A
// program kept running lifts the close the link marked in linkState (the state of the
// amplifier that asked, which outlives the request).
void requestClose(lnk::SystemImage& linkState, bool ask = true);

class MainWindowAccess;
// The main window hands itself over when it is made (nullptr when it goes).
void attachCloseToMainWindow(MainWindowAccess* mainWindow);
} // namespace shell
