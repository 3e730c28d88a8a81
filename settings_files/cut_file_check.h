#pragma once
// The signs that a settings text file was cut short or is no settings file at all,
// looked for before its lines are taken (frame/core/file_damage.h). The save writes
// every key of the type's layout, in the layout's order, each line ended by CR LF, so
// a file whose lines follow a type's layout key for key but stop before its last key,
// or whose last line has no line end, lost what the reader needs. Besides: NUL
// characters, an empty file, and a file in which no line carries a key of any type.
// A file made by hand that names a few keys in its own order is none of these.
#include "frame/core/file_damage.h"

#include <QByteArray>

namespace sfile {

// preferredType: the layout named when the lines fit the start of more than one.
core::FileDamage settingsFileDamage(const QByteArray& bytes, int preferredType);

} // namespace sfile
