#pragma once
// The interface unit's settings exchanged with the unit: the wind control (A006 of the
// unit) and the parameters 0..8 of the bank slots 16..24 (area 1..9), and the
// identification signal of channels and ACU units. Each routine reaches the unit through
// the amplifier's settings role it is handed first.
#include "settings_screen/ifu_settings.h"

#include <QString>

namespace lnk {
class SlotAccess;
}

namespace ifu {
// The writes of the whole set: the wind control and the nine parameters of each area.
constexpr int kWritesPerArea = 10;
// The bank slot of an area.
constexpr int slotOfArea(int area)
{
    return area + 15;
}
// The value of the APS (or ACU) flags as one word: bit j-1 for element j.
int64_t flagWord(const int16_t* flags, int count);
// The report of a failed read or write of an area: the language text of id with the
// area's number in place of its "@".
QString areaFailureText(long id, int area);
} // namespace ifu

// Reads area i (and the wind control) into the setting. A failed exchange asks message
// 407: Retry reads the whole area again, Cancel ends the program (false). Offline: true
// at once.
bool fnkReadIfuArea(lnk::SlotAccess& amp, typIfuSetting& setting, int area);
// Writes the wind control and area i; the same failure rule. written, when given, counts
// the writes the unit took (a retry counts the area's writes again from where it began).
bool fnkWriteIfuArea(lnk::SlotAccess& amp, const typIfuSetting& setting, int area, int* written = nullptr);
// Areas 1..9 in order; a failure is reported (message 432) and ends the run. areasRead,
// when given, receives how many areas were read before the failure (9 when all were).
bool fnkReadIfuAll(lnk::SlotAccess& amp, typIfuSetting& setting, int* areasRead = nullptr);
bool fnkWriteIfuAll(lnk::SlotAccess& amp, const typIfuSetting& setting, int* written = nullptr);

// Identification signal of air-particle channels: mode 0 off, 1 on. An empty list is
// replaced by every channel ("1,2,...,") and handed back. Online only.
void subAppealAPS(lnk::SlotAccess& amp, int mode, QString& list);
// Identification signal of ACU units: mode 0 off, 1 on; an empty list addresses every unit.
void subAppealACU(lnk::SlotAccess& amp, int mode, const QString& list);
// Switches the signal of every ACU unit off.
void subIFUUnload(lnk::SlotAccess& amp);
