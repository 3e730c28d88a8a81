#pragma once
// What the channel headers use of the settings screen, in three parts by what each
// header asks; a header receives its parts when it is made (the registration hands them
// the composition root's). The graph's acquisition they reach through the graph's
// service, handed to them as well, which answers that none runs while the graph is not
// registered.
class QWidget;

// The settings window (frmCfg) as a header sees it: visible, the selected tab of
// tabSettei (from 1) and its choice, unloaded and loaded again, and the frame whose
// repainting stops while an offline model change sets it up again (its sub-window, or
// itself; nullptr while it does not exist).
class SettingsWindowState {
public:
    virtual ~SettingsWindowState() = default;
    virtual bool settingsVisible() = 0;
    virtual QWidget* settingsFrame() = 0;
    virtual int settingsSelectedTab() = 0;
    virtual void selectSettingsTab(int tab) = 0;
    virtual void unloadSettings() = 0;
    virtual void reloadSettings() = 0;
};

// The open page settled before a channel change: its check (cfg_Koushin_Chk; false = a
// field is invalid) and its apply offer (cfg_Koushin_Se).
class SettingsPageChecks {
public:
    virtual ~SettingsPageChecks() = default;
    virtual bool cfg_Koushin_Chk(int page) = 0;
    virtual void cfg_Koushin_Se(int page, int keep) = 0;
};

// The settings window set up again for a model chosen offline.
class SettingsSetUp {
public:
    virtual ~SettingsSetUp() = default;
    virtual void subSetInitializeItemData() = 0;
    virtual void cfg_SetteiAll() = 0;
    virtual void subSetHoldOptionText() = 0;
};

namespace mon {
// The three parts in one object, as a program implements them.
class ChannelHeaderSettings : public SettingsWindowState, public SettingsPageChecks, public SettingsSetUp {};

// A program without a settings screen: the window counts as closed on its first tab and
// each routine does nothing.
class NoSettingsWindow : public ChannelHeaderSettings {
public:
    bool settingsVisible() override { return false; }
    QWidget* settingsFrame() override { return nullptr; }
    int settingsSelectedTab() override { return 1; }
    void selectSettingsTab(int) override {}
    void unloadSettings() override {}
    void reloadSettings() override {}
    bool cfg_Koushin_Chk(int) override { return false; }
    void cfg_Koushin_Se(int, int) override {}
    void subSetInitializeItemData() override {}
    void cfg_SetteiAll() override {}
    void subSetHoldOptionText() override {}
};
} // namespace mon
