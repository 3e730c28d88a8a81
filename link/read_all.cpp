#include "link/read_all.h"

#include "link/amp_catalogue.h"
#include "link/command_builders.h"
#include "link/group_readers.h"
#include "link/group_readers_support.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/link_parts.h"
#include "link/reply_decoding.h"
#include "platform/clock.h"
#include "platform/vb_number.h"

using namespace lnk::readers;

namespace {

long platformCode()
{
    lnk::ProgramLink* link = lnk::programLinkIfMade();
    lnk::ReadAllHooks* hooks = link ? link->readAll() : nullptr;
    return hooks ? hooks->platform() : 0;
}

// Shows a level the type block read where the program shows it.
void showLevel(lnk::ReadAllLevel level, double value)
{
    lnk::ProgramLink* link = lnk::programLinkIfMade();
    if (lnk::ReadAllLevels* levels = link ? link->levels() : nullptr)
        levels->levelRead(level, value);
}

void pauseBetweenBlocks()
{
    if (platformCode() == 1)
        plat::sleepMs(1000);
}

// The current channel's element of the version array, grown when the channel lies
// beyond it (the arrays are sized at detection).
void storeVersion(int64_t number)
{
    if (gIntCurCh < 0)
        return;
    const auto at = static_cast<size_t>(gIntCurCh);
    if (at >= gAryAmpVersion.size())
        gAryAmpVersion.resize(at + 1);
    gAryAmpVersion[at] = plat::vbFormat(static_cast<double>(number) / 1000.0, QStringLiteral("0.000"));
}

bool readVersion()
{
    int64_t number = 0;
    if (!areaNumber("D4", number))
        return false;
    storeVersion(number);
    return true;
}

// The thresholds and scaling reads common to types 0..5.
bool readThresholdsAndScaling(const char*& bad)
{
    typParamImage& p = gTypParamImage;
    double raw = 0;
    if (!readParamInto("C000", raw, bad)) return false;
    p.dblHighThreshold = raw;
    if (!readParamInto("C004", raw, bad)) return false;
    p.dblLowThreshold = raw;
    if (!readParamInto("C025", raw, bad)) return false;
    p.dblScalingDisplay1 = raw;
    if (!readParamInto("C026", raw, bad)) return false;
    p.dblScalingDisplay2 = raw;
    if (!readParamInto("C027", raw, bad)) return false;
    p.lngScalingPoint = toLong(raw);
    p.dblScalingFactor = fnkPointFactor(p.lngScalingPoint);
    if (!readParamInto("C028", raw, bad)) return false;
    p.dblScalingMeasured1 = raw;
    if (!readParamInto("C029", raw, bad)) return false;
    p.dblScalingMeasured2 = raw;
    if (!readParamInto("8010", raw, bad)) return false;
    p.intScalingFlag = toInt(raw);
    return true;
}

// The direct-input decimal code from area "C7"; some types also set the span's divisor
// from it.
bool readDirectPoint(const lnk::AmpTypeRow& row, const char*& bad)
{
    typParamImage& p = gTypParamImage;
    int64_t number = 0;
    if (!areaNumber("C7", number)) {
        bad = "C7";
        return false;
    }
    p.lngDirectPoint = directCode(number);
    p.dblDirectFactor = fnkPointFactor(p.lngDirectPoint);
    if (row.spanFromDirectPoint) {
        static const double spanFactors[] = {10, 100, 1000, 10000, 100000};
        p.dblSpanFactor = spanFactors[p.lngDirectPoint];
    }
    return true;
}

// The decimal code of the measured value: "D3", then ("C7" where the type has a direct
// code), then "D3" once more, whose code counts by the scaling flag and the intensity mode.
bool readDecimalCodes(const lnk::AmpTypeRow& row, const char*& bad)
{
    typParamImage& p = gTypParamImage;
    long code = p.lngPoint;
    double factor = p.dblPointFactor;
    subReadPointBlock(code, factor);
    p.lngPoint = static_cast<int32_t>(code);
    p.dblPointFactor = factor;
    if (lnk::endRequested)
        return false;

    if (row.readsDirectPoint && !readDirectPoint(row, bad))
        return false;

    long second = p.lngPoint;
    double secondFactor = p.dblPointFactor;
    subReadPointBlock(second, secondFactor);
    if (lnk::endRequested)
        return false;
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

bool readRange(const char*& bad)
{
    typParamImage& p = gTypParamImage;
    if (!areaLevel("D1", p.dblRangeMax)) {
        bad = "D1";
        return false;
    }
    if (!areaLevel("D2", p.dblRangeMin)) {
        bad = "D2";
        return false;
    }
    return true;
}

// Levels some types read after their display range; their failure is reported whatever
// the end flag. The program learns the two levels through its link.
bool readLevelsAfterRange()
{
    typParamImage& p = gTypParamImage;
    double raw = 0;
    const char* bad = nullptr;
    if (!readParamInto("C009", raw, bad))
        return failed(OnFail::Report, bad);
    p.dblHysteresis = lnk::divideByFactor(raw, p.dblPointFactor);
    showLevel(lnk::ReadAllLevel::Hysteresis, p.dblHysteresis);
    if (!readParamInto("C022", raw, bad))
        return failed(OnFail::Report, bad);
    p.dblZeroResetOffset = lnk::divideByFactor(raw, p.dblPointFactor);
    showLevel(lnk::ReadAllLevel::ZeroResetOffset, p.dblZeroResetOffset);
    if (!readParamInto("800E", raw, bad))
        return failed(OnFail::Report, bad);
    p.lngGainSelect = toLong(raw);
    return true;
}

// The block of the measuring types (all but the air-particle amplifier).
bool measuringBlock(enmAmpType type, int16_t endFlag)
{
    const lnk::AmpTypeRow& row = lnk::ampTypeRow(type);
    typParamImage& p = gTypParamImage;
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
    lnk::displayRangeKnown = false;
    p.dblDdMax = 0;
    p.dblDdMin = 0;
    if (row.readsDirectPoint) {
        p.lngDirectPoint = 4;
        p.dblDirectFactor = 1;
        p.intSensorType = 1;
    }
    p.dblPointFactor = row.blockPointFactor;

    const OnFail onFail = byEndFlag(endFlag);
    const char* bad = nullptr;
    double raw = 0;
    if (type == KQ_MV1) {
        if (!readParamInto("8004", raw, bad))
            return failed(onFail, bad);
        p.lngIntensityMode = toLong(raw);
    }
    if (!readVersion())
        return failed(onFail, "D4");

    // What follows the version differs by type in its rule, not only in its codes.
    switch (type) {
    case KQ_MV1:
        if (p.lngIntensityMode != 2) {
            if (!readParamInto("C091", raw, bad))
                return failed(onFail, bad);
            p.lngLo = toLong(raw / 10);
            if (!readParamInto("C092", raw, bad))
                return failed(onFail, bad);
            p.lngLw = toLong(raw / 10);
        } else if (!readParamInto("C015", raw, bad)) {
            return failed(onFail, bad);
        }
        break;
    case KQ_MV2:
    case KQ_MV3:
        if (!readParamInto("C070", raw, bad))
            return failed(onFail, bad);
        p.intSensorType = toInt(raw);
        break;
    case KQ_MV1_R:
        if (!readParamInto("8004", raw, bad))
            return failed(onFail, bad);
        p.lngIntensityMode = toLong(raw);
        if (p.lngIntensityMode == 0) {
            if (!readParamInto("C070", raw, bad))
                return failed(onFail, bad);
            p.intSensorType = toInt(raw);
        }
        break;
    default:
        break;
    }

    if (!readThresholdsAndScaling(bad) || !readDecimalCodes(row, bad) || !readRange(bad)
        || !lnk::readDisplayRangeOfRow(bad))
        return failed(onFail, bad ? bad : "D3");
    if (row.levelsAfterRange && !readLevelsAfterRange())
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
    lnk::displayRangeKnown = true;
    return true;
}

} // namespace

bool fnkReadBlockType0(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(KQ_MV1, endFlag); });
}
bool fnkReadBlockType1(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(KQ_MV2, endFlag); });
}
bool fnkReadBlockType2(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(KQ_MV1_R, endFlag); });
}
bool fnkReadBlockType3(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(KQ_MV3, endFlag); });
}
bool fnkReadBlockType4(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(KR_MV5, endFlag); });
}
bool fnkReadBlockType5(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(KQ_MV4, endFlag); });
}

