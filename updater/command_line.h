#pragma once
// Sondrel's answers to --help and --version, given before any window.
#include "platform/command_line.h"

#include <QString>

namespace upd {

// The usage, in English when `english`, else in Japanese.
QString usageText(bool english);

// Prints the answer to the request in the language of the run (Setting.INI's
// [OPERATION] Language, else the user's language); the process exit code.
int answerCommandLine(plat::CommandLineRequest request);

} // namespace upd
