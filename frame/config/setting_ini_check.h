#pragma once
// The signs of damage in Setting.INI, looked for before its keys are taken
// (file_damage.h): NUL characters (zeros written over it, or another encoding such as
// UTF-16); a line that is neither a section, a key nor a comment (junk written into
// it); a file laid out as the program writes it, key for key, that stops once its
// [FOLDER] began and before its last key (cut short, with or without a line end after
// its last line); a file that holds every key so but ends inside its last line (a
// language word the writer never writes, such as "ENGL"). A file made by hand that names
// a few keys is none of these, and neither is a whole file whose last line has no line
// end.
#include "frame/core/file_damage.h"

#include <QByteArray>

namespace cfg {

core::FileDamage settingIniDamage(const QByteArray& bytes);

} // namespace cfg
