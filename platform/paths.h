#pragma once
// Folders and file tests. Paths are joined with "/".
#include <QString>

namespace plat {

QString programDir();        // QEL_PROGRAM_DIR, else the folder of the running executable
QString documentsDir();      // QEL_DOCUMENTS_DIR, else the user's documents folder
QString programFile(const QString& name);   // absolute path of a file in the program folder
QString joinPath(const QString& a, const QString& b);
// The last component of a stored path that may use "\" or "/".
QString lastPathComponent(const QString& path);

bool fileExists(const QString& path);
bool folderExists(const QString& path);
bool pathExists(const QString& path);
bool isReadOnly(const QString& path);   // exists and we cannot write it
bool isHidden(const QString& path);     // a dot-file
bool makeFolders(const QString& path);  // recursive; true when it exists afterwards

} // namespace plat
