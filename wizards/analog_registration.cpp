/*
 * Registers frmMonitor, frmRiniaMode and frmRiniaProof with the screen registry, keeping each
 * returned handle in one static map by name. It also shows one of them modally on request. Each
 * factory captures the settings access by reference, so that access must outlive the registered
 * factories.
 */
#include "wizards/analog_registration.h"

#include "frame/shell/screen_registry.h"
#include "wizards/analog_points_window.h"
#include "wizards/analog_trim_window.h"
#include "wizards/linearity_window.h"

#include <QHash>

namespace {

// The three windows as the registry makes them, by window name.
QHash<QString, shell::WindowHandle>& registeredWizards()
{
    // Built on first use and shared by registration and showing.
    static QHash<QString, shell::WindowHandle> wizards;
    return wizards;
}

} // namespace

void wiz::registerAnalogueWizards(shell::ScreenRegistry& registry, lnk::SettingsAccess& access)
{
    QHash<QString, shell::WindowHandle>& wizards = registeredWizards();
    wizards.insert(QStringLiteral("frmMonitor"),
                   registry.registerWindow(QStringLiteral("frmMonitor"),
                                           [&access](shell::MainWindowAccess&, int) -> ctl::Form* { return new FrmMonitor(access); }));
    wizards.insert(QStringLiteral("frmRiniaMode"),
                   registry.registerWindow(QStringLiteral("frmRiniaMode"),
                                           [&access](shell::MainWindowAccess&, int) -> ctl::Form* { return new FrmRiniaMode(access); }));
    wizards.insert(QStringLiteral("frmRiniaProof"),
                   registry.registerWindow(QStringLiteral("frmRiniaProof"),
                                           [&access](shell::MainWindowAccess&, int) -> ctl::Form* { return new FrmRiniaProof(access); }));
}

bool wiz::showAnalogueWizard(const QString& window)
{
    // Any other name is refused without touching the map.
    if (window != QLatin1String("frmMonitor") && window != QLatin1String("frmRiniaMode")
        && window != QLatin1String("frmRiniaProof"))
        return false;
    // For a name that was never registered, QHash::value gives a default handle. The window is
    // deleted here once showModal returns, and true is returned even when no window came back.
    if (ctl::Form* wizard = registeredWizards().value(window).window()) {
        wizard->showModal();
        delete wizard;
    }
    return true;
}
