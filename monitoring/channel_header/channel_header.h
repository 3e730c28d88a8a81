#pragma once
// frmCommon: the online channel header docked above the settings screen's panels. It
// shows the channel count, the channel list and the model identified on the current
// channel.
#include "monitoring/channel_header/channel_change.h"
#include "platform/controls/form.h"

namespace ctl {
class ComboBox;
class Frame;
class Label;
class MdiMainForm;
}

class SettingsWindowState;
class SettingsPageChecks;
namespace lnk {
class ChannelIdentity;
}
namespace mon {
class DigitalService;
class GraphService;
}

class FrmCommon : public ctl::Form, public channelheader::ChangeHeader {
public:
    // The model is identified over amp; a change settles the settings window through
    // settings and checks, stops and restarts the graph's acquisition through graph and
    // the digital display's polling through digital, and reads the new channel's settings
    // from amp; all must outlive the header.
    FrmCommon(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings, SettingsPageChecks& checks,
              mon::GraphService& graph, mon::DigitalService& digital, lnk::ChannelIdentity& amp);

    ctl::Frame* Frame2 = nullptr;        // the channel frame
    ctl::Label* Label2 = nullptr;        // caption of the channel list
    ctl::ComboBox* cmbCurCH = nullptr;   // one item per channel ("1CH" ...)
    ctl::Label* Label3 = nullptr;        // caption of the channel count
    ctl::Label* lblAllCH = nullptr;      // channel count ("4CH")
    ctl::Label* Label4 = nullptr;        // caption of the model box
    ctl::Frame* fraAmp = nullptr;        // disabled frame: the model box is display only
    ctl::ComboBox* cmbAmp = nullptr;     // the model list, locked

    // Identifies the model on the channel over the link and selects it in cmbAmp.
    void subDispChannel(int intUnitCh) override;
    // Count label and model box refreshed (the main window's channel count display).
    void subShowChannelCount();
    // Makes the channel chosen in cmbCurCH current and refreshes every screen.
    void subCHChange();
    // Selects a channel's entry without starting a change.
    void selectChannelQuietly(int channel) override;
    // The selection of cmbAmp (an index outside the list is not taken).
    int modelIndex() override;
    void setModelIndex(int index) override;
    // The please-wait box of a change.
    void showWaitBox(bool shown) override;
    // The toolbar and the File, Option and Help menus of the main window the header
    // lives in.
    void enableToolbarAndMenus(bool enabled) override;

private:
    void fillModelList();
    void fillChannelList();
    SettingsWindowState& settings_;
    SettingsPageChecks& checks_;
    mon::GraphService& graph_;
    mon::DigitalService& digital_;
    lnk::ChannelIdentity& amp_;
    bool fillingChannels_ = false;
    bool changing_ = false;
};

namespace mon {
// Creates the header for the main window (the screen registry's factory).
ctl::Form* createChannelHeader(ctl::MdiMainForm* mainWindow, SettingsWindowState& settings,
                               SettingsPageChecks& checks, GraphService& graph, DigitalService& digital,
                               lnk::ChannelIdentity& amp);
} // namespace mon
