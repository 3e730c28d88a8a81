#pragma once
// The steps of the start-up that other parts of the program carry out: the instance
// checks, the configuration and view file, the main window and the screens. The
// start-up window receives them when it is made (the composition root hands in the
// program's, tests their own), beside the amplifier: the exchanges with it (the port,
// the detection, the reads) the window runs itself.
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

    // The channel count the status read gave (gLngStatusChCount) into the configuration
    // sets, then the count check of the configuration (-1 = ok).
    virtual int applyStatusChannelCount() = 0;

    // Main window and screens.
    virtual void showMainWindow() = 0;               // frmMAIN
    virtual bool copyBankConfigSets() = 0;           // fnkCopyBankConfigSets(-1); false after it reported
    virtual void showBankPanel() = 0;                // frmCfgBank: top 0, normal, 175 px wide
    virtual void showChannelInHeader(int channel) = 0;   // subDispChannel of frmCommon
    virtual void reopenScreens() = 0;                // fnkReopenScreens
    virtual long lastMode() = 0;                     // gLngLastMode of the view file
    virtual void activateScreen(long mode) = 0;      // subActivateScreen
    // The start has shown its screens (after activateScreen, when there was one to activate).
    virtual void startShown() {}

    // The connection dialog, shown modally; the choice is left in gIntStartupChoice.
    virtual void showStartupDialog(FrmStartUpDialog& dialog) = 0;
};
