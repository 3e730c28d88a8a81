#pragma once
// The entry of the main program: the language and the language's file names, then the
// program's parts and the start-up window over the program's start-up steps, then the
// event loop until the program ends.
#include <QStringList>

namespace plat {
class MessageBoxService;
}

// Main: fnkInitMain, then the start-up window's load, then the event loop unless the
// program already ended. Every box of the run is shown by boxes (which outlives the
// run). Returns the process exit code.
namespace startup {
int runMain(const QStringList& arguments, plat::MessageBoxService& boxes);
} // namespace startup
