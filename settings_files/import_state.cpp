/*
 * Holds the loaded settings-file lines with their count, the type-match flag and the imported
 * zero-reset level. setImportLines keeps lines and count together, and resetImportState zeroes all
 * four.
 */
#include "settings_files/import_state.h"

sfile::ImportLines gAryImportLines;
int16_t gIntImportLineCount = 0;
int16_t gIntImportTypeMatch = 0;

int16_t fnkFindImportLine(const QString& key)
{
    return static_cast<int16_t>(gAryImportLines.findFirst(key));
}

namespace sfile {

double importedZeroResetLevel = 0;

void setImportLines(const ImportLines& lines)
{
    gAryImportLines = lines;
    gIntImportLineCount = static_cast<int16_t>(lines.count());
}

void resetImportState()
{
    gAryImportLines = ImportLines{};
    gIntImportLineCount = 0;
    gIntImportTypeMatch = 0;
    importedZeroResetLevel = 0;
}

} // namespace sfile
