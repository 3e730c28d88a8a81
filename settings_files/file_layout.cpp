/*
 * Builds the settings-file key table and each amplifier type's layout from it, and reads and
 * writes image fields through member pointers. keys() lists each key with its line number per
 * type, 0 where the type lacks it. buildLayouts keeps a type's nonzero entries sorted by that
 * number, so a key's position in a layout is its line in the file. Both are built on first use and
 * are const, so the FileKey pointers the layouts hold stay valid for the run. factorOf supplies
 * the multiplier the writer applies to double fields.
 */
#include "settings_files/file_layout.h"

#include "link/param_table.h"
#include "platform/vb_number.h"

#include <algorithm>

namespace sfile {

// Reads through whichever member pointer is set, checked in i16, i32, f64 order. A FieldRef with
// none set reads 0.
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
        // A value outside the field's range leaves the image untouched and returns false. A
        // FieldRef with no member set stores nothing and still returns true.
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
// Each helper sets exactly one member pointer, so get and set find a single width.
constexpr FieldRef I16(int16_t P::*f) { return {f, nullptr, nullptr}; }
constexpr FieldRef I32(int32_t P::*f) { return {nullptr, f, nullptr}; }
constexpr FieldRef F64(double P::*f) { return {nullptr, nullptr, f}; }
constexpr FieldRef kNoField{};

using F = Factor;
using S = Special;

using Id = lnk::ParamId;

// The image field of a parameter.
FieldRef fieldOf(Id id)
{
    switch (id) {
// PARAM_IMAGE_FIELDS expands this macro once per image field. Its width argument names I16, I32 or
// F64, so each case returns a FieldRef of the field's own type. The macro's other arguments are
// not used here.
#define FILE_LAYOUT_FIELD(width, name, key, types, key2, types2) \
    case Id::name: return width(&P::name);
        PARAM_IMAGE_FIELDS(FILE_LAYOUT_FIELD)
#undef FILE_LAYOUT_FIELD
    }
    // An id with no image field gets an empty FieldRef, which reads as 0 and stores nothing.
    return kNoField;
}

Factor factorOfStore(lnk::ParamStore store)
{
    switch (store) {
    case lnk::ParamStore::PointFactor: return F::Point;
    case lnk::ParamStore::ThickFactor: return F::Thick;
    case lnk::ParamStore::WarningFactor: return F::Warning;
    case lnk::ParamStore::Hundred: return F::Hundred;
    // NotStored and AsHeld both leave the value unscaled in the file.
    case lnk::ParamStore::NotStored:
    case lnk::ParamStore::AsHeld: return F::None;
    }
    return F::None;
}

// A parameter under its settings-file key, stored by its rule.
FileKey param(Id id, PerType<int8_t> line, Special special = S::None)
{
    // The key text and the scaling rule both come from the parameter's row in the link table, so
    // changing that row changes the file.
    const lnk::ParamRow& row = lnk::paramRow(id);
    return {row.fileKey, fieldOf(id), factorOfStore(row.store), special, line};
}
// A parameter under the key another type gives it.
FileKey renamed(const char* key, FileKey k)
{
    // Field, factor and line numbers are kept and only the text changes. This is how type 1 writes
    // lngDifferentialFunction as "COMPRISON=", while types 0, 2 and 4 use that parameter's own
    // key.
    k.key = key;
    return k;
}
// A value that is no field of the image.
FileKey value(const char* key, Special special, PerType<int8_t> line)
{
    // Has no field and no factor, so fileValueText produces its text from the Special alone.
    return {key, kNoField, F::None, special, line};
}

// Every key with the line number in the files of types 0..6.
const std::vector<FileKey>& keys()
{
    static const std::vector<FileKey> all = {
        param(Id::intScalingFlag, {1, 18, 20, 0, 26, 17, 7}),
        param(Id::dblScalingDisplay1, {2, 19, 21, 0, 27, 18, 9}),
        param(Id::dblScalingMeasured1, {3, 20, 22, 0, 28, 19, 8}),
        param(Id::dblScalingDisplay2, {4, 21, 23, 0, 29, 20, 0}),
        param(Id::dblScalingMeasured2, {5, 22, 24, 0, 30, 21, 0}),
        param(Id::lngScalingPoint, {6, 23, 25, 0, 31, 22, 0}),
        param(Id::lngAverage, {7, 1, 2, 2, 1, 2, 2}),
        param(Id::lngHold, {8, 11, 13, 9, 9, 10, 0}),
        param(Id::dblSelfTriggerLevel, {9, 13, 15, 10, 0, 12, 0}),
        param(Id::lngTimerFunction, {10, 6, 8, 4, 4, 5, 0}),
        param(Id::dblTimerData, {11, 7, 9, 5, 5, 6, 0}),
        param(Id::dblHysteresis, {12, 8, 10, 6, 6, 7, 5}, S::Hysteresis),
        param(Id::lngCalculationFunction, {13, 2, 3, 3, 0, 3, 0}),
        param(Id::lngDisplayLockFunction, {14, 36, 38, 24, 44, 35, 13}),
        param(Id::dblMonitorFocusInput1, {15, 24, 26, 12, 32, 23, 0}),
        param(Id::dblMonitorFocusOutput1, {16, 25, 27, 13, 33, 24, 0}),
        param(Id::dblMonitorFocusInput2, {17, 26, 28, 14, 34, 25, 0}),
        param(Id::dblMonitorFocusOutput2, {18, 27, 29, 15, 35, 26, 0}),
        param(Id::lngLinearAdjustDac1, {19, 28, 30, 16, 36, 27, 0}),
        param(Id::lngLinearAdjustDac2, {20, 29, 31, 17, 37, 28, 0}),
        param(Id::lngLinearAdjustOut1, {21, 30, 32, 18, 38, 29, 0}),
        param(Id::lngLinearAdjustOut2, {22, 31, 33, 19, 39, 30, 0}),
        param(Id::lngIntensityMode, {23, 0, 1, 0, 0, 1, 0}),
        param(Id::lngDifferentialFunction, {24, 0, 5, 0, 2, 0, 0}),
        param(Id::lngDifferentialCount, {25, 0, 6, 0, 3, 0, 0}),
        param(Id::lngSubdisplayFunction, {26, 32, 34, 20, 40, 31, 10}),
        param(Id::lngReverseFunction, {27, 33, 35, 21, 41, 32, 11}),
        param(Id::lngDisplayFiguresLimit, {28, 34, 36, 22, 42, 33, 14}),
        param(Id::lngEconomicalFunction, {29, 35, 37, 23, 43, 34, 15}),
        param(Id::lngResetFunction, {30, 9, 11, 7, 7, 8, 0}),
        param(Id::lngZeroResetFunction, {31, 37, 39, 25, 45, 36, 0}),
        param(Id::lngKeyLockFunction, {32, 38, 40, 26, 46, 37, 16}),
        param(Id::lngGainSelect, {33, 0, 41, 0, 0, 38, 0}),
        param(Id::dblHighThreshold, {34, 42, 43, 28, 48, 40, 23}),
        param(Id::dblLowThreshold, {35, 43, 44, 29, 49, 41, 24}),
        value("ZERO RESET LEVEL=", S::ZeroResetLevel, {36, 44, 45, 30, 50, 42, 0}),
        param(Id::lngLo, {37, 45, 46, 31, 0, 43, 0}),
        param(Id::lngLw, {38, 46, 47, 32, 0, 44, 0}),
        param(Id::lngPoint, {39, 47, 48, 33, 51, 45, 25}),
        param(Id::dblDdMin, {40, 48, 49, 34, 52, 46, 0}),
        param(Id::dblDdMax, {41, 49, 50, 35, 53, 47, 0}),
        param(Id::lngMeasure, {42, 0, 51, 0, 0, 48, 0}),
        value("AMP TYPE=", S::AmpType, {43, 51, 53, 37, 54, 50, 26}),
        param(Id::dblCalculationThick, {0, 3, 4, 0, 0, 4, 0}),
        renamed("COMPRISON=", param(Id::lngDifferentialFunction, {0, 4, 0, 0, 0, 0, 0})),
        param(Id::lngCutters, {0, 5, 7, 0, 0, 0, 0}),
        param(Id::lngClampLevel, {0, 10, 12, 8, 8, 9, 0}),
        param(Id::lngTrigger, {0, 12, 14, 0, 10, 11, 0}),
        param(Id::dblSelfTriggerHysteresis, {0, 14, 16, 11, 0, 13, 0}),
        param(Id::lngDelayHold, {0, 15, 17, 0, 14, 14, 0}),
        param(Id::lngDelayTime, {0, 16, 18, 0, 15, 15, 0}),
        param(Id::lngDelaySampleTime, {0, 17, 19, 0, 16, 16, 0}),
        param(Id::dblZeroResetOffset, {0, 39, 42, 27, 47, 39, 0}),
        param(Id::lngForfend, {0, 40, 0, 0, 0, 0, 0}),
        param(Id::lngForfendAmplifier, {0, 41, 0, 0, 0, 0, 0}),
        param(Id::lngMaterial, {0, 50, 52, 36, 0, 49, 0}),
        param(Id::lngThickPoint, {0, 52, 54, 38, 0, 51, 0}),
        param(Id::dblK1, {0, 53, 55, 39, 0, 52, 0}),
        param(Id::dblK2, {0, 54, 56, 40, 0, 53, 0}),
        param(Id::lngZeroResetFlag, {0, 55, 57, 41, 55, 54, 0}),
        param(Id::intSensorType, {0, 56, 58, 42, 56, 55, 0}, S::SensorType),
        param(Id::lngScaleTurnOver, {0, 0, 0, 1, 0, 0, 0}),
        param(Id::dblSpan, {0, 0, 0, 43, 0, 0, 0}),
        param(Id::lngTriggerDirection, {0, 0, 0, 0, 11, 0, 0}),
        // The amplifier holds the two type-4 self-trigger levels in hundredths whatever the
        // decimal code; the file carries them as the amplifier holds them.
        param(Id::dblSelfTriggerLevelHigh, {0, 0, 0, 0, 12, 0, 0}),
        param(Id::dblSelfTriggerLevelLow, {0, 0, 0, 0, 13, 0, 0}),
        param(Id::lngMeasurementMode, {0, 0, 0, 0, 17, 0, 0}),
        param(Id::lngDistanceMeasurement, {0, 0, 0, 0, 18, 0, 0}),
        param(Id::dblSensorDistance, {0, 0, 0, 0, 19, 0, 0}),
        param(Id::lngArea, {0, 0, 0, 0, 20, 0, 0}),
        param(Id::dblAreaSize, {0, 0, 0, 0, 21, 0, 0}),
        param(Id::lngReferenceCh, {0, 0, 0, 0, 22, 0, 0}),
        param(Id::lngOutputType, {0, 0, 0, 0, 23, 0, 0}),
        param(Id::dblWarningLevel, {0, 0, 0, 0, 24, 0, 0}),
        param(Id::lngBankNumber, {0, 0, 0, 0, 25, 0, 0}),
        param(Id::intMeasTime, {0, 0, 0, 0, 0, 0, 1}),
        param(Id::intCleanStandard, {0, 0, 0, 0, 0, 0, 3}),
        param(Id::intThreshSelect, {0, 0, 0, 0, 0, 0, 4}),
        param(Id::intPeakHold, {0, 0, 0, 0, 0, 0, 6}),
        param(Id::intSensitivity, {0, 0, 0, 0, 0, 0, 12}),
        param(Id::intWindControl, {0, 0, 0, 0, 0, 0, 17}),
        param(Id::intFbType, {0, 0, 0, 0, 0, 0, 18}),
        param(Id::intTargetClass, {0, 0, 0, 0, 0, 0, 19}),
        param(Id::intLowPowerWind, {0, 0, 0, 0, 0, 0, 20}),
        param(Id::intHighPowerWind, {0, 0, 0, 0, 0, 0, 21}),
        param(Id::intHighPowerTime, {0, 0, 0, 0, 0, 0, 22}),
    };
    return all;
}

std::array<std::vector<const FileKey*>, kTypeCount> buildLayouts()
{
    std::array<std::vector<const FileKey*>, kTypeCount> out;
    // A key belongs to a type when its line number there is above 0. Sorting by that number turns
    // table order into file order; keys with equal numbers would come out in unspecified order.
    for (int t = 0; t < kTypeCount; ++t) {
        for (const FileKey& k : keys())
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
    return keys();
}

const std::vector<const FileKey*>& fileLayout(int ampType)
{
    // Built once on first use; initialisation of a function-local static is thread-safe from C++11
    // on.
    static const auto layouts = buildLayouts();
    static const std::vector<const FileKey*> none;
    // A type outside the catalogue gets a shared empty layout, so callers loop over nothing and
    // never index past an array.
    if (!lnk::isAmpType(ampType))
        return none;
    return layouts[ampType];
}

const FileKey* findFileKey(const QString& key)
{
    // Compares the whole key text exactly and case-sensitively, including its '=' and any spaces.
    // The first table entry with that text is returned.
    for (const FileKey& k : keys())
        if (key == QLatin1String(k.key))
            return &k;
    return nullptr;
}

int fileLineCount(int ampType)
{
    // Gives the number of parameter lines the writer puts after any comment block.
    return static_cast<int>(fileLayout(ampType).size());
}

bool layoutHolds(int ampType, Special special)
{
    const auto& layout = fileLayout(ampType);
    return std::any_of(layout.begin(), layout.end(), [special](const FileKey* k) { return k->special == special; });
}

double factorOf(const FileKey& key, int ampType, const typParamImage& image)
{
    switch (key.factor) {
    case Factor::None: return 1;
    // The air-particle type skips point scaling. The file value is the held value times the
    // factor: a held 12.34 with a factor of 100 is written as 1234.
    case Factor::Point: return lnk::ampTypeRow(ampType).airParticle ? 1 : image.dblPointFactor;
    case Factor::Thick: return image.dblThickFactor;
    case Factor::Warning: return image.dblWarningFactor;
    case Factor::Hundred: return 100;
    }
    // Reached only for a value outside the enum.
    return 1;
}

} // namespace sfile
