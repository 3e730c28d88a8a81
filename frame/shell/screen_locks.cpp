/*
 * Locks screens by walking every widget of the application and matching object names. Disabling
 * records each window it disables as a QPointer, so a window deleted later drops out of the list
 * by itself. Enabling turns the shown windows back on and then every recorded one.
 * enableScreensBesideGraph only touches windows that already exist and never creates one.
 */
#include "frame/shell/screen_locks.h"

#include "frame/shell/screen_registry.h"
#include "platform/controls/form.h"

#include <QApplication>

void shell::ScreenLocks::enableShownScreens(bool enabled)
{
    // Every window of those names counts, the graph windows by their common name.
    for (QWidget* w : QApplication::allWidgets()) {
        const QString name = w->objectName();
        const bool listed = name == QLatin1String("frmCfg") || name == QLatin1String("frmCfgSub")
                            || name == QLatin1String("frmLog") || name == QLatin1String("frmIFUSetting")
                            || name == QLatin1String("frmDigMain") || name == QLatin1String("frmGrp_A");
        if (!listed || !w->isVisible())
            continue;
        w->setEnabled(enabled);
        // Each window is recorded once, however many locks disable it again.
        if (!enabled && !locked_.contains(w))
            locked_.append(w);
    }
    if (!enabled)
        return;
    // A recorded window that was deleted reads as null and is skipped.
    for (const QPointer<QWidget>& w : std::as_const(locked_))
        if (w)
            w->setEnabled(true);
    locked_.clear();
}

void shell::ScreenLocks::enableScreensBesideGraph(bool enabled)
{
    for (const char* name : {"frmCfg", "frmIFUSetting", "frmLog"})
        if (ctl::Form* form = shell::screenIfCreated(QString::fromLatin1(name)))
            form->setEnabled(enabled);
}
