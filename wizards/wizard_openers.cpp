#include "wizards/wizard_openers.h"

#include "wizards/analog_registration.h"
#include "wizards/scaling_wizard.h"

namespace wiz {

void openWizardWindow(const QString& window, ScalingHost& scalingHost)
{
    if (window == QLatin1String("frmScaling"))
        openScalingWizard(scalingHost);
    else
        showAnalogueWizard(window);
}

} // namespace wiz
