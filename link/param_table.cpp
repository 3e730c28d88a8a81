#include "link/param_table.h"

namespace lnk {

namespace {

using Id = ParamId;
using S = ParamStore;
using T = ParamText;

// What the image's field list does not say: the store rule of the factored levels, the
// text routine, the control and the labels.
struct Extra {
    Id id;
    S store;
    T text;
    const char* control;
    long listLabel;
    long compareLabel;
};

constexpr S kKeep = S::AsHeld;   // store as the key's presence says

const Extra kExtras[] = {
    {Id::lngIntensityMode, kKeep, T::IntensityMode, "optHantei", 599, 1017},
    {Id::lngMeasure, kKeep, T::MeasureMode, "", 751, 751},
    {Id::lngAverage, kKeep, T::None, "", 1014, 1014},
    {Id::lngCalculationFunction, kKeep, T::CalcFunction, "optEnzan", 601, 601},
    {Id::dblCalculationThick, S::ThickFactor, T::None, "txtEnzanThick", 0, 0},
    {Id::lngDifferentialFunction, kKeep, T::None, "", 1016, 1016},
    {Id::lngTimerFunction, kKeep, T::TimerFunction, "optTimersel", 600, 600},
    {Id::dblTimerData, kKeep, T::None, "txtTime", 0, 0},
    {Id::dblHysteresis, S::PointFactor, T::None, "txtHisu", 607, 1026},
    {Id::dblIntensityHysteresis, S::PointFactor, T::None, "txtHisu", 0, 0},
    {Id::lngResetFunction, kKeep, T::ResetFunction, "optHisokutei", 608, 1018},
    {Id::lngClampLevel, kKeep, T::None, "txtSetNum", 0, 0},
    {Id::lngHold, kKeep, T::Hold, "optHold", 1024, 1024},
    {Id::dblSelfTriggerLevel, S::PointFactor, T::None, "", 0, 0},
    {Id::dblSelfTriggerHysteresis, S::PointFactor, T::None, "txtSelfTrigHis", 0, 0},
    {Id::lngTrigger, kKeep, T::Trigger, "", 0, 0},
    {Id::lngTriggerDirection, kKeep, T::TriggerDirection, "optDirTriga", 0, 0},
    {Id::dblSelfTriggerLevelHigh, S::Hundred, T::None, "txtDirTriga_High", 0, 0},
    {Id::dblSelfTriggerLevelLow, S::Hundred, T::None, "txtDirTriga_Low", 0, 0},
    {Id::lngDelayHold, kKeep, T::OnOff, "optDhirei", 0, 0},
    {Id::lngDelayTime, kKeep, T::None, "txtDhireiTime", 0, 0},
    {Id::lngDelaySampleTime, kKeep, T::None, "txtDhireiSumple", 0, 0},
    {Id::intScalingFlag, kKeep, T::OnOff, "", 602, 602},
    {Id::lngSubdisplayFunction, kKeep, T::None, "", 1029, 1029},
    {Id::lngReverseFunction, kKeep, T::Reverse, "optRever", 1030, 1030},
    {Id::lngDisplayFiguresLimit, kKeep, T::DisplayFigures, "optKeta", 1031, 1031},
    {Id::lngEconomicalFunction, kKeep, T::Economical, "optEco", 613, 1015},
    {Id::lngDisplayLockFunction, kKeep, T::DisplayLock, "optLock", 614, 1020},
    {Id::lngZeroResetFunction, kKeep, T::OnOff, "optZeroset", 615, 1019},
    {Id::lngKeyLockFunction, kKeep, T::KeyLock, "optKeyLock", 616, 1021},
    {Id::lngGainSelect, kKeep, T::GainSelect, "optGein", 617, 1022},
    {Id::dblZeroResetOffset, S::PointFactor, T::None, "txtZerori", 0, 0},
    {Id::dblHighThreshold, S::PointFactor, T::None, "", 1411, 1411},
    {Id::dblLowThreshold, S::PointFactor, T::None, "", 1413, 1413},
    {Id::lngForfend, kKeep, T::Forfend, "optForfend", 0, 0},
    {Id::lngForfendAmplifier, kKeep, T::None, "txtAmplifer", 0, 0},
    {Id::lngScaleTurnOver, kKeep, T::ScaleTurnOver, "optScale", 0, 0},
    {Id::dblSpan, kKeep, T::None, "txtSpan", 0, 0},
    {Id::dblWarningLevel, S::WarningFactor, T::None, "txtWamingLv", 0, 0},
    {Id::lngMeasurementMode, kKeep, T::MeasurementMode, "optMeaMode", 0, 0},
    {Id::lngDistanceMeasurement, kKeep, T::DistanceMeasurement, "optDisMea", 0, 0},
    {Id::dblSensorDistance, S::Hundred, T::None, "txtSensorDis", 0, 0},
    {Id::lngArea, kKeep, T::Area, "optComDetAreaSize", 0, 0},
    {Id::dblAreaSize, kKeep, T::None, "txtAreaSize", 0, 0},
    {Id::lngReferenceCh, kKeep, T::ReferenceCh, "optRefCH", 0, 0},
    {Id::lngOutputType, kKeep, T::OutputType, "optOutType", 0, 0},
    {Id::lngSensorForm, kKeep, T::SensorForm, "optSenfor", 0, 0},
    {Id::intMeasTime, kKeep, T::None, "txtMeasTime", 0, 0},
    {Id::intCleanStandard, kKeep, T::CleanStandard, "optStandard", 0, 0},
    {Id::intThreshSelect, kKeep, T::ThreshSelect, "optThreshSel", 0, 0},
    {Id::intPeakHold, kKeep, T::PeakHold, "optPeakHold", 0, 0},
    {Id::intSensitivity, kKeep, T::Sensitivity, "optSensitivity", 0, 0},
    {Id::intWindControl, kKeep, T::WindControl, "optWindControl", 0, 0},
    {Id::intFbType, kKeep, T::FbType, "optFBType", 0, 0},
    {Id::intTargetClass, kKeep, T::TargetClass, "optTargetClass", 0, 0},
    {Id::intLowPowerWind, kKeep, T::LowPowerWind, "optLPowerWind", 0, 0},
    {Id::intHighPowerWind, kKeep, T::HighPowerWind, "optHPowerWind", 0, 0},
    {Id::intHighPowerTime, kKeep, T::None, "txtHPowerTime", 0, 0},
};

std::array<ParamRow, kParamCount> buildRows()
{
    std::array<ParamRow, kParamCount> rows{};
    const auto& fields = lnk::paramImageFields();
    for (std::size_t i = 0; i < kParamCount; ++i) {
        const lnk::ParamFieldInfo& f = fields.at(i);
        const bool stored = f.key[0] != '\0' || f.key2[0] != '\0';
        rows[i] = {static_cast<Id>(i), f.name, f.width, f.key, stored ? S::AsHeld : S::NotStored, T::None, "", 0, 0};
    }
    for (const Extra& e : kExtras) {
        ParamRow& r = rows[static_cast<std::size_t>(e.id)];
        if (e.store != kKeep)
            r.store = e.store;
        r.text = e.text;
        r.control = e.control;
        r.listLabel = e.listLabel;
        r.compareLabel = e.compareLabel;
    }
    return rows;
}

} // namespace

const std::array<ParamRow, kParamCount>& paramRows()
{
    static const auto rows = buildRows();
    return rows;
}

const ParamRow& paramRow(ParamId id)
{
    return paramRows().at(static_cast<std::size_t>(id));
}

double paramValue(const typParamImage& image, ParamId id)
{
    double v = 0;
    lnk::paramImageGet(image, paramIndex(id), v);
    return v;
}

} // namespace lnk
