#include "frame/shell/screen_locks.h"

#include "frame/shell/main_window_globals.h"
#include "frame/shell/screen_registry.h"
#include "platform/controls/form.h"

void shell::ScreenLocks::enableShownScreens(bool enabled)
{
    for (const char* name : {"frmCfg", "frmCfgSub", "frmLog", "frmIFUSetting", "frmDigMain"}) {
        ctl::Form* form = shell::screenIfCreated(QString::fromLatin1(name));
        if (form && form->visible())
            form->setEnabled(enabled);
    }
    for (int number = 0; number < kGraphWindowCount; ++number) {
        ctl::Form* graph = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(number));
        if (graph && graph->visible())
            graph->setEnabled(enabled);
    }
}

void shell::ScreenLocks::enableSettingsScreens(bool enabled)
{
    for (const char* name : {"frmCfg", "frmIFUSetting"})
        if (ctl::Form* form = shell::screenIfCreated(QString::fromLatin1(name)))
            form->setEnabled(enabled);
}
