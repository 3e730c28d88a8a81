#pragma once
// One row per parameter of the image: what the settings files, the Setting List and the
// comparison window need to know about it. The ids follow the
// image's field order, so a parameter id is also its field index.
#include "link/param_record.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace lnk {

enum class ParamId : uint8_t {
#define PARAM_TABLE_ID(width, name, key, types, key2, types2) name,
    PARAM_IMAGE_FIELDS(PARAM_TABLE_ID)
#undef PARAM_TABLE_ID
};

#define PARAM_TABLE_COUNT(width, name, key, types, key2, types2) +1
constexpr std::size_t kParamCount = 0 PARAM_IMAGE_FIELDS(PARAM_TABLE_COUNT);
#undef PARAM_TABLE_COUNT

// How the settings file stores the image value: as held, or multiplied by a factor
// (the image holds levels divided by it).
enum class ParamStore : uint8_t {
    NotStored,    // no settings-file key
    AsHeld,
    PointFactor,  // dblPointFactor; the air-particle type stores as held
    ThickFactor,  // dblThickFactor
    WarningFactor,// dblWarningFactor
    Hundred,      // 100
};

// The routine that turns the parameter's code into its value text. None: the value is
// a number, or its text routine differs by amplifier type.
enum class ParamText : uint8_t {
    None,
    OnOff,
    IntensityMode,
    MeasureMode,
    CalcFunction,
    TimerFunction,
    ResetFunction,
    Hold,
    Trigger,
    TriggerDirection,
    Forfend,
    ScaleTurnOver,
    Reverse,
    DisplayFigures,
    Economical,
    DisplayLock,
    KeyLock,
    GainSelect,
    MeasurementMode,
    DistanceMeasurement,
    Area,
    ReferenceCh,
    OutputType,
    SensorForm,
    CleanStandard,
    ThreshSelect,
    PeakHold,
    Sensitivity,
    WindControl,
    FbType,
    TargetClass,
    LowPowerWind,
    HighPowerWind,
};

struct ParamRow {
    ParamId id;
    const char* field;      // field of the image
    ParamFieldWidth width;
    const char* fileKey;    // settings-file key, "" when none
    ParamStore store;
    ParamText text;
    long listLabel;         // item text of its row in the type-0 Setting List, 0 when none
    long compareLabel;      // item text of the type-0 comparison window, 0 when none
};

const std::array<ParamRow, kParamCount>& paramRows();
const ParamRow& paramRow(ParamId id);

inline int paramIndex(ParamId id)
{
    return static_cast<int>(id);
}

// The parameter's value in the image, as a double.
double paramValue(const typParamImage& image, ParamId id);

} // namespace lnk
