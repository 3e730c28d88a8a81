#pragma once
// State shared by Save and Load Settings, the comparison windows and the two applies.
#include "settings_files/settings_text.h"

#include <QString>
#include <cstdint>

// The lines of the settings file being loaded (index 0 empty, 1..gIntImportLineCount the
// file's lines without its leading comment block).
extern sfile::ImportLines gAryImportLines;
extern int16_t gIntImportLineCount;
// Set (-1) by the loads of types 0, 2, 4, 5 and 6; never cleared.
extern int16_t gIntImportTypeMatch;

// Answer of the comment dialog (enmCommentChoice) and the comment block it made live in
// frame/core, shared with the wave save dialog.
#include "frame/core/comment_block.h"

// Index of the first loaded line that begins with key; 0 when none.
int16_t fnkFindImportLine(const QString& key);

namespace sfile {
// The zero-reset level an offline apply took from a file (dblZeroResetLevel, the
// amplifier's own number; the parameter image has no field for it and nothing sends it
// offline).
extern double importedZeroResetLevel;

// Replaces the loaded lines (and their count).
void setImportLines(const ImportLines& lines);
// The globals of this file back to their starting values.
void resetImportState();
} // namespace sfile
