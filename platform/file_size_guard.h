#pragma once
// The guard of every file the programs read that they did not just write themselves:
// configuration and view files, bank files, settings and interface-unit files, wave
// files, the type table and the language libraries. The programs write such files of a
// few kilobytes; one of many megabytes is not one of them, and reading it line by line,
// key by key, would hold the program for seconds. A device or a pipe has no end to read
// to, or blocks the reader for good. Callers refuse such a file before reading it and
// say why.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace plat {

// Far above the largest text file the programs write (a settings file with its comment
// stays below 20 KB, a bank file below 100 KB).
constexpr qint64 kMaxTextFileBytes = 1024 * 1024;

enum class ReadRefusal {
    None,        // a regular file within the limit (or no file: its reader says so)
    TooLarge,    // a regular file larger than the limit
    NotAFile,    // a device, a pipe or a socket
};

// What the guard says of path (a link is followed). A missing file or a folder is not
// refused here: its reader reports it as it always did. The file is not opened: opening
// a device can already act on it.
ReadRefusal readRefusal(const QString& path, qint64 limit = kMaxTextFileBytes);
// True when readRefusal refuses the file.
bool tooLargeToRead(const QString& path, qint64 limit = kMaxTextFileBytes);

// A whole file read under the guard.
struct GuardedRead {
    bool ok = false;
    ReadRefusal refusal = ReadRefusal::None;
    int error = 0;          // errno when the file could not be opened or read (ENOENT: missing)
    QByteArray bytes;       // the content when ok
};
// Reads the file at path when the guard lets it through. The file is opened without
// waiting (a pipe put in its place after the check is refused, never waited on) and
// read to at most limit + 1 bytes, so a file that grows meanwhile is refused too.
GuardedRead readGuarded(const QString& path, qint64 limit = kMaxTextFileBytes);
// The first maxBytes of a regular file of any size (the head of a long log), opened
// without waiting; a device, a pipe or a socket is refused (NotAFile), a folder gives
// EISDIR.
GuardedRead readHeadGuarded(const QString& path, qint64 maxBytes);

} // namespace plat
