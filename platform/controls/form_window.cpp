/*
 * Keeps a window's loaded state in step with Load, the two-step unload and Qt's close and resize
 * events, for both QWidget and QMainWindow bases. load() sets loaded_ before raising Load. The
 * unload steps start cancel at 0 and read back what the handler left. closeEvent defers to the
 * subclass's unloadOnUserClose unless unloading_ is set or the window is not loaded.
 */
#include "platform/controls/form_window.h"

#include "platform/controls/control_util.h"
#include "platform/controls/form.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>

namespace ctl {

template <class Window>
FormWindow<Window>::FormWindow(const QString& name) : Window(nullptr), name_(name)
{
    this->setObjectName(name);
    followWindowTitle(this, name);
}

template <class Window>
void FormWindow<Window>::load()
{
    if (loaded_)
        return;
    // Set before the handler runs, so a load() called from inside Load returns at once.
    loaded_ = true;
    onLoad();
}

template <class Window>
bool FormWindow<Window>::queryUnloadAgrees(int unloadMode)
{
    int cancel = 0;
    onQueryUnload(cancel, unloadMode);
    return cancel == 0;
}

template <class Window>
bool FormWindow<Window>::unloadAgrees()
{
    int cancel = 0;
    onUnload(cancel);
    if (cancel != 0)
        return false;
    // Only an uncancelled Unload clears loaded_; queryUnloadAgrees never touches it.
    loaded_ = false;
    return true;
}

template <class Window>
void FormWindow<Window>::closeEvent(QCloseEvent* event)
{
    if (unloading_ || !loaded_) {
        event->accept();
        return;
    }
    if (unloadOnUserClose())
        event->accept();
    else
        event->ignore();
}

template <class Window>
void FormWindow<Window>::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    if (loaded_)
        onResize();
}

template class FormWindow<QWidget>;
template class FormWindow<QMainWindow>;

int vbWindowState(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized)
        return kVbMinimized;
    if (states & Qt::WindowMaximized)
        return kVbMaximized;
    return kVbNormal;
}

Qt::WindowState qtWindowState(int state)
{
    // Any value other than the two named ones, kVbNormal included, maps to no state.
    return state == kVbMinimized ? Qt::WindowMinimized
        : state == kVbMaximized  ? Qt::WindowMaximized
                                 : Qt::WindowNoState;
}

} // namespace ctl
