#pragma once
// The requests of a command line that the programs answer on the terminal before any
// window: --help (how the program is started) and --version.
#include <QStringList>

namespace plat {

enum class CommandLineRequest { Run, Help, Version };

// The first of --help and --version among the arguments (without the program's own
// name); Run when neither is given.
CommandLineRequest commandLineRequest(const QStringList& arguments);

// The arguments of main() without the program's name, before any application object.
QStringList argumentsOf(int argc, char** argv);

// Writes the text to standard output; false when it could not be written whole.
bool printToTerminal(const QString& text);

// One line of a usage text: two blanks, the option or variable, then its description
// from the given column on (or after two blanks when the name is longer).
QString usageLine(const QString& name, const QString& description);

} // namespace plat
