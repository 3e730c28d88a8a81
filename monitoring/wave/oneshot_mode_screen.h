#pragma once
// The one-shot mode (5): its toolbar button opens the one-shot viewer over the current
// screen with the file source (the question, the open dialog, the viewer); OK and
// Cancel close the viewer and leave the mode before as it was.
#include "frame/shell/mode_screen.h"

namespace shell {
class ScreenRegistry;
}

namespace mon {

class OneShotModeScreen : public shell::ModeScreen {
public:
    bool runOverCurrentScreen() override;
};

void registerOneShotMode(shell::ScreenRegistry& registry);

} // namespace mon
