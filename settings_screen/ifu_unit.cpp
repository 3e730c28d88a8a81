/*
 * Reads and writes the interface unit's settings over the link one area at a time, and makes
 * channels or ACU units identify themselves. Each area exchange first handles wind control A006,
 * then slot parameters 0..8 in a fixed order: readAreaOnce and areaValue map the same numbers to
 * the same fields. The APS and ACU flags travel as bit words. A failed exchange restarts the whole
 * area if the user answers Retry to message 407. The all-area functions stop at the first area
 * that fails and report it by number.
 */
#include "settings_screen/ifu_unit.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "link/link_close.h"
#include "link/link_codes.h"
#include "link/link_hooks.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "link/link_types.h"
#include "link/slot_access.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QStringList>

namespace {

// Parameter n selects the field: 0 APS flags, 1 ACU flags, 2 calculation, 3 feedback type, 4
// cycle, 5 class, 6 and 7 wind levels, 8 high-power time.
constexpr int kParamCount = 9;   // parameters 0..8 of an area's slot
constexpr int kAirParticleType = 6;
const QString kWindControlCode = QStringLiteral("A006");

bool online(const lnk::SystemImage& image)
{
    return image.gLngOnline == 1;
}

// Message 407 after a failed exchange: true for Retry; Cancel ends the program. A fault
// the link has told already and the user answered by ending the program (the quit
// question follows) is not asked about a second time.
bool retryAfterFailure(lnk::SlotAccess& amp)
{
    if (lnk::failureAlreadyTold() || amp.image().closePending || amp.image().endRequested)
        return false;
    if (fnkMessageBox(msg::kWrongOperatingMode, vbRetryCancel + vbInformation) == vbRetry)
        return true;
    amp.closeFromResponseBox();
    return false;
}

QString slotParamNumber(int n)
{
    return plat::vbStr(int64_t{n});
}

// Reads one area once; false at the first failed exchange.
bool readAreaOnce(lnk::SlotAccess& amp, typIfuSetting& setting, int area)
{
    double wind = 0;
    // Wind control is read again with every area, so reading all nine areas reads it nine times;
    // the last read wins.
    const QString r = amp.readParam(kWindControlCode, amp.image().gIntUnitNo, wind, FormatByte);
    if (r == enmResponseCode::Normal)
        setting.lngWindControl = plat::vbCLngOrThrow(wind);
    else
        return false;
    typIfuArea& a = setting.typArea[area];
    for (int n = 0; n < kParamCount; ++n) {
        QString number = slotParamNumber(n);
        double value = 0;
        if (amp.readSlotParam(QStringLiteral("C"), number, ifu::slotOfArea(area), value, FormatLong)
            != enmResponseCode::Normal)
            return false;
        // A value that cannot be rounded becomes 0, which clears every flag. Bit j-1 gives flag j:
        // word 5 sets flags 1 and 3 and clears the rest.
        const int64_t word = plat::vbRoundHalfEven(value).value_or(0);
        switch (n) {
        case 0:
            for (int j = 1; j <= ifu::kApsRows; ++j)
                a.intAps[j] = (word >> (j - 1)) & 1;
            break;
        case 1:
            for (int k = 1; k <= ifu::kAcuRows; ++k)
                a.intAcu[k] = (word >> (k - 1)) & 1;
            break;
        case 2: a.lngCalc = plat::vbCLngOrThrow(value); break;
        case 3: a.lngFbType = plat::vbCLngOrThrow(value); break;
        case 4: a.intFbCycle = plat::vbCIntOrThrow(value); break;
        case 5: a.lngClass = plat::vbCLngOrThrow(value); break;
        case 6: a.intWindLow = plat::vbCIntOrThrow(value); break;
        case 7: a.intWindHigh = plat::vbCIntOrThrow(value); break;
        case 8: a.intTimeHigh = plat::vbCIntOrThrow(value); break;
        }
    }
    return true;
}

int64_t areaValue(const typIfuArea& a, int n)
{
    switch (n) {
    // The inverse of the unpacking in readAreaOnce: flags 1 and 3 set give 1 + 4 = 5.
    case 0: return ifu::flagWord(a.intAps.data(), ifu::kApsRows);
    case 1: return ifu::flagWord(a.intAcu.data(), ifu::kAcuRows);
    case 2: return a.lngCalc;
    case 3: return a.lngFbType;
    case 4: return a.intFbCycle;
    case 5: return a.lngClass;
    case 6: return a.intWindLow;
    case 7: return a.intWindHigh;
    default: return a.intTimeHigh;
    }
}

// Counts each write the unit took in written.
bool writeAreaOnce(lnk::SlotAccess& amp, const typIfuSetting& setting, int area, int& written)
{
    if (amp.writeParam(kWindControlCode, amp.image().gIntUnitNo, setting.lngWindControl, 1) != enmResponseCode::Normal)
        return false;
    // One area that goes through in full adds 10 to written: the wind control plus nine
    // parameters.
    ++written;
    for (int n = 0; n < kParamCount; ++n) {
        QString number = slotParamNumber(n);
        const double value = static_cast<double>(areaValue(setting.typArea[area], n));
        if (amp.writeSlotParam(QStringLiteral("C"), number, ifu::slotOfArea(area), value, FormatLong)
            != enmResponseCode::Normal)
            return false;
        ++written;
    }
    return true;
}

// The header of a frame addressed to ACU unit u (0xFF: every unit).
QString acuHeader(int unit)
{
    // Two upper-case hex digits of the unit: unit 67 gives "00430", and 0xFF gives "00FF0".
    return QStringLiteral("00%1").arg(unit, 2, 16, QLatin1Char('0')).toUpper() + QStringLiteral("0");
}

constexpr int kAcuChannelOff = 0xE101;
constexpr int kAcuChannelOn = 0xE100;
constexpr int kAllUnits = 0xFF;
constexpr int kAcuAddressBase = 64;

void acuSignal(lnk::SlotAccess& amp, int mode, int address)
{
    // Mode 0 sends the off code; any other mode sends the on code.
    amp.writeParamWithHeader(QStringLiteral("D001"), mode == 0 ? kAcuChannelOff : kAcuChannelOn, 0, 0, acuHeader(address));
}

} // namespace

