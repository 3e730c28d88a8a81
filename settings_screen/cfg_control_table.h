/*
 * Declares every settings-window control once in the CFG_CONTROLS X-macro and expands it into
 * typed constant names, one per row, in cfgscr::ctls. The macro used for a row fixes the type of
 * its constant: CTL rows become CtlName, TXT rows TxtName, OPT rows OptName and CMB rows CmbName.
 * An accessor taking one of these types therefore rejects a name of another kind at compile time.
 * ControlRow carries a control's page, kind, name, edited field, companions and button indexes,
 * and the functions after it look rows up by name and map controls and parameter ids onto each
 * other.
 */
#pragma once
// Every control of the settings window's pages, declared once: its name, its kind, its
// page and, where it edits one, the image field (as the parameter id of the link's
// table). The names below are the only way the page models, the binder and the window
// builder name a control, so a misspelt name does not compile. Option groups list their
// button indexes; text boxes the labels and spin buttons that follow them.
#include "link/param_table.h"

#include <QString>
#include <optional>
#include <vector>

// CFG_CONTROLS(CTL, TXT, OPT, CMB):
//   CTL(page, id, "name")                       frame, label or button
//   TXT(page, id, "name", field, companions...)  text box
//   OPT(page, id, "name", field, indexes...)     option-button group
//   CMB(page, id, "name", field)                 drop-down list
// field is P(image field) or NP (none).
#define CFG_CONTROLS(CTL, TXT, OPT, CMB) \
    CTL(0, fraSettei_0, "fraSettei(0)") \
    CTL(0, cmdSettei_0, "cmdSettei(0)") \
    CTL(0, cmdCancel_0, "cmdCancel(0)") \
    CTL(1, fraSettei_1, "fraSettei(1)") \
    CTL(1, cmdSettei_1, "cmdSettei(1)") \
    CTL(1, cmdCancel_1, "cmdCancel(1)") \
    CTL(2, fraSettei_2, "fraSettei(2)") \
    CTL(2, cmdSettei_2, "cmdSettei(2)") \
    CTL(2, cmdCancel_2, "cmdCancel(2)") \
    CTL(3, fraSettei_3, "fraSettei(3)") \
    CTL(3, cmdSettei_3, "cmdSettei(3)") \
    CTL(3, cmdCancel_3, "cmdCancel(3)") \
    CTL(4, fraSettei_4, "fraSettei(4)") \
    CTL(4, cmdSettei_4, "cmdSettei(4)") \
    CTL(4, cmdCancel_4, "cmdCancel(4)") \
    CTL(5, fraSettei_5, "fraSettei(5)") \
    CTL(5, cmdSettei_5, "cmdSettei(5)") \
    CTL(5, cmdCancel_5, "cmdCancel(5)") \
    CTL(6, fraSettei_6, "fraSettei(6)") \
    CTL(6, cmdSettei_6, "cmdSettei(6)") \
    CTL(6, cmdCancel_6, "cmdCancel(6)") \
    CTL(7, fraSettei_7, "fraSettei(7)") \
    CTL(7, cmdSettei_7, "cmdSettei(7)") \
    CTL(7, cmdCancel_7, "cmdCancel(7)") \
    CTL(8, fraSettei_8, "fraSettei(8)") \
    CTL(8, cmdSettei_8, "cmdSettei(8)") \
    CTL(8, cmdCancel_8, "cmdCancel(8)") \
    CTL(9, fraSettei_9, "fraSettei(9)") \
    CTL(9, cmdSettei_9, "cmdSettei(9)") \
    CTL(9, cmdCancel_9, "cmdCancel(9)") \
    CTL(0, Frame12, "Frame12") \
    CTL(0, frmSca, "frmSca") \
    CTL(0, frmMeasure, "frmMeasure") \
    CTL(0, frmRange, "frmRange") \
    CTL(0, frmAdmit, "frmAdmit") \
    CTL(0, cmdSet_0, "cmdSet(0)") \
    CTL(0, cmdSet_1, "cmdSet(1)") \
    CTL(0, Frame11, "Frame11") \
    CTL(0, Frame20, "Frame20") \
    CTL(0, Frame27, "Frame27") \
    CTL(0, frmComparison, "frmComparison") \
    CTL(0, Frame5, "Frame5") \
    CTL(0, Frame23, "Frame23") \
    CTL(0, Frame26, "Frame26") \
    CTL(0, Frame1, "Frame1") \
    CTL(0, fraMeasTime, "fraMeasTime") \
    CTL(0, fraStandard, "fraStandard") \
    CTL(0, frmRinia, "frmRinia") \
    CTL(0, cmdBegin, "cmdBegin") \
    CTL(0, cmdRiniamode, "cmdRiniamode") \
    CTL(0, lblAnnotation, "lblAnnotation") \
    CTL(0, lblResponceMs, "lblResponceMs") \
    CTL(0, Label5, "Label5") \
    CTL(0, lblBibun, "lblBibun") \
    CTL(0, updBibun, "updBibun") \
    CTL(0, lblBibun2, "lblBibun2") \
    CTL(0, updBibun2, "updBibun2") \
    CTL(0, lblCutters, "lblCutters") \
    CTL(0, updCutters, "updCutters") \
    CTL(0, lblCutters2, "lblCutters2") \
    CTL(0, updCutters2, "updCutters2") \
    CTL(0, updEnzanThick, "updEnzanThick") \
    CTL(0, lblEnzanThickMM, "lblEnzanThickMM") \
    CTL(0, updSpan, "updSpan") \
    CTL(0, updMeasTime, "updMeasTime") \
    CTL(0, lblMeasTime, "lblMeasTime") \
    TXT(0, txtBibun, "txtBibun", P(lngDifferentialCount), lblBibun, updBibun) \
    TXT(0, txtBibun2, "txtBibun2", P(lngDifferentialCount), lblBibun2, updBibun2) \
    TXT(0, txtCutters, "txtCutters", P(lngCutters), lblCutters, updCutters) \
    TXT(0, txtCutters2, "txtCutters2", P(lngCutters), lblCutters2, updCutters2) \
    TXT(0, txtEnzanThick, "txtEnzanThick", P(dblCalculationThick), updEnzanThick, lblEnzanThickMM) \
    TXT(0, txtSpan, "txtSpan", P(dblSpan), updSpan) \
    TXT(0, txtMeasTime, "txtMeasTime", P(intMeasTime), updMeasTime, lblMeasTime) \
    CMB(0, cmbResponce, "cmbResponce", P(lngAverage)) \
    OPT(0, optHantei, "optHantei", P(lngIntensityMode), 0, 1) \
    OPT(0, optMeasure, "optMeasure", P(lngMeasure), 0, 1) \
    OPT(0, optmm, "optmm", P(lngMeasure), 0, 1, 2, 3) \
    OPT(0, optBibun, "optBibun", P(lngDifferentialFunction), 0, 1) \
    OPT(0, optBibun2, "optBibun2", P(lngDifferentialFunction), 0, 1, 2) \
    OPT(0, optHikaku, "optHikaku", P(lngDifferentialFunction), 0, 1, 2) \
    OPT(0, optComparison, "optComparison", P(lngDifferentialFunction), 0, 1) \
    OPT(0, optEnzan, "optEnzan", P(lngCalculationFunction), 0, 1, 2, 3) \
    OPT(0, optScale, "optScale", P(lngScaleTurnOver), 0, 1) \
    OPT(0, optStandard, "optStandard", P(intCleanStandard), 0, 1, 2) \
    CTL(1, Frame3, "Frame3") \
    CTL(1, Frame4, "Frame4") \
    CTL(1, Frame13, "Frame13") \
    CTL(1, frmSetNum, "frmSetNum") \
    CTL(1, fraThreshSel, "fraThreshSel") \
    CTL(1, frmOutRinia, "frmOutRinia") \
    CTL(1, cmdOutRinia, "cmdOutRinia") \
    CTL(1, cmdHisuAuto, "cmdHisuAuto") \
    CTL(1, lblHisu, "lblHisu") \
    CTL(1, lblTime, "lblTime") \
    CTL(1, updTime, "updTime") \
    CTL(1, lblTimemm, "lblTimemm") \
    CTL(1, updHisu, "updHisu") \
    CTL(1, updSetNum, "updSetNum") \
    CTL(1, lblSetNum, "lblSetNum") \
    TXT(1, txtTime, "txtTime", P(dblTimerData), lblTime, updTime, lblTimemm) \
    TXT(1, txtHisu, "txtHisu", P(dblHysteresis), updHisu) \
    TXT(1, txtSetNum, "txtSetNum", P(lngClampLevel), updSetNum, lblSetNum) \
    OPT(1, optTimersel, "optTimersel", P(lngTimerFunction), 0, 1, 2, 3) \
    OPT(1, optHisokutei, "optHisokutei", P(lngResetFunction), 0, 1) \
    OPT(1, optSetNum, "optSetNum", P(lngClampLevel), 0, 1) \
    OPT(1, optThreshSel, "optThreshSel", P(intThreshSelect), 0, 1, 2) \
    CTL(2, Frame2, "Frame2") \
    CTL(2, frmTriga, "frmTriga") \
    CTL(2, frmTriga2, "frmTriga2") \
    CTL(2, frmDirTriga, "frmDirTriga") \
    CTL(2, frmDhirei, "frmDhirei") \
    CTL(2, fraPeakHold, "fraPeakHold") \
    CTL(2, lblSelftrg, "lblSelftrg") \
    CTL(2, updSelftrig, "updSelftrig") \
    CTL(2, lblSelftrgmm, "lblSelftrgmm") \
    CTL(2, lblTriga, "lblTriga") \
    CTL(2, UpTriga, "UpTriga") \
    CTL(2, lblTrigaTan, "lblTrigaTan") \
    CTL(2, lblSelfTrigHis, "lblSelfTrigHis") \
    CTL(2, updSelfTrigHis, "updSelfTrigHis") \
    CTL(2, lblSelfTrigHisMM, "lblSelfTrigHisMM") \
    CTL(2, lblDirTriga_High, "lblDirTriga_High") \
    CTL(2, UpDirTriga_High, "UpDirTriga_High") \
    CTL(2, lblDirTrigaTan_High, "lblDirTrigaTan_High") \
    CTL(2, lblDirTriga_Low, "lblDirTriga_Low") \
    CTL(2, UpDirTriga_Low, "UpDirTriga_Low") \
    CTL(2, lblDirTrigaTan_Low, "lblDirTrigaTan_Low") \
    CTL(2, lblDhireiTime, "lblDhireiTime") \
    CTL(2, UplDhireiTime, "UplDhireiTime") \
    CTL(2, lblDhireiTimeTan, "lblDhireiTimeTan") \
    CTL(2, lblDhireiSumple, "lblDhireiSumple") \
    CTL(2, UplDhireiSumple, "UplDhireiSumple") \
    CTL(2, lblDhireiSumpleTan, "lblDhireiSumpleTan") \
    TXT(2, txtSelftrg, "txtSelftrg", P(dblSelfTriggerLevel), lblSelftrg, updSelftrig, lblSelftrgmm) \
    TXT(2, txtTriga, "txtTriga", P(dblSelfTriggerLevel), lblTriga, UpTriga, lblTrigaTan) \
    TXT(2, txtSelfTrigHis, "txtSelfTrigHis", P(dblSelfTriggerHysteresis), lblSelfTrigHis, updSelfTrigHis, lblSelfTrigHisMM) \
    TXT(2, txtDirTriga_High, "txtDirTriga_High", P(dblSelfTriggerLevelHigh), lblDirTriga_High, UpDirTriga_High, lblDirTrigaTan_High) \
    TXT(2, txtDirTriga_Low, "txtDirTriga_Low", P(dblSelfTriggerLevelLow), lblDirTriga_Low, UpDirTriga_Low, lblDirTrigaTan_Low) \
    TXT(2, txtDhireiTime, "txtDhireiTime", P(lngDelayTime), lblDhireiTime, UplDhireiTime, lblDhireiTimeTan) \
    TXT(2, txtDhireiSumple, "txtDhireiSumple", P(lngDelaySampleTime), lblDhireiSumple, UplDhireiSumple, lblDhireiSumpleTan) \
    OPT(2, optHold, "optHold", P(lngHold), 0, 1, 2, 3, 4, 5, 6, 7) \
    OPT(2, optTriga, "optTriga", P(lngTrigger), 0, 1, 2) \
    OPT(2, optTriga2, "optTriga2", P(lngTrigger), 0, 1, 2) \
    OPT(2, optDirTriga, "optDirTriga", P(lngTriggerDirection), 0, 1, 2) \
    OPT(2, optDhirei, "optDhirei", P(lngDelayHold), 0, 1) \
    OPT(2, optPeakHold, "optPeakHold", P(intPeakHold), 0, 1) \
    CTL(3, fraScaling, "fraScaling") \
    CTL(3, Frame6, "Frame6") \
    CTL(3, cmdScaling, "cmdScaling") \
    CTL(3, lblScaling_0, "lblScaling(0)") \
    CTL(3, lblScaling_1, "lblScaling(1)") \
    CTL(3, updScaling_0, "updScaling(0)") \
    CTL(3, updScaling_1, "updScaling(1)") \
    TXT(3, txtScaling_0, "txtScaling(0)", P(dblScalingMeasured1)) \
    TXT(3, txtScaling_1, "txtScaling(1)", P(dblScalingDisplay1)) \
    OPT(3, optScaling, "optScaling", P(intScalingFlag), 0, 1) \
    CTL(4, Frame18, "Frame18") \
    CTL(4, cmdMonitor, "cmdMonitor") \
    CTL(5, Frame7, "Frame7") \
    CTL(5, frmSubDigE, "frmSubDigE") \
    CTL(5, Frame21, "Frame21") \
    CTL(5, Frame22, "Frame22") \
    CTL(5, Frame29, "Frame29") \
    CTL(5, Frame30, "Frame30") \
    CTL(5, fraSubDig_MV6, "fraSubDig_MV6") \
    CTL(5, Frame8, "Frame8") \
    CTL(5, Frame9, "Frame9") \
    CTL(5, Frame10, "Frame10") \
    CTL(5, Frame15, "Frame15") \
    CTL(5, fraSensitivity, "fraSensitivity") \
    OPT(5, optSubDig, "optSubDig", P(lngSubdisplayFunction), 0, 1, 2, 3, 4) \
    OPT(5, optSubDigE, "optSubDigE", P(lngSubdisplayFunction), 0, 1, 2, 3) \
    OPT(5, optSubDig2, "optSubDig2", P(lngSubdisplayFunction), 0, 1, 2, 3, 4) \
    OPT(5, optSubDig3, "optSubDig3", P(lngSubdisplayFunction), 0, 1, 2) \
    OPT(5, optSubDig4, "optSubDig4", P(lngSubdisplayFunction), 0, 1, 2, 4, 5, 6, 7, 8) \
    OPT(5, optSubDig5, "optSubDig5", P(lngSubdisplayFunction), 0, 1, 2, 4, 6) \
    OPT(5, optSubDig6, "optSubDig6", P(lngSubdisplayFunction), 0, 1, 2, 3, 4) \
    OPT(5, optRever, "optRever", P(lngReverseFunction), 0, 1) \
    OPT(5, optKeta, "optKeta", P(lngDisplayFiguresLimit), 0, 1, 2, 3, 4, 5) \
    OPT(5, optEco, "optEco", P(lngEconomicalFunction), 0, 1) \
    OPT(5, optLock, "optLock", P(lngDisplayLockFunction), 0, 1, 2, 3, 4) \
    OPT(5, optSensitivity, "optSensitivity", P(intSensitivity), 0, 1) \
    CTL(6, Frame14, "Frame14") \
    CTL(6, Frame16, "Frame16") \
    CTL(6, Frame17, "Frame17") \
    CTL(6, frmZerori, "frmZerori") \
    CTL(6, frmWamingLv, "frmWamingLv") \
    CTL(6, frmSenfor, "frmSenfor") \
    CTL(6, Frame19, "Frame19") \
    CTL(6, UpZerori, "UpZerori") \
    CTL(6, lblZerori, "lblZerori") \
    CTL(6, UpWamingLv, "UpWamingLv") \
    CTL(6, lblWamingLv, "lblWamingLv") \
    CTL(6, updAmplifer, "updAmplifer") \
    CTL(6, lblAmplifer, "lblAmplifer") \
    TXT(6, txtZerori, "txtZerori", P(dblZeroResetOffset)) \
    TXT(6, txtWamingLv, "txtWamingLv", P(dblWarningLevel)) \
    TXT(6, txtAmplifer, "txtAmplifer", P(lngForfendAmplifier)) \
    OPT(6, optZeroset, "optZeroset", P(lngZeroResetFunction), 0, 1) \
    OPT(6, optKeyLock, "optKeyLock", P(lngKeyLockFunction), 0, 1) \
    OPT(6, optGein, "optGein", P(lngGainSelect), 0, 1, 2, 3, 4) \
    OPT(6, optSenfor, "optSenfor", P(lngSensorForm), 0, 1, 2) \
    OPT(6, optForfend, "optForfend", P(lngForfend), 0, 1) \
    CTL(7, Label9_0, "Label9(0)") \
    CTL(7, Label9_1, "Label9(1)") \
    CTL(7, cmdJikko_0, "cmdJikko(0)") \
    CTL(7, cmdJikko_1, "cmdJikko(1)") \
    CTL(8, frmMeaMode, "frmMeaMode") \
    CTL(8, frmDisMea, "frmDisMea") \
    CTL(8, frmSensorDis, "frmSensorDis") \
    CTL(8, frmComDetAreaSize, "frmComDetAreaSize") \
    CTL(8, frmAreaSize, "frmAreaSize") \
    CTL(8, frmRefCH, "frmRefCH") \
    CTL(8, frmOutType, "frmOutType") \
    CTL(8, fraWindControl, "fraWindControl") \
    CTL(8, fraFBType, "fraFBType") \
    CTL(8, fraTargetClass, "fraTargetClass") \
    CTL(8, fraLPowerWind, "fraLPowerWind") \
    CTL(8, fraHPowerWind, "fraHPowerWind") \
    CTL(8, fraHPowerTime, "fraHPowerTime") \
    CTL(8, UpSensorDis, "UpSensorDis") \
    CTL(8, lblSensorDis, "lblSensorDis") \
    CTL(8, UpAreaSize, "UpAreaSize") \
    CTL(8, updHPowerTime, "updHPowerTime") \
    CTL(8, lblHPowerTime, "lblHPowerTime") \
    TXT(8, txtSensorDis, "txtSensorDis", P(dblSensorDistance)) \
    TXT(8, txtAreaSize, "txtAreaSize", P(dblAreaSize)) \
    TXT(8, txtHPowerTime, "txtHPowerTime", P(intHighPowerTime)) \
    OPT(8, optMeaMode, "optMeaMode", P(lngMeasurementMode), 0, 1) \
    OPT(8, optDisMea, "optDisMea", P(lngDistanceMeasurement), 0, 1, 2) \
    OPT(8, optComDetAreaSize, "optComDetAreaSize", P(lngArea), 0, 1) \
    OPT(8, optRefCH, "optRefCH", P(lngReferenceCh), 0, 1) \
    OPT(8, optOutType, "optOutType", P(lngOutputType), 0, 1) \
    OPT(8, optWindControl, "optWindControl", P(intWindControl), 0, 1) \
    OPT(8, optFBType, "optFBType", P(intFbType), 0, 1) \
    OPT(8, optTargetClass, "optTargetClass", P(intTargetClass), 0, 1, 2) \
    OPT(8, optLPowerWind, "optLPowerWind", P(intLowPowerWind), 0, 1, 2, 3, 4) \
    OPT(8, optHPowerWind, "optHPowerWind", P(intHighPowerWind), 0, 1, 2, 3, 4) \
    CTL(9, lblBankSel, "lblBankSel") \
    CMB(9, cmbBankSel, "cmbBankSel", P(lngBankNumber))

