#pragma once
// What the settings files need of the screens around them and of the program, as one
// interface. The settings-file screens install the shell's part when they register; the
// composition root installs the rest over it. Without a host, and in every method a host
// leaves alone, the logic runs alone: messages, errors and the end go to the frame's own
// routines, everything else does nothing.
#include <QString>
#include <cstdint>

class QWidget;

namespace sfile {

class SettingsFilesHost {
public:
    virtual ~SettingsFilesHost() = default;
    // The program's message box by language id, its error reporter (message 432 with the
    // description) and its orderly end.
    virtual long messageBox(long id, long style, const QString& insert1);
    virtual void reportError(const QString& description);
    virtual void appEnd();
    // Save Settings, step one: while the settings screen is the current mode, check and
    // take over the open page's pending edits (it asks the user itself).
    virtual void commitOpenPage() {}
    // Records the path of the settings file last saved or applied (the main window shows
    // it in its caption).
    virtual void recordFileName(const QString&) {}
    // Puts a path into the main window's caption.
    virtual void setMainCaption(const QString&) {}
    // Repaints the main screens.
    virtual void refreshScreens() {}
    // While the settings screen is the current mode: refreshes its Current Settings list
    // for the selected page.
    virtual void refreshCurrentSettings() {}
    // A window of another screen by its name (the settings window "frmCfg" and its
    // Current Settings panel "frmCfgSensor" for the Setting List's marks); nullptr when
    // it does not exist.
    virtual QWidget* findWindow(const QString&) { return nullptr; }
    // The window of that name from the screen registry, created on first use (the
    // Setting List windows); nullptr: the settings files keep their own.
    virtual QWidget* screenWindow(const QString&) { return nullptr; }
    // Clears the live wave of the active graph window (a decimal-point change).
    virtual void clearLiveGraph() {}
    // An online apply changed the amplifier's intensity mode (for the sub-display value
    // kept for the program's end).
    virtual void intensityModeWritten(int32_t, int32_t) {}
};

// The installed host (nullptr: the defaults above). The caller keeps it alive while it
// is installed.
void setSettingsFilesHost(SettingsFilesHost* host);
SettingsFilesHost& settingsFilesHost();

// The message box, the error reporter and the orderly end of the host; the caller of
// endProgram returns at once afterwards.
long showMessage(long id, long style, const QString& insert1 = {});
void reportError(const QString& description);
void endProgram();
// Back to no host.
void resetSettingsFilesHooks();

} // namespace sfile
