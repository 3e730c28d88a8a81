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
    SettingsFilesHooks& hooks = settingsFilesHooks();
    hooks.setMainCaption = [](const QString& path) { subSetMainCaption(path); };
    hooks.refreshScreens = [] { subRefreshScreens(); };
    hooks.findWindow = [](const QString& name) -> QWidget* { return shell::screenIfCreated(name); };
    hooks.screenWindow = [](const QString& name) -> QWidget* { return shell::screenWindow(name); };
}
