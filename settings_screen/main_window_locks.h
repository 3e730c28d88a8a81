#pragma once
// The main window's locks that the settings windows take while they work: the settings
// window while it switches pages or applies, the teaching panel while it teaches.
namespace cfgscr {

class MainWindowLocks {
public:
    virtual ~MainWindowLocks() = default;
    // The toolbar and the File, Option and Help menus of the main window.
    virtual void setMainMenusEnabled(bool enabled) = 0;
    // The main window as a whole (OK disables it while it applies).
    virtual void setMainWindowEnabled(bool enabled) = 0;
};

} // namespace cfgscr
