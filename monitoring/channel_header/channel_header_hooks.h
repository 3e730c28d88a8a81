#pragma once
// What the channel headers use of the settings screen and of the graph screen. The
// composition root installs its implementation at start; until then (and after a reset)
// the defaults below hold: the settings window counts as closed and each settings
// routine does nothing. The graph's acquisition is reached through the graph's service,
// which answers that none runs while the graph is not registered.
#include "monitoring/shared/monitoring_services.h"

class ChannelHeaderHooks {
public:
    virtual ~ChannelHeaderHooks() = default;

    // Settings screen (frmCfg): visible, the selected tab of tabSettei (from 1) and its
    // choice, the page check (cfg_Koushin_Chk; false = a field is invalid) and apply
    // offer (cfg_Koushin_Se), unload and load again, and its set-up routines.
    virtual bool settingsVisible() { return false; }
    virtual int settingsSelectedTab() { return 1; }
    virtual void selectSettingsTab(int /*tab*/) {}
    virtual bool cfg_Koushin_Chk(int /*page*/) { return false; }
    virtual void cfg_Koushin_Se(int /*page*/, int /*keep*/) {}
    virtual void unloadSettings() {}
    virtual void reloadSettings() {}
    virtual void subSetInitializeItemData() {}
    virtual void cfg_SetteiAll() {}
    virtual void subSetHoldOptionText() {}

    // Graph screen: the acquisition's run state, its stop and restart, and the live
    // state of the active graph window cleared (subGrapInit).
    virtual bool graphRunning() { return mon::graphService().running(); }
    virtual void stopGraph() { mon::graphService().stopRun(); }
    virtual void restartGraph() { mon::graphService().restartTimer(); }
    virtual void subGrapInit() { mon::graphService().clearData(); }
};

namespace mon {
// The hooks installed, or the defaults while none are.
ChannelHeaderHooks& channelHeaderHooks();
// Installs the hooks (not owned; they must outlive their installation); nullptr puts the
// defaults back.
void setChannelHeaderHooks(ChannelHeaderHooks* hooks);
// Back to the defaults (tests).
void resetChannelHeaderHooks();
} // namespace mon
