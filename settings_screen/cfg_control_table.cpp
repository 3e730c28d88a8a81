/*
 * controlRows expands the CFG_CONTROLS list once into a static table, with one ControlRow per
 * control: its page, kind, name and optional parameter field. The macros never use the id
 * argument. controlEditing maps a parameter to the control that edits it. writeCode gives the code
 * used to write a control: first from the fixed table, otherwise from the type's group read of the
 * control's field. controlRow looks rows up by name.
 */
#include "settings_screen/cfg_control_table.h"

#include "link/group_readers.h"

#include <map>

namespace cfgscr {

const std::vector<ControlRow>& controlRows()
{
// P wraps a parameter id as the optional field and NP gives no field; both are used inside the
// control list's entries.
#define P(field) std::optional<lnk::ParamId>(lnk::ParamId::field)
#define NP std::nullopt
// Plain controls have no field and no value lists.
#define CFG_CTL_ROW(page, id, name) ControlRow{page, ControlKind::Control, name, std::nullopt, {}, {}},
// A text row's extra arguments fill the first list; an option row's extra arguments fill the
// second.
#define CFG_TXT_ROW(page, id, name, field, ...) ControlRow{page, ControlKind::Text, name, field, {__VA_ARGS__}, {}},
#define CFG_OPT_ROW(page, id, name, field, ...) ControlRow{page, ControlKind::Option, name, field, {}, {__VA_ARGS__}},
#define CFG_CMB_ROW(page, id, name, field) ControlRow{page, ControlKind::Combo, name, field, {}, {}},
    using namespace ctls;
    // Built on the first call only, so the references that callers keep stay valid for the whole
    // run.
    static const std::vector<ControlRow> rows = {CFG_CONTROLS(CFG_CTL_ROW, CFG_TXT_ROW, CFG_OPT_ROW, CFG_CMB_ROW)};
#undef P
#undef NP
#undef CFG_CTL_ROW
#undef CFG_TXT_ROW
#undef CFG_OPT_ROW
#undef CFG_CMB_ROW
    return rows;
}

QString controlEditing(lnk::ParamId id)
{
    using namespace ctls;
    // Several parameters can share one control, e.g. both hysteresis values are edited in txtHisu.
    static const std::map<lnk::ParamId, const char*> kEditing = {
        {lnk::ParamId::lngIntensityMode, ctls::optHantei.name},
        {lnk::ParamId::lngCalculationFunction, ctls::optEnzan.name},
        {lnk::ParamId::dblCalculationThick, ctls::txtEnzanThick.name},
        {lnk::ParamId::lngTimerFunction, ctls::optTimersel.name},
        {lnk::ParamId::dblTimerData, ctls::txtTime.name},
        {lnk::ParamId::dblHysteresis, ctls::txtHisu.name},
        {lnk::ParamId::dblIntensityHysteresis, ctls::txtHisu.name},
        {lnk::ParamId::lngResetFunction, ctls::optHisokutei.name},
        {lnk::ParamId::lngClampLevel, ctls::txtSetNum.name},
        {lnk::ParamId::lngHold, ctls::optHold.name},
        {lnk::ParamId::dblSelfTriggerHysteresis, ctls::txtSelfTrigHis.name},
        {lnk::ParamId::lngTriggerDirection, ctls::optDirTriga.name},
        {lnk::ParamId::dblSelfTriggerLevelHigh, ctls::txtDirTriga_High.name},
        {lnk::ParamId::dblSelfTriggerLevelLow, ctls::txtDirTriga_Low.name},
        {lnk::ParamId::lngDelayHold, ctls::optDhirei.name},
        {lnk::ParamId::lngDelayTime, ctls::txtDhireiTime.name},
        {lnk::ParamId::lngDelaySampleTime, ctls::txtDhireiSumple.name},
        {lnk::ParamId::lngReverseFunction, ctls::optRever.name},
        {lnk::ParamId::lngDisplayFiguresLimit, ctls::optKeta.name},
        {lnk::ParamId::lngEconomicalFunction, ctls::optEco.name},
        {lnk::ParamId::lngDisplayLockFunction, ctls::optLock.name},
        {lnk::ParamId::lngZeroResetFunction, ctls::optZeroset.name},
        {lnk::ParamId::lngKeyLockFunction, ctls::optKeyLock.name},
        {lnk::ParamId::lngGainSelect, ctls::optGein.name},
        {lnk::ParamId::dblZeroResetOffset, ctls::txtZerori.name},
        {lnk::ParamId::lngForfend, ctls::optForfend.name},
        {lnk::ParamId::lngForfendAmplifier, ctls::txtAmplifer.name},
        {lnk::ParamId::lngScaleTurnOver, ctls::optScale.name},
        {lnk::ParamId::dblSpan, ctls::txtSpan.name},
        {lnk::ParamId::dblWarningLevel, ctls::txtWamingLv.name},
        {lnk::ParamId::lngMeasurementMode, ctls::optMeaMode.name},
        {lnk::ParamId::lngDistanceMeasurement, ctls::optDisMea.name},
        {lnk::ParamId::dblSensorDistance, ctls::txtSensorDis.name},
        {lnk::ParamId::lngArea, ctls::optComDetAreaSize.name},
        {lnk::ParamId::dblAreaSize, ctls::txtAreaSize.name},
        {lnk::ParamId::lngReferenceCh, ctls::optRefCH.name},
        {lnk::ParamId::lngOutputType, ctls::optOutType.name},
        {lnk::ParamId::lngSensorForm, ctls::optSenfor.name},
        {lnk::ParamId::intMeasTime, ctls::txtMeasTime.name},
        {lnk::ParamId::intCleanStandard, ctls::optStandard.name},
        {lnk::ParamId::intThreshSelect, ctls::optThreshSel.name},
        {lnk::ParamId::intPeakHold, ctls::optPeakHold.name},
        {lnk::ParamId::intSensitivity, ctls::optSensitivity.name},
        {lnk::ParamId::intWindControl, ctls::optWindControl.name},
        {lnk::ParamId::intFbType, ctls::optFBType.name},
        {lnk::ParamId::intTargetClass, ctls::optTargetClass.name},
        {lnk::ParamId::intLowPowerWind, ctls::optLPowerWind.name},
        {lnk::ParamId::intHighPowerWind, ctls::optHPowerWind.name},
        {lnk::ParamId::intHighPowerTime, ctls::txtHPowerTime.name},
    };
    const auto it = kEditing.find(id);
    // A parameter that no control edits gives an empty string.
    return it == kEditing.end() ? QString() : QString::fromLatin1(it->second);
}

namespace {

// Controls whose write does not follow their type's group reads: some type that writes the
// control's field does not read that parameter with its group, so the parameter is named
// here, the same for every type. The sensing mode is read with the type block and the
// warning level with its decimal code; the air-particle amplifier's groups read none of
// its judge and hold settings, and type 5's timer group leaves out the reset function.
struct FixedWrite {
    const char* control;
    const char* code;
};
// Codes given here apply to every type and take priority over the group reads.
constexpr FixedWrite kFixedWrites[] = {
    {ctls::optHantei.name, "8004"},
    {ctls::optTimersel.name, "8000"},
    {ctls::txtTime.name, "C043"},
    {ctls::optHisokutei.name, "800A"},
    {ctls::txtSetNum.name, "C047"},
    {ctls::optHold.name, "8001"},
    {ctls::optTriga.name, "8012"},
    {ctls::txtTriga.name, "C00C"},
    {ctls::txtSelfTrigHis.name, "C010"},
    {ctls::optDhirei.name, "8011"},
    {ctls::txtDhireiTime.name, "C044"},
    {ctls::txtDhireiSumple.name, "C045"},
    {ctls::txtWamingLv.name, "C04F"},
};

} // namespace

QString writeCode(int type, const QString& control)
{
    // The fixed table is searched first, so its code replaces the one from the field's group.
    for (const FixedWrite& fixed : kFixedWrites)
        if (control == QLatin1String(fixed.control))
            return QString::fromLatin1(fixed.code);
    const ControlRow* row = controlRow(control);
    // A control with no row or no field has no write code and gives an empty string.
    return row && row->field ? lnk::groupReadCode(type, *row->field) : QString();
}

// A linear search of every row on each call; the first row with the name wins.
const ControlRow* controlRow(const QString& name)
{
    for (const ControlRow& row : controlRows())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

} // namespace cfgscr
