/*
 * Registers frmGrpSub and connects it to the program's objects. steps, shown and buttons live in
 * static storage, so the window factory and the services refer to objects that outlive this call;
 * a later registration replaces their contents in place. WaveButtons lets other screens lock the
 * panel's buttons, and does so only once the panel exists.
 */
#include "monitoring/wave/wave_registration.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "monitoring/wave/wave_panel.h"
#include "monitoring/wave/wave_state.h"
#include "platform/controls/command_button.h"
#include "platform/controls/mdi_main_form.h"

#include <optional>

namespace {

// A running acquisition disables both buttons, so a save always sees a stopped ring.
class WaveButtons : public mon::WavePanelService {
public:
    explicit WaveButtons(const shell::WindowHandle& panel) : panel_(panel) {}
    void lockButtons(bool locked) override
    {
        // Before the panel is created this finds nothing, and a lock changes no button.
        if (auto* panel = panel_.ifCreatedAs<FrmGrpSub>()) {
            panel->cmdHakeiHozon->setEnabled(!locked);
            panel->cmdHakeiYobi->setEnabled(!locked);
        }
    }
    ctl::Form* window() override { return panel_.ifCreated(); }

private:
    shell::WindowHandle panel_;
};

// A save reaches the comment window and the screens.
class ProgramWaveSteps final : public wave::SaveSteps {
public:
    explicit ProgramWaveSteps(mon::MonitoringServices& services) : services_(&services) {}
    void askComment() override { wave::askWaveComment(services_->graph().model()); }
    void refreshScreens() override { subRefreshScreens(); }

private:
    mon::MonitoringServices* services_;
};

} // namespace

void wave::registerWaveScreens(shell::ScreenRegistry& registry, mon::MonitoringServices& services, lnk::ImageDefaults& amp,
                               shell::MainWindowReach& mainWindow)
{
    // Emplacing replaces the previous steps while the address stays the same; the factory
    // dereferences it only when the panel is created.
    static std::optional<ProgramWaveSteps> steps;
    steps.emplace(services);
    // One object the panel keeps, told the main window of each registration.
    static wave::MainWindowFile shown;
    // Assigned rather than re-created, so the reference the panel keeps to shown stays valid.
    shown = wave::MainWindowFile(mainWindow);
    const shell::WindowHandle panel = registry.registerWindow(
        QStringLiteral("frmGrpSub"), [&services, &amp](shell::MainWindowAccess& main, int) -> ctl::Form* {
            return wave::createWavePanel(&main.mainForm(), *steps, shown, services.graph(), amp);
        });
    static std::optional<WaveButtons> buttons;
    buttons.emplace(panel);
    // services receives a reference to the static buttons, which outlive this call.
    services.provide(*buttons);
}
