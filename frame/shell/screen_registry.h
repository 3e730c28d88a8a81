#pragma once
// The screen registry: the screen of each mode (mode_screen.h), the parts that belong to
// no mode, and the factories of the screen and panel windows by window name. Screen
// folders register through the composition root; the shell's parts find the windows
// and the mode screens only here.
//
// Windows are children of the main window, created on first use by the factory
// registered under their name. Graph windows are "frmGrp_A#<n>" (n = 0..4); their
// factory is registered under "frmGrp_A" and gets n. A factory registered again
// replaces the earlier one.
#include "frame/shell/mode_screen.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ctl {
class Form;
}

namespace shell {

class MainWindowAccess;
class SwitchSteps;

using WindowFactory = std::function<ctl::Form*(MainWindowAccess& mainWindow, int instance)>;

// One registered window as the registration that made its factory holds it: a screen
// folder reaches its own windows through the handles its registration was given, and
// another screen's only through the services it is handed, never by a window's name.
// A handle made by default reaches no window.
class WindowHandle {
public:
    WindowHandle() = default;
    // The window, made on first use; nullptr without the main window.
    ctl::Form* window() const;
    // The window when it was made, else nullptr.
    ctl::Form* ifCreated() const;
    // The window was made and is visible.
    bool visible() const;
    template <class W>
    W* windowAs() const
    {
        return dynamic_cast<W*>(window());
    }
    template <class W>
    W* ifCreatedAs() const
    {
        return dynamic_cast<W*>(ifCreated());
    }

private:
    friend class ScreenRegistry;
    explicit WindowHandle(const QString& name) : name_(name) {}
    QString name_;
};

class ScreenRegistry {
public:
    // The handle reaches the window of that name (made by the factory registered last).
    WindowHandle registerWindow(const QString& name, WindowFactory factory);
    bool hasWindow(const QString& name) const;
    // The screen of a mode (1..7); nullptr removes it.
    void setModeScreen(unsigned char mode, ModeScreen* screen);
    // A part that hears the shell's events without owning a mode.
    void addPart(ScreenPart* part);
    // The steps of a switch that are not a screen's (screen_switching.h); nullptr puts
    // the defaults back. Not owned.
    void setSwitchSteps(SwitchSteps* steps);

    // The mode's screen; one that does nothing when none is registered.
    ModeScreen& modeScreen(unsigned char mode);
    // The registered steps; the link's read of all settings and no copy of the sets when
    // none are.
    SwitchSteps& switchSteps();
    bool hasSwitchSteps() const;
    // Every registered part and mode screen, each once, in registration order.
    void forEachPart(const std::function<void(ScreenPart&)>& visit);

    // Forgets every registration (tests).
    void clear();

    // Used by the window lookups below.
    const WindowFactory* factory(const QString& name) const;

private:
    struct Impl;
    Impl& impl() const;
};

// The program's registry.
ScreenRegistry& screenRegistry();

// The main window hands itself over when it is made (nullptr when it goes).
void attachRegistryToMainWindow(MainWindowAccess* mainWindow);


// The window of that name, created on first use; nullptr when the main window does
// not exist or no factory knows the name.
ctl::Form* screenWindow(const QString& name);
} // namespace shell
// The window when it was created, else nullptr.
namespace shell {
ctl::Form* screenIfCreated(const QString& name);
} // namespace shell
// Graph window G_frmGrp(number), 0..4; nullptr outside.
namespace shell {
ctl::Form* graphWindow(int number);
// The active graph window (gObjActiveGrp).
ctl::Form* activeGraphWindow();

// Names of the screens of the modes and of the side panels.
const QStringList& modeScreenNames();   // frmDigMain, frmCfg, frmLog, frmIFUSetting
const QStringList& sidePanelNames();    // every docked panel, frmDialogDouble included
// Whether the window of that name belongs to the screen of the mode: its own window(s)
// and the docked panels, not another mode's screen (F6 visits only these).
bool belongsToScreen(const QString& windowName, unsigned char mode);

// Forgets every window: the main window deletes its own with itself, and the windows
// made without a parent are deleted here.
void forgetScreens();
} // namespace shell

// Helpers for the many "visible and in this state" tests.
namespace shell {
bool formVisible(const QString& name);
} // namespace shell
namespace shell {
int formState(const QString& name);   // 0 when the window does not exist
void hideForm(const QString& name);
void showForm(const QString& name);
// The docked panels of those names that exist, each brought to the front in turn (the
// last on top); self, when given, stands for its own name.
void raiseWindows(const QStringList& names, ctl::Form* self = nullptr);
} // namespace shell
