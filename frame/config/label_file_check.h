#pragma once
// What the label file (Label@@@.ini) must hold for the windows that take their texts
// from it: a section for each of them with a line for each of its controls, every line
// ended by its line end. A file that lacks any of them was cut short (or damaged): the
// windows would start with their built-in texts in part, without a word. It is named at
// the start and not applied at all; being delivered with the program, it is left as it
// is. A missing file is none of this: the windows keep their built-in texts.
#include "frame/core/file_damage.h"

#include <QByteArray>

namespace cfg {

// The first thing the bytes lack: NUL characters, nothing at all, a last line without
// its line end (EndsInsideLine), a window's section (LacksSections), a control's line
// (LacksKeys, "[frmLog] cmdSave"). None for a whole file.
core::FileDamage labelFileLack(const QByteArray& bytes);

// Checks gStrLabelFile in the program folder once at the start: a damaged one is named
// (the delivered file's note added) and the windows take their built-in texts.
void checkLabelFile();
// Whether this run's label file was refused.
bool labelFileRefused();
// The reset routine of the refusal.
void resetLabelFileCheck();

} // namespace cfg
