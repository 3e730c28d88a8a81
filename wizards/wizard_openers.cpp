/*
 * The scaling window name goes to the scaling wizard with its reads and host; any other name goes
 * to showAnalogueWizard.
 */
#include "wizards/wizard_openers.h"

#include "wizards/analog_registration.h"
#include "wizards/scaling_wizard.h"

namespace wiz {

void openWizardWindow(const QString& window, lnk::WizardReads& access, lnk::WizardReads& reads,
                      ScalingHost& scalingHost)
{
    if (window == QLatin1String("frmScaling"))
        openScalingWizard(access, reads, scalingHost);
    else
        showAnalogueWizard(window);
}

} // namespace wiz