namespace ifu {
int64_t flagWord(const int16_t* flags, int count)
{
    int64_t word = 0;
    // Each flag is multiplied by its bit value, so a flag other than 0 or 1 changes more than its
    // own bit.
    for (int j = 1; j <= count; ++j)
        word += (int64_t{1} << (j - 1)) * flags[j];
    return word;
}
} // namespace ifu

bool fnkReadIfuArea(lnk::SlotAccess& amp, typIfuSetting& setting, int area)
{
    // When the system is offline, nothing is read, setting is left as it was, and the call reports
    // success.
    if (!online(amp.image()))
        return true;
    // Stopping the program ends the retry loop with false even if no exchange failed.
    while (!amp.image().endRequested) {
        if (readAreaOnce(amp, setting, area))
            return true;
        if (!retryAfterFailure(amp))
            return false;
    }
    return false;
}

bool fnkWriteIfuArea(lnk::SlotAccess& amp, const typIfuSetting& setting, int area, int* written)
{
    if (!online(amp.image()))
        return true;
    // Counted as each write goes through: a lost line's box tells the count under way.
    int none = 0;
    int& count = written ? *written : none;
    // The count at entry is kept so that a retry drops this area's partial writes but keeps
    // earlier areas' totals. When written is null, each call counts into its own local variable.
    const int before = count;
    while (!amp.image().endRequested) {
        // A retry writes the area again from the wind control.
        count = before;
        if (writeAreaOnce(amp, setting, area, count))
            return true;
        if (!retryAfterFailure(amp))
            return false;
    }
    return false;
}

namespace ifu {
QString areaFailureText(long id, int area)
{
    // Every '@' in the message text becomes the area number.
    return fncFenwickLoadResString(id).replace(QLatin1Char('@'), plat::vbStr(int64_t{area}));
}
} // namespace ifu

bool fnkReadIfuAll(lnk::SlotAccess& amp, typIfuSetting& setting, int* areasRead)
{
    // On failure this holds the last area read in full: a failure at area 4 leaves 3.
    if (areasRead)
        *areasRead = 0;
    for (int area = 1; area <= ifu::kAreaCount; ++area) {
        if (!fnkReadIfuArea(amp, setting, area)) {
            subReportError(ifu::areaFailureText(msg::kIfuAreaNotRead, area));
            return false;
        }
        if (areasRead)
            *areasRead = area;
    }
    return true;
}

bool fnkWriteIfuAll(lnk::SlotAccess& amp, const typIfuSetting& setting, int* written)
{
    // The same counter passes through every area, so written ends with the running total across
    // areas.
    for (int area = 1; area <= ifu::kAreaCount; ++area) {
        if (!fnkWriteIfuArea(amp, setting, area, written)) {
            subReportError(ifu::areaFailureText(msg::kIfuAreaNotWritten, area));
            return false;
        }
    }
    return true;
}

void subAppealAPS(lnk::SlotAccess& amp, int mode, QString& list)
{
    if (!online(amp.image()))
        return;
    const lnk::SystemImage& image = amp.image();
    const int channels = plat::vbCIntOrThrow(image.gDblChCount);
    // An empty list is filled in with every channel "1,2,...," and the caller's string changes
    // with it.
    if (list.isEmpty()) {
        for (int ch = 1; ch <= channels; ++ch)
            list += plat::vbStr(int64_t{ch}) + QLatin1Char(',');
    }
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int ch = static_cast<int>(plat::vbRoundHalfEven(plat::vbVal(item)).value_or(0));
        // Channels outside the type array, and channels whose type is not 6, are skipped without a
        // message.
        if (ch < 1 || ch >= static_cast<int>(image.gAryAmpType.size()) || image.gAryAmpType[ch] != kAirParticleType)
            continue;
        // Mode 1 sends prepare before on; modes other than 0 and 1 send nothing.
        if (mode == 0) {
            amp.sendOperationValue(enmOperationCode::OpIdentifyOff, ch, 0);
        } else if (mode == 1) {
            amp.sendOperationValue(enmOperationCode::OpIdentifyPrepare, ch, 0);
            amp.sendOperationValue(enmOperationCode::OpIdentifyOn, ch, 0);
        }
    }
}

void subAppealACU(lnk::SlotAccess& amp, int mode, const QString& list)
{
    const QStringList units = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // With no units named, a single frame goes to address 0xFF.
    if (units.isEmpty()) {
        acuSignal(amp, mode, kAllUnits);
        return;
    }
    for (const QString& item : units) {
        const int unit = static_cast<int>(plat::vbRoundHalfEven(plat::vbVal(item)).value_or(0));
        // The address is 64 plus the unit number: unit 3 goes to 67.
        acuSignal(amp, mode, kAcuAddressBase + unit);
    }
}

void subIFUUnload(lnk::SlotAccess& amp)
{
    // Switches off the signal of every ACU unit with one broadcast frame. Unlike the APS signal,
    // this is sent without an online check.
    subAppealACU(amp, 0, QString());
}
