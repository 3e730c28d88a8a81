#pragma once
// Values of the updater's ini files (TYPE.INI, Setting.INI) and the lookups of the type
// table: amplifier model and version by type code and firmware number, interface-unit
// display name by model text or image unit name.
#include <QString>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {
// Blanks (only) removed at both ends.
QString trimBlanks(const QString& text);
// Path of TYPE.INI in the program folder.
QString typeIniPath();
// One value as fnkProfileRead gives it; a failure of the reader is thrown on.
QString profileValue(const QString& section, const QString& key, const QString& path);
} // namespace upd

// One value: at most 126 bytes, cut at the first apostrophe, TABs as blanks, trimmed;
// "" when missing.
QString fnkProfileRead(lnk::FirmwareTransfer& amp, const QString& section, const QString& key, const QString& path);
// Splits a comma list into gAryListItems (at most 101 items, each trimmed); turns the
// TABs of text into blanks; returns the item count.
int fnkSplitList(QString& text);
// Model label and version (firmware number minus the base number of the first range
// that gives 0..9999) of an amplifier type code; false when none fits.
bool fnkAmpTypeLookup(lnk::FirmwareTransfer& amp, const QString& typeCode, long firmNo, QString& label, long& version);
// Display name of [IFU_DEFINE] reached through section ("IFU_TYPE" or "IFU_BIN_TYPE").
QString fnkUnitNameLookup(lnk::FirmwareTransfer& amp, const QString& key, const QString& section);
// version / 1000 with three decimals.
QString versionText(double version);
