#include "wizards/wizard_openers.h"

#include "wizards/analog_registration.h"
#include "wizards/scaling_wizard.h"

namespace wiz {

void openWizardWindow(const QString& window, lnk::Amplifier& amp, ScalingHost& scalingHost)
{
    if (window == QLatin1String("frmScaling"))
        openScalingWizard(amp, scalingHost);
    else
        showAnalogueWizard(window);
}

} // namespace wiz
