#pragma once
// Loading the application configuration at start-up: the AppConfig, Parameter,
// default-bank, last-bank and SpecialCharacter files of the program folder fill
// configuration set 0, which is then copied into sets 1 and 2.
#include <QString>

namespace lnk {
struct SystemImage;
}

// Text shown for a value that cannot be shown, and for an empty value.
extern QString gStrShowOnError;
extern QString gStrShowOnBlank;

// The language-specific file names ("JPN" or "ENG" after the base name, by gLngEnglish).
namespace cfg {
QString appConfigFileName();
QString defaultBankConfigFileName();
QString lastBankConfigFileName();
QString parameterFileName();
} // namespace cfg
extern const QString kSpecialCharFileName;   // "SpecialCharacter.ini"

// -1 when every file was read; 0 otherwise.
int fnkLoadAppConfig();
// Readers of one file each (names in the program folder): -1, or 0 on failure.
int fnkReadAppConfigIni(const QString& fileName);
int fnkReadParameterIni(const QString& fileName);
int fnkReadDefaultBanks(const QString& fileName);
int fnkReadSpecialChar(const QString& fileName);
// Writes [REPLACE] DECIMAL and DELIMIT. With relative the name is made absolute
// (program folder), also in the caller's variable. 0 when the file is protected or
// could not be written, else -1.
int fnkWriteSpecialChar(QString& fileName, bool relative);
// -1 when the amplifier system is offline, or online when the connected channel count is
// within AmpCountMax; else a warning (30000 without the key, 30002 for too many channels)
// and 0.
int fnkCheckAmpCountMax(const lnk::SystemImage& image);

namespace cfg {
// Every global of this file back to its value at program start (tests).
void resetConfigFileGlobals();
} // namespace cfg
