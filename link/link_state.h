#pragma once
// The state of the amplifier link under its program-wide names: references into the state
// the program's amplifier holds (lnk::SystemImage, system_image.h). What still reads or
// sets them by these names moves to the amplifier's state it is handed.
#include "link/amp_catalogue.h"
#include "link/link_types.h"
#include "link/system_image.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// --- Flags that steer the transaction -----------------------------------------------
extern int32_t& gLngOnline;               // 1 online, 0 offline
extern int32_t& gLngCommLog;              // 1 when the communication log is on ("-l")
extern int16_t& gIntStartupConnecting;    // -1 while the start-up connects and detects
extern int16_t& gIntSilentRetry;          // -1 while a logging run is active
extern int16_t& gIntApplyRunning;         // 1 while a settings page is applied
extern int16_t& gIntUnitError;            // -1 after a "2206" or "2207" answer
extern int16_t& gIntGrpCommState;         // graph acquisition: 1 acquiring, 2 started over
extern int16_t& gIntUnitNo;               // unit number of unit-level commands (always 0)
extern int16_t& gIntCmdRetry;             // updater: attempt counter of its begin commands

// --- Controller state written by the "0601" and "0501" reads ------------------------
extern QString& gStrUnitStatus;       // 2-character operating status ("" until read)
extern int32_t& gLngStatusChCount;    // connected channels (0 until read)
extern QString& gStrUnitVersion;
extern QString& gStrUnitVersionB;
extern QString& gStrUnitVersionA;
extern QString& gStrModelSuffix;      // last character of the controller's model text

// --- Channels --------------------------------------------------------------------------
// Amplifier type per channel (enmAmpType 0..6); element 0 is the offline amplifier. Filled
// by the amplifier detection; the builders read the type of the channels they address.
extern std::vector<int16_t>& gAryAmpType;
extern int16_t& gIntCurCh;            // the current channel (from 1)
extern int16_t& gIntNewCmdSupport;    // -1 when every channel knows the newer command form

namespace lnk {
// The state the names of this file and of param_image.h refer to; the amplifier of a
// program (and of a test) holds it until every reader takes the amplifier's own.
extern SystemImage programImage;
// Amplifier type of a channel; 0 for a channel the array does not hold.
int ampTypeOf(int channel);
// The row of the amplifier on a channel (ampTypeRowOf of the state above).
const AmpTypeRow& ampTypeRowOf(int channel);
} // namespace lnk

// --- Model tables of the start-up (filled by the amplifier detection) ------------------
extern QStringList& gAryTypeIniEntry;     // [AMP_TYPE] line per type code 0..255 ("" = none)
extern QStringList& gAryAmpModelList;     // model list entries, comma-separated fields

namespace lnk {
// Every global above back to its starting value (offline, one channel of type 0
// current, no model tables).
void resetLinkState();
} // namespace lnk
