#pragma once
// Why a configuration file could not be read. The start-up reads several files before it
// can show anything; when one fails, its box names that file and the reason, so that the
// user knows what to repair or remove.
#include "frame/core/file_damage.h"

#include <QString>

namespace cfg {

// Checks a file before its keys are read: true when it can be read. Otherwise the
// reason is noted (missing when mustExist, far too large, not a regular file, not
// readable) and false comes back. A missing file that need not exist passes.
bool checkFileToRead(const QString& path, bool mustExist);
// Notes that a key the reader requires is missing or empty in the file.
void noteMissingKey(const QString& path, const QString& section, const QString& key);
// Notes that the file is damaged (file_damage.h): it was not used.
void noteDamaged(const QString& path, const core::FileDamage& damage);
// Whether the first reason noted is damage.
bool readFailureIsDamage();
// Notes that the file could not be read, when nothing more precise was noted.
void noteUnreadable(const QString& path);

// The first reason noted since the last clear: the reason's text, a line break and the
// file (with the key or the system's reason where there is one); empty when none.
QString readFailure();
void clearReadFailure();

} // namespace cfg
