/*
 * Reads the current channel's settings from an online amplifier into the system image: status and
 * channel count, model info, the block of the channel's amplifier type, then the group readers.
 * Each read runs inside guarded. A failure goes through failed, with a policy taken from the end
 * flag or fixed at End, and fnkReadAllSettings ends the program itself when a step gives false
 * without doing so. The type blocks first reset the fields they own, then read the raw levels, and
 * divide them by the point factor only once the decimal codes are known. With platform code 1,
 * one-second pauses separate the blocks.
 */
#include "link/read_all.h"

#include "link/amp_catalogue.h"
#include "link/command_builders.h"
#include "link/group_readers.h"
#include "link/group_readers_support.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/param_record.h"
#include "link/amplifier.h"
#include "link/reply_decoding.h"
#include "platform/clock.h"
#include "platform/vb_number.h"

using namespace lnk::readers;

namespace {

// 0 when the amplifier has no read-all hooks, so no pauses are made.
long platformCode(lnk::Amplifier& amp)
{
    lnk::ReadAllHooks* hooks = amp.readAll();
    return hooks ? hooks->platform() : 0;
}

// Shows a level the type block read where the program shows it.
void showLevel(lnk::Amplifier& amp, lnk::ReadAllLevel level, double value)
{
    // Without a levels hook the value is stored but shown nowhere.
    if (lnk::ReadAllLevels* levels = amp.levels())
        levels->levelRead(level, value);
}

void pauseBetweenBlocks(lnk::Amplifier& amp)
{
    // 1000 ms, and only for platform code 1.
    if (platformCode(amp) == 1)
        plat::sleepMs(1000);
}

// The current channel's element of the version array, grown when the channel lies
// beyond it (the arrays are sized at detection).
void storeVersion(lnk::SystemImage& image, int64_t number)
{
    // A negative channel stores nothing.
    if (image.gIntCurCh < 0)
        return;
    const auto at = static_cast<size_t>(image.gIntCurCh);
    // Grows the array so the index is valid.
    if (at >= image.gAryAmpVersion.size())
        image.gAryAmpVersion.resize(at + 1);
    // The device gives thousandths, for example 1234 becomes "1.234".
    image.gAryAmpVersion[at] = plat::vbFormat(static_cast<double>(number) / 1000.0, QStringLiteral("0.000"));
}

bool readVersion(lnk::Amplifier& amp)
{
    int64_t number = 0;
    // On failure nothing is stored; callers report "D4".
    if (!areaNumber(amp, "D4", number))
        return false;
    storeVersion(amp.image(), number);
    return true;
}

// The thresholds and scaling reads common to types 0..5.
bool readThresholdsAndScaling(lnk::Amplifier& amp, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    double raw = 0;
    // Each read stops at the first failure, with bad naming the code. The thresholds stay raw
    // here; measuringBlock divides them once the decimal code is known.
    if (!readParamInto(amp, "C000", raw, bad)) return false;
    p.dblHighThreshold = raw;
    if (!readParamInto(amp, "C004", raw, bad)) return false;
    p.dblLowThreshold = raw;
    if (!readParamInto(amp, "C025", raw, bad)) return false;
    p.dblScalingDisplay1 = raw;
    if (!readParamInto(amp, "C026", raw, bad)) return false;
    p.dblScalingDisplay2 = raw;
    if (!readParamInto(amp, "C027", raw, bad)) return false;
    p.lngScalingPoint = toLong(raw);
    // The scaling decimal code gives its own factor, for example code 2 gives 100.
    p.dblScalingFactor = fnkPointFactor(p.lngScalingPoint);
    if (!readParamInto(amp, "C028", raw, bad)) return false;
    p.dblScalingMeasured1 = raw;
    if (!readParamInto(amp, "C029", raw, bad)) return false;
    p.dblScalingMeasured2 = raw;
    if (!readParamInto(amp, "8010", raw, bad)) return false;
    p.intScalingFlag = toInt(raw);
    return true;
}

// The direct-input decimal code from area "C7"; some types also set the span's divisor
// from it.
bool readDirectPoint(lnk::Amplifier& amp, const lnk::AmpTypeRow& row, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    int64_t number = 0;
    // areaNumber does not name the failing area, so it is set here.
    if (!areaNumber(amp, "C7", number)) {
        bad = "C7";
        return false;
    }
    p.lngDirectPoint = directCode(number);
    p.dblDirectFactor = fnkPointFactor(p.lngDirectPoint);
    // Code 0 gives 10 and each step multiplies by ten, so code 2 gives 1000 and code 4 gives
    // 100000.
    if (row.spanFromDirectPoint) {
        static const double spanFactors[] = {10, 100, 1000, 10000, 100000};
        p.dblSpanFactor = spanFactors[p.lngDirectPoint];
    }
    return true;
}

// The decimal code of the measured value: "D3", then ("C7" where the type has a direct
// code), then "D3" once more, whose code counts by the scaling flag and the intensity mode.
bool readDecimalCodes(lnk::Amplifier& amp, const lnk::AmpTypeRow& row, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    // Seeds the read with the current code and factor. subReadPointBlock gives no result, so the
    // image's end request, checked after each call, says whether to stop.
    long code = p.lngPoint;
    double factor = p.dblPointFactor;
    subReadPointBlock(amp, code, factor);
    p.lngPoint = static_cast<int32_t>(code);
    p.dblPointFactor = factor;
    if (amp.image().endRequested)
        return false;

    if (row.readsDirectPoint && !readDirectPoint(amp, row, bad))
        return false;

    long second = p.lngPoint;
    double secondFactor = p.dblPointFactor;
    subReadPointBlock(amp, second, secondFactor);
    if (amp.image().endRequested)
        return false;
    // The second code wins when scaling is on or the intensity mode is 0. With scaling off, mode 1
    // forces code 4 and factor 1; any other mode keeps the first code.
    const bool takeSecond = p.intScalingFlag != 0 || p.lngIntensityMode == 0;
    if (takeSecond) {
        p.lngPoint = static_cast<int32_t>(second);
        p.dblPointFactor = secondFactor;
    } else if (p.lngIntensityMode == 1) {
        // Intensity values are whole numbers.
        p.lngPoint = 4;
        p.dblPointFactor = 1;
    }
    return true;
}

bool readRange(lnk::Amplifier& amp, const char*& bad)
{
    typParamImage& p = amp.image().gTypParamImage;
    // The ends are stored raw; measuringBlock divides them afterwards.
    if (!areaLevel(amp, "D1", p.dblRangeMax)) {
        bad = "D1";
        return false;
    }
    if (!areaLevel(amp, "D2", p.dblRangeMin)) {
        bad = "D2";
        return false;
    }
    return true;
}

// Levels some types read after their display range; their failure is reported whatever
// the end flag. The program learns the two levels through its link.
bool readLevelsAfterRange(lnk::Amplifier& amp)
{
    // Runs after readDecimalCodes, so the point factor is final and these levels are divided at
    // once. Failures are reported with Report whatever the end flag.
    typParamImage& p = amp.image().gTypParamImage;
    double raw = 0;
    const char* bad = nullptr;
    if (!readParamInto(amp, "C009", raw, bad))
        return failed(amp, OnFail::Report, bad);
    p.dblHysteresis = lnk::divideByFactor(raw, p.dblPointFactor);
    showLevel(amp, lnk::ReadAllLevel::Hysteresis, p.dblHysteresis);
    if (!readParamInto(amp, "C022", raw, bad))
        return failed(amp, OnFail::Report, bad);
    p.dblZeroResetOffset = lnk::divideByFactor(raw, p.dblPointFactor);
    showLevel(amp, lnk::ReadAllLevel::ZeroResetOffset, p.dblZeroResetOffset);
    if (!readParamInto(amp, "800E", raw, bad))
        return failed(amp, OnFail::Report, bad);
    p.lngGainSelect = toLong(raw);
    return true;
}

// The block of the measuring types (all but the air-particle amplifier).
bool measuringBlock(lnk::Amplifier& amp, enmAmpType type, int16_t endFlag)
{
    const lnk::AmpTypeRow& row = lnk::ampTypeRow(type);
    typParamImage& p = amp.image().gTypParamImage;
    // Every field this block fills is reset first, so a read that stops partway leaves these
    // values rather than those of an earlier read.
    p.lngIntensityMode = 0;
    p.lngLo = 0;
    p.lngLw = 0;
    p.dblHighThreshold = 0;
    p.dblLowThreshold = 0;
    p.dblScalingDisplay1 = 0;
    p.dblScalingDisplay2 = 0;
    p.lngScalingPoint = 0;
    p.dblScalingMeasured1 = 0;
    p.dblScalingMeasured2 = 0;
    p.lngPoint = 4;
    p.dblValueMin = lnk::kParamValueMin;
    p.dblValueMax = lnk::kParamValueMax;
    p.dblRangeMax = 0;
    p.dblRangeMin = 0;
    // Stays false until every read below succeeds.
    amp.image().displayRangeKnown = false;
    p.dblDdMax = 0;
    p.dblDdMin = 0;
    if (row.readsDirectPoint) {
        p.lngDirectPoint = 4;
        p.dblDirectFactor = 1;
        p.intSensorType = 1;
    }
    // The type's own factor serves until the decimal codes are read.
    p.dblPointFactor = row.blockPointFactor;

    const OnFail onFail = byEndFlag(endFlag);
    const char* bad = nullptr;
    double raw = 0;
    // KQ_MV1 reads its intensity mode before the version; KQ_MV1_R reads it after.
    if (type == KQ_MV1) {
        if (!readParamInto(amp, "8004", raw, bad))
            return failed(amp, onFail, bad);
        p.lngIntensityMode = toLong(raw);
    }
    if (!readVersion(amp))
        return failed(amp, onFail, "D4");

    // What follows the version differs by type in its rule, not only in its codes.
    switch (type) {
    case KQ_MV1:
        // Outside mode 2 the two values come in tenths and are kept as whole units; mode 2 reads
        // C015 instead.
        if (p.lngIntensityMode != 2) {
            if (!readParamInto(amp, "C091", raw, bad))
                return failed(amp, onFail, bad);
            p.lngLo = toLong(raw / 10);
            if (!readParamInto(amp, "C092", raw, bad))
                return failed(amp, onFail, bad);
            p.lngLw = toLong(raw / 10);
        } else if (!readParamInto(amp, "C015", raw, bad)) {
            return failed(amp, onFail, bad);
        }
        break;
    case KQ_MV2:
    case KQ_MV3:
        if (!readParamInto(amp, "C070", raw, bad))
            return failed(amp, onFail, bad);
        p.intSensorType = toInt(raw);
        break;
    case KQ_MV1_R:
        if (!readParamInto(amp, "8004", raw, bad))
            return failed(amp, onFail, bad);
        p.lngIntensityMode = toLong(raw);
        // The sensor type is read only in intensity mode 0.
        if (p.lngIntensityMode == 0) {
            if (!readParamInto(amp, "C070", raw, bad))
                return failed(amp, onFail, bad);
            p.intSensorType = toInt(raw);
        }
        break;
    default:
        break;
    }

    // The reads run in this order and stop at the first failure. When readDecimalCodes stops on
    // the end request it sets no code, so the report falls back to "D3".
    if (!readThresholdsAndScaling(amp, bad) || !readDecimalCodes(amp, row, bad) || !readRange(amp, bad)
        || !lnk::readDisplayRangeOfRow(amp, bad))
        return failed(amp, onFail, bad ? bad : "D3");
    // readLevelsAfterRange reports its own failure, so nothing more is done here.
    if (row.levelsAfterRange && !readLevelsAfterRange(amp))
        return false;

    // Levels into shown units. A factor of 0 (no valid decimal code) leaves them raw.
    p.dblHighThreshold = lnk::divideByFactor(p.dblHighThreshold, p.dblPointFactor);
    p.dblLowThreshold = lnk::divideByFactor(p.dblLowThreshold, p.dblPointFactor);
    p.dblRangeMax = lnk::divideByFactor(p.dblRangeMax, p.dblPointFactor);
    p.dblRangeMin = lnk::divideByFactor(p.dblRangeMin, p.dblPointFactor);
    if (type == KQ_MV1) {
        p.dblValueMin = lnk::kParamValueMin;
        p.dblValueMax = lnk::kParamValueMax;
    }
    // Set only after every read and division has succeeded.
    amp.image().displayRangeKnown = true;
    return true;
}

} // namespace

