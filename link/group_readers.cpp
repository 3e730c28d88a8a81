#include "link/group_readers.h"

#include "link/command_builders.h"
#include "link/group_readers_support.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/param_image.h"

#include <cmath>
#include <utility>

using namespace readers;

std::function<void()> gResumeDigitalDisplay;

namespace {

int curType()
{
    return ampTypeOf(gIntCurCh);
}

typParamImage& img()
{
    return gTypParamImage;
}

double byPoint(double raw)
{
    return fnkDivideByFactor(raw, gTypParamImage.dblPointFactor);
}

// Reads every (code, store) pair in order; the first failure gives False.
struct Read {
    const char* code;
    std::function<void(double raw)> store;
};
bool readAll(std::initializer_list<Read> reads, const char*& failedCode)
{
    for (const Read& r : reads) {
        double raw = 0;
        if (!paramOk(r.code, raw)) {
            failedCode = r.code;
            return false;
        }
        r.store(raw);
    }
    return true;
}

auto toL(int32_t& field)
{
    return [&field](double raw) { field = toLong(raw); };
}
auto toI(int16_t& field)
{
    return [&field](double raw) { field = toInt(raw); };
}
auto toD(double& field)
{
    return [&field](double raw) { field = raw; };
}
auto toLevel(double& field)
{
    return [&field](double raw) { field = byPoint(raw); };
}
auto ignore()
{
    return [](double) {};
}

} // namespace

bool fnkReadMeasureGroup(int16_t endFlag)
{
    return guarded([&] {
        typParamImage& p = img();
        p.lngAverage = 0;
        p.lngCalculationFunction = 0;
        p.lngDifferentialFunction = 0;
        p.lngDifferentialCount = 0;
        p.lngMeasure = 0;
        p.lngScaleTurnOver = 0;
        p.lngThickPoint = 0;
        p.dblThickFactor = 10000;
        p.dblCalculationThick = 0;
        p.dblK1 = 0;
        p.dblK2 = 0;
        p.dblSpan = 0;
        p.lngCutters = 1;
        p.dblSpanFactor = 10;

        const int type = curType();
        // Any failed read of type 3, and a failed averaging read, give False whatever the flag.
        const OnFail onFail = type == 3 ? OnFail::False : byEndFlag(endFlag);
        double raw = 0;
        if (!paramOk("C042", raw))
            return failed(OnFail::False, "C042");
        p.lngAverage = toLong(raw);

        const char* bad = nullptr;
        if (gIntCurCh != 1 && type != 6) {
            if (!paramOk("8002", raw))
                return failed(onFail, "8002");
            p.lngCalculationFunction = toLong(raw);
            if (type == 1 || type == 2 || type == 5) {
                if (!readAll({{"C008",
                               [&](double r) {
                                   p.lngThickPoint = toLong(r);
                                   p.dblThickFactor = fnkPointFactor(p.lngThickPoint);
                               }},
                              {"C005", [&](double r) { p.dblCalculationThick = fnkDivideByFactor(r, p.dblThickFactor); }},
                              {"C006", toD(p.dblK1)},
                              {"C007", toD(p.dblK2)}},
                             bad))
                    return failed(onFail, bad);
            }
        }

        bool ok = true;
        switch (type) {
        case 0:
        case 4:
            ok = type == 0 ? readAll({{"C015", toL(p.lngMeasure)},
                                      {"8005", toL(p.lngDifferentialFunction)},
                                      {"C040", toL(p.lngDifferentialCount)}},
                                     bad)
                           : readAll({{"8005", toL(p.lngDifferentialFunction)},
                                      {"C040", toL(p.lngDifferentialCount)}},
                                     bad);
            break;
        case 1:
            ok = readAll({{"8005", toL(p.lngDifferentialFunction)},
                          {"C046", toL(p.lngCutters)},
                          {"8015", toL(p.lngMaterial)}},
                         bad);
            break;
        case 2:
            ok = readAll({{"C015", toL(p.lngMeasure)},
                          {"C046", toL(p.lngCutters)},
                          {"8005", toL(p.lngDifferentialFunction)},
                          {"C040", toL(p.lngDifferentialCount)}},
                         bad);
            break;
        case 3:
            ok = readAll({{"8016", toL(p.lngScaleTurnOver)},
                          {"C0A0", [&](double r) { p.dblSpan = (r - 32768) / p.dblSpanFactor; }}},
                         bad);
            break;
        case 6:
            ok = readAll({{"C04A", toI(p.intMeasTime)}, {"8017", toI(p.intCleanStandard)}}, bad);
            break;
        default:
            break;
        }
        return ok ? true : failed(onFail, bad);
    });
}

