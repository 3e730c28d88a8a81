#pragma once
// The program folder a test process works in: the delivered configuration files copied
// from the source tree, the executables and shared libraries linked from the build.
// What a run of the program leaves in the build's program folder (Setting.INI, the view
// file, the last bank configuration, the communication log, edited delivered files) is
// never taken, so running the program cannot change a test's outcome.
#include <QString>

namespace plat::testsupport {

// Fills `target` (an existing, empty folder): every file below `deliveredDir` copied
// with its relative path, then every executable or ".so" file of `builtDir` linked by
// its name. False when a copy or a link fails.
bool fillProgramFolder(const QString& target, const QString& deliveredDir, const QString& builtDir);

} // namespace plat::testsupport
