#pragma once
// The view file: the digital display's cells (EDIT), the graph settings (GRAPH), the
// logging settings (LOGGING) and the window places with the screens that were open
// (POSITION), read at start-up and bank import and written at the end and bank export.
#include "frame/core/file_damage.h"

#include <QByteArray>
#include <QString>

class clsCtrlIniFile;

namespace cfg {
// The signs of damage in a view file: NUL characters, a line without "=" in a section,
// or, in the sections the registered tables write, more keys they never write than
// they hold altogether; a last line without its line end (the writer ends every line:
// cut inside it); a file the writer wrote, in its own order of sections or in the order
// of the file it merged into, that stops before its last key (judged by the keys each
// section holds: once one section is whole, the sections before the last must be whole
// and none may be missing). A file that shows them is put aside (kept beside under
// "<name>_damaged_<date>_<time>.ini") and not read.
core::FileDamage viewFileDamage(const QByteArray& bytes);
} // namespace cfg

// Reads the four sections: -1 when they were read (a bad value keeps its key's default
// and is reported once for the whole file); 0 after a run-time error was reported.
int fnkLoadViewFile(const QString& fullPath);
// The section readers: -1, or 0 when a run-time error stopped the section. Bad values
// are collected in problems (one line each) and keep their key's default.
int fnkReadGraphSection(clsCtrlIniFile& ini, QStringList& problems);
int fnkReadLoggingSection(clsCtrlIniFile& ini, QStringList& problems);
int fnkReadPositionSection(clsCtrlIniFile& ini, QStringList& problems);
int fnkReadEditSection(clsCtrlIniFile& ini, QStringList& problems);
// Writes every key into the file (created as needed). Of the file as it was, only the
// four sections stay, with their keys that are not written; anything else goes, and a
// file far too large or not a regular file is not read at all. The file is replaced in
// one step; a link in the program folder is replaced, not written through. Always 0.
int fnkWriteViewFile(const QString& fullPath);
