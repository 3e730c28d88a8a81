#pragma once
// The group readers: each refreshes the fields of the parameter image that one page of
// the settings window shows, from the amplifier on the current channel. Every group
// first resets the fields it owns, then reads what the row of the channel's amplifier
// type lists (amp_catalogue.h). The fields a group owns are those its reads name with a
// start value, in the lists of every type, so that a field of another type comes back
// with its start value; the timer group also resets the wind group that the distance
// group reads. Beside them, the reader of the measured value's decimal point.
//
// End flag: -1 makes a failed read end the program, any other value makes the reader
// give False. A run-time fault shows message 432 and gives False.
#include "link/param_table.h"

#include <QString>
#include <cstdint>

namespace lnk {
class Amplifier;
struct SystemImage;
} // namespace lnk
struct typParamImage;

bool fnkReadMeasureGroup(lnk::Amplifier& amp, int16_t endFlag);        // page 0
bool fnkReadTimerGroup(lnk::Amplifier& amp);                         // page 1 (monitor focus group first)
bool fnkReadTriggerGroup(lnk::Amplifier& amp);                       // page 2
bool fnkReadScalingGroup(lnk::Amplifier& amp, int16_t endFlag);        // page 3 (type 6 only)
bool fnkReadMonitorFocusGroup(lnk::Amplifier& amp, int16_t endFlag);   // page 4
bool fnkReadDisplayGroup(lnk::Amplifier& amp);                       // page 5
bool fnkReadZeroResetGroup(lnk::Amplifier& amp);                     // page 6
bool fnkReadExtraGroup(lnk::Amplifier& amp);                         // page 7: nothing to read, True
bool fnkReadDistanceGroup(lnk::Amplifier& amp);                      // page 8 (distance or wind fields)
bool fnkReadBankNumber(lnk::Amplifier& amp);                         // page 9
namespace lnk {
// The group of the settings page with that number (0..9, the readers above; end flag for
// pages 0, 3 and 4). Any other number reads nothing and gives False.
bool readGroupOfPage(lnk::Amplifier& amp, int page, int16_t endFlag);
}

// Display range for the scaling wizard.
bool fnkReadDisplayRange(lnk::Amplifier& amp, int16_t endFlag);
// Value range and decimal code of the scaling wizards. A failed read shows message 432
// and stops with the outputs as set so far.
void fnkReadScalingRange(lnk::Amplifier& amp, double& upper, double& lower, int32_t& decimalCode, double& factor);
// Reads "C000" of the current channel; True when it answers "0000" (the value is not kept).
bool fnkProbeHighThreshold(lnk::Amplifier& amp);
// Lets pending events run; True at once unless the current channel is of type 0, which
// is probed with "8004" of the given channel.
bool fnkProbeChannel(lnk::Amplifier& amp, int16_t channel);
// After a threshold write: type 0 gets 1045 written to "C050" (the program ends when
// that fails). True when the monitoring may go on: the caller (the digital display's
// mode) then lets the display poll again at once.
bool subResumeMonitoring(lnk::Amplifier& amp);
// Decimal code of a type-0 amplifier in displacement mode (on the current channel of the
// system) from LO + LW; other types and modes give lngPoint and dblPointFactor of the
// image. A negative sum leaves the outputs.
void subPointFromLoLw(const lnk::SystemImage& image, int32_t intensityMode, int32_t lo, int32_t lw,
                      int32_t& decimalCode, double& factor);

// Reads area "D3" of the current channel into the decimal code and its factor. A failed
// read or a reply too short goes to the error reporter and leaves both unchanged.
void subReadPointBlock(lnk::Amplifier& amp, long& decimalCode, double& factor);

namespace lnk {
// The groups whose fields are reset from their read lists.
enum class ReadGroup { Measure, Timer, Trigger, Scaling, MonitorFocus, Display, ZeroReset, Distance };
// Puts the start value of every field the group owns into the image.
void resetReadGroup(ReadGroup group, typParamImage& image);
// The parameter ("8xxx" or "Cxxx") the group reads of an amplifier type fill the field
// from, the one a page writes the field to; "" where none of them names the field.
QString groupReadCode(int type, ParamId field);

// The display range by the current channel's type and the image's intensity mode into
// dblDdMax/dblDdMin (fields the caller has reset); False naming the failed code in bad.
bool readDisplayRangeOfRow(lnk::Amplifier& amp, const char*& bad);
} // namespace lnk
