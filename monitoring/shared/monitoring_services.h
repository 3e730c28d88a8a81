#pragma once
// What the monitoring screens ask of each other: one narrow interface per screen, and
// MonitoringServices, the one object that holds them. The program makes that object
// once and hands it to each monitoring screen's registration; a screen provides its own
// interface there and hands the object (or the one service a window needs) to the
// windows it makes.
#include "link/measure_reading.h"
#include "link/reply_decoding.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/wave_load_layout.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace lnk {
struct SystemImage;
}
namespace ctl {
class Form;
}

namespace mon {

struct LoadedWave;

// The graph screen: its model, its acquisition, its windows' vertical scale and centre.
// The other screens read the graph's model; what they change in it is one of the
// graph's own steps below, which a program without the graph screen leaves undone.
class GraphService {
public:
    virtual ~GraphService() = default;
    // The graph's model as the graph screen holds it.
    virtual const GraphModel& model() const = 0;
    // The acquisition: running (Start pressed), stopped as a channel change stops it,
    // its timer started again, its data cleared, and Start/Stop pressed.
    virtual bool running() { return false; }
    virtual void stopRun() {}
    virtual void restartTimer() {}
    virtual void clearData() {}
    virtual void startStop() {}
    // One step of the active window's scale and centre (direction 0 up, 1 down).
    virtual void stepScaleY(int /*direction*/) {}
    virtual void stepCentre(int /*direction*/) {}
    // Window w's graph control takes the vertical range of the model's gAryScaleYTop/Bot(w).
    virtual void showScaleY(std::size_t /*window*/) {}
    // A centre typed into the centre input for window w: the graph's panel, start
    // values and vertical scale follow it.
    virtual void centreEntered(std::size_t /*window*/, double /*centre*/) {}
    // The wave settings panel shows the current settings again.
    virtual void showWaveSetting() {}
    // What a run leaves behind once it stopped (the panels, menus and buttons).
    virtual void afterRun() {}
    // The graph's side panels come to the front: once per graph screen, or at once.
    virtual void raiseSidePanels() {}
    virtual void raiseSidePanelsNow() {}
    // The unit shown on the active graph window; empty without one.
    virtual QString activeUnitText() { return {}; }
    // The active window's graph control draws wave w shifted by offset.
    virtual void setActiveWaveOffset(int /*wave*/, double /*offset*/) {}
    // A loaded wave file in the graph windows: the windows and trace slots of its layout,
    // then the screen laid out and redrawn around it.
    virtual void showLoadedLayout(const wave::LoadedLayout& /*layout*/) {}
    virtual void finishWaveLoad() {}

