#pragma once
// frmGrpSub: the graph screen's docked panel with Save Wave (the user CSV or the wave
// .dat file) and Load Wave (a wave .dat file back into the graph windows).
#include "monitoring/wave/wave_state.h"
#include "platform/controls/form.h"

namespace ctl {
class CommandButton;
class Frame;
class MdiMainForm;
}
namespace lnk {
class ImageDefaults;
}
namespace mon {
class GraphService;
}

class FrmGrpSub : public ctl::Form {
public:
    // A save asks save, both a save and a load name the file through shown and reach the
    // graph through graph (a load hands it the file); a load rescales amp's settings to a
    // file of other decimals; all must outlive the panel.
    FrmGrpSub(ctl::MdiMainForm* mainWindow, wave::SaveSteps& save, wave::ShownFile& shown, mon::GraphService& graph,
              lnk::ImageDefaults& amp);

    ctl::Frame* innerFrame = nullptr;   // the inner frame of the same name
    ctl::CommandButton* cmdHakeiHozon = nullptr;
    ctl::CommandButton* cmdHakeiYobi = nullptr;
};

namespace wave {
FrmGrpSub* createWavePanel(ctl::MdiMainForm* mainWindow, SaveSteps& save, ShownFile& shown, mon::GraphService& graph,
                           lnk::ImageDefaults& amp);
} // namespace wave
