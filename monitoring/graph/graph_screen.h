#pragma once
// The graph screen as one object: the Start/Stop of a run, the locking of the other
// screens, the time base, the vertical scale of the active window, the marker values and
// the after-run refresh, between the graph windows, the panels and the model; and what
// it asks of the program (its host).
#include "monitoring/shared/graph/graph_model_service.h"
#include "monitoring/shared/monitoring_services.h"

#include <QString>
#include <memory>
#include "monitoring/shared/graph/graph_model.h"

class FrmGrpA;
class FrmGrpSensor;
class FrmGrpSetting;
namespace ctl {
class Form;
class MdiMainForm;
}
namespace cfg {
struct ViewFieldTable;
}
namespace lnk {
class GraphReads;
class RangeAreas;
struct SystemImage;
}
namespace shell {
class GraphControlFailureReport;
}

namespace mon {
class AcquisitionView;
class GraphAcquisition;
class GraphViewFields;

// What the graph screen asks of the main window and of the screens it does not own. Each
// function does what a program without that part needs (mostly nothing). The composition
// root makes the program's host (the main window's with the bank panel) and hands it to
// the graph screen it makes (below), which alone reaches the program through it.
class GraphScreenHost {
public:
    virtual ~GraphScreenHost() = default;
    // Bank panel controls enabled (non-zero) or disabled.
    virtual void enableBankPanel(int flag);
    // Outputs of the current bank a run can follow (the Start refuses none). Without a
    // bank panel every channel of the unit (image.gDblChCount) counts as an output.
    virtual int bankOutputCount(const lnk::SystemImage& image);
    // The toolbar, the other screens' controls and the main menus File, Option, Help
    // locked while a run goes on.
    virtual void lockOtherScreens(bool locked);
    virtual void enableMainMenus(bool enabled);
    // The main caption without a file name and the toolbar comment cleared.
    virtual void clearCaptionAndComment();
    // A graph window closed by the user: hidden by the main window, its place kept.
    // Without a main window it is only hidden.
    virtual void hideGraphWindow(ctl::Form* window);
    // The graph mode menu of the main window (subSetGrpModeMenu) by the current channel
    // of image.
    virtual void setGrpModeMenu(const lnk::SystemImage& image);
    // The logging screen's scale labels (centre value and per-division text).
    virtual void logScaleLabels(const QString& offset, const QString& perDivision);
    // The side panels brought to the front in order.
    virtual void raiseSidePanels();
    // The docked panels of other screens that stand in the panel column beside the graph
    // windows: the bank panel and the wave panel, once made (nullptr without one).
    virtual ctl::Form* bankPanel();
    virtual ctl::Form* wavePanel();
};
// The graph screen: the controller between the graph windows, their panels and the
// model. It reaches the program through its host and the other monitoring screens through
// their services, owns the acquisition run that its panel's timer ticks, and is the graph's
// service to the other screens. The windows and panels it makes (or is handed, for a
// window made before) have their events bound to it. The registration makes the mode
// screen over it; the composition root makes it with the amplifier's two roles, beside
// the host and the services.
class GraphScreen final : public GraphModelService {
public:
    // model, host, services, access and reads must outlive the screen; the screen keeps
    // the graph's state in model, reads the display range of another channel's output
    // through access and runs through reads (its reads, the time base, the set-up of a run).
    GraphScreen(GraphModel& model, GraphScreenHost& host, MonitoringServices& services, lnk::RangeAreas& access,
                lnk::GraphReads& reads);
    ~GraphScreen() override;
    GraphScreen(const GraphScreen&) = delete;
    GraphScreen& operator=(const GraphScreen&) = delete;

    GraphScreenHost& host() { return host_; }
    // The graph's model, which the screen and its windows write (the other screens read it
    // through GraphService).
    using GraphModelService::model;
    GraphModel& model() { return model_; }
    // The view file's table of the model's settings (the program registers it).
    const cfg::ViewFieldTable& viewFields() const;
    MonitoringServices& services() { return services_; }
    // The reads of other channels' display ranges.
    lnk::RangeAreas& settingsAccess() { return access_; }
    // The graph windows in use as the acquisition draws in them (redraw and time axes).
    AcquisitionView& windowsInUse();
    // The run the acquisition panel's timer ticks.
    GraphAcquisition& acquisition();

