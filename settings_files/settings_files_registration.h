#pragma once
// The settings files' part of the composition root: the Setting List windows in the
// screen registry, and the host's part that reaches the shell (main caption, screen
// refresh, window lookup).
#include "settings_files/settings_files_hooks.h"

namespace shell {
class ScreenRegistry;
}

namespace sfile {

// The settings files' host with the shell's part; the composition root adds the other
// screens' part in a class of its own derived from this.
class ShellSettingsFilesHost : public SettingsFilesHost {
public:
    void setMainCaption(const QString& path) override;
    void refreshScreens() override;
    QWidget* findWindow(const QString& name) override;
    QWidget* screenWindow(const QString& name) override;
};

// Registers the Setting List windows and installs a ShellSettingsFilesHost.
void registerScreens(shell::ScreenRegistry& registry);

} // namespace sfile