bool fnkReadTimerGroup()
{
    return guarded([&] {
        if (!fnkReadMonitorFocusGroup(-1))
            return failed(OnFail::End, "monitor focus");
        typParamImage& p = img();
        p.lngTimerFunction = 0;
        p.dblTimerData = 0;
        p.dblHysteresis = 0;
        p.dblIntensityHysteresis = 0;
        p.lngResetFunction = 0;
        p.intWindControl = 0;
        p.intFbType = 0;
        p.intTargetClass = 0;
        p.intLowPowerWind = 0;
        p.intHighPowerWind = 0;
        p.intHighPowerTime = 0;

        const int type = curType();
        const OnFail onFail = (type == 0 || type == 6) ? OnFail::Report : OnFail::End;
        const auto clamp = [&](double raw) {
            int32_t v = toLong(raw);
            if (v != 55555 && p.dblMonitorFocusOutput1 >= 100 && p.dblMonitorFocusOutput1 <= 110)
                v -= 105;
            p.lngClampLevel = v;
        };
        const char* bad = nullptr;
        bool ok = true;
        switch (type) {
        case 0:
            ok = readAll({{"8000", toL(p.lngTimerFunction)},
                          {"C043", toD(p.dblTimerData)},
                          {"C008", toLevel(p.dblHysteresis)},
                          {"C00A", toLevel(p.dblIntensityHysteresis)},
                          {"800A", toL(p.lngResetFunction)}},
                         bad);
            break;
        case 1:
        case 3:
            ok = readAll({{"8000", toL(p.lngTimerFunction)},
                          {"C043", toD(p.dblTimerData)},
                          {"C009", toLevel(p.dblHysteresis)},
                          {"800A", toL(p.lngResetFunction)},
                          {"C047", clamp}},
                         bad);
            break;
        case 2:
            ok = readAll({{"8000", toL(p.lngTimerFunction)},
                          {"C043", toD(p.dblTimerData)},
                          {"C009", toLevel(p.dblHysteresis)},
                          {"C009", toLevel(p.dblIntensityHysteresis)},
                          {"800A", toL(p.lngResetFunction)},
                          {"C047", clamp}},
                         bad);
            break;
        case 4:
            ok = readAll({{"8000", toL(p.lngTimerFunction)},
                          {"C043", toD(p.dblTimerData)},
                          {"C009", [&](double r) { p.dblHysteresis = r / 100; }},
                          {"800A", toL(p.lngResetFunction)},
                          {"C047", clamp}},
                         bad);
            break;
        case 5:
            ok = readAll({{"8000", toL(p.lngTimerFunction)},
                          {"C043", toD(p.dblTimerData)},
                          {"C009", [&](double r) { p.dblHysteresis = r / 10; }},
                          {"C009", toLevel(p.dblIntensityHysteresis)},
                          {"C047", clamp}},
                         bad);
            break;
        case 6:
            ok = readAll({{"801E", toI(p.intThreshSelect)}, {"C009", toD(p.dblHysteresis)}}, bad);
            break;
        default:
            break;
        }
        return ok ? true : failed(onFail, bad);
    });
}