    // The graph window n, the acquisition panel and the settings panel, made on first use
    // (as children of mainWindow) and bound to this screen; graphFailures, when given, is
    // told why a window's graph control could not be made.
    FrmGrpA* window(int n, ctl::MdiMainForm* mainWindow, shell::GraphControlFailureReport* graphFailures = nullptr);
    FrmGrpSensor* sensorPanel(ctl::MdiMainForm* mainWindow);
    FrmGrpSetting* settingPanel(ctl::MdiMainForm* mainWindow);

    // What the windows' and panels' events do (bound when the screen makes them): the
    // active window changed, its unit text changed, Start/Stop and Graph Option pressed,
    // the time base and sampling position stepped, a tick of the acquisition timer, a
    // page of the settings panel chosen, the centre input and Measure Scale pressed, a
    // wave chosen in the wave list.
    void activeWindowChanged();
    void unitTextChanged(const QString& unit);
    void startStopClicked();
    void graphOptionClicked();
    void timeBaseStep(int direction);
    void samplingPositionStep(int direction);   // subStepSamplingPos
    void acquisitionTimerTick();
    void settingPageChosen(int page);
    void centreInputClicked();
    void measureScaleClicked();
    void waveChosen(int index);

    // The Start/Stop toggle of the acquisition panel.
    void subGrpStart();
    // 0 arms the run and locks the other screens; other values disarm and unlock.
    void tmrgrpData_TimerOnOff(int iFlg);
    // After a run or a wave load: cursor clamp, wave list, grids, cursor labels.
    void subGrpAfter();
    // The vertical labels of the active window and the centre labels.
    void grpYscaleSet();
    // Marker and cursor values of the active window.
    void subDispWaveSetting();
    // Applies the graph settings to the windows after the Graph Option dialog.
    void SetOptionData();
    // The live wave state back to zero (counters, rings, the loaded-wave flag).
    void subGrapInit();
    // The trigger mode of the current bank, the sampling-position limit, the time base sent.
    void subTriggerMode();
    // The sampling position shown; with booCommSend also sent (operation "83").
    void subGrpSetSamplingIchi(bool booCommSend);
    // Re-applies the stored graph settings (the time base; off the one-shot screen also the
    // active window's scale labels, its history position and time axis, and the markers and
    // cursors of every window in use); with -1 also restamps the graph's start time with a
    // zeroed record while the rings hold no run.
    void subReSetGrpDisplay(int flag);
    // Whether the acquisition timer runs.
    bool timerRunning();
    // The graph windows in use beside the docked panel column (the graph's own panels and
    // the host's bank and wave panels): side by side when the set of windows in use
    // changed or their stored places are missing or overlap, else where they stand, pulled
    // back from the panels (the screen switch, Start, the graph options, a loaded wave and
    // a move of the panel column place them so).
    void placeWindowsSideBySide();

    // GraphService
    bool running() override;
    void stopRun() override;
    void restartTimer() override;
    void clearData() override;
    void startStop() override;
    void stepScaleY(int direction) override;
    void stepCentre(int direction) override;
    void showScaleY(std::size_t window) override;
    void centreEntered(std::size_t window, double centre) override;
    void showWaveSetting() override;
    void afterRun() override;
    void raiseSidePanels() override;
    void raiseSidePanelsNow() override;
    QString activeUnitText() override;
    void setActiveWaveOffset(int wave, double offset) override;
    void showLoadedLayout(const wave::LoadedLayout& layout) override;
    void finishWaveLoad() override;

private:
    class WindowsInUse;

    void bind(FrmGrpA& window);
    void bind(FrmGrpSensor& panel);
    void bind(FrmGrpSetting& panel);

    // Arms the running acquisition timer for the time the next read is due.
    void scheduleNextRead();

    void reapplyDisplay();
    void Set_TabNo();
    void setPanelScaleTexts();
    void refreshCursorLabels();

    GraphScreenHost& host_;
    MonitoringServices& services_;
    lnk::RangeAreas& access_;
    lnk::GraphReads& reads_;
    std::unique_ptr<WindowsInUse> windowsInUse_;
    std::unique_ptr<GraphAcquisition> acquisition_;
    std::unique_ptr<GraphViewFields> viewFields_;
};

} // namespace mon
