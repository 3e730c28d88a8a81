#pragma once
// The requests of a command line that the programs answer on the terminal before any
// window: --help (how the program is started), --version, and an option the program
// does not know (named, with the usage, and the program ends).
#include <QStringList>

namespace plat {

enum class CommandLineRequest { Run, Help, Version, UnknownOption };

// The first of --help, --version and an unknown option among the arguments (without the
// program's own name); Run when none is given. An option is an argument that starts with
// "-"; the program's own options (`ownOptions`, exactly as written) are known, every
// other is unknown. Arguments that are no options are left to the program.
CommandLineRequest commandLineRequest(const QStringList& arguments, const QStringList& ownOptions = {});
// The first unknown option among the arguments; empty when there is none.
QString unknownOption(const QStringList& arguments, const QStringList& ownOptions = {});

// The exit status of a program started with an unknown option.
constexpr int kUnknownOptionExit = 2;

// The arguments of main() without the program's name, before any application object.
QStringList argumentsOf(int argc, char** argv);

// Writes the text to standard output (standard error); false when it could not be
// written whole.
bool printToTerminal(const QString& text);
bool printError(const QString& text);

// One line of a usage text: two blanks, the option or variable, then its description
// from the given column on (or after two blanks when the name is longer).
QString usageLine(const QString& name, const QString& description);

} // namespace plat
