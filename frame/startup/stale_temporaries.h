#pragma once
// The temporary files that a write interrupted by a kill or a power loss leaves beside
// the program's own files in the program folder.
#include <QString>
#include <QStringList>

namespace startup {
// The files of the program folder whose temporaries may be removed: the files the
// programs write and every ini file present.
QStringList ownProgramFiles(const QString& programFolder);
// Removes those temporaries and nothing else; returns how many. Called once the start
// knows no other instance runs (another one could be writing right now).
int removeStaleTemporaryFiles(const QString& programFolder);
} // namespace startup
