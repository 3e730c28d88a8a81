#pragma once
// What the settings screen's side windows and dialogs reach outside the screen: the main
// window's caption, the graph settings and the adjustment wizards' threshold digits. The
// program hands it to the windows when it registers them; a call not overridden does
// nothing.
#include <QString>

namespace cfgscr {

class SettingsScreenOutside {
public:
    virtual ~SettingsScreenOutside() = default;
    // The main window's caption with the settings file's name.
    virtual void setMainCaption(const QString&) {}
    // Re-applies the stored graph settings after the two-value dialog stored new targets.
    virtual void refreshGraphSettings() {}
    // The threshold digits (kind 1 HIGH, 2 LOW, with the display's digit count), shown by
    // the adjustment wizards' painter.
    virtual void showThresholdDigits(int, double, int) {}
};

} // namespace cfgscr
