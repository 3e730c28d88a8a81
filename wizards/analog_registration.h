#pragma once
// The analogue output and linearity windows in the screen registry: frmMonitor,
// frmRiniaMode and frmRiniaProof, each a modal dialog made afresh for every opening.
namespace shell {
class ScreenRegistry;
} // namespace shell

namespace wiz {

void registerAnalogueWizards(shell::ScreenRegistry& registry);

} // namespace wiz
