#include "monitoring/wave/wave_registration.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "frame/shell/screen_services.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "monitoring/wave/wave_panel.h"
#include "monitoring/wave/wave_state.h"
#include "platform/controls/command_button.h"
#include "platform/controls/mdi_main_form.h"

#include <QApplication>

namespace {

void setMainComment(const QString& text)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* access = dynamic_cast<shell::MainWindowAccess*>(top)) {
            QString shown = text;
            access->subSetComment(shown);
        }
    }
}

// A running acquisition disables both buttons, so a save always sees a stopped ring.
class WaveButtons : public mon::WavePanelService {
public:
    void lockButtons(bool locked) override
    {
        if (auto* panel = dynamic_cast<FrmGrpSub*>(shell::screenIfCreated(QStringLiteral("frmGrpSub")))) {
            panel->cmdHakeiHozon->setEnabled(!locked);
            panel->cmdHakeiYobi->setEnabled(!locked);
        }
    }
};

// A save or load reaches the comment window, the main window's caption and comment,
// the screens and the graph.
class ProgramWaveHooks final : public wave::WaveHooks {
public:
    void askComment() override { wave::askWaveComment(); }
    void setMainCaption(const QString& path) override { subSetMainCaption(path); }
    void setComment(const QString& text) override { setMainComment(text); }
    void refreshScreens() override { subRefreshScreens(); }
    void finishLoad() override { mon::graphService().finishWaveLoad(); }
};

} // namespace

void wave::registerWaveScreens(shell::ScreenRegistry& registry)
{
    registry.registerWindow(QStringLiteral("frmGrpSub"), [](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return wave::createWavePanel(&main.mainForm());
    });
    static ProgramWaveHooks hooks;
    wave::setWaveHooks(&hooks);
    static WaveButtons buttons;
    shell::provideService<mon::WavePanelService>(&buttons);
}
