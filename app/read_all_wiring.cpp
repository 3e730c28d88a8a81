#include "app/read_all_wiring.h"

#include "frame/core/startup_globals.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/shared/graph/graph_settings.h"
#include "monitoring/shared/graph/graph_state.h"
#include "settings_screen/settings_mode_screen.h"

long startup::ProgramReadAll::platform()
{
    return gLngPlatform;
}

void startup::ProgramReadAll::showChannel(int channel)
{
    if (!shell::formVisible(QStringLiteral("frmCommon")))
        return;
    if (auto* header = dynamic_cast<FrmCommon*>(shell::screenIfCreated(QStringLiteral("frmCommon"))))
        header->subDispChannel(channel);
}

void startup::ProgramGraphDefaults::singleWave()
{
    gIntWaveNumber = 1;
    gIntDisplayNumber = 1;
}

void startup::ProgramGraphDefaults::resetWaveFactors()
{
    gAryWaveFactor.fill(10000);
}

startup::ProgramLinkParts::ProgramLinkParts() : levels([] { return cfgscr::settingsWindowIfCreated(); }) {}

lnk::LinkServices startup::ProgramLinkParts::servicesWith(ProgramLinkServices& program)
{
    lnk::LinkServices services = lnk::servicesOf(program);
    services.readAll = &readAll;
    services.levels = &levels;
    services.graphDefaults = &graphDefaults;
    services.bankTransfer = &bankTransfer;
    return services;
}
