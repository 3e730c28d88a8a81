#pragma once
// The one-shot mode (5): its toolbar button opens the one-shot viewer over the current
// screen with the file source (the question, the open dialog, the viewer); OK and
// Cancel close the viewer and leave the mode before as it was.
#include "frame/shell/mode_screen.h"

namespace shell {
class GraphControlFailureReport;
class ScreenRegistry;
}

namespace mon {

class OneShotModeScreen : public shell::ModeScreen {
public:
    bool runOverCurrentScreen() override;
    // Told why the viewer's graph control could not be made (none: nobody).
    shell::GraphControlFailureReport* graphFailures = nullptr;
};

void registerOneShotMode(shell::ScreenRegistry& registry, shell::GraphControlFailureReport* graphFailures = nullptr);

} // namespace mon
