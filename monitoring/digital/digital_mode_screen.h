#pragma once
// The digital display's mode (1) as the shell knows it: its initialisation before it
// is shown, the monitoring restarted online, the poll state cleared when the mode is
// left and at every switch, and the interval of its polling timer for the dialogs that
// pause it.
#include "frame/shell/mode_screen.h"
#include "frame/shell/screen_registry.h"

namespace lnk {
class LiveReads;
}
namespace shell {
class ScreenRegistry;
}

namespace mon {

class MonitoringServices;

class DigitalModeScreen : public shell::ModeScreen {
public:
    // display: the display as the registry makes it; reads: the live reads the monitoring
    // resumes on (they must outlive the mode screen).
    DigitalModeScreen(const shell::WindowHandle& display, lnk::LiveReads& reads) : display_(display), reads_(reads) {}
    void switchStarting() override;
    void leave() override;
    void prepare() override;
    void resume() override;
    int timerInterval() override;
    void setTimerInterval(int interval) override;

private:
    shell::WindowHandle display_;
    lnk::LiveReads& reads_;
};

// Registers the digital display, its Edit panel and the offline channel header, and
// provides the display's output selection to the other monitoring screens in services.
// The display reads the live values through reads and follows their reading feed. Both
// must outlive it.
void registerDigitalDisplay(shell::ScreenRegistry& registry, lnk::LiveReads& reads, MonitoringServices& services);

} // namespace mon
