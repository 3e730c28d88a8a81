#pragma once
// frmStartUp: the start-up window. Its load runs the start of the program: language
// library, instance checks, configuration, Setting.INI and view file, the connection
// loop with the start-up dialog, then the main window. The COM-port panel (hidden at
// load) is the second road to a running program. The steps that belong to other parts
// of the program come in with the window (startup_steps.h); the exchanges with the
// amplifier it is handed (port, detection, firmware check, reads, the read of all
// settings and the operation after it) it runs itself.
#include <QWidget>
#include <memory>

class FrmStartUpDialog;
class QComboBox;
class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class StartupSteps;
namespace lnk {
class Amplifier;
}

class FrmStartUp : public QWidget {
    Q_OBJECT
public:
    // The amplifier and the steps must outlive the window.
    FrmStartUp(lnk::Amplifier& amp, StartupSteps& steps, QStringList arguments, QWidget* parent = nullptr);
    ~FrmStartUp() override;

    QLabel* imgLogo = nullptr;
    QFrame* shpComm = nullptr;
    QLabel* lblCom = nullptr;
    QComboBox* cmbCom = nullptr;
    QPushButton* cmdTest = nullptr;
    QPushButton* cmdEnd = nullptr;
    FrmStartUpDialog* startupDialog() const { return dialog_; }

    // The load: the normal road of the start.
    void load();
    // "Set" of the COM-port panel: the panel road.
    void cmdTest_Click();
    // "Cancel" of the panel: hides it and asks the start-up dialog again.
    void cmdEnd_Click();

    bool panelRoadFinished() const { return panelFinished_; }

protected:
    // No control box: the window stays loaded for the whole run.
    void closeEvent(QCloseEvent* event) override;
    // On the COM-port panel Enter presses the focused button, else Set; Esc is Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPanel(bool visible);
    // Sizes the port list (and the window) so that every entry shows whole.
    void fitPortPanel();
    // Places the window in the middle of the screen.
    void centre();
    void waitOnPanel();
    void setWaitCursor(bool wait);
    void showLoadingProgress();
    void raiseLoadingProgress();   // in front of the main window shown after it
    void finishStart();    // reopen screens, progress to 100, last mode
    void startFinished();  // the screens hear that the start is over
    // Reads all settings with the progress window in front. A read that failed is read
    // again at the user's word, or the program closes the usual way: false only when the
    // program ends, the loading abandoned.
    bool readAllSettingsInFront();
    // Lets events run while a close that the link asked for waits for its quit question.
    void waitForPendingClose();
    void abandonLoading();   // progress window away, normal cursor back
    void connectionLoop(bool& loadEnds);
    void runLoad();
    void runPanelRoad();
    // The offline channel 0 takes the model of the previous run when Setting.INI names
    // one, else the air-particle type, with its default settings.
    void loadOfflineDefaults();

    lnk::Amplifier& amp_;
    StartupSteps& steps_;
    QStringList arguments_;
    FrmStartUpDialog* dialog_ = nullptr;
    bool panelFinished_ = false;
    bool panelFitted_ = false;   // the panel has been fitted to its entries
    bool waitCursor_ = false;
    bool panelRoadRunning_ = false;   // a second "Set" while the road runs is ignored
    QEventLoop* panelWait_ = nullptr;
};

// The start-up window of the run (nullptr before Main loaded it).
namespace startup {
FrmStartUp* startUpWindow();
} // namespace startup
