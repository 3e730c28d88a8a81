#pragma once
// Sondrel's answers to --help, --version and an unknown option, given before any window.
#include "platform/command_line.h"

#include <QString>

namespace upd {

// The usage, in English when `english`, else in Japanese.
QString usageText(bool english);

// Prints the answer to the request in the language of the run (Setting.INI's
// [OPERATION] Language, else the user's language); the process exit code. An unknown
// option (`unknown`) is named on standard error with the usage, and the code is 2.
int answerCommandLine(plat::CommandLineRequest request, const QString& unknown = QString());

} // namespace upd
