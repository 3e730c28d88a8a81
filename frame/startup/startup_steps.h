#pragma once
// The steps of the start-up that other parts of the program carry out: the instance
// checks, the configuration and view file, the serial link and the amplifier
// detection, the main window and the screens. The start-up window receives them when it
// is made: the composition root hands in the program's, tests their own.
#include <QString>

class FrmStartUpDialog;

class StartupSteps {
public:
    virtual ~StartupSteps() = default;

    // Instance checks (before the port is touched).
    virtual bool isAnotherInstanceRunning() = 0;
    virtual bool isForeignProgramRunning() = 0;

    // Configuration and view file.
    virtual int loadAppConfig() = 0;                 // fnkLoadAppConfig: -1 when loaded
    virtual QString positionModeFileName() = 0;      // PosFileName when PositionMode is set, else ""
    virtual int loadViewFile(const QString& path) = 0;   // fnkLoadViewFile: 0 = failed
    virtual void resetMonitoringGlobals() = 0;

    // Serial link and detection.
    virtual void closePortIfHeld() = 0;              // subClosePort when the link holds the port
    virtual bool openPort(int port, const QString& settings) = 0;   // fnkOpenPort
    virtual QString detectAmps() = 0;                // fnkDetectAmps: "0000" when identified
    virtual void resetLinkState() = 0;               // subResetLinkState
    virtual void loadOfflineDefaults() = 0;          // type 6 on channel 0, its defaults
    virtual void checkFirmware() = 0;                // subCheckFirmware
    virtual QString readModelInfo() = 0;             // "0501"
    virtual QString readStatus() = 0;                // "0601"
    virtual int applyStatusChannelCount() = 0;       // counts into the sets, then the count check (-1 = ok)
    virtual bool ampRead() = 0;                      // fnkAmpRead
    virtual void sendOperation97() = 0;              // operation "97" to channel 0, "0000"

    // Main window and screens.
    virtual void showMainWindow() = 0;               // frmMAIN
    virtual bool readAllSettings() = 0;              // fnkReadAllSettings; false after it reported
    // The program's usual close with its quit question, as the link asks for it:
    // lnk::closePending while the question waits, lifted when the user keeps the program.
    virtual void closeProgram() = 0;
    virtual bool copyBankConfigSets() = 0;           // fnkCopyBankConfigSets(-1); false after it reported
    virtual void showBankPanel() = 0;                // frmCfgBank: top 0, normal, 175 px wide
    virtual void showChannelInHeader(int channel) = 0;   // subDispChannel of frmCommon
    virtual void reopenScreens() = 0;                // fnkReopenScreens
    virtual long lastMode() = 0;                     // gLngLastMode of the view file
    virtual void activateScreen(long mode) = 0;      // subActivateScreen

    // The connection dialog, shown modally; the choice is left in gIntStartupChoice.
    virtual void showStartupDialog(FrmStartUpDialog& dialog) = 0;
};
