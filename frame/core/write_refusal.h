#pragma once
// Why a file the program replaces could not be written, for the message that says so:
// the file and the system's reason, in the language of the run.
#include <QString>

namespace core {

// Why the file at path cannot be replaced now: a folder or something else that is not a
// file in its place, a file without write permission, a folder that takes no new file;
// failing those, the reason a write of the file's present bytes gives. Empty when the
// file can be written after all.
QString whyNotWritable(const QString& path);

// "File: <path>" and "Reason: <reason>" on two lines (the reason line left out when empty).
QString fileAndReason(const QString& path, const QString& reason);

} // namespace core
