#pragma once
// The text of the start-up dialog when no amplifier answered: the design's sentence, then
// the port that was tried (with the device behind it) and the ways on.
#include <QString>

namespace startup {
// The ways on fit how the program was started: from the build tree, whose program folder
// holds the amplifier emulator and the command that starts it, or installed, without it.
QString connectionFailureText(int port);
QString connectionFailureText(int port, bool emulatorAtHand);

// Whether the amplifier emulator lies in the program folder (a run from the build tree).
bool emulatorInProgramFolder();
} // namespace startup
