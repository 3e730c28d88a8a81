#pragma once
// The scaling wizard as the settings screen opens it: a chain of modal windows, each
// closed before the next opens, starting at the entry window; returns when the last one
// has closed. The settings access and the host are handed to every window of the chain,
// the live reads to the two windows that show the measured value.
namespace lnk {
class WizardReads;
} // namespace lnk

namespace wiz {

class ScalingHost;

void openScalingWizard(lnk::WizardReads& access, lnk::WizardReads& reads, ScalingHost& host);

} // namespace wiz
