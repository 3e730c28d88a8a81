#pragma once
// The scaling wizard as the settings screen opens it: a chain of modal windows, each
// closed before the next opens, starting at the entry window; returns when the last one
// has closed. The host is handed to every window of the chain.
namespace wiz {

class ScalingHost;

void openScalingWizard(ScalingHost& host);

} // namespace wiz