bool fnkReadBlockType6(int16_t endFlag)
{
    return guarded([&] {
        typParamImage& p = gTypParamImage;
        p.dblHighThreshold = 0;
        p.dblLowThreshold = 0;
        p.dblScalingDisplay1 = 0;
        p.dblScalingMeasured1 = 0;
        p.dblRangeMax = 0;
        p.dblRangeMin = 0;
        lnk::displayRangeKnown = false;
        p.lngDirectPoint = 4;
        p.dblDirectFactor = 1;
        p.dblValueMin = lnk::kParamValueMin;
        p.dblValueMax = lnk::kParamValueMax;

        const OnFail onFail = byEndFlag(endFlag);
        const char* bad = nullptr;
        double raw = 0;
        if (!readVersion())
            return failed(onFail, "D4");
        if (!readParamInto("C000", raw, bad))
            return failed(onFail, bad);
        p.dblHighThreshold = raw;
        if (!readParamInto("C004", raw, bad))
            return failed(onFail, bad);
        p.dblLowThreshold = raw;
        if (!readRange(bad) || !readDirectPoint(lnk::ampTypeRow(KS_MV6), bad))
            return failed(onFail, bad);
        p.dblHighThreshold = lnk::divideByFactor(p.dblHighThreshold, p.dblDirectFactor);
        p.dblLowThreshold = lnk::divideByFactor(p.dblLowThreshold, p.dblDirectFactor);
        lnk::displayRangeKnown = true;
        return true;
    });
}

