#include "frame/startup/startup_window.h"

#include <algorithm>

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "frame/core/program_end.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_registry.h"
#include "frame/config/config_read_check.h"
#include "frame/config/label_file_check.h"
#include "frame/config/setting_ini.h"
#include "frame/startup/detection.h"
#include "frame/startup/startup_dialog.h"
#include "frame/core/startup_globals.h"
#include "frame/startup/stale_temporaries.h"
#include "frame/startup/start_failure.h"
#include "frame/startup/warm_up.h"
#include "platform/controls/control_util.h"
#include "frame/startup/startup_steps.h"
#include "lang/message_ids.h"
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/defaults.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "link/serial_link.h"
#include "platform/controls/paint_now.h"
#include "platform/controls/spoken_label.h"
#include "platform/ini_profile.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <QApplication>
#include <QList>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <exception>

namespace {

// The platform code both start-up roads set: the read of all settings pauses between its
// blocks only at code 1, which belongs to old single-user systems.
constexpr long kPlatformWithoutPauses = 2;

FrmStartUp* gStartUp = nullptr;

constexpr int kLogoBitmapId = 101;
const QString kBaudSuffix = QStringLiteral(",n,8,1");

QString portSettings()
{
    return gStrBaudRate + kBaudSuffix;
}

// The plain box of a configuration that cannot be loaded: no icon, OK, the title. The
// file that failed and the reason follow the text.
void showConfigurationFailure()
{
    plat::MessageBoxRequest request;
    request.title = fnkLoadAppString(1);
    request.text = fncFenwickLoadResString(30006);
    if (const QString why = cfg::readFailure(); !why.isEmpty())
        request.text += QStringLiteral("\n\n") + why;
    request.icon = plat::MbIcon::None;
    request.buttons = plat::MbButtons::Ok;
    plat::messageBoxService().show(request);
}

} // namespace

FrmStartUp* startup::startUpWindow()
{
    return gStartUp;
}