namespace cfgscr {

// There is one value for each macro parameter of CFG_CONTROLS: Control for CTL rows (frames,
// labels, buttons), Text for TXT, Option for OPT and Combo for CMB. The four name structs below
// mirror these kinds one to one.
enum class ControlKind { Control, Text, Option, Combo };

// Names of the three kinds: only a name of the right kind reaches an accessor.
struct CtlName {
    // This is the window name exactly as written in the table, with an array index in brackets
    // such as "cmdSettei(0)". For the ctls constants it points at a string literal with static
    // storage, so copies never dangle.
    const char* name;
    // The conversion runs on each call and reads the name as Latin-1; the table's names are plain
    // ASCII, so each byte becomes the same character.
    QString str() const { return QString::fromLatin1(name); }
};
// A text box name. Through its implicit conversion to CtlName, ctls::txtSpan can be passed
// wherever a CtlName is wanted, for example to show or enable the box. A CtlName never converts
// back, so a label cannot reach an accessor meant only for text boxes.
struct TxtName {
    const char* name;
    QString str() const { return QString::fromLatin1(name); }
    // A text box is also a control (shown, enabled).
    constexpr operator CtlName() const { return CtlName{name}; }
};
// An option-group name. It has no conversion to CtlName, so a whole group cannot be passed where a
// single plain control is expected.
struct OptName {
    const char* name;
    QString str() const { return QString::fromLatin1(name); }
};
// A drop-down list name. Like OptName it converts to nothing, so only accessors that take a
// CmbName accept it.
struct CmbName {
    const char* name;
    QString str() const { return QString::fromLatin1(name); }
};

namespace ctls {
// Expands each CTL row into one constant: CTL(0, fraSettei_0, "fraSettei(0)") becomes inline
// constexpr CtlName fraSettei_0{"fraSettei(0)"}. The id must be a legal identifier, so a bracketed
// array index in the name is written with an underscore in the id. Because the constant is inline,
// the header can be included in many files with a single definition of each constant.
#define CFG_CTL_NAME(page, id, name) inline constexpr CtlName id{name};
// The field and companions fall into parameters the replacement never uses, so they are dropped
// unexpanded and P does not have to be defined where this expansion runs. For example, TXT(0,
// txtSpan, "txtSpan", P(dblSpan), updSpan) yields only inline constexpr TxtName
// txtSpan{"txtSpan"}. Rows such as txtScaling_0 list no companions, which leaves the variadic part
// empty.
#define CFG_TXT_NAME(page, id, name, field, ...) inline constexpr TxtName id{name};
// This also keeps only the name. The button indexes are dropped, for example 0, 1, 2, 4, 5, 6, 7,
// 8 of optSubDig4 with its gap at 3.
#define CFG_OPT_NAME(page, id, name, field, ...) inline constexpr OptName id{name};
// CMB has exactly four parameters and no variadic part, so a combo row that listed companions or
// indexes would fail to expand.
#define CFG_CMB_NAME(page, id, name, field) inline constexpr CmbName id{name};
// Every id becomes a variable in this one namespace, so ids must be unique across all pages; two
// rows with the same id are a redefinition error. Only the ids are checked by the compiler, so a
// misspelt string name in the table still compiles.
CFG_CONTROLS(CFG_CTL_NAME, CFG_TXT_NAME, CFG_OPT_NAME, CFG_CMB_NAME)
#undef CFG_CTL_NAME
#undef CFG_TXT_NAME
#undef CFG_OPT_NAME
#undef CFG_CMB_NAME
} // namespace ctls

// Holds at run time what a CFG_CONTROLS row states. Which members matter depends on kind:
// companions apply to text boxes and indexes to option groups.
struct ControlRow {
    // Page numbers in the table run from 0 to 9.
    int page;
    ControlKind kind;
    // This is the bracketed window form such as "lblScaling(1)", not the underscore id.
    const char* name;
    // CTL rows name no field, so frames, labels and buttons have nothing to carry here.
    std::optional<lnk::ParamId> field;   // the image field it edits
    // The entries are typed CtlName and keep the table's order; for txtEnzanThick the spin button
    // comes before the unit label.
    std::vector<CtlName> companions;    // text boxes: their labels and spin buttons
    // Indexes can skip values, so an index is not a position in the vector: optSubDig5 has 0, 1,
    // 2, 4, 6.
    std::vector<int> indexes;            // option groups: their buttons
};

// The vector is returned by const reference, so it is owned on the callee's side and callers read
// it in place rather than copying it.
const std::vector<ControlRow>& controlRows();
// The row of a control by name; nullptr when the window has no such control.
const ControlRow* controlRow(const QString& name);
// The control the Setting List compares a parameter with: the one that edits it (the
// hysteresis box also for the intensity hysteresis it shows in intensity mode). Empty
// where the control differs by amplifier type or none edits the parameter.
QString controlEditing(lnk::ParamId id);
// The parameter a control is written to for an amplifier type: the one the table's fixed
// writes name for the control (one that some type writes without its group reading that
// parameter), else the one the type's group reads fill the control's field from ("" for
// a control without a field, or a field no group read fills).
QString writeCode(int type, const QString& control);
// Lets a plain C string, such as a literal or ctls::txtSpan.name, be passed directly; a string
// literal matches const char* exactly, so it picks this overload over the QString one. A name
// struct converts to neither overload, so pass its name or str().
inline QString writeCode(int type, const char* control)
{
    // Reading the name as Latin-1, as the name structs' str() does, makes both overloads look up
    // the same text for the same name.
    return writeCode(type, QString::fromLatin1(control));
}

} // namespace cfgscr
