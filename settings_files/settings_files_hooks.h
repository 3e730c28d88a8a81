#pragma once
// What the settings files need of the screens around them. The composition root installs
// these; unset members do nothing, so the logic runs alone in tests.
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace sfile {

struct SettingsFilesHooks {
    // The program's message box by language id, its error reporter (message 432 with the
    // description) and its orderly end. Unset: the frame's own.
    std::function<long(long id, long style, const QString& insert1)> messageBox;
    std::function<void(const QString& description)> reportError;
    std::function<void()> appEnd;
    // Save Settings, step one: while the settings screen is the current mode, check and
    // take over the open page's pending edits (it asks the user itself).
    std::function<void()> commitOpenPage;
    // Records the path of the settings file last saved or applied (the main window shows
    // it in its caption).
    std::function<void(const QString& path)> recordFileName;
    // Puts a path into the main window's caption.
    std::function<void(const QString& path)> setMainCaption;
    // Repaints the main screens.
    std::function<void()> refreshScreens;
    // While the settings screen is the current mode: refreshes its Current Settings list
    // for the selected page.
    std::function<void()> refreshCurrentSettings;
    // A window of another screen by its name (the settings window "frmCfg" and its
    // Current Settings panel "frmCfgSensor" for the Setting List's marks); nullptr when
    // it does not exist.
    std::function<QWidget*(const QString& name)> findWindow;
    // The window of that name from the screen registry, created on first use (the
    // Setting List windows); unset or nullptr: the settings files keep their own.
    std::function<QWidget*(const QString& name)> screenWindow;
    // Clears the live wave of the active graph window (a decimal-point change).
    std::function<void()> clearLiveGraph;
    // An online apply changed the amplifier's intensity mode (for the sub-display value
    // kept for the program's end).
    std::function<void(int32_t oldMode, int32_t newMode)> intensityModeWritten;
};

SettingsFilesHooks& settingsFilesHooks();

// Calls through the hooks (or the frame's routines when unset).
long showMessage(long id, long style, const QString& insert1 = {});
void reportError(const QString& description);
// The orderly end; the caller returns at once afterwards.
void endProgram();
// Removes every hook.
void resetSettingsFilesHooks();

} // namespace sfile
