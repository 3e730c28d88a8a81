#pragma once
// The signs of damage in Setting.INI, looked for before its keys are taken
// (file_damage.h): NUL characters (zeros written over it, or another encoding such as
// UTF-16); a line that is neither a section, a key nor a comment (junk written into
// it); a last line without its line end that lacks its "=" or holds a value its key
// cannot take (cut inside it: "Language=ENGL", "BPS=384"); a file laid out as the
// program writes it, key for key, that stops once its [FOLDER] began and before its
// last key (cut short, with or without a line end after its last line); a file the
// program wrote into one of another order (its sections in that order) that stops
// before its last key, judged by the keys each section holds once the file shows more
// than a user writes by hand. A file made by hand that names a few keys is none of
// these, and neither is a whole file whose last line has no line end.
#include "frame/core/file_damage.h"

#include <QByteArray>
#include <QString>

namespace cfg {

core::FileDamage settingIniDamage(const QByteArray& bytes);

// Whether a value can be the key's as the program writes it: a baud rate the serial
// line can use, a port 1..16, a folder that is not empty, the display choices' numbers,
// a language word. Keys the program does not write fit any value.
bool settingIniValueFits(const QString& section, const QString& key, const QString& value);

} // namespace cfg
