#pragma once
// What the settings screen's side windows and dialogs reach outside the screen: the main
// window's caption, the graph settings, the adjustment wizards' threshold digits and the
// digital display's polling. The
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
    // The digital display's polling as the teaching panel stops it and lets it poll
    // again: it polls now, its polling stopped, and the monitoring re-armed after a write
    // with the shown display polling again.
    virtual bool digitalPolling() { return false; }
    virtual void stopDigitalPolling() {}
    virtual void resumeDigitalPolling() {}
};

} // namespace cfgscr
