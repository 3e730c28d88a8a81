#include "settings_files/settings_files_registration.h"

#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "link/amp_catalogue.h"
#include "settings_files/form_text_routines.h"
#include "settings_files/list_window.h"
#include "settings_files/settings_files_hooks.h"

#include <QWidget>

void sfile::registerScreens(shell::ScreenRegistry& registry)
{
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows()) {
        const int t = row.type;
        registry.registerWindow(listWindowName(t),
                                [t](shell::MainWindowAccess&, int) -> ctl::Form* { return new FrmIchiran(t); });
    }
    installFormTextRoutines();
    static ShellSettingsFilesHost host;
    setSettingsFilesHost(&host);
}

void sfile::ShellSettingsFilesHost::setMainCaption(const QString& path)
{
    subSetMainCaption(path);
}

void sfile::ShellSettingsFilesHost::refreshScreens()
{
    subRefreshScreens();
}

QWidget* sfile::ShellSettingsFilesHost::findWindow(const QString& name)
{
    return shell::screenIfCreated(name);
}

QWidget* sfile::ShellSettingsFilesHost::screenWindow(const QString& name)
{
    return shell::screenWindow(name);
}
