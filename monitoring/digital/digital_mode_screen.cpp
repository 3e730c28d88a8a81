/*
 * Connects the digital display to the shell as the mode screen ScreenMain, and to the other
 * monitoring screens as their digital service. The shell's mode calls reach the display window
 * only through its handle, and most of them do nothing while that window has not been made. The
 * service passes its poll interval calls to the mode screen, which passes them on to the display.
 * registerDigitalDisplay builds everything in this order: the display's window entry, the mode
 * screen on that handle, the service on the mode screen, and then the Edit panel's entry on the
 * same handle.
 */
#include "monitoring/digital/digital_mode_screen.h"

#include "frame/core/interface_state.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "link/live_reads.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_display.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/shared/monitoring_services.h"

#include <optional>

namespace {

// The output selection and the display in front, for the logging screen; the polling
// timer as the mode screen keeps it.
class DigitalScreenService : public mon::DigitalService {
public:
    DigitalScreenService(const shell::WindowHandle& display, mon::DigitalModeScreen& mode, const lnk::SystemImage& image)
        : display_(display), mode_(mode), image_(image)
    {
    }
    // Returns the dialog's cmdBtnIdx, which is 1 only when OK chose a selection; the list is
    // changed in place.
    int selectOutputs(QString& selectOutList) override { return mon::showOutSelect(selectOutList, image_); }
    void raiseWhileShown() override
    {
        if (ctl::Form* display = display_.ifCreated(); display && display->visible())
            display->raise();
    }
    int pollInterval() override { return mode_.timerInterval(); }
    void setPollInterval(int interval) override { mode_.setTimerInterval(interval); }
    void resumePolling() override { mode_.resume(); }

private:
    shell::WindowHandle display_;
    mon::DigitalModeScreen& mode_;
    const lnk::SystemImage& image_;
};

} // namespace

void mon::DigitalModeScreen::switchStarting()
{
    if (FrmDigMain* display = display_.ifCreatedAs<FrmDigMain>())
        display->resetPollGuard();
}

void mon::DigitalModeScreen::leave()
{
    // The display goes on polling behind the other screens; only its poll state is
    // cleared.
    if (FrmDigMain* display = display_.ifCreatedAs<FrmDigMain>())
        display->resetPollGuard();
}

void mon::DigitalModeScreen::prepare()
{
    if (FrmDigMain* display = display_.windowAs<FrmDigMain>())
        display->DigMainInit();
}

void mon::DigitalModeScreen::resume()
{
    // After a settings write (and when the display is shown online) the shown display
    // polls again at once.
    if (!reads_.resumeMonitoring())
        return;
    // Only a visible display is hurried; a hidden one keeps its interval.
    if (FrmDigMain* display = display_.ifCreatedAs<FrmDigMain>(); display && display->visible())
        display->setPollInterval(1);
}

int mon::DigitalModeScreen::timerInterval()
{
    FrmDigMain* display = display_.ifCreatedAs<FrmDigMain>();
    // 0 while the display window has not been made.
    return display ? display->pollInterval() : 0;
}

void mon::DigitalModeScreen::setTimerInterval(int interval)
{
    if (FrmDigMain* display = display_.ifCreatedAs<FrmDigMain>())
        display->setPollInterval(interval);
}

void mon::registerDigitalDisplay(shell::ScreenRegistry& registry, lnk::LiveReads& reads, MonitoringServices& services)
{
    const shell::WindowHandle display =
        registry.registerWindow(QStringLiteral("frmDigMain"), [&reads](shell::MainWindowAccess& main, int) {
            return mon::createDigitalDisplay(&main.mainForm(), reads);
        });
    // Static storage keeps the mode screen and the service alive after this call, because the
    // registry and services keep only their addresses; a second call rebuilds them in the same
    // place.
    static std::optional<DigitalModeScreen> digital;
    digital.emplace(display, reads);
    registry.setModeScreen(ScreenMain, &*digital);
    static std::optional<DigitalScreenService> service;
    // Built after the mode screen it refers to.
    service.emplace(display, *digital, reads.image());
    services.provide(*service);
    registry.registerWindow(QStringLiteral("frmDigEditSub"), [display](shell::MainWindowAccess& main, int) {
        return mon::createDigEditSub(&main.mainForm(), display);
    });
}
