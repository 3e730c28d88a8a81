#pragma once
// The graph screen's docked panels: frmGrpSensor (Start/Stop, time base, Graph Option)
// and frmGrpSetting (the vertical scale of the active window). Both stay loaded once
// made; the graph screen that makes them binds their events.
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/vertical_scale_controls.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/vb_timer.h"


namespace ctl {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class ImageBox;
class Label;
class MdiMainForm;
class TabStrip;
class UpDownButton;
}

namespace lnk {
struct SystemImage;
}

class FrmGrpSensor : public ctl::Form {
public:
    // model and image (the amplifier system's state: offline the panel starts no run)
    // outlive the panel.
    FrmGrpSensor(mon::GraphModel& model, const lnk::SystemImage& image, ctl::MdiMainForm* mainWindow);

    ctl::ControlArray<ctl::ImageBox> imgStart{QStringLiteral("imgStart")};   // 0 start, 1 stop, 2 offline
    ctl::CommandButton* cmdStart = nullptr;        // hidden; caption tells the run state
    ctl::CommandButton* cmdGraphOption = nullptr;
    ctl::Label* lblWidthT = nullptr;
    ctl::Label* lblWidth = nullptr;                // the time base of one division
    ctl::UpDownButton* updWidth = nullptr;
    ctl::Label* lblSamplePosT = nullptr;           // hidden sampling position
    ctl::Label* lblSamplePos = nullptr;
    ctl::UpDownButton* UpdSamplePos = nullptr;
    ctl::Frame* fraSensor = nullptr;
    ctl::Timer tmrgrpDataCWF;                      // the acquisition timer
    // The Start or Stop picture pressed.
    ctl::Event<void()> onStartStop;

    // Shows the run state: the stop picture while running, the start picture else.
    void showRunState(bool running);
    // The picture of the next press (Stop while running) takes the place of the other
    // one and, when that one had the keyboard and `focusFollows`, the keyboard straight
    // from it (no other control has it on the way).
    void showRunPicture(bool running, bool focusFollows = true);
    // The run pictures and buttons as the connection allows: offline only the grey
    // picture shows, and nothing can be started or chosen.
    void applyOfflineLook();

private:
    mon::GraphModel& model_;
    const lnk::SystemImage& image_;
};

class FrmGrpSetting : public ctl::Form, public mon::VerticalScaleControls {
public:
    FrmGrpSetting(mon::GraphModel& model, ctl::MdiMainForm* mainWindow);

    ctl::TabStrip* tabSensor = nullptr;
    ctl::ControlArray<ctl::Frame> fraSensor{QStringLiteral("fraSensor")};
    // The vertical-scale controls on the scale page, then Measure Scale.
    ctl::CommandButton* cmdMesureScale = nullptr;
    ctl::Label* lblUnit = nullptr;
    ctl::ControlArray<ctl::Label> lblOffsetmm{QStringLiteral("lblOffsetmm")};
    // Controls of the pages that are never shown, kept for the values they carry.
    ctl::ControlArray<ctl::Label> lblValue{QStringLiteral("lblValue")};
    ctl::ControlArray<ctl::Label> lblCursorms{QStringLiteral("lblCursorms")};
    ctl::Label* lblWaveoffset = nullptr;
    ctl::ComboBox* cmbWave = nullptr;
    ctl::CheckBox* chkUrahyouji = nullptr;
    // The wave page's target wave and wave offset, and the cursor page's cursor inputs:
    // never shown either, they take their captions with the panel's texts.
    ctl::Label* lblObjectWave = nullptr;
    ctl::Label* lblOffset = nullptr;
    ctl::CommandButton* cmd_WaveOffset = nullptr;
    ctl::CommandButton* cmdDefault = nullptr;
    ctl::Frame* Frame1 = nullptr;
    ctl::ControlArray<ctl::CommandButton> cmdInput{QStringLiteral("cmdInput")};

    int pageIndex = 1;   // the current page index
    // Another page of the tab strip chosen (the page index, 0 for the scale page).
    ctl::Event<void(int)> onPageChosen;

    // The scale page and its tab shown, or hidden (a chart without a vertical scale).
    void showScalePage(bool shown);
    // The wave list: Wave0, Wave1 ... for every wave while waves are drawn one over the
    // other or a wave file is shown; empty else.
    void subSetWaveCnt();

private:
    mon::GraphModel& model_;
};

namespace mon {
FrmGrpSensor* grpSensor();
FrmGrpSetting* grpSetting();
// Made on first use; the graph screen binds their events (GraphScreen::sensorPanel and
// settingPanel).
FrmGrpSensor* createGrpSensor(mon::GraphModel& model, const lnk::SystemImage& image, ctl::MdiMainForm* mainWindow);
FrmGrpSetting* createGrpSetting(mon::GraphModel& model, ctl::MdiMainForm* mainWindow);
// frmGrpSensor and frmGrpSetting shown when hidden (a graph window sized in normal state).
void showGraphSidePanels();
} // namespace mon
