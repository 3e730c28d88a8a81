#pragma once
// What the read of all settings and the default sets ask of the program, handed to the
// program's link when it is made: the platform code of the pauses, the channel header
// strip showing the channel the read settled on, and what a default set changes on the
// graph (one wave in one window, the wave factors at 10000); the settings window showing
// the levels a type block read, and the windows of a bank transfer.
#include "app/program_hooks.h"
#include "link/defaults.h"
#include "link/read_all.h"
#include "settings_screen/bank_transfer_windows.h"
#include "settings_screen/settings_screen_actions.h"

namespace mon {
class MonitoringServices;
}

namespace startup {

// The read-all's platform code and the channel header strip showing the channel it
// settled on, when the strip is up (through the monitoring screens' services, which
// outlive it).
class ProgramReadAll final : public lnk::ReadAllHooks {
public:
    explicit ProgramReadAll(mon::MonitoringServices& monitoring) : monitoring_(monitoring) {}
    long platform() override;
    void showChannel(int channel) override;

private:
    mon::MonitoringServices& monitoring_;
};

// A default set of the parameter image shows one wave in one window of the graph the
// monitoring services hold (which outlive it), at factor 10000.
class ProgramGraphDefaults final : public lnk::GraphDefaultsHooks {
public:
    explicit ProgramGraphDefaults(mon::MonitoringServices& monitoring) : monitoring_(monitoring) {}
    void singleWave() override;
    void resetWaveFactors() override;

private:
    mon::MonitoringServices& monitoring_;
};

// The parts of the link that belong to the main program's windows, for the life of its
// link, and the services of the link made with them.
struct ProgramLinkParts {
    ProgramReadAll readAll;
    cfgscr::ReadAllLevelsShown levels;
    ProgramGraphDefaults graphDefaults;
    bank::TransferWindows bankTransfer;

    explicit ProgramLinkParts(mon::MonitoringServices& monitoring);
    lnk::LinkServices servicesWith(ProgramLinkServices& program);
};

} // namespace startup
