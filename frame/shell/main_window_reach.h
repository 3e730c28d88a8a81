#pragma once
// The main window as a screen outside the shell reaches it: the composition root hands a
// screen the reach it needs (the graph the menus, toolbar, comment and window list; the
// wave files the caption's comment), so that no screen looks for the main window among
// the application's windows.
namespace shell {

class MainWindowAccess;

class MainWindowReach {
public:
    virtual ~MainWindowReach() = default;
    // The main window that handed itself over to the shell when it was made; nullptr
    // before it is made and after it went. A test hands in a reach of its own window.
    virtual MainWindowAccess* mainWindow();
};

} // namespace shell
