#pragma once
// frmGrpSub: the graph screen's docked panel with Save Wave (the user CSV or the wave
// .dat file) and Load Wave (a wave .dat file back into the graph windows).
#include "platform/controls/form.h"

namespace ctl {
class CommandButton;
class Frame;
class MdiMainForm;
}

class FrmGrpSub : public ctl::Form {
public:
    explicit FrmGrpSub(ctl::MdiMainForm* mainWindow);

    ctl::Frame* innerFrame = nullptr;   // the inner frame of the same name
    ctl::CommandButton* cmdHakeiHozon = nullptr;
    ctl::CommandButton* cmdHakeiYobi = nullptr;
};

namespace wave {
FrmGrpSub* createWavePanel(ctl::MdiMainForm* mainWindow);
} // namespace wave
