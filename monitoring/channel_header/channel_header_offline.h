#pragma once
// frmCommonOffline: the channel header offline. Its model box is a choice: with no
// amplifier to ask, the user says which model the settings screen edits; a new model
// loads that type's defaults and lays the settings window out again.
#include "platform/controls/form.h"

namespace ctl {
class ComboBox;
class Label;
class MdiMainForm;
}

class SettingsWindowState;
class SettingsSetUp;
namespace lnk {
class ImageDefaults;
}
namespace mon {
class GraphService;
}

class FrmCommonOffline : public ctl::Form {
public:
    // A model chosen here clears the graph's data through graph, loads the defaults of
    // its type into amp's settings, reloads the settings window through settings and
    // sets it up through setUp; all must outlive the header.
    FrmCommonOffline(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings, SettingsSetUp& setUp,
                     mon::GraphService& graph, lnk::ImageDefaults& amp);

    ctl::Label* Label4 = nullptr;
    ctl::ComboBox* cmbAmp = nullptr;

    void cmbAmp_Click();

private:
    SettingsWindowState& settings_;
    SettingsSetUp& setUp_;
    mon::GraphService& graph_;
    lnk::ImageDefaults& amp_;
};

namespace mon {
ctl::Form* createChannelHeaderOffline(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings,
                                      SettingsSetUp& setUp, GraphService& graph, lnk::ImageDefaults& amp);
} // namespace mon
