#pragma once
// Every global of the wave files and the one-shot viewer back to its value at program
// start, in one call (tests).
namespace mon {
void resetWaveLibrary();
} // namespace mon
