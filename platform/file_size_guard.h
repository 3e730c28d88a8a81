#pragma once
// The size guard of the text files a user hands to the programs (settings files, the
// interface unit's file, Setting.INI). The programs write such files of a few kilobytes;
// one of many megabytes is not one of them, and reading it line by line, key by key,
// would hold the program for seconds. Callers refuse such a file before reading it and
// say why.
#include <QString>
#include <QtGlobal>

namespace plat {

// Far above the largest text file the programs write (a settings file with its comment
// stays below 20 KB).
constexpr qint64 kMaxTextFileBytes = 1024 * 1024;

// True when path is a file (a link is followed) larger than limit bytes, or a device or
// pipe, which has no end to read to. A missing file or a folder is not refused here: its
// reader reports it as it always did.
bool tooLargeToRead(const QString& path, qint64 limit = kMaxTextFileBytes);

} // namespace plat
