#pragma once
// The graph screen's controller: the Start/Stop of a run, the locking of the other
// screens, the time base, the vertical scale of the active window, the marker values and
// the after-run refresh, between the graph windows, the panels and the model.
#include <QString>

namespace ctl {
class Form;
}

namespace mon {
class AcquisitionView;
class ChannelHeaderService;
class GraphAcquisition;
class GraphService;
class LoggingService;
class OneShotService;

// What the graph screen asks of the main window and of the screens it does not own. Each
// function does what a program without that part needs (mostly nothing). The composition
// root makes the program's host (the main window's with the bank panel) and hands it to
// the graph's registration, which hands it to the windows, the mode and the service it
// makes; they pass it to the functions below that reach the program.
class GraphScreenHost {
public:
    virtual ~GraphScreenHost() = default;
    // Bank panel controls enabled (non-zero) or disabled.
    virtual void enableBankPanel(int flag);
    // Outputs of the current bank a run can follow (the Start refuses none). Without a
    // bank panel every channel of the unit counts as an output.
    virtual int bankOutputCount();
    // The toolbar, the other screens' controls and the main menus File, Option, Help
    // locked while a run goes on.
    virtual void lockOtherScreens(bool locked);
    virtual void enableMainMenus(bool enabled);
    // The main caption without a file name and the toolbar comment cleared.
    virtual void clearCaptionAndComment();
    // A graph window closed by the user: hidden by the main window, its place kept.
    // Without a main window it is only hidden.
    virtual void hideGraphWindow(ctl::Form* window);
    // The graph mode menu of the main window (subSetGrpModeMenu).
    virtual void setGrpModeMenu();
    // The logging screen's scale labels (centre value and per-division text).
    virtual void logScaleLabels(const QString& offset, const QString& perDivision);
    // The side panels brought to the front in order.
    virtual void raiseSidePanels();
};
// Window and panel events.
void runGraphWindowTexts(int n);
void showSettingPanelPage(bool hiLo);
void activeWindowChanged(GraphScreenHost& host);
void hideGraphWindow(GraphScreenHost& host, ctl::Form* window);
// The unit shown beside window's scale, shown in the one-shot viewer as well.
void unitTextChanged(const QString& unit, OneShotService& oneShot);
void clearMainCaptionAndComment(GraphScreenHost& host);
void refreshCursorGrid();
QString outputRowText(int output);
void startStopClicked(GraphScreenHost& host);
void graphOptionClicked(GraphScreenHost& host);
void timeBaseStep(int direction);
void samplingPositionStep(int direction);
void acquisitionTimerTick(GraphAcquisition& acquisition);
// Arms the running acquisition timer for the time the next read is due.
void scheduleNextRead();
void applySensorOfflineLook();
void raiseSidePanels(GraphScreenHost& host);
// frmGrpSensor and frmGrpSetting shown when hidden (a graph window sized in normal state).
void showGraphSidePanels();
void fillWaveList();
void settingPageChosen(int page);
void scaleStep(GraphScreenHost& host, int direction);
void centreStep(GraphScreenHost& host, int direction);
// The centre input opened for the active window; what it stores reaches graph and
// logging.
void centreInputClicked(GraphService& graph, LoggingService& logging);
void measureScaleClicked(GraphScreenHost& host);
void waveChosen(int index);

// The graph windows in use as the acquisition draws in them (redraw and time axes).
AcquisitionView& windowsInUse();
// Re-applies the stored graph settings: the active window's scale labels, the time base
// sent, its history position and time axis, and the markers and cursors of every window
// in use (subReSetGrpDisplay off the one-shot screen).
void reapplyDisplay(GraphScreenHost& host);
// The trigger mode of the current bank, the sampling-position limit, the time base sent.
void subTriggerMode();
// True while the HOLD settings of the current channel allow the hold graph.
bool fnkHoldGrpEnabled();

} // namespace mon

// The Start/Stop toggle of the acquisition panel.
void subGrpStart(mon::GraphScreenHost& host);
// 0 arms the run and locks the other screens; other values disarm and unlock.
void tmrgrpData_TimerOnOff(mon::GraphScreenHost& host, int iFlg);
// After a run or a wave load: cursor clamp, wave list, grids, cursor labels.
void subGrpAfter();
// The vertical labels of the active window and the centre labels.
void grpYscaleSet(mon::GraphScreenHost& host);
// Marker and cursor values of the active window.
void subDispWaveSetting();
void subSetWaveCnt();
void Set_TabNo();
// Applies the graph settings to the windows after the Graph Option dialog.
void SetOptionData(mon::GraphScreenHost& host);
void subSetTraceSlots();
// The live wave state back to zero (counters, rings, the loaded-wave flag).
void subGrapInit();
// The main window's GraphOption menu (shown, enabled, checked) and the channel legend of
// the active window, by the current channel's model (as header shows it) and firmware and
// gIntGraphOption.
void subSetGrpModeMenu(mon::ChannelHeaderService& header);
// Whether a run goes on (its state reads running), whether its timer runs, and the stop
// that screen switching and a channel change make.
namespace mon {
bool graphRunning();
bool graphTimerRunning();
void stopGraphRun(GraphScreenHost& host);
} // namespace mon
// The sampling position shown; with booCommSend also sent (operation "83").
void subGrpSetSamplingIchi(bool booCommSend);
