#pragma once
// Module-wide state of the updater: language, port, the identified units, the loaded and
// the read-back image, and the transfer state. The windows and the logic read and set
// them by name; subResetUpdaterGlobals() puts every one back to its start value.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// --- Start-up ---------------------------------------------------------------------------
extern long gLngLangIndex;          // 0 Japanese, 1 English
extern long gLngTextOffset;         // 0 or 10000, added to every text id
extern int16_t gIntPortNo;          // COM port in use (1..16)
extern QString gStrBaud;            // "38400"
extern QString gStrIniPath;         // Setting.INI, later TYPE.INI
extern int16_t gIntTargetUnit;      // 1 the amplifier, 0 the interface unit
extern QString gStrFontFace;        // font name of the current language (text 101)
extern QString gStrAmpModel;        // model label of the amplifier ("" when not in the table)
extern QString gStrAmpVersion;      // its firmware version, "0.000"
extern QString gStrIfuName;         // display name of the interface unit
extern QString gStrIfuVersion;      // its version text (at most 6 characters)

// --- Images -----------------------------------------------------------------------------
extern std::vector<uint8_t> gBytImage;      // the loaded image (index = file offset)
extern std::vector<uint8_t> gBytReadBack;   // the image read back from the unit
extern bool gBlnImageLoaded;
extern QString gStrImageName;               // unit name of the loaded image ("" when unknown)
extern QString gStrImageVersion;            // its version, "0.000"
extern QString gStrLoadFile;                // last path of the Load dialog
extern QString gStrSaveFile;                // last path of the read-back's save dialog
extern QStringList gAryListItems;           // items of the last split list

// --- Transfer ---------------------------------------------------------------------------
extern long gLngState;          // enmTransferState
extern bool gBlnStepBusy;       // a write or read-back step is running
extern long gLngReadPos;        // next index of gBytReadBack a packet fills
// The read-back's packet last received whole and intact (SOH at 0, data at 3 to 130);
// empty once stored.
extern std::vector<uint8_t> gBytPacket;

void subResetUpdaterGlobals();
