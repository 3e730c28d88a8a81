#include "link/read_all.h"

#include "link/command_builders.h"
#include "link/group_readers.h"
#include "link/group_readers_support.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/reply_decoding.h"
#include "platform/clock.h"
#include "platform/vb_number.h"

using namespace readers;

ReadAllHooks gReadAllHooks;

namespace {

long platformCode()
{
    return gReadAllHooks.platform ? gReadAllHooks.platform() : 0;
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

bool param(const char* code, double& raw, const char*& bad)
{
    if (paramOk(code, raw))
        return true;
    bad = code;
    return false;
}

// The thresholds and scaling reads common to types 0..5.
bool readThresholdsAndScaling(const char*& bad)
{
    typParamImage& p = gTypParamImage;
    double raw = 0;
    if (!param("C000", raw, bad)) return false;
    p.dblHighThreshold = raw;
    if (!param("C004", raw, bad)) return false;
    p.dblLowThreshold = raw;
    if (!param("C025", raw, bad)) return false;
    p.dblScalingDisplay1 = raw;
    if (!param("C026", raw, bad)) return false;
    p.dblScalingDisplay2 = raw;
    if (!param("C027", raw, bad)) return false;
    p.lngScalingPoint = toLong(raw);
    p.dblScalingFactor = fnkPointFactor(p.lngScalingPoint);
    if (!param("C028", raw, bad)) return false;
    p.dblScalingMeasured1 = raw;
    if (!param("C029", raw, bad)) return false;
    p.dblScalingMeasured2 = raw;
    if (!param("8010", raw, bad)) return false;
    p.intScalingFlag = toInt(raw);
    return true;
}

// The direct-input decimal code from area "C7" (types 1..6); type 3 also sets the span's
// divisor from it.
bool readDirectPoint(int type, const char*& bad)
{
    typParamImage& p = gTypParamImage;
    int64_t number = 0;
    if (!areaNumber("C7", number)) {
        bad = "C7";
        return false;
    }
    p.lngDirectPoint = directCode(number);
    p.dblDirectFactor = fnkPointFactor(p.lngDirectPoint);
    if (type == 3) {
        static const double spanFactors[] = {10, 100, 1000, 10000, 100000};
        p.dblSpanFactor = spanFactors[p.lngDirectPoint];
    }
    return true;
}

// The decimal code of the measured value: "D3", then ("C7" for types 1..5), then "D3"
// once more, whose code counts by the scaling flag and the intensity mode.
bool readDecimalCodes(int type, const char*& bad)
{
    typParamImage& p = gTypParamImage;
    long code = p.lngPoint;
    double factor = p.dblPointFactor;
    subReadPointBlock(code, factor);
    p.lngPoint = static_cast<int32_t>(code);
    p.dblPointFactor = factor;
    if (gLinkEndRequested)
        return false;

    if (type >= 1 && type <= 5 && !readDirectPoint(type, bad))
        return false;

    long second = p.lngPoint;
    double secondFactor = p.dblPointFactor;
    subReadPointBlock(second, secondFactor);
    if (gLinkEndRequested)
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

bool readDd(const char* upper, const char* lower, bool exchange, const char*& bad)
{
    typParamImage& p = gTypParamImage;
    double raw = 0;
    if (!param(upper, raw, bad))
        return false;
    p.dblDdMax = raw;
    if (!param(lower, raw, bad))
        return false;
    p.dblDdMin = raw;
    if (exchange && p.dblDdMin > p.dblDdMax)
        std::swap(p.dblDdMax, p.dblDdMin);
    return true;
}

bool readDisplayRangeOfType(int type, const char*& bad)
{
    typParamImage& p = gTypParamImage;
    switch (type) {
    case 1:
    case 3:
        return readDd("C076", "C077", false, bad);
    case 2:
        if (p.lngIntensityMode != 0) {
            p.dblDdMax = p.lngIntensityMode == 1 ? 9999 : 10000;
            gIntDisplayRangeTenths = 0;
            return true;
        } else {
            double a = 0, b = 0;
            if (!param("C091", a, bad) || !param("C092", b, bad))
                return false;
            p.dblDdMax = (a + b) / 10;
            p.dblDdMin = (a - b) / 10;
            gIntDisplayRangeTenths = 1;
            return true;
        }
    case 4: {
        double mode = 0;
        if (!param("8017", mode, bad))
            return false;
        return mode != 0 ? readDd("C0B8", "C0B9", false, bad) : readDd("C093", "C094", false, bad);
    }
    case 5:
        return readDd("C01F", "C020", false, bad);
    default:
        return p.lngIntensityMode != 0 ? readDd("C023", "C024", true, bad) : readDd("C01F", "C020", false, bad);
    }
}

// Type 2 reads three more levels after its display range; their failure is reported
// whatever the end flag.
bool readTypeTwoExtras()
{
    typParamImage& p = gTypParamImage;
    double raw = 0;
    const char* bad = nullptr;
    if (!param("C009", raw, bad))
        return failed(OnFail::Report, bad);
    p.dblHysteresis = fnkDivideByFactor(raw, p.dblPointFactor);
    if (gReadAllHooks.settingsBoxText)
        gReadAllHooks.settingsBoxText(QStringLiteral("txtHisu"), p.dblHysteresis);
    if (!param("C022", raw, bad))
        return failed(OnFail::Report, bad);
    p.dblZeroResetOffset = fnkDivideByFactor(raw, p.dblPointFactor);
    if (gReadAllHooks.settingsBoxText)
        gReadAllHooks.settingsBoxText(QStringLiteral("txtZerori"), p.dblZeroResetOffset);
    if (!param("800E", raw, bad))
        return failed(OnFail::Report, bad);
    p.lngGainSelect = toLong(raw);
    return true;
}

// The block of types 0..5.
bool measuringBlock(int type, int16_t endFlag)
{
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
    p.dblValueMin = kParamValueMin;
    p.dblValueMax = kParamValueMax;
    p.dblRangeMax = 0;
    p.dblRangeMin = 0;
    p.dblDdMax = 0;
    p.dblDdMin = 0;
    if (type >= 1) {
        p.lngDirectPoint = 4;
        p.dblDirectFactor = 1;
        p.intSensorType = 1;
    }
    p.dblPointFactor = type == 3 ? 0 : 1;

    const OnFail onFail = byEndFlag(endFlag);
    const char* bad = nullptr;
    double raw = 0;
    if (type == 0) {
        if (!param("8004", raw, bad))
            return failed(onFail, bad);
        p.lngIntensityMode = toLong(raw);
    }
    if (!readVersion())
        return failed(onFail, "D4");

    switch (type) {
    case 0:
        if (p.lngIntensityMode != 2) {
            if (!param("C091", raw, bad))
                return failed(onFail, bad);
            p.lngLo = toLong(raw / 10);
            if (!param("C092", raw, bad))
                return failed(onFail, bad);
            p.lngLw = toLong(raw / 10);
        } else if (!param("C015", raw, bad)) {
            return failed(onFail, bad);
        }
        break;
    case 1:
    case 3:
        if (!param("C070", raw, bad))
            return failed(onFail, bad);
        p.intSensorType = toInt(raw);
        break;
    case 2:
        if (!param("8004", raw, bad))
            return failed(onFail, bad);
        p.lngIntensityMode = toLong(raw);
        if (p.lngIntensityMode == 0) {
            if (!param("C070", raw, bad))
                return failed(onFail, bad);
            p.intSensorType = toInt(raw);
        }
        break;
    default:
        break;
    }

    if (!readThresholdsAndScaling(bad) || !readDecimalCodes(type, bad) || !readRange(bad)
        || !readDisplayRangeOfType(type, bad))
        return failed(onFail, bad ? bad : "D3");
    if (type == 2 && !readTypeTwoExtras())
        return false;

    // Levels into shown units. A factor of 0 (no valid decimal code) leaves them raw.
    p.dblHighThreshold = fnkDivideByFactor(p.dblHighThreshold, p.dblPointFactor);
    p.dblLowThreshold = fnkDivideByFactor(p.dblLowThreshold, p.dblPointFactor);
    p.dblRangeMax = fnkDivideByFactor(p.dblRangeMax, p.dblPointFactor);
    p.dblRangeMin = fnkDivideByFactor(p.dblRangeMin, p.dblPointFactor);
    if (type == 0) {
        p.dblValueMin = kParamValueMin;
        p.dblValueMax = kParamValueMax;
    }
    return true;
}

} // namespace

bool fnkReadBlockType0(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(0, endFlag); });
}
bool fnkReadBlockType1(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(1, endFlag); });
}
bool fnkReadBlockType2(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(2, endFlag); });
}
bool fnkReadBlockType3(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(3, endFlag); });
}
bool fnkReadBlockType4(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(4, endFlag); });
}
bool fnkReadBlockType5(int16_t endFlag)
{
    return guarded([&] { return measuringBlock(5, endFlag); });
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
        p.lngDirectPoint = 4;
        p.dblDirectFactor = 1;
        p.dblValueMin = kParamValueMin;
        p.dblValueMax = kParamValueMax;

        const OnFail onFail = byEndFlag(endFlag);
        const char* bad = nullptr;
        double raw = 0;
        if (!readVersion())
            return failed(onFail, "D4");
        if (!param("C000", raw, bad))
            return failed(onFail, bad);
        p.dblHighThreshold = raw;
        if (!param("C004", raw, bad))
            return failed(onFail, bad);
        p.dblLowThreshold = raw;
        if (!readRange(bad) || !readDirectPoint(6, bad))
            return failed(onFail, bad);
        p.dblHighThreshold = fnkDivideByFactor(p.dblHighThreshold, p.dblDirectFactor);
        p.dblLowThreshold = fnkDivideByFactor(p.dblLowThreshold, p.dblDirectFactor);
        return true;
    });
}

