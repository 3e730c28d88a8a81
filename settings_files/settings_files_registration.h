#pragma once
// The settings files' part of the composition root: the Setting List windows in the
// screen registry, and the window lookup over the shell.
#include "settings_files/settings_files_services.h"

namespace shell {
class ScreenRegistry;
}

namespace sfile {

// Windows of other screens as the shell holds them.
class ShellWindowLookup final : public WindowLookup {
public:
    QWidget* findWindow(const QString& name) override;
    QWidget* screenWindow(const QString& name) override;
};

// Registers the Setting List windows.
void registerScreens(shell::ScreenRegistry& registry);

} // namespace sfile
