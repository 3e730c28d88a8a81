/*
 * Binds the read of all settings, the default sets and the settings-window levels to the program's
 * monitoring services, and adds them to the link services built from the program's own hooks.
 */
#include "app/read_all_wiring.h"

#include "frame/core/startup_globals.h"
#include "monitoring/shared/monitoring_services.h"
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
    monitoring_.graph().showSingleWave();
}

void startup::ProgramGraphDefaults::resetWaveFactors()
{
    monitoring_.graph().resetWaveFactors();
}

startup::ProgramLinkParts::ProgramLinkParts(mon::MonitoringServices& monitoring)
    : readAll(monitoring), levels([] { return cfgscr::settingsWindowIfCreated(); }), graphDefaults(monitoring)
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