FrmStartUp::FrmStartUp(lnk::Amplifier& amp, StartupSteps& steps, QStringList arguments, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      amp_(amp),
      steps_(steps),
      arguments_(std::move(arguments))
{
    gStartUp = this;
    setObjectName(QStringLiteral("frmStartUp"));
    setWindowTitle(QStringLiteral("frmStartUp"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(480, 300);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAccessibleName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 480, 300);
    imgLogo->setAlignment(Qt::AlignCenter);
    ctl::setDecorative(imgLogo);   // the start-up picture behind everything

    shpComm = new QFrame(this);
    shpComm->setObjectName(QStringLiteral("shpComm"));
    shpComm->setAccessibleName(QStringLiteral("shpComm"));
    shpComm->setGeometry(10, 200, 460, 96);
    shpComm->setAutoFillBackground(true);
    QPalette orange = shpComm->palette();
    orange.setColor(QPalette::Window, QColor(255, 128, 0));
    shpComm->setPalette(orange);
    ctl::setDecorative(shpComm);   // the coloured panel behind the port's controls

    lblCom = new QLabel(QStringLiteral("COM PORT"), this);
    lblCom->setObjectName(QStringLiteral("lblCom"));
    lblCom->setGeometry(20, 204, 200, 22);
    cmbCom = new QComboBox(this);
    cmbCom->setObjectName(QStringLiteral("cmbCom"));
    ctl::nameByLabel(cmbCom, lblCom);   // spoken by its label
    // The whole width of the panel, so that the port's device shows whole.
    cmbCom->setGeometry(20, 228, 440, 26);
    cmdTest = new QPushButton(QStringLiteral("Set"), this);
    cmdTest->setObjectName(QStringLiteral("cmdTest"));
    cmdTest->setGeometry(250, 262, 100, 28);
    cmdEnd = new QPushButton(QStringLiteral("Cancel"), this);
    cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
    cmdEnd->setGeometry(360, 262, 100, 28);
    cmdTest->setAutoDefault(true);   // Enter on a focused button presses it
    cmdEnd->setAutoDefault(true);
    connect(cmdTest, &QPushButton::clicked, this, &FrmStartUp::cmdTest_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &FrmStartUp::cmdEnd_Click);

    dialog_ = new FrmStartUpDialog(this);
}

FrmStartUp::~FrmStartUp()
{
    setWaitCursor(false);
    if (gStartUp == this)
        gStartUp = nullptr;
}

void FrmStartUp::showPanel(bool visible)
{
    // A panel put away leaves the keyboard where it is, for the dialog to take it back:
    // the control that has it is hidden last, when no other control of the panel is left
    // to hand it to (each one hidden in turn would pass it to the next, and a cleared
    // focus is announced again on the control losing it).
    QList<QWidget*> controls = {shpComm, lblCom, cmbCom, cmdTest, cmdEnd};
    if (QWidget* focus = QApplication::focusWidget(); !visible && controls.removeOne(focus))
        controls.append(focus);
    for (QWidget* w : controls)
        w->setVisible(visible);
    if (visible) {
        if (!panelFitted_) {
            // A long device path shows whole in the open list.
            cmbCom->view()->setMinimumWidth(cmbCom->view()->sizeHintForColumn(0) + 2 * cmbCom->view()->frameWidth());
            fitPortPanel();
            centre();
            panelFitted_ = true;
        }
        activateWindow();
        cmbCom->setFocus(Qt::OtherFocusReason);
    }
}

void FrmStartUp::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    QPushButton* pressed = nullptr;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter))
        pressed = cmdTest;
    else if (plain && key == Qt::Key_Escape)
        pressed = cmdEnd;
    if (pressed && pressed->isVisible() && pressed->isEnabled()) {
        event->accept();
        pressed->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmStartUp::fitPortPanel()
{
    // The port list shows its longest entry (a port and its device) whole; the window
    // grows for a long device name, the logo staying in the middle.
    constexpr int kMargin = 20;
    constexpr int kDesignWidth = 480;
    int entryWidth = 0;
    for (int i = 0; i < cmbCom->count(); ++i)
        entryWidth = std::max(entryWidth, cmbCom->fontMetrics().horizontalAdvance(cmbCom->itemText(i)));
    const int listWidth = std::max(kDesignWidth - 2 * kMargin, entryWidth + 40);   // room for the arrow
    const int width = listWidth + 2 * kMargin;
    setFixedSize(width, height());
    imgLogo->setGeometry(0, 0, width, height());
    shpComm->setGeometry(kMargin / 2, shpComm->y(), width - kMargin, shpComm->height());
    cmbCom->setGeometry(kMargin, cmbCom->y(), listWidth, cmbCom->height());
    cmdEnd->move(width - kMargin - cmdEnd->width(), cmdEnd->y());
    cmdTest->move(cmdEnd->x() - 10 - cmdTest->width(), cmdTest->y());
}

void FrmStartUp::centre()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmStartUp::setWaitCursor(bool wait)
{
    if (wait == waitCursor_)
        return;
    waitCursor_ = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void FrmStartUp::load()
{
    // An end the link asks for from here on is that of a start that cannot go on.
    const startup::StartUnderWay start(amp_);
    try {
        runLoad();
    } catch (const std::exception& error) {
        shell::unloadProgressWindow();
        subReportError(error);
    }
    setWaitCursor(false);
}

void FrmStartUp::runLoad()
{
    gLngStartupRunning = 999;

    if (!fnkLoadResLibrary()) {
        core::setExitStatus(core::ExitStatus::LanguageLibrary);
        subFreeResourceEnd();
        return;
    }
    subSetFormTexts(QStringLiteral("frmStartUp"));
    imgLogo->setPixmap(fncFenwickLoadResImage2(kLogoBitmapId));
    setWindowTitle(fnkLoadAppString(1));   // no title bar, but screen readers read it

    // Neither check touches the serial port.
    if (steps_.isAnotherInstanceRunning()) {
        core::setExitStatus(core::ExitStatus::AnotherProgram);
        fnkMessageBox(470, vbCritical);
        subFreeResourceEnd();
        return;
    }
    if (steps_.isForeignProgramRunning()) {
        core::setExitStatus(core::ExitStatus::AnotherProgram);
        fnkMessageBox(471, vbCritical);
        subFreeResourceEnd();
        return;
    }
    // No other instance runs: what an interrupted write of an earlier run left goes.
    startup::removeStaleTemporaryFiles(plat::programDir());

    cmbCom->clear();
    // Each entry names the device behind the port, so that the user can tell them apart.
    const QStringList devices = plat::SerialPort::devicePaths();
    for (int port = 1; port <= 16; ++port) {
        const QString device = devices.value(port - 1);
        const QString entry = QStringLiteral("COM") + plat::vbStr(static_cast<int64_t>(port))
                              + (device.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + device);
        cmbCom->addItem(entry);
        cmbCom->setItemData(port - 1, entry, Qt::ToolTipRole);
    }
    // The panel is fitted to its entries when it first shows: measuring them needs the
    // fonts, which the logo alone does not, and loading them would hold up the
    // connection.
    panelFitted_ = false;
    centre();
    cmbCom->setCurrentIndex(0);
    showPanel(false);
    show();
    QCoreApplication::processEvents();

    if (steps_.loadAppConfig() != -1) {
        core::setExitStatus(core::ExitStatus::ProgramFiles);
        showConfigurationFailure();
        subFreeResourceEnd();
        return;
    }
    if (core::programEnding())
        return;
    int settingRead;
    {
        const plat::ProfileReadScope readOnce(plat::programFile(QStringLiteral("Setting.INI")));
        settingRead = fnkReadSettingIni(amp_.image());
    }
    if (settingRead != -1) {
        core::setExitStatus(core::ExitStatus::ProgramFiles);
        shell::unloadProgressWindow();
        subAppEnd();
        return;
    }
    steps_.resetMonitoringGlobals();
    amp_.clearLinkBusy();

    // The view file: the bank file's position file, else the last run's, else the
    // language's default.
    QString viewName = plat::lastPathComponent(steps_.positionModeFileName());
    if (viewName.isEmpty())
        viewName = gStrObjectInfoLastFile;
    if (!plat::fileExists(plat::programFile(viewName)))
        viewName = gStrObjectInfoDefFile;
    if (steps_.loadViewFile(plat::programFile(viewName)) == 0) {
        core::setExitStatus(core::ExitStatus::ProgramFiles);
        shell::unloadProgressWindow();
        subAppEnd();
        return;
    }
    if (core::programEnding())
        return;
    // The windows' texts: a label file cut short is named and not applied.
    cfg::checkLabelFile();

    cmbCom->setCurrentIndex(std::clamp(gIntComPort, 1, 16) - 1);
    amp_.clearLinkBusy();

    // "-l" exactly: the communication log is on and starts empty.
    if (arguments_ == QStringList{QStringLiteral("-l")}) {
        amp_.image().gLngCommLog = 1;
        const QString logFile = plat::programFile(QStringLiteral("VeltLog.txt"));
        if (QFile::exists(logFile))
            QFile::remove(logFile);
    } else {
        amp_.image().gLngCommLog = 0;
    }

    gBytScreenMode = 0;
    amp_.image().gIntCurCh = 0;
    amp_.image().gIntGrpCommState = 0;

    // What the windows after the connection need anyway is done while the detection's
    // requests are on the line.
    startup::queueWarmUp();
    bool loadEnds = false;
    connectionLoop(loadEnds);
    if (loadEnds || core::programEnding())
        return;

    amp_.image().gIntStartupConnecting = 0;
    setWaitCursor(false);

    subCheckFirmware(amp_);
    if (core::programEnding())
        return;
    gBytScreenMode = 1;
    // The pauses between read blocks belong to the old single-user systems; this one
    // counts as the later family.
    gLngPlatform = kPlatformWithoutPauses;

    hide();
    showLoadingProgress();
    core::clearOpenDialogs();
    setWaitCursor(true);

    steps_.showMainWindow();
    if (core::programEnding())
        return;
    fnkStepProgress(gLngProgress);

    if (!readAllSettingsInFront())
        return;
    if (core::programEnding())
        return;

    fnkStepProgress(gLngProgress);
    if (amp_.image().gLngOnline == 1) {
        steps_.showChannelInHeader(amp_.image().gIntCurCh);
    } else if (!steps_.copyBankConfigSets()) {
        abandonLoading();
        return;
    }
    if (core::programEnding())
        return;
    steps_.showBankPanel();
    if (gLngProgress != 100)
        fnkStepProgress(gLngProgress);

    finishStart();
    if (core::programEnding())
        return;
    fnkSendAfterChange(amp_);
    gLngStartupRunning = 0;
    startFinished();
}

void FrmStartUp::connectionLoop(bool& loadEnds)
{
    for (;;) {
        amp_.image().gLngOnline = 1;
        amp_.image().gIntStartupConnecting = -1;
        setWaitCursor(true);
        // The detection blocks without events: what is shown is painted first.
        ctl::paintShownWindows();
        subClosePort(amp_);
        const QString result =
            fnkOpenPort(amp_, gIntComPort, portSettings()) ? fnkDetectAmps(amp_) : QStringLiteral("9000");
        if (core::programEnding()) {
            loadEnds = true;
            return;
        }
        if (result == QLatin1String("0000"))
            return;

        setWaitCursor(false);
        gIntStartupChoice = StartNone;
        steps_.showStartupDialog(*dialog_);
        QCoreApplication::processEvents();
        for (;;) {
            if (core::programEnding()) {
                loadEnds = true;
                return;
            }
            if (gIntStartupChoice == StartCommSetting) {
                showPanel(true);
                waitOnPanel();
                if (panelFinished_ || core::programEnding()) {
                    loadEnds = true;   // the panel road did the rest
                    return;
                }
                // The panel's Cancel: the dialog again, and its answer is acted on here
                // (CommSetting shows the panel again).
                steps_.showStartupDialog(*dialog_);
                QCoreApplication::processEvents();
                continue;
            }
            break;
        }
        if (gIntStartupChoice == StartOffline) {
            fnkDetectAmps(amp_);   // with the offline answer: the model list only
            subClosePort(amp_);
            subResetLinkState(amp_);
            amp_.image().gLngOnline = 0;
            loadOfflineDefaults();
            if (core::programEnding())
                loadEnds = true;
            return;
        }
        if (gIntStartupChoice != StartRetry) {
            // The dialog closed without an answer (Exit ends the program).
            loadEnds = true;
            return;
        }
    }
}

void FrmStartUp::loadOfflineDefaults()
{
    if (amp_.image().gAryAmpType.empty())
        amp_.image().gAryAmpType.resize(2);
    const int16_t type = gBlnLastAmpGiven ? static_cast<int16_t>(gIntLastAmp) : int16_t{6};
    amp_.image().gAryAmpType[0] = type;
    fnkLoadDefaults(amp_, type);
}

void FrmStartUp::waitOnPanel()
{
    QEventLoop wait;
    panelWait_ = &wait;
    while (gIntStartupChoice == StartCommSetting && !panelFinished_ && !core::programEnding())
        wait.exec();
    panelWait_ = nullptr;
}

void FrmStartUp::cmdEnd_Click()
{
    showPanel(false);
    gIntStartupChoice = StartNone;
    dialog_->askAgainAfterPortPanel();
    // The waiting load asks the dialog again and acts on its answer; without a waiting
    // load the dialog is asked here.
    if (panelWait_)
        panelWait_->quit();
    else
        steps_.showStartupDialog(*dialog_);
}

void FrmStartUp::showLoadingProgress()
{
    FrmLoging& progress = frmLoging();
    progress.lblParsent->setText(QStringLiteral("1"));
    gLngProgress = 0;
    progress.pgsBar->setValue(1);
    progress.setWindowTitle(fnkLoadAppString(1));
    progress.lblNaiyou->setText(QStringLiteral("Now Loading..."));
    progress.show();
    ctl::paintNow(&progress);
}

void FrmStartUp::raiseLoadingProgress()
{
    if (FrmLoging* progress = shell::progressWindowIfLoaded(); progress && progress->isVisible())
        progress->raise();
}

bool FrmStartUp::readAllSettingsInFront()
{
    for (;;) {
        // The read blocks without events: the main window and the progress window (kept
        // in front of it) are painted first.
        raiseLoadingProgress();
        ctl::paintShownWindows();
        // A fault the read reports and cannot go on after is told in the box that ends
        // the start; what it reports and goes on after shows when the read is over.
        core::ReportHold reports;
        const bool read = fnkReadAllSettings(amp_);
        reports.release();
        if (read) {
            // The screens take what follows from the settings (the graph windows' scales
            // from the display range), as after the read of a screen switch.
            shell::screenRegistry().forEachPart([](shell::ScreenPart& part) { part.settingsRead(); });
            return true;
        }
        // The read has reported. A close it asked for (Cancel in its box) asks its quit
        // question once the boxes are gone; its answer decides what follows.
        abandonLoading();
        waitForPendingClose();
        if (core::programEnding())
            return false;
        // The program runs on, but without the amplifier's settings no screen may open:
        // what they would show comes from settings that were never read. Read them again,
        // or close the usual way; a close declined asks again.
        if (fnkMessageBox(msg::kSettingsNotReadRetry, vbRetryCancel | vbExclamation) != vbRetry) {
            lnk::linkCloseProgram(amp_);
            waitForPendingClose();
            if (core::programEnding())
                return false;
            continue;
        }
        showLoadingProgress();
        setWaitCursor(true);
    }
}

void FrmStartUp::waitForPendingClose()
{
    while (amp_.image().closePending && !core::programEnding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void FrmStartUp::abandonLoading()
{
    shell::unloadProgressWindow();
    setWaitCursor(false);
}

void FrmStartUp::startFinished()
{
    shell::screenRegistry().forEachPart([](shell::ScreenPart& part) { part.startFinished(); });
}

void FrmStartUp::finishStart()
{
    gIntReopening = -1;
    steps_.reopenScreens();
    gIntReopening = 0;
    if (core::programEnding())
        return;
    gLngProgress += 100;
    fnkStepProgress(gLngProgress);
    if (FrmLoging* progress = shell::progressWindowIfLoaded())
        progress->repaint();
    // The screen of the last mode comes to the front while the progress window still
    // stands before the main window: the keyboard's place is chosen before the main
    // window becomes the active one, so that it moves once, straight there.
    core::clearOpenDialogs();
    const long mode = steps_.lastMode();
    if (mode != 9999) {
        gBytScreenMode = static_cast<unsigned char>(mode);
        steps_.activateScreen(mode);
    }
    shell::unloadProgressWindow();
    core::clearOpenDialogs();
    setWaitCursor(false);
    steps_.startShown();
}

void FrmStartUp::closeEvent(QCloseEvent* event)
{
    // No control box: the window stays. While the port panel shows, closing it means the
    // panel's Cancel, which brings back the dialog whose Exit ends the program.
    event->ignore();
    if (cmdEnd->isVisible() && panelWait_ && !panelRoadRunning_)
        cmdEnd_Click();
}

void FrmStartUp::cmdTest_Click()
{
    // The road lets events run while it waits for replies; a click meanwhile must not
    // start it a second time.
    if (panelRoadRunning_ || panelFinished_)
        return;
    panelRoadRunning_ = true;
    const startup::StartUnderWay start(amp_);
    try {
        runPanelRoad();
    } catch (const std::exception& error) {
        shell::unloadProgressWindow();
        subReportError(error);
    }
    panelRoadRunning_ = false;
    setWaitCursor(false);
    if (panelWait_ && (panelFinished_ || core::programEnding()))
        panelWait_->quit();
}

void FrmStartUp::runPanelRoad()
{
    const int port = cmbCom->currentIndex() + 1;

    subClosePort(amp_);
    if (!fnkOpenPort(amp_, port, portSettings()))
        return;   // the link has shown its message; the panel stays

    QString result = fnkReadModelInfo(amp_, QStringLiteral("0501")).code;
    if (result != QLatin1String("0000")) {
        QCoreApplication::processEvents();
        result = fnkReadModelInfo(amp_, QStringLiteral("0501")).code;
    }
    if (core::programEnding())
        return;
    if (result != QLatin1String("0000")) {
        fnkMessageBox(408, vbExclamation);
        return;
    }

    gBytScreenMode = 1;
    gIntComPort = port;
    amp_.image().gLngOnline = 1;

    if (steps_.loadAppConfig() != -1) {
        core::setExitStatus(core::ExitStatus::ProgramFiles);
        showConfigurationFailure();
        subFreeResourceEnd();
        return;
    }
    if (fnkReadStatus(amp_, QStringLiteral("0601")).code == QLatin1String("0000")
        && steps_.applyStatusChannelCount() != -1) {
        subFreeResourceEnd();
        return;
    }
    if (core::programEnding())
        return;

    fnkDetectAmps(amp_);
    amp_.image().gIntStartupConnecting = 0;
    if (core::programEnding())
        return;
    subCheckFirmware(amp_);
    if (core::programEnding())
        return;
    fnkAmpRead(amp_);
    if (core::programEnding())
        return;

    setWaitCursor(false);
    hide();
    showLoadingProgress();
    core::clearOpenDialogs();
    steps_.showMainWindow();
    // With the main window up the start-up's waiting load has nothing left to do.
    panelFinished_ = true;
    if (core::programEnding())
        return;

    if (!readAllSettingsInFront())
        return;
    if (core::programEnding())
        return;
    steps_.showBankPanel();
    // Neither road pauses between read blocks: the panel road counts as the later family
    // too.
    gLngPlatform = kPlatformWithoutPauses;
    finishStart();
    if (!core::programEnding())
        startFinished();
}
