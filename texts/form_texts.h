#pragma once
// The form-text dispatcher: runs the text routine of a window by the window's name.
// Each window's load calls it with its own name before it is shown.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace lnk {
struct SystemImage;
}

// Runs the routine of the named window (exact, case-sensitive name); a name without a
// routine does nothing, nor does a window whose texts follow the amplifier's state (the
// overload below runs those). A run-time error is reported (message 432) and ends the call.
// windowNumber: the number of the window for the routines that need one (a graph
// window passes its Form_No); the others ignore it.
void subSetFormTexts(const QString& windowName, int16_t windowNumber = 0);
// The same with the state of the amplifier the window works on: the routines whose texts
// follow it (online, the current channel's amplifier type) run only here, with it; the
// others as above.
void subSetFormTexts(const QString& windowName, const lnk::SystemImage& image, int16_t windowNumber = 0);

// The window names the dispatcher knows, in the order it compares them.
namespace texts {
const QStringList& formTextWindowNames();
} // namespace texts
namespace texts {
// True when the dispatcher holds the name's routine (a window whose routine works on
// its own type runs it through runWindowFormTexts instead).
bool hasFormTextRoutine(const QString& windowName);

// A window above this floor whose text routine works on the window's own type runs the
// routine through here, with the dispatcher's error reporting (message 432). Only a
// name of the dispatcher's list without a routine of its own is run; false, with nothing
// run, for any other name.
bool runWindowFormTexts(const QString& windowName, const std::function<void()>& routine);
} // namespace texts

// The routines of the application frame's windows.
void subSetFormTexts_frmStartUp();
void subSetFormTexts_frmConfirmation();
void subSetFormTexts_frmVersion();
void subSetFormTexts_frmConfiguration();
void subSetFormTexts_frmFolder();
void subSetFormTexts_frmMAIN();
void subSetFormTexts_frmLoging();
// The routines of the monitoring screens' windows.
void subSetFormTexts_frmDigMain();
void subSetFormTexts_frmDigConfig();
void subSetFormTexts_frmCommon();
void subSetFormTexts_frmCommonOffline();
void subSetFormTexts_frmAMPSelect();
void subSetFormTexts_frmConfirmation2();
void subSetFormTexts_frmOutSelect();

// The routines of the logging screen and its stop-time dialog.
void subSetFormTexts_frmLog(const lnk::SystemImage& image);
void subSetFormTexts_frmDialogTime();
void subSetFormTexts_frmDialogData();
// The routines of the bank panel, the bank rename dialog and the interface-unit window.
void subSetFormTexts_frmCfgBank();
void subSetFormTexts_frmBankNameChange();
void subSetFormTexts_frmIFUSetting();
// The routines of the graph screen's windows.
void subSetFormTexts_frmGrp_A(const lnk::SystemImage& image, int16_t windowNumber);
void subSetFormTexts_frmGrpSensor();
void subSetFormTexts_frmGrpSetting();
void subSetFormTexts_frmGrpCursor();
void subSetFormTexts_frmGrpScale();
void subSetFormTexts_frmGrpOption();
void subSetFormTexts_frmDialog();
// The routines of the wave-file panel, the wave save dialog and the one-shot viewer.
void subSetFormTexts_frmGrpSub();
void subSetFormTexts_frmWaveComment();
void subSetFormTexts_frmGrpApp(const lnk::SystemImage& image);
// The routines of the settings window and its side windows, and the caption of the
// hold option that depends on the amplifier type (run again after an offline change of
// the type).
void subSetFormTexts_frmCfg(const lnk::SystemImage& image);
void subSetFormTexts_frmCfgSensor(const lnk::SystemImage& image);
void subSetFormTexts_frmCfgSub();
// The two-value input dialog (its load applies the label ini section instead).
void subSetFormTexts_frmDialogDouble();
void subSetHoldOptionText(const lnk::SystemImage& image);
// The routines of the analogue output windows and the linearity-correction window.
void subSetFormTexts_frmMonitor();
void subSetFormTexts_frmRiniaMode();
void subSetFormTexts_frmRiniaProof();
// The routines of the scaling wizard's windows.
void subSetFormTexts_frmScaling();
void subSetFormTexts_frmScalingSub();
void subSetFormTexts_frmScaling1();
void subSetFormTexts_frmScaling2();
void subSetFormTexts_frmScaling3();
void subSetFormTexts_frmScalingDialog();
