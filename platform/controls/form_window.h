#pragma once
// What a form and the main window share, over their Qt window: the name, Load (once
// while not loaded), the Activate, Deactivate, Resize, QueryUnload and Unload hooks,
// Resize while loaded, and the user's closing of the window, which runs the window's
// own unload steps (and keeps the window open when they are cancelled).
#include "platform/controls/event.h"

#include <QMainWindow>
#include <QString>
#include <QWidget>
#include <Qt>

class QCloseEvent;
class QResizeEvent;

namespace ctl {

template <class Window>
class FormWindow : public Window {
public:
    const QString& name() const { return name_; }
    QString caption() const { return this->windowTitle(); }

    bool loaded() const { return loaded_; }
    void load();   // runs Load once while not loaded

    Event<void()> onLoad;
    Event<void()> onActivate;
    Event<void()> onDeactivate;
    Event<void()> onResize;
    Event<void(int& cancel, int unloadMode)> onQueryUnload;
    Event<void(int& cancel)> onUnload;

protected:
    // The name is the object name and the accessible description; the accessible name
    // follows the title.
    explicit FormWindow(const QString& name);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The user closes the window: runs its unload steps with mode kVbFormControlMenu;
    // false when they were cancelled.
    virtual bool unloadOnUserClose() = 0;
    // The two steps of an unload, each false when its handler cancelled: QueryUnload,
    // then Unload, after which the window counts as not loaded.
    bool queryUnloadAgrees(int unloadMode);
    bool unloadAgrees();

    QString name_;
    bool loaded_ = false;
    bool unloading_ = false;   // closing from unload(): the close event runs no events
};

// Built once, in form_window.cpp, for the forms and the main window.
extern template class FormWindow<QWidget>;
extern template class FormWindow<QMainWindow>;

// WindowState values (kVbNormal, kVbMinimized, kVbMaximized) from and to Qt's.
int vbWindowState(Qt::WindowStates states);
Qt::WindowState qtWindowState(int state);

} // namespace ctl
