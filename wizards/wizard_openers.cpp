#include "wizards/wizard_openers.h"

#include "wizards/scaling_wizard.h"

namespace wiz {

void openWizardWindow(const QString& window)
{
    if (window == QLatin1String("frmScaling"))
        openScalingWizard();
}

} // namespace wiz
