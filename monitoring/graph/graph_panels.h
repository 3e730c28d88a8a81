#pragma once
// The graph screen's docked panels: frmGrpSensor (Start/Stop, time base, Graph Option)
// and frmGrpSetting (the vertical scale of the active window). Both stay loaded once
// made; their logic lives in the graph screen's controller.
#include "monitoring/graph/graph_acquisition.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/vb_timer.h"

namespace mon {
class GraphScreenHost;
class MonitoringServices;
}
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

class FrmGrpSensor : public ctl::Form {
public:
    // The panel's acquisition publishes its readings on feed (which must outlive it); its
    // Start, Stop and Graph Option reach the program through host.
    FrmGrpSensor(ctl::MdiMainForm* mainWindow, lnk::ReadingFeed& feed, mon::GraphScreenHost& host);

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
    mon::GraphAcquisition acquisition;             // what the timer reads

    // Shows the run state: the stop picture while running, the start picture else.
    void showRunState(bool running);

private:
    mon::GraphScreenHost& host_;
};

class FrmGrpSetting : public ctl::Form {
public:
    // Its scale steps reach the program through host (the scale texts shown elsewhere);
    // the centre input reaches the graph and the logging screen through services. Both
    // must outlive the panel.
    FrmGrpSetting(ctl::MdiMainForm* mainWindow, mon::GraphScreenHost& host, mon::MonitoringServices& services);

    ctl::TabStrip* tabSensor = nullptr;
    ctl::ControlArray<ctl::Frame> fraSensor{QStringLiteral("fraSensor")};
    ctl::Label* lblHeightT = nullptr;
    ctl::Label* lblHeight = nullptr;
    ctl::UpDownButton* updHeight = nullptr;
    ctl::Label* lblOffsetT = nullptr;
    ctl::Label* lbl_Offset = nullptr;
    ctl::UpDownButton* updOffset = nullptr;
    ctl::CommandButton* cmd_Offset = nullptr;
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

private:
    mon::GraphScreenHost& host_;
};

namespace mon {
FrmGrpSensor* grpSensor();
FrmGrpSetting* grpSetting();
FrmGrpSensor* createGrpSensor(ctl::MdiMainForm* mainWindow, lnk::ReadingFeed& feed, GraphScreenHost& host);
FrmGrpSetting* createGrpSetting(ctl::MdiMainForm* mainWindow, GraphScreenHost& host, MonitoringServices& services);
} // namespace mon
