#pragma once
// The text of the start-up dialog when no amplifier answered: the design's sentence, then
// the port that was tried (with the device behind it) and the ways on.
#include <QString>

namespace startup {
QString connectionFailureText(int port);
} // namespace startup
