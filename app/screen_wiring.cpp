#include "app/screen_wiring.h"

#include "app/view_file_wiring.h"
#include "frame/config/view_file_fields.h"
#include "frame/shell/graph_control_failure.h"
#include "frame/shell/screen_registry.h"
#include "link/amplifier.h"
#include "monitoring/channel_header/channel_header_registration.h"
#include "monitoring/digital/digital_mode_screen.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/logging/log_mode_screen.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/oneshot_mode_screen.h"
#include "monitoring/wave/wave_registration.h"
#include "platform/controls/form.h"
#include "settings_files/settings_files_registration.h"
#include "settings_screen/bank_screens.h"
#include "settings_screen/settings_mode_screen.h"
#include "wizards/analog_registration.h"

bool startup::BankPanelGraph::graphWindowVisible()
{
    ctl::Form* window = shell::graphWindow(0);
    return window && window->visible();
}

void startup::BankPanelGraph::refreshGraph()
{
    graph_.subReSetGrpDisplay(-1);
}

void startup::BankPanelGraph::graphTriggerMode()
{
    graph_.subTriggerMode();
}

// The graph screen reaches the main window, the bank panel and the other monitoring
// screens through the host made here, and the amplifier through its two roles (its reads
// tell the amplifier's reading feed). The bank panel refreshes the graph and its trigger
// mode after a bank change or an import. The settings window reaches the adjustment
// windows (handing the scaling windows their host) and the graph cursors; its side
// windows and dialogs the main window's caption, the graph settings, the threshold
// digits and the settings files; its teaching panel the other screens it locks.
startup::ProgramScreens::ProgramScreens(mon::GraphModel& graphModel, lnk::Amplifier& amp,
                                        mon::MonitoringServices& monitoring,
                                        shell::GraphControlFailureReport* graphFailures)
    : graphHost_(monitoring, &screenLocks_, &mainWindow_),
      graph_(graphModel, graphHost_, monitoring, amp, amp),
      bankPanelGraph_(graph_),
      scaling_(graph_),
      settingsWindowLinks_(scaling_, amp, graph_),
      settingsOutside_(graph_, monitoring, amp.image()),
      settingsFiles_(amp, graph_),
      monitorHaltReset_(graph_)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    mon::registerGraphScreens(registry, graph_, graphFailures);
    mon::registerChannelHeader(registry, channelHeaderSettings_, monitoring, amp, amp);
    mon::registerDigitalDisplay(registry, amp, monitoring);
    mon::registerLoggingScreens(registry, amp, monitoring);
    mon::registerOneShotMode(registry, monitoring, amp, graphFailures);
    wave::registerWaveScreens(registry, monitoring, amp, mainWindow_);
    sfile::registerScreens(registry);
    bank::registerScreens(registry, amp, bankPanelGraph_);
    ifu::registerScreens(registry, amp);
    cfgscr::registerScreens(registry, amp, {settingsWindowLinks_, settingsOutside_, settingsFiles_, &screenLocks_});
    wiz::registerAnalogueWizards(registry, amp);
    registry.addPart(&monitorHaltReset_);
    startup::registerViewFileFields(graph_.viewFields());
}

startup::ProgramScreens::~ProgramScreens()
{
    // Nothing registered here outlives what it was handed: the view file's tables hold the
    // graph screen's fields.
    cfg::clearViewFieldTables();
    shell::screenRegistry().clear();
}