bool fnkReadTriggerGroup()
{
    return guarded([&] {
        typParamImage& p = img();
        p.lngHold = 0;
        p.dblSelfTriggerLevel = 0;
        p.lngTrigger = 0;
        p.lngDelayHold = 0;
        p.lngDelayTime = 0;
        p.lngDelaySampleTime = 0;
        p.dblSelfTriggerHysteresis = 0;

        const int type = curType();
        const char* bad = nullptr;
        bool ok = true;
        switch (type) {
        case 0:
            ok = readAll({{"8001", toL(p.lngHold)}, {"C00C", toLevel(p.dblSelfTriggerLevel)}}, bad);
            break;
        case 1:
        case 2:
        case 5:
            ok = readAll({{"8001", toL(p.lngHold)},
                          {"C00C", toLevel(p.dblSelfTriggerLevel)},
                          {"8012", toL(p.lngTrigger)},
                          {"C010", toLevel(p.dblSelfTriggerHysteresis)},
                          {"8011", toL(p.lngDelayHold)},
                          {"C044", toL(p.lngDelayTime)},
                          {"C045", toL(p.lngDelaySampleTime)}},
                         bad);
            break;
        case 3: {
            double raw = 0;
            if (!paramOk("8001", raw))
                return failed(OnFail::End, "8001");
            const int32_t hold = toLong(raw);
            p.lngHold = hold == 6 ? 5 : hold == 7 ? 6 : hold;
            // This amplifier refuses the self-trigger level ("2203") where it has none:
            // the level is then simply not available and stays 0.
            const QString r = readParam("C00C", raw);
            if (r == QLatin1String("0000"))
                p.dblSelfTriggerLevel = byPoint(raw);
            else if (r != QLatin1String("2203"))
                return failed(OnFail::End, "C00C");
            ok = readAll({{"8012", toL(p.lngTrigger)}, {"C010", toLevel(p.dblSelfTriggerHysteresis)}}, bad);
            break;
        }
        case 4:
            ok = readAll({{"8001", toL(p.lngHold)},
                          {"C00C", toLevel(p.dblSelfTriggerLevel)},
                          {"8012", toL(p.lngTrigger)},
                          {"801C", toL(p.lngTriggerDirection)},
                          {"C00D", [&](double r) { p.dblSelfTriggerLevelHigh = r / 100; }},
                          {"C00E", [&](double r) { p.dblSelfTriggerLevelLow = r / 100; }},
                          {"8011", toL(p.lngDelayHold)},
                          {"C044", toL(p.lngDelayTime)},
                          {"C045", toL(p.lngDelaySampleTime)}},
                         bad);
            break;
        case 6:
            ok = readAll({{"8018", toI(p.intPeakHold)}}, bad);
            break;
        default:
            break;
        }
        return ok ? true : failed(OnFail::End, bad);
    });
}

bool fnkReadScalingGroup(int16_t endFlag)
{
    return guarded([&] {
        if (curType() != 6)
            return true;   // the other types' scaling fields come from their type block
        typParamImage& p = img();
        p.intScalingFlag = 0;
        p.dblScalingMeasured1 = 0;
        p.dblScalingDisplay1 = 0;
        const char* bad = nullptr;
        if (!readAll({{"8010", toI(p.intScalingFlag)},
                      {"C028", toD(p.dblScalingMeasured1)},
                      {"C025", toD(p.dblScalingDisplay1)}},
                     bad))
            return failed(byEndFlag(endFlag), bad);
        return true;
    });
}

bool fnkReadMonitorFocusGroup(int16_t endFlag)
{
    return guarded([&] {
        typParamImage& p = img();
        p.dblMonitorFocusInput1 = 0;
        p.dblMonitorFocusInput2 = 0;
        p.dblMonitorFocusOutput1 = 0;
        p.dblMonitorFocusOutput2 = 0;
        p.lngLinearAdjustDac1 = 0;
        p.lngLinearAdjustDac2 = 0;
        p.lngLinearAdjustOut1 = 0;
        p.lngLinearAdjustOut2 = 0;
        const int type = curType();
        if (type == 6)
            return true;
        const char* bad = nullptr;
        bool ok = readAll({{"C017", toD(p.dblMonitorFocusInput1)},
                           {"C01B", toD(p.dblMonitorFocusInput2)},
                           {"C019", toD(p.dblMonitorFocusOutput1)},
                           {"C01D", toD(p.dblMonitorFocusOutput2)}},
                          bad);
        if (ok && type == 0) {
            ok = readAll({{"C018", ignore()}, {"C01C", ignore()}, {"C01A", ignore()}, {"C01E", ignore()}},
                         bad);
        } else if (ok && type >= 1 && type <= 5) {
            ok = readAll({{"C02A", toL(p.lngLinearAdjustDac1)},
                          {"C02B", toL(p.lngLinearAdjustDac2)},
                          {"C02C", toL(p.lngLinearAdjustOut1)},
                          {"C02D", toL(p.lngLinearAdjustOut2)}},
                         bad);
        }
        return ok ? true : failed(byEndFlag(endFlag), bad);
    });
}

