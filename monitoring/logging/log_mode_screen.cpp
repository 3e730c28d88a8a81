/*
 * Wires the logging screen into the shell. Registration creates the shared neighbours, registers
 * the window factory that builds FrmLog with them, and registers a mode object and a scale-label
 * service that both hold the same window handle. LoggingModeScreen turns the shell's mode events
 * into calls on the screen and the run window. LogScaleLabels lets other screens write the
 * screen's offset and per-division captions.
 */
#include "monitoring/logging/log_mode_screen.h"

#include "monitoring/logging/log_hooks.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_screen.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/control_util.h"
#include "platform/controls/label.h"

#include <optional>

namespace {

// The logging screen's labels of the vertical scale, as the graph and the centre input
// set them.
class LogScaleLabels : public mon::LoggingService {
public:
    explicit LogScaleLabels(const shell::WindowHandle& screen) : screen_(screen) {}
    // Both captions are written together, and only to a screen already made and returned as
    // FrmLog.
    void showScaleLabels(const QString& offset, const QString& perDivision) override
    {
        if (auto* log = screen_.ifCreatedAs<FrmLog>()) {
            log->lbl_Offset->setCaption(offset);
            log->lblHeight->setCaption(perDivision);
        }
    }
    void showCentre(const QString& offset) override
    {
        if (auto* log = screen_.windowAs<FrmLog>())
            log->lbl_Offset->setCaption(offset);
    }

private:
    shell::WindowHandle screen_;
};

} // namespace

namespace mon {

bool LoggingModeScreen::busy()
{
    return mon::logRunWindow()->isModalShown();
}

void LoggingModeScreen::shown()
{
    if (auto* screen = screen_.windowAs<FrmLog>()) {
        screen->cmbBufferDiff_AddItem();
        screen->cmbScaleX_AddItem();
        screen->cmbGrpCH_AddItem();
        // The screen's limit option is re-applied as a choice of 1 or 0: index 1 passes 1, and any
        // other selection passes 0.
        screen->optLimit_Click(screen->optLimit.firstSelected() == 1 ? 1 : 0);
        screen->showScaleY();
    }
}

void LoggingModeScreen::saveChoices()
{
    // The settings are taken only from a screen that exists and has loaded, so that an unloaded
    // form's controls are never read.
    if (auto* screen = screen_.ifCreatedAs<FrmLog>(); screen && screen->loaded())
        screen->subSetLoggingSetting();
}

void LoggingModeScreen::reopening()
{
    // The run window's output list is cleared even when no screen has been made yet.
    mon::logRunWindow()->SelectOutList.clear();
    // A screen not made yet sets the default at its load.
    if (auto* screen = screen_.ifCreatedAs<FrmLog>())
        screen->SetDefaultSelectedOut();
}

void registerLoggingScreens(shell::ScreenRegistry& registry, lnk::LoggingReads& reads, MonitoringServices& services)
{
    // Function-local statics outlive registration because the factory, the registry and services
    // keep references to them; a second call rebuilds each in place.
    static std::optional<RegistryLogNeighbours> neighbours;
    neighbours.emplace(services);
    const shell::WindowHandle screen =
        registry.registerWindow(QStringLiteral("frmLog"), [&reads](shell::MainWindowAccess& main, int) -> ctl::Form* {
            return new FrmLog(&main.mainForm(), reads, *neighbours, *neighbours);
        });
    static std::optional<LoggingModeScreen> logging;
    logging.emplace(screen);
    // Mode 4 is the logging mode, served by the object that the static keeps alive.
    registry.setModeScreen(4, &*logging);
    static std::optional<LogScaleLabels> labels;
    labels.emplace(screen);
    services.provide(*labels);
}

} // namespace mon
