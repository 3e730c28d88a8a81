#pragma once
// The screens and docked side panels of the modes, all children of the main window.
// Each is created on first use: by the factory its own screen registered, or else as
// an empty child window carrying the screen's window name and caption, so that
// switching, positions, reopening and the view file work before the screen exists.
#include <QString>
#include <QStringList>
#include <functional>

namespace ctl {
class Form;
class MdiMainForm;
}

using ScreenFactory = std::function<ctl::Form*(ctl::MdiMainForm* mainWindow)>;

// Registers the window of a screen or panel (name as listed below). A factory given
// after the window was created takes effect when the main window is made again.
void subRegisterScreenFactory(const QString& name, ScreenFactory factory);

// The window of that name, created on first use; nullptr when the main window does
// not exist or the name is unknown.
ctl::Form* fnkScreen(const QString& name);
// The window when it was created, else nullptr.
ctl::Form* fnkScreenIfCreated(const QString& name);
// Graph window G_frmGrp(number), 0..4; nullptr outside.
ctl::Form* fnkGraphWindow(int number);
// The active graph window (gObjActiveGrp).
ctl::Form* fnkActiveGraphWindow();

// Names of the screens of the modes and of the side panels.
const QStringList& fnkModeScreenNames();   // frmDigMain, frmCfg, frmLog, frmIFUSetting
const QStringList& fnkSidePanelNames();    // every docked panel, frmDialogDouble included

// Forgets every window (the main window deletes them with itself).
void subForgetScreens();

// Helpers for the many "visible and in this state" tests.
bool fnkFormVisible(const QString& name);
int fnkFormState(const QString& name);   // 0 when the window does not exist
void subHideForm(const QString& name);
void subShowForm(const QString& name);
