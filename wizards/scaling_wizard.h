#pragma once
// The scaling wizard as the settings screen opens it: a chain of modal windows, each
// closed before the next opens, starting at the entry window; returns when the last one
// has closed. The amplifier and the host are handed to every window of the chain.
namespace lnk {
class Amplifier;
} // namespace lnk

namespace wiz {

class ScalingHost;

void openScalingWizard(lnk::Amplifier& amp, ScalingHost& host);

} // namespace wiz