// Type numbers 0..5 map to KQ_MV1, KQ_MV2, KQ_MV1_R, KQ_MV3, KR_MV5 and KQ_MV4 in turn.
bool fnkReadBlockType0(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] { return measuringBlock(amp, KQ_MV1, endFlag); });
}
bool fnkReadBlockType1(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] { return measuringBlock(amp, KQ_MV2, endFlag); });
}
bool fnkReadBlockType2(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] { return measuringBlock(amp, KQ_MV1_R, endFlag); });
}
bool fnkReadBlockType3(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] { return measuringBlock(amp, KQ_MV3, endFlag); });
}
bool fnkReadBlockType4(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] { return measuringBlock(amp, KR_MV5, endFlag); });
}
bool fnkReadBlockType5(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] { return measuringBlock(amp, KQ_MV4, endFlag); });
}

// Reads no measured-value decimal code; the thresholds are divided by the direct-input factor from
// C7 instead, so C7 must be read before the divisions.
bool fnkReadBlockType6(lnk::Amplifier& amp, int16_t endFlag)
{
    return guarded(amp, [&] {
        typParamImage& p = amp.image().gTypParamImage;
        p.dblHighThreshold = 0;
        p.dblLowThreshold = 0;
        p.dblScalingDisplay1 = 0;
        p.dblScalingMeasured1 = 0;
        p.dblRangeMax = 0;
        p.dblRangeMin = 0;
        amp.image().displayRangeKnown = false;
        p.lngDirectPoint = 4;
        p.dblDirectFactor = 1;
        p.dblValueMin = lnk::kParamValueMin;
        p.dblValueMax = lnk::kParamValueMax;

        const OnFail onFail = byEndFlag(endFlag);
        const char* bad = nullptr;
        double raw = 0;
        if (!readVersion(amp))
            return failed(amp, onFail, "D4");
        if (!readParamInto(amp, "C000", raw, bad))
            return failed(amp, onFail, bad);
        p.dblHighThreshold = raw;
        if (!readParamInto(amp, "C004", raw, bad))
            return failed(amp, onFail, bad);
        p.dblLowThreshold = raw;
        // The KS_MV6 row decides whether the span's factor follows the direct code.
        if (!readRange(amp, bad) || !readDirectPoint(amp, lnk::ampTypeRow(KS_MV6), bad))
            return failed(amp, onFail, bad);
        p.dblHighThreshold = lnk::divideByFactor(p.dblHighThreshold, p.dblDirectFactor);
        p.dblLowThreshold = lnk::divideByFactor(p.dblLowThreshold, p.dblDirectFactor);
        amp.image().displayRangeKnown = true;
        return true;
    });
}

