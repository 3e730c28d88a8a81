#pragma once
// The main program's parts for one run, owned by one object the entry makes on its stack:
// the graph's model, the monitoring screens' services, the program's side of the link and
// the parts of the link that belong to its windows, the serial port and the amplifier
// over them, the program's message boxes, and the screens registered over that amplifier.
#include "app/program_hooks.h"
#include "app/read_all_wiring.h"
#include "app/screen_wiring.h"
#include "frame/shell/graph_control_failure.h"
#include "link/amplifier.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/serial_port.h"

namespace startup {

class Program {
public:
    // Made, the program's boxes are shown by boxes (which outlives it) and answer the
    // program's amplifier, the screens are registered once for the run and the port's
    // closer is on the program's exit path; gone, all of that is taken back.
    explicit Program(plat::MessageBoxService& boxes);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    lnk::Amplifier& amplifier() { return amplifier_; }
    mon::GraphModel& graphModel() { return graphModel_; }
    mon::MonitoringServices& monitoring() { return monitoring_; }

private:
    // The graph's state, for the whole run: the graph screen keeps it; a default set read
    // over the link shows one wave in it.
    mon::GraphModel graphModel_;
    // What the monitoring screens ask of each other; the read of all settings shows its
    // channel in the channel header through it.
    mon::MonitoringServices monitoring_;
    ProgramLinkServices linkServices_;
    ProgramLinkParts linkParts_;
    plat::SerialPort linkPort_;
    // The link's boxes answer its exchanges (the communication log notes the command).
    lnk::Amplifier amplifier_;
    // So do the boxes the screens show by themselves, for the program's last exchange.
    plat::MessageBoxService& shownBoxes_;
    ProgramMessageBoxes boxes_;
    // Told once a run when a graph window's control cannot be made.
    shell::GraphControlFailureMessage graphFailures_;
    ProgramScreens screens_;
    int portCloser_ = 0;
};

} // namespace startup
