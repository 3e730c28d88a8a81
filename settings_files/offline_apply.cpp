/*
 * Applies a loaded settings file to the offline parameter image of one amplifier type, and sends
 * nothing. A single key table gives every key its conversion, its image field and its position in
 * each type's order. orderOf picks and sorts the keys a type takes, and applyOffline walks them:
 * it looks each one up in the file, converts it and stores it. Earlier keys feed later ones,
 * because the decimal point and the thick point set the factors that later levels are divided by,
 * and the scaling flag opens the scaling members. Seven per-type entry points and offlineApplyOf's
 * table share that one routine.
 */
#include "settings_files/offline_apply.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "link/image_defaults.h"
#include "settings_files/file_layout.h"
#include "settings_files/import_state.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sfile {

namespace {

using P = typParamImage;

// How a key's file value becomes its stored value; the kinds whose case ends in continue never
// reach the field write at the end of the loop.
enum class Conv {
    DecimalPoint,   // the decimal-point step
    Whole,          // rounded half to even into a whole field
    Number,         // as read
    DivPoint,       // divided by dblPointFactor (the air-particle type: as read)
    DivThick,       // divided by dblThickFactor
    DivWarning,     // divided by dblWarningFactor
    Div100,         // divided by 100
    ThickPoint,     // lngThickPoint, and its factor at once
    ScalingFlag,    // intScalingFlag; 1 opens the scaling members (types 0..5)
    ScalingMember,  // taken under the scaling flag (the air-particle type: always)
    Hysteresis,     // type 0: into the intensity hysteresis while the file's mode is on
    ZeroResetLevel, // kept beside the image (importedZeroResetLevel)
};

// One row of the key table, shared by all seven types; a type takes the row only where its order
// entry is above zero.
struct OfflineKey {
    const char* key;
    Conv conv;
    // The image field written at the end of the loop; left empty for ZERO RESET LEVEL=, whose
    // value goes to importedZeroResetLevel instead.
    FieldRef field;
    PerType<int8_t> order;                  // position in the type's order, 0 = not taken
    bool focus = false;                     // one of the four monitor-focus keys
};

// Builds a FieldRef with only the pointer of the field's width filled and the other two null; I32
// and F64 do the same for 32-bit and double fields.
constexpr FieldRef I16(int16_t P::*f) { return {f, nullptr, nullptr}; }
constexpr FieldRef I32(int32_t P::*f) { return {nullptr, f, nullptr}; }
constexpr FieldRef F64(double P::*f) { return {nullptr, nullptr, f}; }

const std::vector<OfflineKey> kOfflineKeys = {
    {"DECIMAL POINT=", Conv::DecimalPoint, I32(&P::lngPoint), {1, 1, 1, 1, 0, 0, 0}},
    {"INTENSITY MODE=", Conv::Whole, I32(&P::lngIntensityMode), {2, 0, 2, 0, 0, 0, 0}},
    {"CALCULATION FUNCTION=", Conv::Whole, I32(&P::lngCalculationFunction), {3, 10, 11, 10, 0, 0, 0}},
    {"SCALING FLAG=", Conv::ScalingFlag, I16(&P::intScalingFlag), {4, 2, 3, 2, 1, 1, 7}},
    {"SCALING DISPLAY DATA1=", Conv::ScalingMember, F64(&P::dblScalingDisplay1), {5, 3, 4, 3, 2, 2, 9}},
    {"SCALING MEASURED DATA1=", Conv::ScalingMember, F64(&P::dblScalingMeasured1), {6, 4, 5, 4, 3, 3, 8}},
    {"SCALING DECIMAL POINT=", Conv::ScalingMember, I32(&P::lngScalingPoint), {7, 5, 6, 5, 4, 4, 0}},
    {"SCALING DISPLAY DATA2=", Conv::ScalingMember, F64(&P::dblScalingDisplay2), {8, 6, 7, 6, 5, 5, 0}},
    {"SCALING MEASURED DATA2=", Conv::ScalingMember, F64(&P::dblScalingMeasured2), {9, 7, 8, 7, 6, 6, 0}},
    {"DIFFERENTIAL FUNCTION=", Conv::Whole, I32(&P::lngDifferentialFunction), {10, 0, 17, 0, 8, 0, 0}},
    {"HOLD=", Conv::Whole, I32(&P::lngHold), {11, 13, 14, 13, 7, 9, 0}},
    {"MONITOR FOCUS INPUT1=", Conv::Number, F64(&P::dblMonitorFocusInput1), {12, 16, 19, 16, 10, 10, 0}, true},
    {"MONITOR FOCUS OUTPUT1=", Conv::Number, F64(&P::dblMonitorFocusOutput1), {13, 17, 20, 17, 11, 11, 0}, true},
    {"MONITOR FOCUS INPUT2=", Conv::Number, F64(&P::dblMonitorFocusInput2), {14, 18, 21, 18, 12, 12, 0}, true},
    {"MONITOR FOCUS OUTPUT2=", Conv::Number, F64(&P::dblMonitorFocusOutput2), {15, 19, 22, 19, 13, 13, 0}, true},
    {"DIFFERENTIAL COUNT=", Conv::Whole, I32(&P::lngDifferentialCount), {16, 0, 18, 0, 9, 0, 0}},
    {"AVERAGE=", Conv::Whole, I32(&P::lngAverage), {17, 24, 27, 24, 18, 18, 2}},
    {"TIMER FUNCTION=", Conv::Whole, I32(&P::lngTimerFunction), {18, 25, 28, 25, 19, 19, 0}},
    {"TIMER DATA=", Conv::Number, F64(&P::dblTimerData), {19, 26, 29, 26, 20, 20, 0}},
    {"HYSTERESIS=", Conv::Hysteresis, F64(&P::dblHysteresis), {20, 27, 30, 27, 21, 21, 5}},
    {"SUBDISPLAY FUNCTION=", Conv::Whole, I32(&P::lngSubdisplayFunction), {21, 35, 38, 35, 31, 29, 10}},
    {"REVERSE FUNCTION=", Conv::Whole, I32(&P::lngReverseFunction), {22, 36, 39, 36, 40, 30, 11}},
    {"DISPLAY FIGURES LIMIT=", Conv::Whole, I32(&P::lngDisplayFiguresLimit), {23, 37, 40, 37, 41, 31, 14}},
    {"ECONOMICAL FUNCTION=", Conv::Whole, I32(&P::lngEconomicalFunction), {24, 38, 41, 38, 42, 32, 15}},
    {"RESET FUNCTION=", Conv::Whole, I32(&P::lngResetFunction), {25, 28, 31, 28, 22, 22, 0}},
    {"ZERO RESET FUNCTION=", Conv::Whole, I32(&P::lngZeroResetFunction), {26, 40, 43, 40, 44, 34, 0}},
    {"DISPLAY LOCK FUNCTION=", Conv::Whole, I32(&P::lngDisplayLockFunction), {27, 39, 42, 39, 43, 33, 13}},
    {"KEY LOCK FUNCTION=", Conv::Whole, I32(&P::lngKeyLockFunction), {28, 41, 44, 41, 45, 35, 16}},
    {"GAIN SELECT=", Conv::Whole, I32(&P::lngGainSelect), {29, 0, 45, 42, 0, 0, 0}},
    {"HIGH THRESHOLD LEVEL=", Conv::DivPoint, F64(&P::dblHighThreshold), {30, 46, 48, 45, 48, 39, 0}},
    {"LOW THRESHOLD LEVEL=", Conv::DivPoint, F64(&P::dblLowThreshold), {31, 47, 49, 46, 49, 40, 0}},
    {"ZERO RESET LEVEL=", Conv::ZeroResetLevel, {}, {32, 48, 50, 47, 50, 41, 0}},
    {"SELF TRIGGER LEVEL=", Conv::DivPoint, F64(&P::dblSelfTriggerLevel), {33, 43, 47, 44, 47, 38, 0}},
    {"CALCULATION THICK DECIMAL =", Conv::ThickPoint, I32(&P::lngThickPoint), {0, 8, 9, 8, 0, 0, 0}},
    {"CALCULATION THICK =", Conv::DivThick, F64(&P::dblCalculationThick), {0, 9, 10, 9, 0, 0, 0}},
    {"K1=", Conv::Number, F64(&P::dblK1), {0, 11, 12, 11, 0, 7, 0}},
    {"K2=", Conv::Number, F64(&P::dblK2), {0, 12, 13, 12, 0, 8, 0}},
    {"COMPRISON=", Conv::Whole, I32(&P::lngDifferentialFunction), {0, 14, 15, 14, 0, 0, 0}},
    {"CUTTERS=", Conv::Whole, I32(&P::lngCutters), {0, 15, 16, 15, 0, 0, 0}},
    {"LinearAdjustDAC1=", Conv::Whole, I32(&P::lngLinearAdjustDac1), {0, 20, 23, 20, 14, 14, 0}},
    {"LinearAdjustOUT1=", Conv::Whole, I32(&P::lngLinearAdjustOut1), {0, 21, 24, 21, 15, 15, 0}},
    {"LinearAdjustDAC2=", Conv::Whole, I32(&P::lngLinearAdjustDac2), {0, 22, 25, 22, 16, 16, 0}},
    {"LinearAdjustOUT2=", Conv::Whole, I32(&P::lngLinearAdjustOut2), {0, 23, 26, 23, 17, 17, 0}},
    {"CLAMP LEVEL= ", Conv::Whole, I32(&P::lngClampLevel), {0, 29, 32, 29, 23, 23, 0}},
    {"TRIGGER=", Conv::Whole, I32(&P::lngTrigger), {0, 30, 33, 30, 24, 24, 0}},
    {"SELF TRIGGER HYSTERESIS =", Conv::DivPoint, F64(&P::dblSelfTriggerHysteresis), {0, 31, 34, 31, 0, 25, 0}},
    {"DELAY HOLD=", Conv::Whole, I32(&P::lngDelayHold), {0, 32, 35, 32, 28, 26, 0}},
    {"DELAY TIME=", Conv::Whole, I32(&P::lngDelayTime), {0, 33, 36, 33, 29, 27, 0}},
    {"DELAY SAMPLETIME=", Conv::Whole, I32(&P::lngDelaySampleTime), {0, 34, 37, 34, 30, 28, 0}},
    {"ZERO RESET OFFSET=", Conv::DivPoint, F64(&P::dblZeroResetOffset), {0, 42, 46, 43, 46, 36, 0}},
    {"FORFEND =", Conv::Whole, I32(&P::lngForfend), {0, 44, 0, 0, 0, 0, 0}},
    {"FORFEND AMPLIFER =", Conv::Whole, I32(&P::lngForfendAmplifier), {0, 45, 0, 0, 0, 0, 0}},
    {"ZERO RESET FLAG=", Conv::Whole, I32(&P::lngZeroResetFlag), {0, 49, 51, 48, 51, 42, 0}},
    {"SPAN=", Conv::Number, F64(&P::dblSpan), {0, 0, 0, 49, 0, 0, 0}},
    {"SCALE TURN OVER=", Conv::Whole, I32(&P::lngScaleTurnOver), {0, 0, 0, 50, 0, 0, 0}},
    {"TRIGGER DIRECTION=", Conv::Whole, I32(&P::lngTriggerDirection), {0, 0, 0, 0, 25, 0, 0}},
    // The two type-4 self-trigger levels are carried in hundredths, as the file writes them.
    {"SELF TRIGGER LEVEL-HIGH=", Conv::Div100, F64(&P::dblSelfTriggerLevelHigh), {0, 0, 0, 0, 26, 0, 0}},
    {"SELF TRIGGER LEVEL-LOW=", Conv::Div100, F64(&P::dblSelfTriggerLevelLow), {0, 0, 0, 0, 27, 0, 0}},
    {"MEASUREMENT MODE=", Conv::Whole, I32(&P::lngMeasurementMode), {0, 0, 0, 0, 32, 0, 0}},
    {"DISTANCE MEASUREMENT=", Conv::Whole, I32(&P::lngDistanceMeasurement), {0, 0, 0, 0, 33, 0, 0}},
    {"SENSOR DISTANCE=", Conv::Div100, F64(&P::dblSensorDistance), {0, 0, 0, 0, 34, 0, 0}},
    {"AREA=", Conv::Whole, I32(&P::lngArea), {0, 0, 0, 0, 35, 0, 0}},
    {"AREA SIZE=", Conv::Number, F64(&P::dblAreaSize), {0, 0, 0, 0, 36, 0, 0}},
    {"REFERENCE CH=", Conv::Whole, I32(&P::lngReferenceCh), {0, 0, 0, 0, 37, 0, 0}},
    {"OUTPUT TYPE=", Conv::Whole, I32(&P::lngOutputType), {0, 0, 0, 0, 38, 0, 0}},
    {"WARNING LEVEL=", Conv::DivWarning, F64(&P::dblWarningLevel), {0, 0, 0, 0, 39, 0, 0}},
    {"SENSOR TYPE=", Conv::Whole, I32(&P::lngSensorForm), {0, 0, 0, 0, 0, 37, 0}},
    {"MEASTIME=", Conv::Whole, I16(&P::intMeasTime), {0, 0, 0, 0, 0, 0, 1}},
    {"CLEANSTANDARD=", Conv::Whole, I16(&P::intCleanStandard), {0, 0, 0, 0, 0, 0, 3}},
    {"THRESHSELECT=", Conv::Whole, I16(&P::intThreshSelect), {0, 0, 0, 0, 0, 0, 4}},
    {"PEAKHOLD=", Conv::Whole, I16(&P::intPeakHold), {0, 0, 0, 0, 0, 0, 6}},
    {"SENSITIVITY=", Conv::Whole, I16(&P::intSensitivity), {0, 0, 0, 0, 0, 0, 12}},
    {"WINDCONTROL=", Conv::Whole, I16(&P::intWindControl), {0, 0, 0, 0, 0, 0, 17}},
    {"FB TYPE=", Conv::Whole, I16(&P::intFbType), {0, 0, 0, 0, 0, 0, 18}},
    {"TARGETCLASS=", Conv::Whole, I16(&P::intTargetClass), {0, 0, 0, 0, 0, 0, 19}},
    {"LOW POWER WIND=", Conv::Whole, I16(&P::intLowPowerWind), {0, 0, 0, 0, 0, 0, 20}},
    {"HIGH POWER WIND=", Conv::Whole, I16(&P::intHighPowerWind), {0, 0, 0, 0, 0, 0, 21}},
    {"HIGH POWER TIME=", Conv::Whole, I16(&P::intHighPowerTime), {0, 0, 0, 0, 0, 0, 22}},
};

// The keys type t takes, ordered by their position for that type; rebuilt on every call.
std::vector<const OfflineKey*> orderOf(int t)
{
    std::vector<const OfflineKey*> out;
    // Keys with order 0 are left out, so the type never looks them up in the file.
    for (const OfflineKey& k : kOfflineKeys)
        if (k.order[ampType(t)] > 0)
            out.push_back(&k);
    // std::sort is not stable, so two keys with the same position for one type would come out in
    // no fixed order.
    std::sort(out.begin(), out.end(), [t](const OfflineKey* a, const OfflineKey* b) { return a->order[ampType(t)] < b->order[ampType(t)]; });
    // The pointers point into kOfflineKeys, a namespace-level table, so they stay valid after the
    // return.
    return out;
}


// Types whose files route "HYSTERESIS=" by the file's intensity mode.
const PerType<bool> kRoutesHysteresisByIntensity{true, false, true, false, false, false, false};
// Types whose default set is loaded before the file's values.
const PerType<bool> kLoadsDefaults{false, true, true, true, true, true, true};
// Types that clear both thresholds before the file's thresholds are applied.
const PerType<bool> kClearsThresholds{true, true, false, false, false, false, false};
// Types that leave the focus and scaling lines alone when the file is of another type.
const PerType<bool> kKeepsScalingOnMismatch{true, false, false, false, false, false, false};

// The apply of type t, all types sharing the key table.
bool applyOffline(lnk::ImageDefaults& amp, int t, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                  MainScreens& screens)
{
    // Reports the key and its value run together as one error and returns false; the image is
    // changed in place with no copy to restore.
    const auto fail = [&messages](const QString& key, const QString& value) {
        messages.reportError(QStringLiteral("%1%2").arg(key, value));
        return false;
    };
    // Outside 0..6 nothing is read or reported; the caller only sees false.
    if (!lnk::isAmpType(t))
        return false;
    // Every store below goes straight into the amplifier's image.
    typParamImage& p = amp.image().gTypParamImage;

    // The file's intensity mode routes the hysteresis (last line, 0 when none).
    // Type 2 files carry the intensity hysteresis in the same line while an intensity
    // mode is on, so it goes back into that field the same way.
    const enmAmpType type = ampType(t);
    // Read once; for the air-particle row, hysteresis and the DivPoint levels are stored as read
    // instead of divided.
    const bool airParticle = lnk::ampTypeRow(t).airParticle;
    double fileIntensity = 0;
    // Types 0 and 2 only. Here the last INTENSITY MODE= line counts, although the loop reads the
    // first, and a value that is no number counts as 0 instead of failing. A file with no such
    // line leaves 0, so HYSTERESIS= goes to dblHysteresis.
    if (kRoutesHysteresisByIntensity[type]) {
        const QString k = QStringLiteral("INTENSITY MODE=");
        // 0 means the key is absent; a found line has a non-zero index.
        if (const int i = lines.findLast(k))
            fileIntensity = parseNumber(lines.valueText(i, k)).value_or(0);
    }
    // Types 1..6 start from their defaults, so a key missing from the file keeps its default; type
    // 0 keeps whatever the image held.
    if (kLoadsDefaults[type])
        amp.loadDefaults(static_cast<int16_t>(t));

    // Stays false until a SCALING FLAG= line of value 1 is applied; with no flag line the scaling
    // members are skipped for every row but the air-particle one.
    bool scalingOpen = false;
    for (const OfflineKey* k : orderOf(t)) {
        const QString key = QLatin1String(k->key);
        // Types 0 and 1 zero both thresholds when the loop reaches the high threshold's position,
        // before the file is searched, so a file without threshold lines leaves them at 0.
        if (kClearsThresholds[type] && key == QLatin1String("HIGH THRESHOLD LEVEL=")) {
            p.dblHighThreshold = 0;
            p.dblLowThreshold = 0;
        }
        // Type 0 only: when the file names another type, the four focus keys and the scaling keys
        // are never looked up, so neither their values nor a parse error in them matters.
        if (kKeepsScalingOnMismatch[type] && !context.typeMatch && (k->focus || k->conv == Conv::ScalingFlag || k->conv == Conv::ScalingMember))
            continue;
        // Example: SCALING FLAG=0 leaves scalingOpen false, so the five scaling members keep their
        // image or default values.
        if (k->conv == Conv::ScalingMember && !airParticle && !scalingOpen)
            continue;
        // Only the first line of a key counts; the same key repeated later in the file is ignored.
        const int i = lines.findFirst(key);
        if (i == 0)
            continue;
        const QString text = lines.valueText(i, key);
        // Every value, whole or not, must parse as a number first; a failure ends the apply with
        // the key and its text.
        const auto number = parseNumber(text);
        if (!number)
            return fail(key, text);
        // The dividing cases adjust v below, and the cases that break store it at the end of the
        // loop.
        double v = *number;
        switch (k->conv) {
        // The factor of the new point applies to the levels that follow, because DECIMAL POINT=
        // sorts first for the types that take it.
        case Conv::DecimalPoint: {
            // Only a decimal code (0..4) has a factor; anything else is refused before
            // it is converted, however large the file's number.
            const auto n = parseWhole(text);
            // Example: 3 passes; 5, -1 or a text parseWhole rejects fails with the key and the
            // text.
            if (!n || *n < 0 || *n > 4)
                return fail(key, text);
            const auto code = static_cast<int32_t>(*n);
            // The live graph is cleared only when the file's code differs from the image's present
            // point.
            if (code != p.lngPoint)
                screens.clearLiveGraph();
            // The levels of the image move to the new decimal point; the levels of the
            // file that follow are divided by the factor of the file's own point.
            amp.rescaleOnPointChange(static_cast<int16_t>(t), p.lngPoint, code);
            // k->field is not written for this key; only rescaleOnPointChange is given the old and
            // new codes.
            continue;
        }
        case Conv::ThickPoint: {
            // The thick point is stored first, so fnkPointFactor reads the new value from the
            // image.
            if (!k->field.set(p, v))
                return fail(key, text);
            // CALCULATION THICK = sorts after this key in every type that takes both, so it is
            // divided by this factor.
            p.dblThickFactor = fnkPointFactor(p.lngThickPoint);
            continue;
        }
        case Conv::ScalingFlag:
            if (!k->field.set(p, v))
                return fail(key, text);
            // Only exactly 1 opens the members; 0, 2 or any other value keeps them closed.
            scalingOpen = p.intScalingFlag == 1;
            continue;
        // Example with dblPointFactor 10 and HYSTERESIS=150: type 0 or 2 with a non-zero file
        // intensity stores 15 in dblIntensityHysteresis; other cases store 15 in dblHysteresis;
        // the air-particle row stores 150.
        case Conv::Hysteresis:
            if (airParticle) {
                p.dblHysteresis = v;
            } else if (p.dblPointFactor == 0) {
                // A zero factor is refused instead of dividing by zero; the same holds for the
                // thick and warning factors below.
                return fail(key, text);
            } else if (kRoutesHysteresisByIntensity[type] && fileIntensity != 0) {
                p.dblIntensityHysteresis = v / p.dblPointFactor;
            } else {
                p.dblHysteresis = v / p.dblPointFactor;
            }
            continue;
        // Thresholds, self-trigger levels and the zero-reset offset are divided by the point
        // factor that the image holds after DECIMAL POINT= or the defaults.
        case Conv::DivPoint:
            if (airParticle)
                break;
            if (p.dblPointFactor == 0)
                return fail(key, text);
            v /= p.dblPointFactor;
            break;
        case Conv::DivThick:
            if (p.dblThickFactor == 0)
                return fail(key, text);
            v /= p.dblThickFactor;
            break;
        // Only WARNING LEVEL= (type 4) uses this factor.
        case Conv::DivWarning:
            if (p.dblWarningFactor == 0)
                return fail(key, text);
            v /= p.dblWarningFactor;
            break;
        // Example: SENSOR DISTANCE=1250 stores 12.5.
        case Conv::Div100:
            v /= 100;
            break;
        // Kept beside the image with no factor applied; the image itself is not changed by this
        // key.
        case Conv::ZeroResetLevel:
            importedZeroResetLevel = v;
            continue;
        // These keep the number as parsed; fitting it to the field is left to the write below.
        case Conv::Whole:
        case Conv::Number:
        case Conv::ScalingMember:
            break;
        }
        // A value the field cannot hold fails with the key and the file's text.
        if (!k->field.set(p, v))
            return fail(key, text);
    }
    // True only when every key the type takes was either absent or stored.
    return true;
}

} // namespace

