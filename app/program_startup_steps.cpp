// The program's start-up steps, each the call of the part it belongs to (the monitoring
// globals included: the graph resets its own at start-up).
#include "app/program_startup_steps.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_files.h"
#include "frame/config/setting_ini.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/main_window.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "frame/startup/detection.h"
#include "frame/startup/instance_check.h"
#include "frame/startup/startup_dialog.h"
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/defaults.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "link/serial_link.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "settings_screen/bank_routines.h"

ProgramStartupSteps::ProgramStartupSteps(lnk::Amplifier& amp, mon::MonitoringServices& monitoring)
    : amp_(amp), monitoring_(monitoring)
{
}

bool ProgramStartupSteps::isAnotherInstanceRunning() { return startup::isAnotherInstanceRunning(); }
bool ProgramStartupSteps::isForeignProgramRunning() { return startup::isForeignProgramRunning(); }

int ProgramStartupSteps::loadAppConfig()
{
    // The readers take their keys one by one: each file is read once for all of them.
    const plat::ProfileReadScope appConfig(plat::programFile(cfg::appConfigFileName()));
    const plat::ProfileReadScope defaults(plat::programFile(cfg::defaultBankConfigFileName()));
    const plat::ProfileReadScope parameters(plat::programFile(cfg::parameterFileName()));
    const plat::ProfileReadScope specialCharacters(plat::programFile(kSpecialCharFileName));
    return fnkLoadAppConfig();
}
QString ProgramStartupSteps::positionModeFileName()
{
    return gTypAppConfig.bytPositionMode != 0 ? gTypAppConfig.strPosFileName : QString();
}
int ProgramStartupSteps::loadViewFile(const QString& path) { return fnkLoadViewFile(path); }
void ProgramStartupSteps::resetMonitoringGlobals()
{
    monitoring_.graph().resetAtStartup();
    amp_.image().gIntGrpCommState = 0;
}

int ProgramStartupSteps::applyStatusChannelCount()
{
    amp_.image().gDblChCount = amp_.image().gLngStatusChCount;
    startup::applyConnectedChannelCount(amp_.image());
    return fnkCheckAmpCountMax(amp_.image());
}
void ProgramStartupSteps::showMainWindow()
{
    // A start always brings up a fresh main window (tests start more than once) over the
    // screens the program registered once, before the start.
    shell::destroyMainWindow();
    FrmMAIN& window = frmMAIN(amp_);
    window.setWindowState(ctl::kVbMaximized);
    // It becomes the active window once its screen stands (startShown), the keyboard then
    // on the control the start chose: shown active, it would give the keyboard to its
    // first control (a toolbar button) on the way.
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();
    startHold_.reset();
    startHold_.emplace(window.area());
}
bool ProgramStartupSteps::copyBankConfigSets() { return fnkCopyBankConfigSets(amp_.image(), -1); }
void ProgramStartupSteps::showBankPanel() { shell::showBankPanelAtTop(); }
void ProgramStartupSteps::showChannelInHeader(int channel)
{
    monitoring_.channelHeader().showChannel(channel);
}
void ProgramStartupSteps::reopenScreens() { fnkReopenScreens(); }
long ProgramStartupSteps::lastMode() { return gLngLastMode; }
void ProgramStartupSteps::activateScreen(long mode)
{
    subActivateScreen(static_cast<unsigned char>(mode));
    startHold_.reset();
    frmMAIN(amp_).startedOn(static_cast<unsigned char>(mode));
}

void ProgramStartupSteps::startShown()
{
    startHold_.reset();
    FrmMAIN& window = frmMAIN(amp_);
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (window.isVisible() && !window.isActiveWindow())
        window.activateWindow();
}

void ProgramStartupSteps::showStartupDialog(FrmStartUpDialog& dialog) { dialog.exec(); }