bool lnk::readBlockOfType(lnk::Amplifier& amp, int type, int16_t endFlag)
{
    // Indexed by enmAmpType; the catalogue's rows hold facts, not the reads that use them.
    static constexpr bool (*kBlocks[kAmpTypeCount])(lnk::Amplifier&, int16_t) = {
        fnkReadBlockType0, fnkReadBlockType1, fnkReadBlockType2, fnkReadBlockType3,
        fnkReadBlockType4, fnkReadBlockType5, fnkReadBlockType6};
    // A type outside the table falls back to the type-0 block.
    return kBlocks[isAmpType(type) ? type : 0](amp, endFlag);
}

bool fnkBuildChannelCaptions()
{
    // Always succeeds; it is the last step of the read-all.
    return true;
}

bool fnkReadAllSettings(lnk::Amplifier& amp)
{
    // Offline there is nothing to read, and the call counts as a success.
    if (amp.image().gLngOnline == 0)
        return true;
    return guarded(amp, [&] {
        // Cleared first, so a failed status read leaves a channel count of 0.
        amp.image().gDblChCount = 0;
        if (fnkReadStatus(amp, QStringLiteral("0601")).code != QLatin1String("0000"))
            return failed(amp, OnFail::End, "0601");
        // A unit without channels has nothing to read: the read fails like any other.
        if (amp.image().gLngStatusChCount <= 0)
            return failed(amp, OnFail::End, "0601");
        amp.image().gDblChCount = amp.image().gLngStatusChCount;
        // A current channel of 0, or one beyond the count, moves to the last channel: with 4
        // channels, channel 6 becomes 4.
        if (amp.image().gIntCurCh == 0 || amp.image().gDblChCount < amp.image().gIntCurCh)
            amp.image().gIntCurCh = static_cast<int16_t>(amp.image().gLngStatusChCount);
        if (lnk::ReadAllHooks* hooks = amp.readAll())
            hooks->showChannel(amp.image().gIntCurCh);
        // The channel must be one the detection knows.
        if (amp.image().gIntCurCh >= static_cast<int>(amp.image().gAryAmpType.size()))
            return failed(amp, OnFail::End, "channel");

        if (fnkReadModelInfo(amp, QStringLiteral("0501")).code != QLatin1String("0000"))
            return failed(amp, OnFail::End, "0501");
        pauseBetweenBlocks(amp);
        // The type comes from the detection, not from the model info just read.
        const int type = amp.image().gAryAmpType[static_cast<size_t>(amp.image().gIntCurCh)];
        // The readers below end the program themselves where their policy says so; a
        // False they give without ending does so here.
        const auto step = [&amp](bool result) {
            if (!result)
                endProgram(amp);
            return result;
        };
        // -1 is passed as the end flag to the type block and to the groups that take one.
        if (!step(lnk::readBlockOfType(amp, type, -1)))
            return false;
        pauseBetweenBlocks(amp);
        if (!step(fnkReadMeasureGroup(amp, -1)))
            return false;
        pauseBetweenBlocks(amp);
        if (!step(fnkReadTimerGroup(amp)))
            return false;
        pauseBetweenBlocks(amp);
        if (!step(fnkReadTriggerGroup(amp)))
            return false;
        // Only types whose row asks for it read the scaling group, and no pause precedes it or the
        // monitor-focus group.
        if (lnk::ampTypeRow(type).readAllScalingGroup && !step(fnkReadScalingGroup(amp, -1)))
            return false;
        if (!step(fnkReadMonitorFocusGroup(amp, -1)))
            return false;
        pauseBetweenBlocks(amp);
        if (!step(fnkReadDisplayGroup(amp)))
            return false;
        pauseBetweenBlocks(amp);
        // The three groups run in order; the first false stops the rest.
        if (!step(fnkReadZeroResetGroup(amp)) || !step(fnkReadDistanceGroup(amp)) || !step(fnkReadExtraGroup(amp)))
            return false;
        pauseBetweenBlocks(amp);
        if (!step(fnkBuildChannelCaptions()))
            return false;
        // With platform code 1, a final pause is followed by processing of pending events.
        if (platformCode(amp) == 1) {
            pauseBetweenBlocks(amp);
            lnk::linkProcessEvents(amp);
        }
        return true;
    });
}
