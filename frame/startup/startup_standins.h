#pragma once
// The program's start-up steps (frame/startup/startup_standins.cpp): the real calls where the
// configuration, the link, the detection and the main window are wired in, clearly
// marked stand-ins where they are not yet.
#include <QString>

// Releases the single-instance lock the start-up took (tests; the system releases it
// when the process ends).
namespace startup {
void releaseInstanceLock();
} // namespace startup
