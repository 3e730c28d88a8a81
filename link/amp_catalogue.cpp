/*
 * Holds one static table of amplifier types, each row giving the model text, the firmware image
 * name, flags and rules, the default values written into a typParamImage, and lists of parameter
 * reads grouped by function (measure, timer, trigger, focus, zero reset and others). Defaults and
 * read lists are built from shared pieces joined with a local operator+, so a row's list is the
 * concatenation of its pieces in order, duplicates included. ImageValue writes one default through
 * whichever member pointer it holds, and SubdisplayMap translates subdisplay codes. The table is
 * built once on first use and is looked up by type index, by a channel's type in a SystemImage, by
 * model text, or for its firmware file name.
 */
#include "link/amp_catalogue.h"

#include "link/system_image.h"

namespace lnk {

// The checks run i32, then i16, then f64, so an entry should set only one pointer. The double is
// cast for the integer fields, which drops any fraction; for example, 0.049 stored into an int
// field would become 0.
void ImageValue::applyTo(typParamImage& image) const
{
    if (i32)
        image.*i32 = static_cast<int32_t>(value);
    else if (i16)
        image.*i16 = static_cast<int16_t>(value);
    else
        image.*f64 = value;
}

// The identity map returns its input unchanged. Otherwise the first pair whose first code equals
// the input supplies the result, and an unlisted code yields fallback. With KQ-MV2's map, 4 gives
// 3, 6 gives 0, and 2 gives the fallback 1.
int32_t SubdisplayMap::held(int32_t given) const
{
    if (identity)
        return given;
    for (const auto& [from, to] : codes) {
        if (from == given)
            return to;
    }
    return fallback;
}

namespace {

using P = typParamImage;

// The left list is taken by value, so the result is a copy with the right list appended in order;
// nothing is merged or removed, so a member can appear twice (as dblThickFactor does in type 1's
// defaults).
template <typename List>
List operator+(List a, const List& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Reads several types share.
ReadList focusOutputs()
{
    // Order: input 1, input 2, output 1, output 2, with codes C017, C01B, C019 and C01D.
    return {asDouble("C017", &P::dblMonitorFocusInput1), asDouble("C01B", &P::dblMonitorFocusInput2),
            asDouble("C019", &P::dblMonitorFocusOutput1), asDouble("C01D", &P::dblMonitorFocusOutput2)};
}
ReadList linearAdjust()
{
    return {asLong("C02A", &P::lngLinearAdjustDac1), asLong("C02B", &P::lngLinearAdjustDac2),
            asLong("C02C", &P::lngLinearAdjustOut1), asLong("C02D", &P::lngLinearAdjustOut2)};
}
ReadList timerStart()
{
    return {asLong("8000", &P::lngTimerFunction), asDouble("C043", &P::dblTimerData)};
}
ReadList delays()
{
    return {asLong("8011", &P::lngDelayHold), asLong("C044", &P::lngDelayTime),
            asLong("C045", &P::lngDelaySampleTime)};
}
ReadList fullTrigger()
{
    // Hold, self-trigger level, trigger and self-trigger hysteresis, followed by the three delay
    // reads: seven entries in all.
    return ReadList{asLong("8001", &P::lngHold), asDouble("C00C", &P::dblSelfTriggerLevel, Store::Level),
                    asLong("8012", &P::lngTrigger), asDouble("C010", &P::dblSelfTriggerHysteresis, Store::Level)}
           + delays();
}
ReadList zeroResetAndKeyLock()
{
    return {asLong("800B", &P::lngZeroResetFunction), asLong("800F", &P::lngKeyLockFunction)};
}
// The zero-reset offset is not reset by its group.
ReadList withOffset()
{
    // Zero-reset function, key lock, then the offset wrapped in kept.
    return zeroResetAndKeyLock() + ReadList{kept(asDouble("C022", &P::dblZeroResetOffset, Store::Level))};
}
// The values every measuring type (0..5) starts from.
ImageValues commonDefaults()
{
    // Nearly all values are zero except clamp level 55555, forfend amplifier 2, and the value
    // limits taken from lnk constants. Type 6 does not start from this list.
    return {
        {&P::lngClampLevel, 55555}, {&P::lngTrigger, 0}, {&P::lngDelayHold, 0}, {&P::lngDelayTime, 0},
        {&P::lngDelaySampleTime, 0}, {&P::dblZeroResetOffset, 0}, {&P::lngIntensityMode, 0},
        {&P::dblScalingDisplay1, 0}, {&P::dblScalingDisplay2, 0}, {&P::lngScalingPoint, 0},
        {&P::dblScalingMeasured1, 0}, {&P::dblScalingMeasured2, 0}, {&P::intScalingFlag, 0},
        {&P::lngHold, 0}, {&P::lngTimerFunction, 0}, {&P::dblTimerData, 0},
        {&P::lngCalculationFunction, 0}, {&P::lngDifferentialFunction, 0}, {&P::lngReverseFunction, 0},
        {&P::lngDisplayFiguresLimit, 0}, {&P::lngEconomicalFunction, 0}, {&P::lngGainSelect, 0},
        {&P::lngResetFunction, 0}, {&P::lngDisplayLockFunction, 0}, {&P::lngKeyLockFunction, 0},
        {&P::dblCalculationThick, 0}, {&P::lngForfend, 0}, {&P::lngForfendAmplifier, 2},
        {&P::lngScalingSubPoint, 0}, {&P::dblScalingSubFactor, 0}, {&P::dblValueMin, lnk::kParamValueMin},
        {&P::dblValueMax, lnk::kParamValueMax},
    };
}

// The values types 1 to 3 share, after the common ones.
ImageValues headDefaults()
{
    // Used by KQ-MV2, KQ-MV1-R and KQ-MV3 between the common values and their own type list.
    return {
        {&P::intSensorType, 1}, {&P::lngLo, 0}, {&P::lngLw, 0}, {&P::lngAverage, 256},
        {&P::dblSelfTriggerLevel, 0}, {&P::dblHysteresis, 0}, {&P::dblIntensityHysteresis, 0},
        {&P::lngDifferentialCount, 0}, {&P::lngSubdisplayFunction, 1},
        {&P::dblMonitorFocusInput1, 10000}, {&P::dblMonitorFocusInput2, 30000},
        {&P::dblMonitorFocusOutput1, 20}, {&P::dblMonitorFocusOutput2, 4},
        {&P::lngZeroResetFunction, 1}, {&P::lngZeroResetFlag, 0}, {&P::dblHighThreshold, 5.9999},
        {&P::dblLowThreshold, -1.9999}, {&P::lngLinearAdjustDac1, 0}, {&P::lngLinearAdjustDac2, 0},
        {&P::lngLinearAdjustOut1, 0}, {&P::lngLinearAdjustOut2, 0}, {&P::lngMaterial, 0},
        {&P::dblK1, 0}, {&P::dblK2, 0}, {&P::dblSelfTriggerHysteresis, 0}, {&P::lngPoint, 0},
        {&P::lngThickPoint, 0}, {&P::dblPointFactor, 10000}, {&P::dblScalingFactor, 10000},
        {&P::dblRangeMax, 1}, {&P::dblRangeMin, 0}, {&P::dblDdMax, 10000}, {&P::dblDdMin, 0},
        {&P::lngCutters, 1},
        // The thickness factor goes with the thickness decimal point (code 0).
        {&P::dblThickFactor, 10000},
    };
}

// Type 0, after the common values.
ImageValues defaultsType0()
{
    // Joined only to commonDefaults for KQ-MV1, so it lists every head-style member itself, with
    // its own levels, ranges and factors of 1000.
    return {
        {&P::intSensorType, 1}, {&P::lngLo, 40}, {&P::lngLw, 10}, {&P::lngAverage, 256},
        {&P::dblSelfTriggerLevel, 30}, {&P::dblHysteresis, 0.2}, {&P::dblIntensityHysteresis, 0.049},
        {&P::lngDifferentialCount, 5000}, {&P::lngSubdisplayFunction, 0},
        {&P::dblMonitorFocusInput1, 50000}, {&P::dblMonitorFocusInput2, 30000},
        {&P::dblMonitorFocusOutput1, 20}, {&P::dblMonitorFocusOutput2, 4},
        {&P::lngZeroResetFunction, 1}, {&P::dblHighThreshold, 50}, {&P::dblLowThreshold, 30},
        {&P::dblSpan, 0}, {&P::lngLinearAdjustDac1, 0}, {&P::lngLinearAdjustDac2, 0},
        {&P::lngLinearAdjustOut1, 0}, {&P::lngLinearAdjustOut2, 0}, {&P::lngMaterial, 0},
        {&P::dblSelfTriggerHysteresis, 0}, {&P::lngPoint, 1}, {&P::dblPointFactor, 1000},
        {&P::dblScalingFactor, 1000}, {&P::dblRangeMax, 50}, {&P::dblRangeMin, 30},
        {&P::dblDdMax, 50000}, {&P::dblDdMin, 30000}, {&P::lngCutters, 1},
    };
}

// Type 1, after the head values.
ImageValues defaultsType1()
{
    // Repeats headDefaults' dblThickFactor with the same 10000, so the doubled entry carries the
    // same value.
    return {
        {&P::dblThickFactor, 10000},
    };
}

// Type 2, after the head values.
ImageValues defaultsType2()
{
    // Appended after headDefaults, these give the decimal point, factors, ranges and span a second
    // entry with different values (for example, dblPointFactor 1000 after 10000).
    return {
        {&P::dblSpan, 0}, {&P::lngPoint, 1}, {&P::dblPointFactor, 1000}, {&P::dblScalingFactor, 1000},
        {&P::dblRangeMax, 50}, {&P::dblRangeMin, 30}, {&P::dblDdMax, 50000}, {&P::dblDdMin, 30000},
    };
}

// Type 3, after the head values.
ImageValues defaultsType3()
{
    // Appended after headDefaults, this gives monitor-focus inputs 1 and 2 second entries of 20000
    // and -19999, and adds the scale turnover and span.
    return {
        {&P::dblMonitorFocusInput1, 20000}, {&P::dblMonitorFocusInput2, -19999},
        {&P::lngScaleTurnOver, 1}, {&P::dblSpan, 0}, {&P::dblThickFactor, 10000},
    };
}

// Type 4, after the common values.
ImageValues defaultsType4()
{
    // The computed entries come to 59999 / 100.0 = 599.99 and 1000 / 100.0 = 10.0. The
    // linear-adjust entries here are non-zero, unlike those in headDefaults.
    return {
        {&P::intSensorType, 1}, {&P::lngTriggerDirection, 0}, {&P::lngWarningPoint, 2},
        {&P::dblWarningFactor, 100}, {&P::dblWarningLevel, 59999 / 100.0}, {&P::lngLo, 0},
        {&P::lngLw, 0}, {&P::lngAverage, 64}, {&P::dblSelfTriggerLevel, 0}, {&P::dblHysteresis, 0.01},
        {&P::dblIntensityHysteresis, 0}, {&P::lngDifferentialCount, 500},
        {&P::lngSubdisplayFunction, 0}, {&P::dblMonitorFocusInput1, 5000},
        {&P::dblMonitorFocusInput2, -5000}, {&P::dblMonitorFocusOutput1, 20},
        {&P::dblMonitorFocusOutput2, 4}, {&P::lngZeroResetFunction, 1}, {&P::lngZeroResetFlag, 0},
        {&P::dblHighThreshold, 599.99}, {&P::dblLowThreshold, -199.99}, {&P::lngMeasurementMode, 0},
        {&P::lngDistanceMeasurement, 0}, {&P::dblSensorDistance, 1000 / 100.0}, {&P::lngArea, 0},
        {&P::dblAreaSize, 100}, {&P::lngReferenceCh, 0}, {&P::lngOutputType, 0}, {&P::lngBankNumber, 0},
        {&P::lngLinearAdjustDac1, 56987}, {&P::lngLinearAdjustDac2, 11397},
        {&P::lngLinearAdjustOut1, 20}, {&P::lngLinearAdjustOut2, 4}, {&P::dblK1, 0}, {&P::dblK2, 0},
        {&P::dblSelfTriggerHysteresis, 0}, {&P::dblSelfTriggerLevelHigh, 599.99},
        {&P::dblSelfTriggerLevelLow, -199.99}, {&P::lngPoint, 2}, {&P::lngThickPoint, 0},
        {&P::dblPointFactor, 100}, {&P::dblScalingFactor, 10000}, {&P::dblThickFactor, 10000},
        {&P::dblRangeMax, 1}, {&P::dblRangeMin, 0}, {&P::dblDdMax, 5000}, {&P::dblDdMin, -5000},
    };
}

// Type 5, after the common values.
ImageValues defaultsType5()
{
    // The only list that sets intSensorType to 0; the other types set it to 1.
    return {
        {&P::intSensorType, 0}, {&P::lngLo, 0}, {&P::lngLw, 0}, {&P::lngAverage, 256},
        {&P::dblSelfTriggerLevel, 50}, {&P::dblHysteresis, 2.5}, {&P::dblIntensityHysteresis, 0},
        {&P::lngDifferentialCount, 0}, {&P::lngSubdisplayFunction, 0},
        {&P::dblMonitorFocusInput1, 3000}, {&P::dblMonitorFocusInput2, 500},
        {&P::dblMonitorFocusOutput1, 109}, {&P::dblMonitorFocusOutput2, 101},
        {&P::lngZeroResetFunction, 0}, {&P::lngZeroResetFlag, 0}, {&P::dblHighThreshold, 300},
        {&P::dblLowThreshold, 50}, {&P::dblSpan, 0}, {&P::lngLinearAdjustDac1, 56987},
        {&P::lngLinearAdjustDac2, 11397}, {&P::lngLinearAdjustOut1, 109},
        {&P::lngLinearAdjustOut2, 101}, {&P::lngMeasure, 0}, {&P::lngMaterial, 0}, {&P::dblK1, 0},
        {&P::dblK2, 0}, {&P::dblSelfTriggerHysteresis, 2.5}, {&P::lngPoint, 3}, {&P::lngThickPoint, 0},
        {&P::dblThickFactor, 10000},
        {&P::dblPointFactor, 10}, {&P::dblScalingFactor, 10000}, {&P::dblRangeMax, 50},
        {&P::dblRangeMin, 30}, {&P::dblDdMax, 3000}, {&P::dblDdMin, 500}, {&P::lngCutters, 1},
    };
}

// Type 6 alone: the air-particle amplifier keeps no measured-value factor (the factors
// are 0 and lngPoint keeps what it held; code that divides by them goes through
// lnk::divideByFactor, which leaves the value unscaled).
ImageValues defaultsType6()
{
    // Used alone, without commonDefaults, so it repeats the value limits and sets only the members
    // listed here.
    return {
        {&P::lngIntensityMode, 0}, {&P::dblScalingDisplay1, 1}, {&P::dblScalingMeasured1, 1},
        {&P::intScalingFlag, 0}, {&P::lngAverage, 1}, {&P::dblHysteresis, 0},
        {&P::lngSubdisplayFunction, 1}, {&P::lngReverseFunction, 0}, {&P::lngDisplayFiguresLimit, 0},
        {&P::lngEconomicalFunction, 0}, {&P::lngDisplayLockFunction, 0}, {&P::lngKeyLockFunction, 0},
        {&P::dblHighThreshold, 59999}, {&P::dblLowThreshold, 59999}, {&P::intMeasTime, 60},
        {&P::intCleanStandard, 1}, {&P::intPeakHold, 0}, {&P::intWindControl, 1}, {&P::intFbType, 0},
        {&P::intTargetClass, 0}, {&P::intLowPowerWind, 0}, {&P::intHighPowerWind, 4},
        {&P::intHighPowerTime, 60}, {&P::intThreshSelect, 0}, {&P::intSensitivity, 0},
        {&P::dblPointFactor, 0}, {&P::dblScalingFactor, 0}, {&P::dblScalingSubFactor, 0},
        {&P::dblValueMin, lnk::kParamValueMin}, {&P::dblValueMax, lnk::kParamValueMax}, {&P::dblRangeMax, 59999},
        {&P::dblRangeMin, 0}, {&P::dblDdMax, 0}, {&P::dblDdMin, 0},
    };
}

// Shared by the zero-reset reads of KQ-MV1 and KQ-MV1-R.
const ParamRead kGain = asLong("800E", &P::lngGainSelect);
// The clamp level is not reset by its group.
const ParamRead kClamp = kept(special("C047", Store::ClampLevel, &P::lngClampLevel));
const ParamRead kResetFunction = asLong("800A", &P::lngResetFunction);
// Shared by the measure reads of KQ-MV2 and KQ-MV1-R.
const ParamRead kCutters = startingAt(asLong("C046", &P::lngCutters), 1);

std::array<AmpTypeRow, kAmpTypeCount> buildRows()
{
    // The rows are value-initialised, so any field not set below keeps its default member value.
    // The loop gives each row its own index as its type, which ampTypeOfModel returns.
    std::array<AmpTypeRow, kAmpTypeCount> rows{};
    for (int t = 0; t < kAmpTypeCount; ++t)
        rows[static_cast<size_t>(t)].type = static_cast<enmAmpType>(t);

    // Displacement amplifier.
    AmpTypeRow& r0 = rows[KQ_MV1];
    r0.modelText = "KQ-MV1";
    r0.firmImage = "kqmv1.bin";
    // Only this row sets newCommandFormFrom to -1; KQ-MV2 uses 1400 and KQ-MV3 uses 1200.
    r0.newCommandFormFrom = -1;
    r0.liveArea = "E2";
    r0.wideLiveReply = false;
    r0.intensityMode = true;
    r0.defaults = commonDefaults() + defaultsType0();
    // Set only on this row.
    r0.defaultsClearChannels = true;
    r0.measureReads = {asLong("C015", &P::lngMeasure), asLong("8005", &P::lngDifferentialFunction),
                       asLong("C040", &P::lngDifferentialCount)};
    r0.timerReads = timerStart()
                    + ReadList{asDouble("C008", &P::dblHysteresis, Store::Level),
                               asDouble("C00A", &P::dblIntensityHysteresis, Store::Level), kResetFunction};
    r0.timerFailReported = true;
    r0.triggerReads = {asLong("8001", &P::lngHold), asDouble("C00C", &P::dblSelfTriggerLevel, Store::Level)};
    // The four focus reads are followed by four codes that are named but ignored.
    r0.focusReads = focusOutputs() + ReadList{ignored("C018"), ignored("C01C"), ignored("C01A"), ignored("C01E")};
    r0.zeroResetReads = zeroResetAndKeyLock() + ReadList{kGain};
    r0.zeroResetFailReported = true;
    r0.rangeUpper = "C01F";
    r0.rangeLower = "C020";
    r0.scalingCodeRule = ScalingCodeRule::Area;
    r0.scalingCode = "D6";
    r0.scalingLimits = ScalingLimitRule::ByCalculation;
    r0.probesChannel = true;
    r0.rearmsAfterThreshold = true;
    r0.pointFromLoLw = true;

    AmpTypeRow& r1 = rows[KQ_MV2];
    r1.modelText = "KQ-MV2";
    r1.firmImage = "kqmv2.bin";
    r1.newCommandFormFrom = 1400;
    r1.defaults = commonDefaults() + headDefaults() + defaultsType1();
    r1.defaultsSingleWave = true;
    r1.readsDirectPoint = true;
    r1.measureThickness = true;
    r1.measureReads = {asLong("8005", &P::lngDifferentialFunction), kCutters, kept(asLong("8015", &P::lngMaterial))};
    r1.timerReads = timerStart()
                    + ReadList{asDouble("C009", &P::dblHysteresis, Store::Level), kResetFunction, kClamp};
    r1.triggerReads = fullTrigger();
    r1.focusReads = focusOutputs() + linearAdjust();
    // The map is not an identity: codes 0, 1, 4 and 6 give 1, 2, 3 and 0, and any other code gives
    // 1.
    r1.subdisplay = {false, {{0, 1}, {1, 2}, {4, 3}, {6, 0}}, 1};
    r1.zeroResetReads = withOffset();
    r1.forfendOnChannelOne = true;

    AmpTypeRow& r2 = rows[KQ_MV1_R];
    r2.modelText = "KQ-MV1-R";
    r2.firmImage = "kqmv1-r.bin";
    r2.firmNumberMask = 4095;
    r2.wideLiveReply = false;
    r2.intensityMode = true;
    r2.defaults = commonDefaults() + headDefaults() + defaultsType2();
    r2.defaultsSingleWave = true;
    r2.readsDirectPoint = true;
    r2.levelsAfterRange = true;
    r2.measureThickness = true;
    r2.measureReads = {asLong("C015", &P::lngMeasure), kCutters, asLong("8005", &P::lngDifferentialFunction),
                       asLong("C040", &P::lngDifferentialCount)};
    r2.timerReads = timerStart()
                    + ReadList{asDouble("C009", &P::dblHysteresis, Store::Level),
                               asDouble("C009", &P::dblIntensityHysteresis, Store::Level), kResetFunction, kClamp};
    r2.triggerReads = fullTrigger();
    r2.focusReads = focusOutputs() + linearAdjust();
    // Codes 0, 1, 3 and 4 give 0, 1, 2 and 3; for example, 3 gives 2 and an unlisted 2 gives 4.
    r2.subdisplay = {false, {{0, 0}, {1, 1}, {3, 2}, {4, 3}}, 4};
    r2.zeroResetReads = withOffset() + ReadList{kGain};
    r2.displayRange = DisplayRangeRule::FromLoLw;
    r2.fixedIntensityRange = true;
    r2.displayRangeInTenths = true;
    r2.scalingCodeRule = ScalingCodeRule::Area;
    r2.scalingCode = "D8";

    AmpTypeRow& r3 = rows[KQ_MV3];
    r3.modelText = "KQ-MV3";
    r3.firmImage = "kqmv3.bin";
    r3.newCommandFormFrom = 1200;
    r3.defaults = commonDefaults() + headDefaults() + defaultsType3();
    r3.refusesSelfTriggerLevel = true;
    r3.blockPointFactor = 0;
    r3.readsDirectPoint = true;
    r3.spanFromDirectPoint = true;
    r3.readAllScalingGroup = false;
    r3.measureFailGivesFalse = true;
    // The span read goes through a special Store::Span read rather than asDouble.
    r3.measureReads = {asLong("8016", &P::lngScaleTurnOver), special("C0A0", Store::Span, &P::dblSpan)};
    r3.timerReads = timerStart()
                    + ReadList{asDouble("C009", &P::dblHysteresis, Store::Level), kResetFunction, kClamp};
    // The same order as fullTrigger, but hold uses a special HoldCode read and no delay reads
    // follow.
    r3.triggerReads = {special("8001", Store::HoldCode, &P::lngHold), asDouble("C00C", &P::dblSelfTriggerLevel, Store::Level),
                       asLong("8012", &P::lngTrigger),
                       asDouble("C010", &P::dblSelfTriggerHysteresis, Store::Level)};
    r3.focusReads = focusOutputs() + linearAdjust();
    // Only 1 and 6 are listed, giving 1 and 2; every other code gives 0.
    r3.subdisplay = {false, {{1, 1}, {6, 2}}, 0};
    r3.zeroResetReads = withOffset();

    AmpTypeRow& r4 = rows[KR_MV5];
    r4.modelText = "KR-MV5";
    r4.firmImage = "krmv5.bin";
    r4.defaults = commonDefaults() + defaultsType4();
    r4.defaultsSingleWave = true;
    r4.skipsCalculationMode = true;
    r4.readsDirectPoint = true;
    r4.measureReads = {asLong("8005", &P::lngDifferentialFunction), asLong("C040", &P::lngDifferentialCount)};
    r4.timerReads = timerStart()
                    + ReadList{asDouble("C009", &P::dblHysteresis, Store::Hundredths), kResetFunction, kClamp};
    // Hold, level and trigger come first, then the direction and the high and low levels (all
    // kept, with levels in hundredths), then the three delay reads.
    r4.triggerReads = ReadList{asLong("8001", &P::lngHold),
                               asDouble("C00C", &P::dblSelfTriggerLevel, Store::Level),
                               asLong("8012", &P::lngTrigger), kept(asLong("801C", &P::lngTriggerDirection)),
                               kept(asDouble("C00D", &P::dblSelfTriggerLevelHigh, Store::Hundredths)),
                               kept(asDouble("C00E", &P::dblSelfTriggerLevelLow, Store::Hundredths))}
                      + delays();
    r4.focusReads = focusOutputs() + linearAdjust();
    // Code 8017 is ignored in this group but is read as the measurement mode among the distance
    // reads.
    r4.zeroResetReads = withOffset() + ReadList{ignored("8017")};
    r4.warningLevel = true;
    r4.distanceReads = {asLong("8017", &P::lngMeasurementMode), asLong("8018", &P::lngDistanceMeasurement),
                        asDouble("C04A", &P::dblSensorDistance, Store::Hundredths), asLong("8019", &P::lngArea),
                        asDouble("C04B", &P::dblAreaSize), asLong("801A", &P::lngReferenceCh),
                        asLong("801F", &P::lngOutputType)};
    r4.hasBankNumber = true;
    r4.displayRange = DisplayRangeRule::BySecondMode;
    r4.scalingCodeRule = ScalingCodeRule::BySecondMode;
    r4.scalingLimits = ScalingLimitRule::Fixed;

    AmpTypeRow& r5 = rows[KQ_MV4];
    r5.modelText = "KQ-MV4";
    r5.firmImage = "kqmv4.bin";
    r5.wideLiveReply = false;
    r5.intensityMode = true;
    r5.defaults = commonDefaults() + defaultsType5();
    r5.defaultsSingleWave = true;
    r5.readsDirectPoint = true;
    r5.measureThickness = true;
    r5.timerReads = timerStart()
                    + ReadList{asDouble("C009", &P::dblHysteresis, Store::Tenths),
                               asDouble("C009", &P::dblIntensityHysteresis, Store::Level), kResetFunction,
                               kClamp};
    r5.triggerReads = fullTrigger();
    r5.focusReads = focusOutputs() + linearAdjust();
    r5.zeroResetReads = withOffset() + ReadList{kept(asLong("801F", &P::lngSensorForm))};
    r5.rangeUpper = "C01F";
    r5.rangeLower = "C020";
    r5.scalingCodeRule = ScalingCodeRule::Area;
    r5.scalingCode = "D8";

    // Air-particle amplifier.
    AmpTypeRow& r6 = rows[KS_MV6];
    r6.modelText = "KS-MV6";
    r6.firmImage = "ksmv6.bin";
    r6.typeCodeCarriesSubType = true;
    // The only row whose defaults do not begin with commonDefaults.
    r6.defaults = defaultsType6();
    r6.defaultsSingleWave = true;
    r6.skipsCalculationMode = true;
    r6.airParticle = true;
    r6.readsDirectPoint = true;
    // This row reads through asInt, and most of its reads are wrapped in kept.
    r6.measureReads = {kept(asInt("C04A", &P::intMeasTime)), kept(asInt("8017", &P::intCleanStandard))};
    r6.timerReads = {kept(asInt("801E", &P::intThreshSelect)), asDouble("C009", &P::dblHysteresis)};
    r6.timerFailReported = true;
    r6.triggerReads = {kept(asInt("8018", &P::intPeakHold))};
    r6.scalingReads = {asInt("8010", &P::intScalingFlag), asDouble("C028", &P::dblScalingMeasured1),
                       asDouble("C025", &P::dblScalingDisplay1)};
    r6.readsSensitivity = true;
    // Only the key-lock read, without the zero-reset function.
    r6.zeroResetReads = {asLong("800F", &P::lngKeyLockFunction)};
    r6.windReads = {asInt("8019", &P::intWindControl), asInt("801A", &P::intFbType),
                    asInt("801B", &P::intTargetClass), asInt("801C", &P::intLowPowerWind),
                    asInt("801D", &P::intHighPowerWind), asInt("C04B", &P::intHighPowerTime)};
    return rows;
}

} // namespace

const std::array<AmpTypeRow, kAmpTypeCount>& ampTypeRows()
{
    // A function-local static, built by buildRows on the first call only; C++ makes that
    // initialisation run once even when first calls race.
    static const std::array<AmpTypeRow, kAmpTypeCount> rows = buildRows();
    return rows;
}

const AmpTypeRow& ampTypeRow(int type)
{
    const auto& rows = ampTypeRows();
    // A type outside [0, kAmpTypeCount) falls back to row 0 instead of failing.
    return type >= 0 && type < kAmpTypeCount ? rows[static_cast<size_t>(type)] : rows[0];
}

const AmpTypeRow& ampTypeRowOf(const SystemImage& image, int channel)
{
    // The channel's type comes from the image, and an invalid type falls back to row 0 through
    // ampTypeRow.
    return ampTypeRow(image.ampTypeOf(channel));
}

int ampTypeOfModel(const QString& modelText)
{
    // A linear scan comparing the whole model text exactly against each row's Latin-1 text, in row
    // order; the first match returns its type, and no match returns -1.
    for (const AmpTypeRow& row : ampTypeRows()) {
        if (modelText == QLatin1String(row.modelText))
            return row.type;
    }
    return -1;
}

QString firmImageOfType(int type)
{
    // Unlike ampTypeRow, an out-of-range type gives a default-constructed QString rather than row
    // 0's image.
    if (type < 0 || type >= kAmpTypeCount)
        return {};
    return QString::fromLatin1(ampTypeRow(type).firmImage);
}

} // namespace lnk
