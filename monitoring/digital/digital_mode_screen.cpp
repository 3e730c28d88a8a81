#include "monitoring/digital/digital_mode_screen.h"

#include "frame/core/interface_state.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "link/amplifier.h"
#include "link/group_readers.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_display.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/shared/monitoring_services.h"

namespace {

FrmDigMain* createdDisplay()
{
    return dynamic_cast<FrmDigMain*>(shell::screenIfCreated(QStringLiteral("frmDigMain")));
}

// The output selection, for the logging screen.
class DigitalScreenService : public mon::DigitalService {
public:
    int selectOutputs(QString& selectOutList) override { return mon::showOutSelect(selectOutList); }
};

} // namespace

void mon::DigitalModeScreen::switchStarting()
{
    if (FrmDigMain* display = createdDisplay())
        display->resetPollGuard();
}

void mon::DigitalModeScreen::leave()
{
    // The display goes on polling behind the other screens; only its poll state is
    // cleared.
    if (FrmDigMain* display = createdDisplay())
        display->resetPollGuard();
}

void mon::DigitalModeScreen::prepare()
{
    if (FrmDigMain* display = mon::digitalDisplay())
        display->DigMainInit();
}

void mon::DigitalModeScreen::resume()
{
    // After a settings write (and when the display is shown online) the shown display
    // polls again at once.
    if (!subResumeMonitoring(lnk::programAmplifier()))
        return;
    if (FrmDigMain* display = createdDisplay(); display && display->visible())
        display->setPollInterval(1);
}

int mon::DigitalModeScreen::timerInterval()
{
    FrmDigMain* display = createdDisplay();
    return display ? display->pollInterval() : 0;
}

void mon::DigitalModeScreen::setTimerInterval(int interval)
{
    if (FrmDigMain* display = createdDisplay())
        display->setPollInterval(interval);
}

void mon::registerDigitalDisplay(shell::ScreenRegistry& registry, lnk::ReadingFeed& readings,
                                 MonitoringServices& services)
{
    static DigitalModeScreen digital;
    registry.setModeScreen(ScreenMain, &digital);
    static DigitalScreenService service;
    services.provide(service);
    registry.registerWindow(QStringLiteral("frmDigMain"), [&readings](shell::MainWindowAccess& main, int) {
        return mon::createDigitalDisplay(&main.mainForm(), readings);
    });
    registry.registerWindow(QStringLiteral("frmDigEditSub"), [](shell::MainWindowAccess& main, int) {
        return mon::createDigEditSub(&main.mainForm());
    });
}