bool fnkReadBlockOfType(int type, int16_t endFlag)
{
    switch (type) {
    case 1: return fnkReadBlockType1(endFlag);
    case 2: return fnkReadBlockType2(endFlag);
    case 3: return fnkReadBlockType3(endFlag);
    case 4: return fnkReadBlockType4(endFlag);
    case 5: return fnkReadBlockType5(endFlag);
    case 6: return fnkReadBlockType6(endFlag);
    default: return fnkReadBlockType0(endFlag);
    }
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
        ByteArray reply;
        if (fnkReadStatus(QStringLiteral("0601"), reply) != QLatin1String("0000"))
            return failed(OnFail::End, "0601");
        // A unit without channels has nothing to read: the read fails like any other.
        if (gLngStatusChCount <= 0)
            return failed(OnFail::End, "0601");
        gDblChCount = gLngStatusChCount;
        if (gIntCurCh == 0 || gDblChCount < gIntCurCh)
            gIntCurCh = static_cast<int16_t>(gLngStatusChCount);
        if (gReadAllHooks.showChannel)
            gReadAllHooks.showChannel(gIntCurCh);
        // The channel must be one the detection knows.
        if (gIntCurCh >= static_cast<int>(gAryAmpType.size()))
            return failed(OnFail::End, "channel");

        if (fnkReadModelInfo(QStringLiteral("0501"), reply) != QLatin1String("0000"))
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
        if (!step(fnkReadBlockOfType(type, -1)))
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
        if (type != 3 && !step(fnkReadScalingGroup(-1)))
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
            linkProcessEvents();
        }
        return true;
    });
}