bool lnk::readBlockOfType(int type, int16_t endFlag)
{
    return ampTypeRow(type).readBlock(endFlag);
}

bool fnkBuildChannelCaptions()
{
    return true;
}

bool fnkReadAllSettings()
{
    if (gLngOnline == 0)
        return true;
    return guarded([&] {
        gDblChCount = 0;
        if (fnkReadStatus(QStringLiteral("0601")).code != QLatin1String("0000"))
            return failed(OnFail::End, "0601");
        // A unit without channels has nothing to read: the read fails like any other.
        if (gLngStatusChCount <= 0)
            return failed(OnFail::End, "0601");
        gDblChCount = gLngStatusChCount;
        if (gIntCurCh == 0 || gDblChCount < gIntCurCh)
            gIntCurCh = static_cast<int16_t>(gLngStatusChCount);
        if (lnk::ReadAllHooks* hooks = lnk::programLink().readAll())
            hooks->showChannel(gIntCurCh);
        // The channel must be one the detection knows.
        if (gIntCurCh >= static_cast<int>(gAryAmpType.size()))
            return failed(OnFail::End, "channel");

        if (fnkReadModelInfo(QStringLiteral("0501")).code != QLatin1String("0000"))
            return failed(OnFail::End, "0501");
        pauseBetweenBlocks();
        const int type = gAryAmpType[static_cast<size_t>(gIntCurCh)];
        // The readers below end the program themselves where their policy says so; a
        // False they give without ending does so here.
        const auto step = [](bool result) {
            if (!result)
                endProgram();
            return result;
        };
        if (!step(lnk::readBlockOfType(type, -1)))
            return false;
        pauseBetweenBlocks();
        if (!step(fnkReadMeasureGroup(-1)))
            return false;
        pauseBetweenBlocks();
        if (!step(fnkReadTimerGroup()))
            return false;
        pauseBetweenBlocks();
        if (!step(fnkReadTriggerGroup()))
            return false;
        if (lnk::ampTypeRow(type).readAllScalingGroup && !step(fnkReadScalingGroup(-1)))
            return false;
        if (!step(fnkReadMonitorFocusGroup(-1)))
            return false;
        pauseBetweenBlocks();
        if (!step(fnkReadDisplayGroup()))
            return false;
        pauseBetweenBlocks();
        if (!step(fnkReadZeroResetGroup()) || !step(fnkReadDistanceGroup()) || !step(fnkReadExtraGroup()))
            return false;
        pauseBetweenBlocks();
        if (!step(fnkBuildChannelCaptions()))
            return false;
        if (platformCode() == 1) {
            pauseBetweenBlocks();
            lnk::linkProcessEvents();
        }
        return true;
    });
}