namespace {

int32_t translateSubdisplay(int type, int32_t v)
{
    switch (type) {
    case 1:
        switch (v) {
        case 0: return 1;
        case 1: return 2;
        case 4: return 3;
        case 6: return 0;
        default: return 1;
        }
    case 2:
        switch (v) {
        case 0: return 0;
        case 1: return 1;
        case 3: return 2;
        case 4: return 3;
        default: return 4;
        }
    case 3:
        switch (v) {
        case 1: return 1;
        case 6: return 2;
        default: return 0;
        }
    default:
        return v;
    }
}

} // namespace

bool fnkReadDisplayGroup()
{
    return guarded([&] {
        typParamImage& p = img();
        p.lngSubdisplayFunction = 0;
        p.intSensitivity = 0;
        p.lngReverseFunction = 0;
        p.lngEconomicalFunction = 0;
        p.lngDisplayFiguresLimit = 0;
        p.lngDisplayLockFunction = 0;
        const int type = curType();
        double raw = 0;
        if (!paramOk("800C", raw))
            return failed(OnFail::End, "800C");
        p.lngSubdisplayFunction = translateSubdisplay(type, toLong(raw));
        if (type == 6) {
            if (!paramOk("801F", raw))
                return failed(OnFail::End, "801F");
            p.intSensitivity = toInt(raw);
        }
        const char* bad = nullptr;
        if (!readAll({{"8007", toL(p.lngReverseFunction)},
                      {"8008", toL(p.lngEconomicalFunction)},
                      {"8009", toL(p.lngDisplayFiguresLimit)},
                      {"8003", toL(p.lngDisplayLockFunction)}},
                     bad))
            return failed(OnFail::End, bad);
        return true;
    });
}

bool fnkReadZeroResetGroup()
{
    return guarded([&] {
        typParamImage& p = img();
        p.lngZeroResetFunction = 0;
        p.lngKeyLockFunction = 0;
        p.lngGainSelect = 0;
        p.lngForfend = 0;
        p.lngForfendAmplifier = 2;
        const int type = curType();
        const OnFail onFail = type == 0 ? OnFail::Report : OnFail::End;
        const char* bad = nullptr;
        bool ok = true;
        const auto zeroResetAndKeyLock = [&] {
            return readAll({{"800B", toL(p.lngZeroResetFunction)}, {"800F", toL(p.lngKeyLockFunction)}}, bad);
        };
        const auto offset = [&] { return readAll({{"C022", toLevel(p.dblZeroResetOffset)}}, bad); };
        switch (type) {
        case 0:
            ok = zeroResetAndKeyLock() && readAll({{"800E", toL(p.lngGainSelect)}}, bad);
            break;
        case 1:
            ok = zeroResetAndKeyLock() && offset();
            if (ok && gIntCurCh == 1) {
                double raw = 0;
                ok = paramOk("8014", raw, 1);
                if (ok) {
                    p.lngForfend = toLong(raw);
                    ok = paramOk("C03F", raw, 1);
                    if (ok)
                        p.lngForfendAmplifier = toLong(raw);
                    else
                        bad = "C03F";
                } else {
                    bad = "8014";
                }
            }
            break;
        case 2:
            ok = zeroResetAndKeyLock() && offset() && readAll({{"800E", toL(p.lngGainSelect)}}, bad);
            break;
        case 3:
            ok = zeroResetAndKeyLock() && offset();
            break;
        case 4: {
            ok = zeroResetAndKeyLock() && offset() && readAll({{"8017", ignore()}}, bad);
            if (!ok)
                break;
            int64_t code = 0;
            if (!areaNumber("C7", code)) {
                bad = "C7";
                ok = false;
                break;
            }
            p.lngWarningPoint = toLong(static_cast<double>(code));
            p.dblWarningFactor = std::pow(10.0, 4.0 - p.lngWarningPoint);
            ok = readAll({{"C04F",
                           [&](double r) {
                               // A code so large that its factor underflows to 0 leaves no
                               // level: a run-time fault, not an infinite level.
                               if (p.dblWarningFactor == 0.0)
                                   throw plat::VbError(plat::kErrDivisionByZero,
                                                       QStringLiteral("Division by zero"));
                               p.dblWarningLevel = r / p.dblWarningFactor;
                           }}},
                         bad);
            break;
        }
        case 5:
            ok = zeroResetAndKeyLock() && offset() && readAll({{"801F", toL(p.lngSensorForm)}}, bad);
            break;
        case 6:
            ok = readAll({{"800F", toL(p.lngKeyLockFunction)}}, bad);
            break;
        default:
            break;
        }
        return ok ? true : failed(onFail, bad);
    });
}

