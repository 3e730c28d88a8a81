#pragma once
// The logging mode (4) as the shell knows it: a run holds the mode while it is active,
// the screen refreshes its lists and labels whenever it is shown, takes its choices
// into the view file's globals at the end, and starts the output selection afresh when
// the screens of the last run are reopened.
#include "frame/shell/mode_screen.h"
#include "frame/shell/screen_registry.h"

namespace lnk {
class LoggingReads;
}
namespace shell {
class ScreenRegistry;
}

namespace mon {

class MonitoringServices;

class LoggingModeScreen : public shell::ModeScreen {
public:
    // screen: the logging screen as the registry makes it.
    explicit LoggingModeScreen(const shell::WindowHandle& screen) : screen_(screen) {}
    bool busy() override;
    void shown() override;
    void saveChoices() override;
    void reopening() override;

private:
    shell::WindowHandle screen_;
};

// Registers the logging mode and the logging screen's window, and provides the screen's
// scale labels to the other monitoring screens in services, through which the screen
// reaches them. Its runs read the live values through reads. Both must outlive the screen.
void registerLoggingScreens(shell::ScreenRegistry& registry, lnk::LoggingReads& reads, MonitoringServices& services);

} // namespace mon
