#include "frame/shell/screen_locks.h"

#include "frame/shell/screen_registry.h"
#include "platform/controls/form.h"

#include <QApplication>
#include <QWidget>

void shell::ScreenLocks::enableShownScreens(bool enabled)
{
    // Every window of those names counts, the graph windows by their common name.
    for (QWidget* w : QApplication::allWidgets()) {
        const QString name = w->objectName();
        const bool listed = name == QLatin1String("frmCfg") || name == QLatin1String("frmCfgSub")
                            || name == QLatin1String("frmLog") || name == QLatin1String("frmIFUSetting")
                            || name == QLatin1String("frmDigMain") || name == QLatin1String("frmGrp_A");
        if (listed && w->isVisible())
            w->setEnabled(enabled);
    }
}

void shell::ScreenLocks::enableScreensBesideGraph(bool enabled)
{
    for (const char* name : {"frmCfg", "frmIFUSetting", "frmLog"})
        if (ctl::Form* form = shell::screenIfCreated(QString::fromLatin1(name)))
            form->setEnabled(enabled);
}
