#pragma once
// What the channel headers use of the settings screen and of the graph screen. Those
// screens install their routines at start; until then each hook does nothing (the
// settings window counts as closed, no acquisition runs).
#include <functional>

struct ChannelHeaderHooks {
    // Settings screen (frmCfg): visible, the selected tab of tabSettei (from 1), its
    // page check (cfg_Koushin_Chk; false = a field is invalid) and apply offer
    // (cfg_Koushin_Se), unload and load again, and its set-up routines.
    std::function<bool()> settingsVisible = [] { return false; };
    std::function<int()> settingsSelectedTab = [] { return 1; };
    std::function<void(int tab)> selectSettingsTab = [](int) {};
    std::function<bool(int page)> cfg_Koushin_Chk = [](int) { return false; };
    std::function<void(int page, int keep)> cfg_Koushin_Se = [](int, int) {};
    std::function<void()> unloadSettings = [] {};
    std::function<void()> reloadSettings = [] {};
    std::function<void()> subSetInitializeItemData = [] {};
    std::function<void()> cfg_SetteiAll = [] {};
    std::function<void()> subSetHoldOptionText = [] {};
    // Graph screen: the acquisition's run state, its stop and restart, and the live
    // state of the active graph window cleared (subGrapInit).
    std::function<bool()> graphRunning = [] { return false; };
    std::function<void()> stopGraph = [] {};
    std::function<void()> restartGraph = [] {};
    std::function<void()> subGrapInit = [] {};
};

namespace mon {
ChannelHeaderHooks& channelHeaderHooks();
// Back to the defaults (tests).
void resetChannelHeaderHooks();
} // namespace mon
