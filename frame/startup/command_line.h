#pragma once
// Qel Monitor's answers to --help, --version and an unknown option, given before any
// window.
#include "platform/command_line.h"

#include <QString>

namespace startup {

// The usage text in the language of the loaded language library.
QString usageText();
// "QelMonitor <version>", the version the Version dialog shows ("1.000").
QString versionLine();

// The options Qel Monitor knows besides --help and --version ("-l").
const QStringList& ownOptions();
// Prints the answer to the request; the process exit code. An unknown option
// (`unknown`) is named on standard error with the usage, and the code is 2.
int answerCommandLine(plat::CommandLineRequest request, const QString& unknown = QString());

} // namespace startup
