#pragma once
// Folders and file tests. Paths are joined with "/".
#include <QString>

namespace plat {

QString programDir();        // QEL_PROGRAM_DIR, else the folder of the running executable
QString documentsDir();      // QEL_DOCUMENTS_DIR, else the user's documents folder
// QEL_RUNTIME_DIR, else XDG_RUNTIME_DIR, else the temporary folder (lock files).
QString runtimeDir();
// Absolute path of a file in the program folder. Only the last component of name is
// used (stored texts may carry Windows paths); "." and ".." name no file.
QString programFile(const QString& name);
QString joinPath(const QString& a, const QString& b);
// The last component of a stored path that may use "\" or "/".
QString lastPathComponent(const QString& path);

bool fileExists(const QString& path);
bool folderExists(const QString& path);
bool pathExists(const QString& path);
// Exists and we cannot write it, or carries no write permission at all (what this system
// has for a read-only attribute, which holds even for a privileged user).
bool isReadOnly(const QString& path);
bool isHidden(const QString& path);     // exists and its name begins with "."
bool makeFolders(const QString& path);  // recursive; true when it exists afterwards

} // namespace plat
