#include "settings_files/file_layout.h"

#include "platform/vb_number.h"

#include <algorithm>

namespace sfile {

double FieldRef::get(const typParamImage& image) const
{
    if (i16)
        return image.*i16;
    if (i32)
        return image.*i32;
    if (f64)
        return image.*f64;
    return 0;
}

bool FieldRef::set(typParamImage& image, double value) const
{
    if (i16) {
        const auto v = plat::vbCInt(value);
        if (!v)
            return false;
        image.*i16 = *v;
    } else if (i32) {
        const auto v = plat::vbCLng(value);
        if (!v)
            return false;
        image.*i32 = *v;
    } else if (f64) {
        image.*f64 = value;
    }
    return true;
}

namespace {

using P = typParamImage;
constexpr FieldRef I16(int16_t P::*f) { return {f, nullptr, nullptr}; }
constexpr FieldRef I32(int32_t P::*f) { return {nullptr, f, nullptr}; }
constexpr FieldRef F64(double P::*f) { return {nullptr, nullptr, f}; }
constexpr FieldRef kNoField{};

using F = Factor;
using S = Special;

// Key, field, factor, special rule, and the line number in the files of types 0..6.
const std::vector<FileKey> kKeys = {
    {"SCALING FLAG=", I16(&P::intScalingFlag), F::None, S::None, {1, 18, 20, 0, 26, 17, 7}},
    {"SCALING DISPLAY DATA1=", F64(&P::dblScalingDisplay1), F::None, S::None, {2, 19, 21, 0, 27, 18, 9}},
    {"SCALING MEASURED DATA1=", F64(&P::dblScalingMeasured1), F::None, S::None, {3, 20, 22, 0, 28, 19, 8}},
    {"SCALING DISPLAY DATA2=", F64(&P::dblScalingDisplay2), F::None, S::None, {4, 21, 23, 0, 29, 20, 0}},
    {"SCALING MEASURED DATA2=", F64(&P::dblScalingMeasured2), F::None, S::None, {5, 22, 24, 0, 30, 21, 0}},
    {"SCALING DECIMAL POINT=", I32(&P::lngScalingPoint), F::None, S::None, {6, 23, 25, 0, 31, 22, 0}},
    {"AVERAGE=", I32(&P::lngAverage), F::None, S::None, {7, 1, 2, 2, 1, 2, 2}},
    {"HOLD=", I32(&P::lngHold), F::None, S::None, {8, 11, 13, 9, 9, 10, 0}},
    {"SELF TRIGGER LEVEL=", F64(&P::dblSelfTriggerLevel), F::Point, S::None, {9, 13, 15, 10, 0, 12, 0}},
    {"TIMER FUNCTION=", I32(&P::lngTimerFunction), F::None, S::None, {10, 6, 8, 4, 4, 5, 0}},
    {"TIMER DATA=", F64(&P::dblTimerData), F::None, S::None, {11, 7, 9, 5, 5, 6, 0}},
    {"HYSTERESIS=", F64(&P::dblHysteresis), F::Point, S::Hysteresis, {12, 8, 10, 6, 6, 7, 5}},
    {"CALCULATION FUNCTION=", I32(&P::lngCalculationFunction), F::None, S::None, {13, 2, 3, 3, 0, 3, 0}},
    {"DISPLAY LOCK FUNCTION=", I32(&P::lngDisplayLockFunction), F::None, S::None, {14, 36, 38, 24, 44, 35, 13}},
    {"MONITOR FOCUS INPUT1=", F64(&P::dblMonitorFocusInput1), F::None, S::None, {15, 24, 26, 12, 32, 23, 0}},
    {"MONITOR FOCUS OUTPUT1=", F64(&P::dblMonitorFocusOutput1), F::None, S::None, {16, 25, 27, 13, 33, 24, 0}},
    {"MONITOR FOCUS INPUT2=", F64(&P::dblMonitorFocusInput2), F::None, S::None, {17, 26, 28, 14, 34, 25, 0}},
    {"MONITOR FOCUS OUTPUT2=", F64(&P::dblMonitorFocusOutput2), F::None, S::None, {18, 27, 29, 15, 35, 26, 0}},
    {"LinearAdjustDAC1=", I32(&P::lngLinearAdjustDac1), F::None, S::None, {19, 28, 30, 16, 36, 27, 0}},
    {"LinearAdjustDAC2=", I32(&P::lngLinearAdjustDac2), F::None, S::None, {20, 29, 31, 17, 37, 28, 0}},
    {"LinearAdjustOUT1=", I32(&P::lngLinearAdjustOut1), F::None, S::None, {21, 30, 32, 18, 38, 29, 0}},
    {"LinearAdjustOUT2=", I32(&P::lngLinearAdjustOut2), F::None, S::None, {22, 31, 33, 19, 39, 30, 0}},
    {"INTENSITY MODE=", I32(&P::lngIntensityMode), F::None, S::None, {23, 0, 1, 0, 0, 1, 0}},
    {"DIFFERENTIAL FUNCTION=", I32(&P::lngDifferentialFunction), F::None, S::None, {24, 0, 5, 0, 2, 0, 0}},
    {"DIFFERENTIAL COUNT=", I32(&P::lngDifferentialCount), F::None, S::None, {25, 0, 6, 0, 3, 0, 0}},
    {"SUBDISPLAY FUNCTION=", I32(&P::lngSubdisplayFunction), F::None, S::None, {26, 32, 34, 20, 40, 31, 10}},
    {"REVERSE FUNCTION=", I32(&P::lngReverseFunction), F::None, S::None, {27, 33, 35, 21, 41, 32, 11}},
    {"DISPLAY FIGURES LIMIT=", I32(&P::lngDisplayFiguresLimit), F::None, S::None, {28, 34, 36, 22, 42, 33, 14}},
    {"ECONOMICAL FUNCTION=", I32(&P::lngEconomicalFunction), F::None, S::None, {29, 35, 37, 23, 43, 34, 15}},
    {"RESET FUNCTION=", I32(&P::lngResetFunction), F::None, S::None, {30, 9, 11, 7, 7, 8, 0}},
    {"ZERO RESET FUNCTION=", I32(&P::lngZeroResetFunction), F::None, S::None, {31, 37, 39, 25, 45, 36, 0}},
    {"KEY LOCK FUNCTION=", I32(&P::lngKeyLockFunction), F::None, S::None, {32, 38, 40, 26, 46, 37, 16}},
    {"GAIN SELECT=", I32(&P::lngGainSelect), F::None, S::None, {33, 0, 41, 0, 0, 38, 0}},
    {"HIGH THRESHOLD LEVEL=", F64(&P::dblHighThreshold), F::Point, S::None, {34, 42, 43, 28, 48, 40, 23}},
    {"LOW THRESHOLD LEVEL=", F64(&P::dblLowThreshold), F::Point, S::None, {35, 43, 44, 29, 49, 41, 24}},
    {"ZERO RESET LEVEL=", kNoField, F::None, S::ZeroResetLevel, {36, 44, 45, 30, 50, 42, 0}},
    {"LO=", I32(&P::lngLo), F::None, S::None, {37, 45, 46, 31, 0, 43, 0}},
    {"LW=", I32(&P::lngLw), F::None, S::None, {38, 46, 47, 32, 0, 44, 0}},
    {"DECIMAL POINT=", I32(&P::lngPoint), F::None, S::None, {39, 47, 48, 33, 51, 45, 25}},
    {"DDMIN=", F64(&P::dblDdMin), F::None, S::None, {40, 48, 49, 34, 52, 46, 0}},
    {"DDMAX=", F64(&P::dblDdMax), F::None, S::None, {41, 49, 50, 35, 53, 47, 0}},
    {"MEASURE=", I32(&P::lngMeasure), F::None, S::None, {42, 0, 51, 0, 0, 48, 0}},
    {"AMP TYPE=", kNoField, F::None, S::AmpType, {43, 51, 53, 37, 54, 50, 26}},
    {"CALCULATION THICK =", F64(&P::dblCalculationThick), F::Thick, S::None, {0, 3, 4, 0, 0, 4, 0}},
    {"COMPRISON=", I32(&P::lngDifferentialFunction), F::None, S::None, {0, 4, 0, 0, 0, 0, 0}},
    {"CUTTERS=", I32(&P::lngCutters), F::None, S::None, {0, 5, 7, 0, 0, 0, 0}},
    {"CLAMP LEVEL= ", I32(&P::lngClampLevel), F::None, S::None, {0, 10, 12, 8, 8, 9, 0}},
    {"TRIGGER=", I32(&P::lngTrigger), F::None, S::None, {0, 12, 14, 0, 10, 11, 0}},
    {"SELF TRIGGER HYSTERESIS =", F64(&P::dblSelfTriggerHysteresis), F::Point, S::None, {0, 14, 16, 11, 0, 13, 0}},
    {"DELAY HOLD=", I32(&P::lngDelayHold), F::None, S::None, {0, 15, 17, 0, 14, 14, 0}},
    {"DELAY TIME=", I32(&P::lngDelayTime), F::None, S::None, {0, 16, 18, 0, 15, 15, 0}},
    {"DELAY SAMPLETIME=", I32(&P::lngDelaySampleTime), F::None, S::None, {0, 17, 19, 0, 16, 16, 0}},
    {"ZERO RESET OFFSET=", F64(&P::dblZeroResetOffset), F::Point, S::None, {0, 39, 42, 27, 47, 39, 0}},
    {"FORFEND =", I32(&P::lngForfend), F::None, S::None, {0, 40, 0, 0, 0, 0, 0}},
    {"FORFEND AMPLIFER =", I32(&P::lngForfendAmplifier), F::None, S::None, {0, 41, 0, 0, 0, 0, 0}},
    {"MATERIAL=", I32(&P::lngMaterial), F::None, S::None, {0, 50, 52, 36, 0, 49, 0}},
    {"CALCULATION THICK DECIMAL =", I32(&P::lngThickPoint), F::None, S::None, {0, 52, 54, 38, 0, 51, 0}},
    {"K1=", F64(&P::dblK1), F::None, S::None, {0, 53, 55, 39, 0, 52, 0}},
    {"K2=", F64(&P::dblK2), F::None, S::None, {0, 54, 56, 40, 0, 53, 0}},
    {"ZERO RESET FLAG=", I32(&P::lngZeroResetFlag), F::None, S::None, {0, 55, 57, 41, 55, 54, 0}},
    {"SENSOR TYPE=", I16(&P::intSensorType), F::None, S::SensorType, {0, 56, 58, 42, 56, 55, 0}},
    {"SCALE TURN OVER=", I32(&P::lngScaleTurnOver), F::None, S::None, {0, 0, 0, 1, 0, 0, 0}},
    {"SPAN=", F64(&P::dblSpan), F::None, S::None, {0, 0, 0, 43, 0, 0, 0}},
    {"TRIGGER DIRECTION=", I32(&P::lngTriggerDirection), F::None, S::None, {0, 0, 0, 0, 11, 0, 0}},
    // The amplifier holds the two type-4 self-trigger levels in hundredths whatever the
    // decimal code; the file carries them as the amplifier holds them.
    {"SELF TRIGGER LEVEL-HIGH=", F64(&P::dblSelfTriggerLevelHigh), F::Hundred, S::None, {0, 0, 0, 0, 12, 0, 0}},
    {"SELF TRIGGER LEVEL-LOW=", F64(&P::dblSelfTriggerLevelLow), F::Hundred, S::None, {0, 0, 0, 0, 13, 0, 0}},
    {"MEASUREMENT MODE=", I32(&P::lngMeasurementMode), F::None, S::None, {0, 0, 0, 0, 17, 0, 0}},
    {"DISTANCE MEASUREMENT=", I32(&P::lngDistanceMeasurement), F::None, S::None, {0, 0, 0, 0, 18, 0, 0}},
    {"SENSOR DISTANCE=", F64(&P::dblSensorDistance), F::Hundred, S::None, {0, 0, 0, 0, 19, 0, 0}},
    {"AREA=", I32(&P::lngArea), F::None, S::None, {0, 0, 0, 0, 20, 0, 0}},
    {"AREA SIZE=", F64(&P::dblAreaSize), F::None, S::None, {0, 0, 0, 0, 21, 0, 0}},
    {"REFERENCE CH=", I32(&P::lngReferenceCh), F::None, S::None, {0, 0, 0, 0, 22, 0, 0}},
    {"OUTPUT TYPE=", I32(&P::lngOutputType), F::None, S::None, {0, 0, 0, 0, 23, 0, 0}},
    {"WARNING LEVEL=", F64(&P::dblWarningLevel), F::Warning, S::None, {0, 0, 0, 0, 24, 0, 0}},
    {"BANK NUMBER=", I32(&P::lngBankNumber), F::None, S::None, {0, 0, 0, 0, 25, 0, 0}},
    {"MEASTIME=", I16(&P::intMeasTime), F::None, S::None, {0, 0, 0, 0, 0, 0, 1}},
    {"CLEANSTANDARD=", I16(&P::intCleanStandard), F::None, S::None, {0, 0, 0, 0, 0, 0, 3}},
    {"THRESHSELECT=", I16(&P::intThreshSelect), F::None, S::None, {0, 0, 0, 0, 0, 0, 4}},
    {"PEAKHOLD=", I16(&P::intPeakHold), F::None, S::None, {0, 0, 0, 0, 0, 0, 6}},
    {"SENSITIVITY=", I16(&P::intSensitivity), F::None, S::None, {0, 0, 0, 0, 0, 0, 12}},
    {"WINDCONTROL=", I16(&P::intWindControl), F::None, S::None, {0, 0, 0, 0, 0, 0, 17}},
    {"FB TYPE=", I16(&P::intFbType), F::None, S::None, {0, 0, 0, 0, 0, 0, 18}},
    {"TARGETCLASS=", I16(&P::intTargetClass), F::None, S::None, {0, 0, 0, 0, 0, 0, 19}},
    {"LOW POWER WIND=", I16(&P::intLowPowerWind), F::None, S::None, {0, 0, 0, 0, 0, 0, 20}},
    {"HIGH POWER WIND=", I16(&P::intHighPowerWind), F::None, S::None, {0, 0, 0, 0, 0, 0, 21}},
    {"HIGH POWER TIME=", I16(&P::intHighPowerTime), F::None, S::None, {0, 0, 0, 0, 0, 0, 22}},
};

std::array<std::vector<const FileKey*>, kTypeCount> buildLayouts()
{
    std::array<std::vector<const FileKey*>, kTypeCount> out;
    for (int t = 0; t < kTypeCount; ++t) {
        for (const FileKey& k : kKeys)
            if (k.line[ampType(t)] > 0)
                out[t].push_back(&k);
        std::sort(out[t].begin(), out[t].end(),
                  [t](const FileKey* a, const FileKey* b) { return a->line[ampType(t)] < b->line[ampType(t)]; });
    }
    return out;
}

} // namespace

const std::vector<FileKey>& fileKeys()
{
    return kKeys;
}

const std::vector<const FileKey*>& fileLayout(int ampType)
{
    static const auto layouts = buildLayouts();
    static const std::vector<const FileKey*> none;
    if (ampType < 0 || ampType >= kTypeCount)
        return none;
    return layouts[ampType];
}

const FileKey* findFileKey(const QString& key)
{
    for (const FileKey& k : kKeys)
        if (key == QLatin1String(k.key))
            return &k;
    return nullptr;
}

int fileLineCount(int ampType)
{
    return static_cast<int>(fileLayout(ampType).size());
}

double factorOf(const FileKey& key, int ampType, const typParamImage& image)
{
    switch (key.factor) {
    case Factor::None: return 1;
    case Factor::Point: return ampType == 6 ? 1 : image.dblPointFactor;
    case Factor::Thick: return image.dblThickFactor;
    case Factor::Warning: return image.dblWarningFactor;
    case Factor::Hundred: return 100;
    }
    return 1;
}

} // namespace sfile
