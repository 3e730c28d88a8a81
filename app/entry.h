#pragma once
// The entry of the main program: the language and the language's file names, then the
// start-up window over the program's start-up steps, then the event loop until the
// program ends.
#include <QStringList>

// Main: fnkInitMain, then the start-up window's load, then the event loop unless the
// program already ended. Returns the process exit code.
namespace startup {
int runMain(const QStringList& arguments);
} // namespace startup
