// The program's start-up steps, each the call of the part it belongs to (the monitoring
// globals included: the graph resets its own at start-up).
#include "app/program_startup_steps.h"
#include "app/screen_wiring.h"
#include "app/startup_steps.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_files.h"
#include "frame/core/app_info.h"
#include "app/detection.h"
#include "app/instance_front.h"
#include "frame/core/language_library.h"
#include "frame/shell/main_window.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/shared/graph/graph_state.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/config/setting_ini.h"
#include "app/startup_dialog.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "link/command_builders.h"
#include "link/defaults.h"
#include "link/link_hooks.h"
#include "link/read_all.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/serial_link.h"
#include "platform/front_request.h"
#include "platform/process.h"
#include "settings_screen/bank_routines.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace {

std::unique_ptr<plat::SingleInstanceLock>& instanceLock()
{
    static std::unique_ptr<plat::SingleInstanceLock> lock;
    return lock;
}

// The answer to a second start's requests; it belongs to the application object.
QPointer<plat::FrontRequests>& frontRequests()
{
    static QPointer<plat::FrontRequests> requests;
    return requests;
}

class ProgramStartupSteps : public StartupSteps {
public:
    ProgramStartupSteps() { startup::installDetectionHooks(); }

    bool isAnotherInstanceRunning() override
    {
        // Held for the whole run; released by the system when the process ends.
        auto& lock = instanceLock();
        if (!lock)
            lock = std::make_unique<plat::SingleInstanceLock>(core::programName());
        if (lock->isLocked())
            return false;
        if (lock->tryLock()) {
            // A second start asks this run to show itself.
            if (!frontRequests()) {
                frontRequests() = new plat::FrontRequests(plat::frontRequestPath(*lock),
                                                          [] { startup::bringWindowsToFront(); });
                frontRequests()->setParent(QCoreApplication::instance());
            }
            frontRequests()->listen();
            return false;
        }
        // The running program comes to the front; the message then says why.
        plat::askToComeToFront(plat::frontRequestPath(*lock));
        return true;
    }
    bool isForeignProgramRunning() override { return plat::isProgramRunning(QStringLiteral("Pellroth")); }

    int loadAppConfig() override { return fnkLoadAppConfig(); }
    QString positionModeFileName() override
    {
        return gTypAppConfig.bytPositionMode != 0 ? gTypAppConfig.strPosFileName : QString();
    }
    int loadViewFile(const QString& path) override { return fnkLoadViewFile(path); }
    void resetMonitoringGlobals() override
    {
        mon::resetGraphAtStartup();
        gIntLinkBusy = 0;
        gIntGrpCommState = 0;
    }

    void closePortIfHeld() override { subClosePort(); }
    bool openPort(int portNumber, const QString& settings) override { return fnkOpenPort(portNumber, settings); }
    QString detectAmps() override { return fnkDetectAmps(); }
    void resetLinkState() override { subResetLinkState(); }
    void loadOfflineDefaults() override
    {
        if (gAryAmpType.empty())
            gAryAmpType.resize(2);
        // The model of the previous run when Setting.INI names one, else the air-particle type.
        const int16_t type = gBlnLastAmpGiven ? static_cast<int16_t>(gIntLastAmp) : int16_t{6};
        gAryAmpType[0] = type;
        fnkLoadDefaults(type);
    }
    void checkFirmware() override { subCheckFirmware(); }
    QString readModelInfo() override
    {
        return fnkReadModelInfo(QStringLiteral("0501")).code;
    }
    QString readStatus() override
    {
        return fnkReadStatus(QStringLiteral("0601")).code;
    }
    int applyStatusChannelCount() override
    {
        gDblChCount = gLngStatusChCount;
        startup::applyConnectedChannelCount();
        return fnkCheckAmpCountMax();
    }
    bool ampRead() override { return fnkAmpRead(); }
    void sendOperation97() override { fnkSendAfterChange(); }

    void showMainWindow() override
    {
        // A start always brings up a fresh main window (tests start more than once).
        shell::destroyMainWindow();
        startup::registerProgramScreens();
        FrmMAIN& window = frmMAIN();
        window.setWindowState(ctl::kVbMaximized);
        window.show();
    }
    bool readAllSettings() override { return fnkReadAllSettings(); }
    void closeProgram() override { lnk::linkCloseProgram(); }
    bool copyBankConfigSets() override { return fnkCopyBankConfigSets(-1); }
    void showBankPanel() override { shell::showBankPanelAtTop(); }
    void showChannelInHeader(int channel) override
    {
        if (FrmCommon* header = mon::channelHeader())
            header->subDispChannel(channel);
    }
    void reopenScreens() override { fnkReopenScreens(); }
    long lastMode() override { return gLngLastMode; }
    void activateScreen(long mode) override { subActivateScreen(static_cast<unsigned char>(mode)); }

    void showStartupDialog(FrmStartUpDialog& dialog) override { dialog.exec(); }
};

StartupSteps*& installedSteps()
{
    static StartupSteps* steps = nullptr;
    return steps;
}

} // namespace

StartupSteps& startup::startupSteps()
{
    if (installedSteps())
        return *installedSteps();
    static ProgramStartupSteps program;
    return program;
}

void setStartupSteps(StartupSteps* steps)
{
    installedSteps() = steps;
}

void startup::releaseInstanceLock()
{
    instanceLock().reset();
}
