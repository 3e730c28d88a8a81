#pragma once
// Qel Monitor's answers to --help and --version, given before any window.
#include "platform/command_line.h"

#include <QString>

namespace startup {

// The usage text in the language of the loaded language library.
QString usageText();
// "QelMonitor <version>", the version the Version dialog shows ("1.000").
QString versionLine();

// Prints the answer to the request; the process exit code.
int answerCommandLine(plat::CommandLineRequest request);

} // namespace startup
