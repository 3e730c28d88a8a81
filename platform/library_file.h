#pragma once
// A shared library is checked before it is loaded. The loader maps the library's
// segments straight from the file: a file cut short (a damaged install, a disk error)
// leaves pages past its end, and the first touch of one kills the process with SIGBUS
// inside the load, with no word to the user. The check reads only the ELF header and
// its two tables and asks that every segment and every section with content lie within
// the file.
#include "platform/failure_reason.h"

#include <QString>

namespace plat {

// Empty when the file at path is whole as far as its headers tell, or is no ELF file at
// all (the loader refuses that itself, with its own reason). Otherwise why the library
// must not be loaded, for the user: not a regular file, unreadable, or where the
// headers reach past the file's end.
FailureReason damagedLibraryReason(const QString& path);

} // namespace plat