    // What the other screens change in the graph's model.
    // A wave file's load begins: no loaded wave is drawn over the live one.
    virtual void beginWaveLoad() {}
    // A wave file read and agreed to takes the graph: its rings, scales, start time and
    // windows (laid out and redrawn through the steps above).
    virtual void applyLoadedWave(const LoadedWave& /*wave*/) {}
    // After a load, the acquisition panel is out of its wave mode.
    virtual void leaveWaveMode() {}
    // The live waves dropped (a one-shot file chosen for Load Wave): one window's mode
    // drawn, no samples held.
    virtual void dropLiveWaves() {}
    // A run of another screen took over: the graph no longer counts itself getting data.
    virtual void forgetGettingData() {}
    // The active window's vertical scale: its default chosen for the current channel (of
    // image), or its top and bottom from its centre and step (the step returned; 0
    // without a graph). The graph control is left to showScaleY.
    virtual void setDefaultScaleY(const lnk::SystemImage& /*image*/) {}
    virtual double calcScaleYTopBot() { return 0; }
    // A centre the user typed for window w: it keeps it against the output's range.
    virtual void setCentreByUser(std::size_t /*window*/, double /*centre*/) {}
    // A failed live read of an adjustment window halts the sample store (true) until a
    // screen switch read the channel's settings again (false).
    virtual void haltMonitor(bool /*halted*/) {}
    // A default set of the parameter image: one wave in one window, the wave factors at
    // 10000.
    virtual void showSingleWave() {}
    virtual void resetWaveFactors() {}
    // What the start resets once Setting.INI was read (the channel, cursors, factors).
    virtual void resetAtStartup() {}
    // The cursors "1" and "2" the settings window sets from the display range.
    virtual void setRangeCursors(double /*cursor1*/, double /*cursor2*/) {}
};

// The graph service of a program without the graph screen: it does what GraphService
// does by default; its model, made only when one is read, stays at its start values.
class NoGraphService final : public GraphService {
public:
    const GraphModel& model() const override
    {
        if (!model_)
            model_ = std::make_unique<GraphModel>();
        return *model_;
    }

private:
    mutable std::unique_ptr<GraphModel> model_;
};

// The digital display: the output selection, the display brought to the front, and its
// polling timer as the channel change, logging and the teaching panel stop and restart it.
class DigitalService {
public:
    virtual ~DigitalService() = default;
    // The output selection window over selectOutList; 1 when the user chose outputs.
    virtual int selectOutputs(QString& /*selectOutList*/) { return 0; }
    // The display comes to the front while it is shown.
    virtual void raiseWhileShown() {}
    // The interval of the display's polling timer (0: it does not poll), and that
    // interval set.
    virtual int pollInterval() { return 0; }
    virtual void setPollInterval(int /*interval*/) {}
    // After a settings write: the monitoring re-armed, and the shown display polls again.
    virtual void resumePolling() {}
};

// The wave-file panel: its buttons follow the graph's lock of the other screens; the
// graph places its window in the panel column once it was made (nullptr before, or
// without a panel).
class WavePanelService {
public:
    virtual ~WavePanelService() = default;
    virtual void lockButtons(bool /*locked*/) {}
    virtual ctl::Form* window() { return nullptr; }
};

// The channel header.
class ChannelHeaderService {
public:
    virtual ~ChannelHeaderService() = default;
    // The model shown for the current channel; empty without a header.
    virtual QString modelText() { return {}; }
    // The header identifies the model on the channel and shows it: made first when it
    // does not exist yet, or only while it is shown.
    virtual void showChannel(int /*channel*/) {}
    virtual void showChannelWhileShown(int /*channel*/) {}
};

// The logging screen's labels of the vertical scale.
class LoggingService {
public:
    virtual ~LoggingService() = default;
    virtual void showScaleLabels(const QString& /*offset*/, const QString& /*perDivision*/) {}
    virtual void showCentre(const QString& /*offset*/) {}
};

// The one-shot viewer.
class OneShotService {
public:
    virtual ~OneShotService() = default;
    // The viewer shows the unit text as well; writing it loads the viewer, hidden.
    virtual void showUnit(const QString& /*unit*/) {}
};

// The services of the monitoring screens. A service no screen provided answers as a
// program without that screen would: it does nothing, answers "not running", "nothing
// chosen". A provided service must outlive the object's use of it.
class MonitoringServices {
public:
    MonitoringServices() = default;
    MonitoringServices(const MonitoringServices&) = delete;
    MonitoringServices& operator=(const MonitoringServices&) = delete;

    GraphService& graph() const { return *graph_; }
    DigitalService& digital() const { return *digital_; }
    WavePanelService& wavePanel() const { return *wavePanel_; }
    ChannelHeaderService& channelHeader() const { return *channelHeader_; }
    LoggingService& logging() const { return *logging_; }
    OneShotService& oneShot() const { return *oneShot_; }

    // Each screen's registration provides its own.
    void provide(GraphService& graph) { graph_ = &graph; }
    void provide(DigitalService& digital) { digital_ = &digital; }
    void provide(WavePanelService& wavePanel) { wavePanel_ = &wavePanel; }
    void provide(ChannelHeaderService& channelHeader) { channelHeader_ = &channelHeader; }
    void provide(LoggingService& logging) { logging_ = &logging; }
    void provide(OneShotService& oneShot) { oneShot_ = &oneShot; }

private:
    NoGraphService noGraph_;
    DigitalService noDigital_;
    WavePanelService noWavePanel_;
    ChannelHeaderService noChannelHeader_;
    LoggingService noLogging_;
    OneShotService noOneShot_;
    GraphService* graph_ = &noGraph_;
    DigitalService* digital_ = &noDigital_;
    WavePanelService* wavePanel_ = &noWavePanel_;
    ChannelHeaderService* channelHeader_ = &noChannelHeader_;
    LoggingService* logging_ = &noLogging_;
    OneShotService* oneShot_ = &noOneShot_;
};

} // namespace mon