bool fnkReadExtraGroup()
{
    return true;
}

bool fnkReadDistanceGroup()
{
    return guarded([&] {
        typParamImage& p = img();
        p.lngMeasurementMode = 0;
        p.lngDistanceMeasurement = 0;
        p.dblSensorDistance = 0;
        p.lngArea = 0;
        p.dblAreaSize = 0;
        p.lngReferenceCh = 0;
        p.lngOutputType = 0;
        const char* bad = nullptr;
        bool ok = true;
        if (curType() == 4) {
            ok = readAll({{"8017", toL(p.lngMeasurementMode)},
                          {"8018", toL(p.lngDistanceMeasurement)},
                          {"C04A", [&](double r) { p.dblSensorDistance = r / 100; }},
                          {"8019", toL(p.lngArea)},
                          {"C04B", toD(p.dblAreaSize)},
                          {"801A", toL(p.lngReferenceCh)},
                          {"801F", toL(p.lngOutputType)}},
                         bad);
        } else if (curType() == 6) {
            ok = readAll({{"8019", toI(p.intWindControl)},
                          {"801A", toI(p.intFbType)},
                          {"801B", toI(p.intTargetClass)},
                          {"801C", toI(p.intLowPowerWind)},
                          {"801D", toI(p.intHighPowerWind)},
                          {"C04B", toI(p.intHighPowerTime)}},
                         bad);
        }
        return ok ? true : failed(OnFail::End, bad);
    });
}

bool fnkReadBankNumber()
{
    return guarded([&] {
        typParamImage& p = img();
        p.lngBankNumber = 0;
        p.lngBankNumberShown = 0;
        if (curType() != 4)
            return true;
        double raw = 0;
        if (!paramOk("C013", raw))
            return failed(OnFail::End, "C013");
        p.lngBankNumber = toLong(raw);
        p.lngBankNumberShown = p.lngBankNumber;
        return true;
    });
}

namespace {

// Reads an upper and a lower display-range code; exchange puts the greater in dblDdMax.
bool readDdPair(const char* upper, const char* lower, bool exchange, const char*& bad)
{
    typParamImage& p = gTypParamImage;
    if (!readAll({{upper, toD(p.dblDdMax)}, {lower, toD(p.dblDdMin)}}, bad))
        return false;
    if (exchange && p.dblDdMin > p.dblDdMax)
        std::swap(p.dblDdMax, p.dblDdMin);
    return true;
}

// Type 2 in displacement mode: the range from LO ("C091") and LW ("C092") in tenths.
bool readDdFromLoLw(const char*& bad)
{
    typParamImage& p = gTypParamImage;
    double a = 0, b = 0;
    if (!readAll({{"C091", toD(a)}, {"C092", toD(b)}}, bad))
        return false;
    p.dblDdMax = (a + b) / 10;
    p.dblDdMin = (a - b) / 10;
    gIntDisplayRangeTenths = 1;
    return true;
}

// Type 4: "8017" chooses between the two code pairs.
bool readDdTypeFour(const char*& bad)
{
    double mode = 0;
    if (!readAll({{"8017", toD(mode)}}, bad))
        return false;
    return mode != 0 ? readDdPair("C0B8", "C0B9", false, bad) : readDdPair("C093", "C094", false, bad);
}

} // namespace

