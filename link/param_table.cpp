/*
 * Builds the parameter rows once, on first use: one row per image field, filled from the field
 * list (name, width, first key, and whether any key exists), then overlaid by the kExtras table
 * with the store rule, the text routine and the two labels. A row's position, its id and its field
 * index are the same number, because ParamId is expanded from the same field list. Fields absent
 * from kExtras keep the text None and the labels 0. paramValue reads a field through the record
 * accessors by that shared index.
 */
#include "link/param_table.h"

namespace lnk {

namespace {

using Id = ParamId;
using S = ParamStore;
using T = ParamText;

// What the image's field list does not say: the store rule of the factored levels, the
// text routine and the labels.
struct Extra {
    // Row to amend; its position in kExtras does not matter, and a repeated id overwrites the
    // earlier entry.
    Id id;
    // kKeep here leaves the store rule worked out from the keys.
    S store;
    T text;
    // Label numbers; 0 means no label.
    long listLabel;
    long compareLabel;
};

// Doubles as "leave the rule alone", so an extra cannot turn a field without keys into AsHeld:
// such a field stays NotStored.
constexpr S kKeep = S::AsHeld;   // store as the key's presence says

const Extra kExtras[] = {
    {Id::lngIntensityMode, kKeep, T::IntensityMode, 599, 1017},
    {Id::lngMeasure, kKeep, T::MeasureMode, 751, 751},
    {Id::lngAverage, kKeep, T::None, 1014, 1014},
    {Id::lngCalculationFunction, kKeep, T::CalcFunction, 601, 601},
    {Id::dblCalculationThick, S::ThickFactor, T::None, 0, 0},
    {Id::lngDifferentialFunction, kKeep, T::None, 1016, 1016},
    {Id::lngTimerFunction, kKeep, T::TimerFunction, 600, 600},
    {Id::dblTimerData, kKeep, T::None, 0, 0},
    {Id::dblHysteresis, S::PointFactor, T::None, 607, 1026},
    {Id::dblIntensityHysteresis, S::PointFactor, T::None, 0, 0},
    {Id::lngResetFunction, kKeep, T::ResetFunction, 608, 1018},
    {Id::lngClampLevel, kKeep, T::None, 0, 0},
    {Id::lngHold, kKeep, T::Hold, 1024, 1024},
    {Id::dblSelfTriggerLevel, S::PointFactor, T::None, 0, 0},
    {Id::dblSelfTriggerHysteresis, S::PointFactor, T::None, 0, 0},
    {Id::lngTrigger, kKeep, T::Trigger, 0, 0},
    {Id::lngTriggerDirection, kKeep, T::TriggerDirection, 0, 0},
    {Id::dblSelfTriggerLevelHigh, S::Hundred, T::None, 0, 0},
    {Id::dblSelfTriggerLevelLow, S::Hundred, T::None, 0, 0},
    {Id::lngDelayHold, kKeep, T::OnOff, 0, 0},
    {Id::lngDelayTime, kKeep, T::None, 0, 0},
    {Id::lngDelaySampleTime, kKeep, T::None, 0, 0},
    {Id::intScalingFlag, kKeep, T::OnOff, 602, 602},
    {Id::lngSubdisplayFunction, kKeep, T::None, 1029, 1029},
    {Id::lngReverseFunction, kKeep, T::Reverse, 1030, 1030},
    {Id::lngDisplayFiguresLimit, kKeep, T::DisplayFigures, 1031, 1031},
    {Id::lngEconomicalFunction, kKeep, T::Economical, 613, 1015},
    {Id::lngDisplayLockFunction, kKeep, T::DisplayLock, 614, 1020},
    {Id::lngZeroResetFunction, kKeep, T::OnOff, 615, 1019},
    {Id::lngKeyLockFunction, kKeep, T::KeyLock, 616, 1021},
    {Id::lngGainSelect, kKeep, T::GainSelect, 617, 1022},
    {Id::dblZeroResetOffset, S::PointFactor, T::None, 0, 0},
    {Id::dblHighThreshold, S::PointFactor, T::None, 1411, 1411},
    {Id::dblLowThreshold, S::PointFactor, T::None, 1413, 1413},
    {Id::lngForfend, kKeep, T::Forfend, 0, 0},
    {Id::lngForfendAmplifier, kKeep, T::None, 0, 0},
    {Id::lngScaleTurnOver, kKeep, T::ScaleTurnOver, 0, 0},
    {Id::dblSpan, kKeep, T::None, 0, 0},
    {Id::dblWarningLevel, S::WarningFactor, T::None, 0, 0},
    {Id::lngMeasurementMode, kKeep, T::MeasurementMode, 0, 0},
    {Id::lngDistanceMeasurement, kKeep, T::DistanceMeasurement, 0, 0},
    {Id::dblSensorDistance, S::Hundred, T::None, 0, 0},
    {Id::lngArea, kKeep, T::Area, 0, 0},
    {Id::dblAreaSize, kKeep, T::None, 0, 0},
    {Id::lngReferenceCh, kKeep, T::ReferenceCh, 0, 0},
    {Id::lngOutputType, kKeep, T::OutputType, 0, 0},
    {Id::lngSensorForm, kKeep, T::SensorForm, 0, 0},
    {Id::intMeasTime, kKeep, T::None, 0, 0},
    {Id::intCleanStandard, kKeep, T::CleanStandard, 0, 0},
    {Id::intThreshSelect, kKeep, T::ThreshSelect, 0, 0},
    {Id::intPeakHold, kKeep, T::PeakHold, 0, 0},
    {Id::intSensitivity, kKeep, T::Sensitivity, 0, 0},
    {Id::intWindControl, kKeep, T::WindControl, 0, 0},
    {Id::intFbType, kKeep, T::FbType, 0, 0},
    {Id::intTargetClass, kKeep, T::TargetClass, 0, 0},
    {Id::intLowPowerWind, kKeep, T::LowPowerWind, 0, 0},
    {Id::intHighPowerWind, kKeep, T::HighPowerWind, 0, 0},
    {Id::intHighPowerTime, kKeep, T::None, 0, 0},
};

std::array<ParamRow, kParamCount> buildRows()
{
    // Value-initialised, so any row the loop did not set would read as zeros.
    std::array<ParamRow, kParamCount> rows{};
    const auto& fields = lnk::paramImageFields();
    for (std::size_t i = 0; i < kParamCount; ++i) {
        // at throws if the field list were shorter than kParamCount; both come from the same
        // macro, so the counts agree.
        const lnk::ParamFieldInfo& f = fields.at(i);
        // Stored when either key is non-empty. fileKey records only the first key, so a field
        // known only by its second key is AsHeld with fileKey "".
        const bool stored = f.key[0] != '\0' || f.key2[0] != '\0';
        rows[i] = {static_cast<Id>(i), f.name, f.width, f.key, stored ? S::AsHeld : S::NotStored, T::None, 0, 0};
    }
    for (const Extra& e : kExtras) {
        ParamRow& r = rows[static_cast<std::size_t>(e.id)];
        // Only factored rules replace the one worked out from the keys.
        if (e.store != kKeep)
            r.store = e.store;
        r.text = e.text;
        r.listLabel = e.listLabel;
        r.compareLabel = e.compareLabel;
    }
    return rows;
}

} // namespace

const std::array<ParamRow, kParamCount>& paramRows()
{
    // Built once; later calls return the same array.
    static const auto rows = buildRows();
    return rows;
}

const ParamRow& paramRow(ParamId id)
{
    // at throws for an id outside the table.
    return paramRows().at(static_cast<std::size_t>(id));
}

double paramValue(const typParamImage& image, ParamId id)
{
    double v = 0;
    // The result is ignored; for an invalid index v stays 0.
    lnk::paramImageGet(image, paramIndex(id), v);
    return v;
}

} // namespace lnk
