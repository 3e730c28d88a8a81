#include "wizards/analog_registration.h"

#include "frame/shell/screen_registry.h"
#include "wizards/analog_points_window.h"
#include "wizards/analog_trim_window.h"
#include "wizards/linearity_window.h"

void wiz::registerAnalogueWizards(shell::ScreenRegistry& registry)
{
    registry.registerWindow(QStringLiteral("frmMonitor"), [](shell::MainWindowAccess&, int) -> ctl::Form* {
        return new FrmMonitor;
    });
    registry.registerWindow(QStringLiteral("frmRiniaMode"), [](shell::MainWindowAccess&, int) -> ctl::Form* {
        return new FrmRiniaMode;
    });
    registry.registerWindow(QStringLiteral("frmRiniaProof"), [](shell::MainWindowAccess&, int) -> ctl::Form* {
        return new FrmRiniaProof;
    });
}

bool wiz::showAnalogueWizard(const QString& window)
{
    if (window != QLatin1String("frmMonitor") && window != QLatin1String("frmRiniaMode")
        && window != QLatin1String("frmRiniaProof"))
        return false;
    if (ctl::Form* wizard = shell::screenWindow(window)) {
        wizard->showModal();
        delete wizard;
    }
    return true;
}
