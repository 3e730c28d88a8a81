#pragma once
// The analogue output and linearity windows in the screen registry: frmMonitor,
// frmRiniaMode and frmRiniaProof, each a modal dialog made afresh for every opening.
#include <QString>

namespace lnk {
class SettingsAccess;
} // namespace lnk

namespace shell {
class ScreenRegistry;
} // namespace shell

namespace wiz {

// Each window made talks to the settings access of the registration.
void registerAnalogueWizards(shell::ScreenRegistry& registry, lnk::SettingsAccess& access);
// Shows the window of that name modally when it is one of these three and returns when
// it has closed (the window is gone then); false for any other name.
bool showAnalogueWizard(const QString& window);

} // namespace wiz
