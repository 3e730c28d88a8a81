#pragma once
// The program's start-up steps (app/program_startup_steps.cpp): each step the
// call of the part it belongs to (configuration, view file, link, detection, main window
// and screens), installed as startup::startupSteps() unless a test installed others.
#include <QString>

// Releases the single-instance lock the start-up took (tests; the system releases it
// when the process ends).
namespace startup {
void releaseInstanceLock();
} // namespace startup
