#pragma once
// The adjustment windows by the name the settings pages ask for, each opened modally
// with what it needs before and after; returns when it has closed. A name without a
// window does nothing. The scaling windows get the amplifier's settings access, its live
// reads (for the windows that show the measured value) and the host of what they need of
// the screens around them.
#include <QString>

namespace lnk {
class WizardReads;
} // namespace lnk

namespace wiz {

class ScalingHost;

void openWizardWindow(const QString& window, lnk::WizardReads& access, lnk::WizardReads& reads,
                      ScalingHost& scalingHost);

} // namespace wiz