bool fnkReadDisplayRange(int16_t endFlag)
{
    return guarded([&] {
        typParamImage& p = img();
        p.dblDdMax = 0;
        p.dblDdMin = 0;
        const int type = curType();
        const char* bad = nullptr;
        bool ok = true;
        if (p.lngIntensityMode != 0) {
            if (type == 2) {
                gIntDisplayRangeTenths = 0;
                p.dblDdMax = p.lngIntensityMode == 1 ? 9999 : 10000;
            } else {
                ok = readDdPair("C023", "C024", true, bad);
            }
        } else {
            switch (type) {
            case 0:
            case 5: ok = readDdPair("C01F", "C020", false, bad); break;
            case 2: ok = readDdFromLoLw(bad); break;
            case 4: ok = readDdTypeFour(bad); break;
            default: ok = readDdPair("C076", "C077", false, bad); break;
            }
        }
        return ok ? true : failed(byEndFlag(endFlag), bad);
    });
}

void fnkReadScalingRange(double& upper, double& lower, int32_t& decimalCode, double& factor)
{
    guarded([&] {
        const typParamImage& p = img();
        const int type = curType();
        int64_t code = 0;
        bool ok = true;
        const char* bad = nullptr;
        double raw = 0;
        switch (type) {
        case 0:
            ok = areaNumber("D6", code);
            bad = "D6";
            break;
        case 2:
        case 5:
            ok = areaNumber("D8", code);
            bad = "D8";
            break;
        case 4:
            ok = readAll({{"8017", toD(raw)}}, bad);
            if (ok) {
                ok = readAll({{raw == 1 ? "C0BA" : "C095", toD(raw)}}, bad);
                code = static_cast<int64_t>(toLong(raw));
            }
            break;
        default:
            ok = readAll({{"C078", toD(raw)}}, bad);
            code = static_cast<int64_t>(toLong(raw));
            break;
        }
        if (!ok)
            return failed(OnFail::Report, bad);
        decimalCode = toLong(static_cast<double>(code));
        factor = code >= 0 && code <= 3 ? fnkPointFactor(static_cast<int32_t>(code)) : 1;

        if (type == 2 && gIntDisplayRangeTenths == 1) {
            gIntDisplayRangeTenths = 0;
            gTypParamImage.dblDdMin *= factor;
            gTypParamImage.dblDdMax *= factor;
        }
        if (type == 4) {
            upper = 59999;
            lower = -19999;
        } else if (type == 0) {
            const double range = p.dblDdMax - p.dblDdMin;
            switch (p.lngCalculationFunction) {
            case 0: upper = p.dblDdMax; lower = p.dblDdMin; break;
            case 1: upper = range; lower = -range; break;
            case 2: upper = 2 * p.dblDdMax; lower = 2 * p.dblDdMin; break;
            default: break;
            }
        } else {
            upper = p.dblDdMax;
            lower = p.dblDdMin;
        }
        return true;
    });
}

bool fnkProbeHighThreshold()
{
    return guarded([&] {
        double raw = 0;
        return paramOk("C000", raw);
    });
}

bool fnkProbeChannel(int16_t channel)
{
    return guarded([&] {
        linkProcessEvents();
        if (curType() != 0)
            return true;
        double raw = 0;
        return paramOk("8004", raw, channel);
    });
}

void subResumeMonitoring()
{
    guarded([&] {
        if (curType() == 0) {
            if (fnkWriteParam(QStringLiteral("C050"), gIntCurCh, 1045, 0) != QLatin1String("0000"))
                return failed(OnFail::End, "C050");
        }
        if (gResumeDigitalDisplay)
            gResumeDigitalDisplay();
        return true;
    });
}

void subPointFromLoLw(int32_t intensityMode, int32_t lo, int32_t lw, int32_t& decimalCode, double& factor)
{
    if (curType() != 0 || intensityMode != 0) {
        decimalCode = gTypParamImage.lngPoint;
        factor = gTypParamImage.dblPointFactor;
        return;
    }
    const int64_t sum = int64_t{lo} + lw;
    if (sum < 0)
        return;
    if (sum <= 58)
        decimalCode = 0;
    else if (sum <= 598)
        decimalCode = 1;
    else if (sum <= 5998)
        decimalCode = 2;
    else if (sum <= 59998)
        decimalCode = 3;
    else
        decimalCode = 4;
    factor = fnkPointFactor(decimalCode);
}
