#pragma once
// The program's screens as a test registers them over an amplifier of its own: the
// monitoring screens' services they provide theirs to, and the screens, made anew at each
// registration and forgotten with the test.
#include "app/screen_wiring.h"
#include "monitoring/shared/monitoring_services.h"
#include "test_support/program_graph_model.h"

#include <optional>

namespace apptest {

struct ProgramScreensOfTest {
    mon::MonitoringServices monitoring;
    std::optional<startup::ProgramScreens> screens;

    // amp (and graphFailures, when given) outlive the screens.
    void registerOver(lnk::Amplifier& amp, shell::GraphControlFailureReport* graphFailures = nullptr)
    {
        screens.reset();
        screens.emplace(testsupport::programGraphModel(), amp, monitoring, graphFailures);
    }
};

} // namespace apptest