// Fixed to type 0; the six functions below do the same for types 1..6, so that offlineApplyOf can
// hand out plain function pointers.
bool subApplySettingsOfflineType0(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                                  MainScreens& screens)
{
    return applyOffline(amp, 0, lines, context, messages, screens);
}

bool subApplySettingsOfflineType1(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                                  MainScreens& screens)
{
    return applyOffline(amp, 1, lines, context, messages, screens);
}

bool subApplySettingsOfflineType2(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                                  MainScreens& screens)
{
    return applyOffline(amp, 2, lines, context, messages, screens);
}

bool subApplySettingsOfflineType3(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                                  MainScreens& screens)
{
    return applyOffline(amp, 3, lines, context, messages, screens);
}

bool subApplySettingsOfflineType4(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                                  MainScreens& screens)
{
    return applyOffline(amp, 4, lines, context, messages, screens);
}

bool subApplySettingsOfflineType5(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                                  MainScreens& screens)
{
    return applyOffline(amp, 5, lines, context, messages, screens);
}

bool subApplySettingsOfflineType6(lnk::ImageDefaults& amp, const ImportLines& lines, const OfflineContext& context, FileMessages& messages,
                                  MainScreens& screens)
{
    return applyOffline(amp, 6, lines, context, messages, screens);
}


OfflineApply offlineApplyOf(int ampType)
{
    // Built once; entry n must stay the apply of type n.
    static const OfflineApply applies[] = {&subApplySettingsOfflineType0, &subApplySettingsOfflineType1,
                                           &subApplySettingsOfflineType2, &subApplySettingsOfflineType3,
                                           &subApplySettingsOfflineType4, &subApplySettingsOfflineType5,
                                           &subApplySettingsOfflineType6};
    // lnk::isAmpType guards the index, so a number outside 0..6 gives nullptr instead of reading
    // past the array.
    return lnk::isAmpType(ampType) ? applies[ampType] : nullptr;
}

} // namespace sfile
