#include "settings_files/settings_files_registration.h"

#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "link/amp_catalogue.h"
#include "settings_files/list_window.h"

#include <QWidget>

void sfile::registerScreens(shell::ScreenRegistry& registry)
{
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows()) {
        const int t = row.type;
        registry.registerWindow(listWindowName(t),
                                [t](shell::MainWindowAccess&, int) -> ctl::Form* { return new FrmIchiran(t); });
    }
}

QWidget* sfile::ShellWindowLookup::findWindow(const QString& name)
{
    return shell::screenIfCreated(name);
}

QWidget* sfile::ShellWindowLookup::screenWindow(const QString& name)
{
    return shell::screenWindow(name);
}
