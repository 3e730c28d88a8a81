#pragma once
// The state of the amplifier system as the link reads it and the screens show it: the
// flags that steer the exchanges, the controller's status and versions, the channels and
// their types, the model tables of the start-up, the parameter image of the current
// channel with its companions, and the measurement records of the last "F0" read. One
// lnk::Amplifier holds one (amplifier.h); the link's routines reach it through the
// amplifier they take, the screens through the role they are handed. The members keep
// the system's own names so that a search for them lands here.
#include "link/param_record.h"
#include "link/reply_decoding.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace lnk {

struct SystemImage {
    // --- Flags that steer the transaction --------------------------------------------
    int32_t gLngOnline = 0;               // 1 online, 0 offline
    int32_t gLngCommLog = 0;              // 1 when the communication log is on ("-l")
    int16_t gIntStartupConnecting = 0;    // -1 while the start-up connects and detects
    int16_t gIntSilentRetry = 0;          // -1 while a logging run is active
    int16_t gIntApplyRunning = 0;         // 1 while a settings page is applied
    int16_t gIntUnitError = 0;            // -1 after a "2206" or "2207" answer
    int16_t gIntGrpCommState = 0;         // graph acquisition: 1 acquiring, 2 started over
    int16_t gIntUnitNo = 0;               // unit number of unit-level commands (always 0)
    int16_t gIntCmdRetry = 0;             // updater: attempt counter of its begin commands
    // Bank-write mode: 2 makes fnkWriteSystemSettings write every system setting.
    int gIntBankWriteMode = 0;

    // --- The end of the program asked for through the link (link_hooks.h, link_close.h) --
    // Set once an end of the program was requested through the link; the link then starts
    // no further exchange (the program ends as soon as control is back in the event loop).
    bool endRequested = false;
    // Set while a close asked for through linkCloseProgram waits for the user's answer to
    // the quit question.
    bool closePending = false;
    // That close puts the quit question to the user (closeQuestionPending); false when a
    // box has told the user that the program closes.
    bool closeAsked = false;

    // --- Controller state written by the "0601" and "0501" reads ---------------------
    QString gStrUnitStatus;               // 2-character operating status ("" until read)
    int32_t gLngStatusChCount = 0;        // connected channels (0 until read)
    QString gStrUnitVersion;
    QString gStrUnitVersionB;
    QString gStrUnitVersionA;
    QString gStrModelSuffix;              // last character of the controller's model text

    // --- Channels -------------------------------------------------------------------
    // Amplifier type per channel (enmAmpType 0..6); element 0 is the offline amplifier.
    // Filled by the amplifier detection; the builders read the type of the channels they
    // address.
    std::vector<int16_t> gAryAmpType = std::vector<int16_t>(2, 0);
    int16_t gIntCurCh = 1;                // the current channel (from 1)
    int16_t gIntNewCmdSupport = 0;        // -1 when every channel knows the newer command form

    // --- Model tables of the start-up (filled by the amplifier detection) ------------
    QStringList gAryTypeIniEntry;         // [AMP_TYPE] line per type code 0..255 ("" = none)
    QStringList gAryAmpModelList;         // model list entries, comma-separated fields

    // --- The parameter image of the current channel and its companions ---------------
    typParamImage gTypParamImage;         // starts all zero
    std::vector<QString> gAryAmpVersion = std::vector<QString>(2);  // firmware version per channel, "0.000"
    // Per channel (element 0: the offline amplifier), filled by the amplifier detection:
    // the base version of the matching model ("0.000"), the firmware image file of its
    // type and that image's version ("" when none).
    std::vector<QString> gAryAmpBaseVersion = std::vector<QString>(2);
    std::vector<QString> gAryFirmFileName = std::vector<QString>(2);
    std::vector<QString> gAryFirmFileVersion = std::vector<QString>(2);
    double gDblChCount = 0;               // number of channels of the unit
    // 1 while the display range of a type-2 amplifier holds values computed in tenths;
    // the scaling-range reader and the scaling wizard (where it is gIntRangeUnscaled)
    // scale the two limits once and clear it.
    int16_t gIntDisplayRangeTenths = 0;
    // True while the display range of the image (dblRangeMin, dblRangeMax) is the current
    // channel's: read whole by the channel's type block, or set by a default set. False
    // at the start and from the moment a type block clears the range until it has read
    // it again, so that a range never read is not taken for the channel's.
    bool displayRangeKnown = false;

    // --- Measurement records of the "F0" area -----------------------------------------
    // Records by output number (0..255, the 8 bits of the head word). A record keeps its
    // contents until a reply carries an entry for it.
    std::vector<typMeasureData> gAryMeasureTable = std::vector<typMeasureData>(kMeasureTableSize);

    // Amplifier type of a channel; 0 for a channel gAryAmpType does not hold.
    int ampTypeOf(int channel) const
    {
        if (channel < 0 || channel >= static_cast<int>(gAryAmpType.size()))
            return 0;
        return gAryAmpType[static_cast<size_t>(channel)];
    }
};

} // namespace lnk
