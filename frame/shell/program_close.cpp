#include "frame/shell/program_close.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_files.h"
#include "frame/config/bank_config_file.h"
#include "frame/shell/help_and_screenshot.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "platform/controls/mdi_main_form.h"
#include "frame/shell/main_window_globals.h"
#include "frame/core/messages.h"
#include "frame/core/write_refusal.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_switching.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "frame/shell/window_layout.h"
#include "link/link_close.h"
#include "link/system_image.h"
#include "platform/paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <exception>

namespace {

shell::MainWindowAccess*& closingMainWindow()
{
    static shell::MainWindowAccess* window = nullptr;
    return window;
}

// One step of the sequence: a failure is reported and the sequence goes on.
template <typename Body>
void step(Body&& body)
{
    core::guarded(body);
}

void advanceProgress()
{
    gLngProgress += 10;
    fnkStepProgress(gLngProgress);
}

// The close asked for from the link: the quit question, and a program kept running
// exchanges again. While a message box is open (the box of the fault, or the one its
// caller shows next) the question waits until the box is gone: asked inside the box, it
// would come a second time when that box's own answer asks for the end. A program kept
// running lifts the close marked in the link's state.
void closeWhenNoBoxIsOpen(lnk::SystemImage& linkState, bool ask)
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QObject::connect(
            box, &QObject::destroyed, QCoreApplication::instance(),
            [&linkState, ask] {
                QTimer::singleShot(0, QCoreApplication::instance(),
                                   [&linkState, ask] { closeWhenNoBoxIsOpen(linkState, ask); });
            },
            Qt::SingleShotConnection);
        return;
    }
    int cancel = 0;
    shell::closeSequence(cancel, ask);
    if (cancel != 0)
        lnk::closeDeclined(linkState);
}

} // namespace

int32_t shell::lastModeToReopen(unsigned char mode, int32_t digOpen, int32_t grpOpen, int32_t cfgOpen, int32_t logOpen,
                            int32_t ifuOpen)
{
    if (digOpen == 0 && grpOpen == 0 && cfgOpen == 0 && logOpen == 0 && ifuOpen == 0)
        return 9999;
    switch (mode) {
    case ScreenMain: return digOpen != 0 ? mode : 9999;
    case ScreenGraph: return grpOpen != 0 ? mode : 9999;
    case ScreenSettings: return cfgOpen != 0 ? mode : 9999;
    case ScreenLogging: return logOpen != 0 ? mode : 9999;
    case ScreenIfu: return ifuOpen != 0 ? mode : 9999;
    default: return mode;
    }
}

void shell::settlePositionMode()
{
    const bool keep = gTypAppConfig.bytPositionMode == 1 || gTypAppConfig.bytPositionMode == 3;
    gTypAppConfig.bytPositionMode = keep ? 1 : 0;
    if (!keep)
        gTypAppConfig.strPosFileName = gStrObjectInfoLastFile;
}

void shell::closeSequence(int& cancel, bool ask)
{
    QString prompt = fnkLoadAppString(9903);
    if (ask && fnkMessageBoxText(prompt, vbOKCancel | vbQuestion) != vbOK) {
        cancel = 1;
        return;
    }

    step([] {
        FrmLoging& progress = frmLoging();
        progress.lblParsent->setText(QStringLiteral("1"));
        gLngProgress = 0;
        progress.pgsBar->setValue(1);
        progress.setWindowTitle(fncFenwickLoadResString(2006));
        progress.lblNaiyou->setText(QStringLiteral("Now Saving..."));
        QCoreApplication::processEvents();
        gLngProgressFast = 0;
        progress.show();
    });
    step([] {
        if (pblnFrmLog)
            shell::screenRegistry().modeScreen(ScreenLogging).saveChoices();
    });
    step([] { shell::settlePositionMode(); });
    step([] {
        QString fileName = cfg::lastBankConfigFileName();
        if (fnkWriteBankConfig(fileName, true, shell::progressWindowIfLoaded()) != -1)
            fnkMessageBox(0, vbCritical,
                          fncFenwickLoadResString(20512) + QLatin1Char('\n')
                              + core::fileAndReason(fileName, cfg::bankFileWriteFailure()));
    });
    step([] {
        if (FrmLoging* progress = shell::progressWindowIfLoaded()) {
            progress->setWindowTitle(fnkLoadAppString(1));
            progress->lblNaiyou->setText(QStringLiteral("Ending  ") + fnkLoadAppString(1) + QStringLiteral(" ..."));
        }
        advanceProgress();
    });
    step([] {
        for (int kind = 0; kind <= 7; ++kind) {
            if (kind == 2) {
                for (int window = 0; window < gIntGrpWindowCount && window < kGraphWindowCount; ++window)
                    subRecordOpenScreens(kind, window);
            } else {
                subRecordOpenScreens(kind, 0);
            }
        }
    });
    step([] {
        gLngLastMode = shell::lastModeToReopen(gBytScreenMode, gLngDigDisp, gLngGrpDisp, gLngCfgDisp, gLngLogDisp,
                                           gLngIfuDisp);
    });
    step([] {
        if (shell::MainWindowAccess* main = closingMainWindow())
            main->mainForm().hide();
        advanceProgress();
    });
    step([] {
        // The current channel's intensity mode and type as the main window's amplifier
        // holds them; without one, those of an amplifier never read.
        shell::MainWindowAccess* main = closingMainWindow();
        const lnk::SystemImage* state = main ? main->amplifierState() : nullptr;
        fnkWriteSettingIni(state ? *state : lnk::SystemImage());
        advanceProgress();
    });
    step([] { fnkWriteViewFile(plat::programFile(cfg::safePosFileName(gTypAppConfig.strPosFileName))); });
    step([] { subReleaseScript(); });
    step([] { shell::unloadProgressWindow(); });
    subFreeResourceEnd();
}

void shell::requestClose(lnk::SystemImage& linkState, bool ask)
{
    // Before the main window stands (the start-up) there is nothing to save yet: the
    // orderly end.
    if (!closingMainWindow()) {
        subAppEnd();
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [&linkState, ask] { closeWhenNoBoxIsOpen(linkState, ask); });
}

void shell::attachCloseToMainWindow(MainWindowAccess* mainWindow)
{
    closingMainWindow() = mainWindow;
}
