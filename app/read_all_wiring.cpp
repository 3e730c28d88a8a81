#include "app/read_all_wiring.h"

#include "frame/core/startup_globals.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_state.h"
#include "settings_screen/settings_mode_screen.h"

long startup::ProgramReadAll::platform()
{
    return gLngPlatform;
}

void startup::ProgramReadAll::showChannel(int channel)
{
    monitoring_.channelHeader().showChannelWhileShown(channel);
}

void startup::ProgramGraphDefaults::singleWave()
{
    gIntWaveNumber = 1;
    graph_.settings.gIntDisplayNumber = 1;
}

void startup::ProgramGraphDefaults::resetWaveFactors()
{
    graph_.run.gAryWaveFactor.fill(10000);
}

startup::ProgramLinkParts::ProgramLinkParts(mon::GraphModel& graph, mon::MonitoringServices& monitoring)
    : readAll(monitoring), levels([] { return cfgscr::settingsWindowIfCreated(); }), graphDefaults(graph)
{
}

lnk::LinkServices startup::ProgramLinkParts::servicesWith(ProgramLinkServices& program)
{
    lnk::LinkServices services = lnk::servicesOf(program);
    services.readAll = &readAll;
    services.levels = &levels;
    services.graphDefaults = &graphDefaults;
    services.bankTransfer = &bankTransfer;
    return services;
}
