#pragma once
// What the updater knows of the units it writes: the firmware image's layout, the unit
// numbers of its commands and where the type table lives. The table contents (type codes,
// labels, unit names) are data of TYPE.INI, never of the code.
#include <QString>

namespace upd::units {

// Firmware image file: exactly this many bytes; byte k is device address kImageBase + k.
constexpr int kImageSize = 245760;
constexpr long kImageBase = 0xC0000;
// The transfer start address of the write and read-back commands (kImageBase / 256).
inline const QString kImageStartText = QStringLiteral("0C00");

// The info block: type text (5 bytes), firmware number (2 bytes, little-endian, signed),
// unit name (16 bytes).
constexpr int kInfoOffset = 0x3BF00;
constexpr int kInfoTypeText = kInfoOffset;
constexpr int kInfoTypeTextSize = 5;
constexpr int kInfoFirmNo = kInfoOffset + 5;
constexpr int kInfoUnitName = kInfoOffset + 0x10;
constexpr int kInfoUnitNameSize = 16;

// Unit numbers of the operation commands: the amplifier and the interface unit.
constexpr int kUnitAmplifier = 1;
constexpr int kUnitInterface = 0;

// The type table in the program folder and its sections.
inline const QString kTypeIniName = QStringLiteral("TYPE.INI");
inline const QString kAmpTypeSection = QStringLiteral("AMP_TYPE");
inline const QString kAmpImageSection = QStringLiteral("AMP_BIN_TYPE");
inline const QString kIfuImageSection = QStringLiteral("IFU_BIN_TYPE");
inline const QString kIfuTypeSection = QStringLiteral("IFU_TYPE");
inline const QString kIfuDefineSection = QStringLiteral("IFU_DEFINE");

} // namespace upd::units
