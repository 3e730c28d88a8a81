#pragma once
// What the settings files need of the program and of the screens around them, in the
// few narrow services their callers use. The composition root makes them and hands them
// to the entry points (Save, Load, the Setting List), which pass them down to the
// objects and routines doing the work; tests hand in recorders the same way.
#include <QString>
#include <cstdint>

class QWidget;

namespace lnk {
class ImageDefaults;
class SettingsAccess;
struct SystemImage;
}

namespace sfile {

// The program's message box by language id, its error reporter (message 432 with the
// description) and its orderly end.
class FileMessages {
public:
    virtual ~FileMessages() = default;
    virtual long messageBox(long id, long style, const QString& insert1) = 0;
    virtual void reportError(const QString& description) = 0;
    virtual void appEnd() = 0;
};

// The main window's record of the settings file last saved or applied.
class MainWindowFile {
public:
    virtual ~MainWindowFile() = default;
    // Keeps the path (the program's end and the caption use it).
    virtual void recordFileName(const QString& path) = 0;
    // Puts a path into the main window's caption.
    virtual void setMainCaption(const QString& path) = 0;
};

// The settings screen, while it is the current mode.
class SettingsScreenLink {
public:
    virtual ~SettingsScreenLink() = default;
    // Save Settings, step one: check and take over the open page's pending edits (it
    // asks the user itself).
    virtual void commitOpenPage() = 0;
    // Refreshes its Current Settings list for the selected page.
    virtual void refreshCurrentSettings() = 0;
};

// The main screens an apply changes.
class MainScreens {
public:
    virtual ~MainScreens() = default;
    // Repaints the main screens.
    virtual void refreshScreens() = 0;
    // Clears the live wave of the active graph window (a decimal-point change).
    virtual void clearLiveGraph() = 0;
    // An online apply changed the amplifier's intensity mode (for the sub-display value
    // kept for the program's end).
    virtual void intensityModeWritten(int32_t oldMode, int32_t newMode) = 0;
};

// The settings screen's windows the Setting List reads its marks from: the settings
// window (frmCfg) and its Current Settings panel (frmCfgSensor); nullptr while one does
// not exist.
class SettingsScreenWindows {
public:
    virtual ~SettingsScreenWindows() = default;
    virtual QWidget* settingsWindow() = 0;
    virtual QWidget* currentSettingsPanel() = 0;
};

// The services of Save, Load and the Setting List, as the composition root hands them
// in. It keeps them alive for the program's run. The amplifier, in its settings role, is
// the one the settings are read from and written to; offline, its defaults give the
// default set of a type and the levels moved to another decimal point.
struct SettingsFilesServices {
    lnk::SettingsAccess& amplifier;
    FileMessages& messages;
    MainWindowFile& mainWindow;
    SettingsScreenLink& settingsScreen;
    MainScreens& screens;
    SettingsScreenWindows& windows;
    lnk::ImageDefaults& defaults;
};

// The orderly end through the messages' service, marked in the amplifier's state
// (linkState): the link starts no further exchange once it was asked for. The caller
// returns at once afterwards.
void endProgram(lnk::SystemImage& linkState, FileMessages& messages);

// The program's message box, error reporter and end over the frame's own routines.
class ProgramFileMessages final : public FileMessages {
public:
    long messageBox(long id, long style, const QString& insert1) override;
    void reportError(const QString& description) override;
    void appEnd() override;
};

} // namespace sfile
