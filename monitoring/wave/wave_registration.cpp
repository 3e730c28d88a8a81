#include "monitoring/wave/wave_registration.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "monitoring/wave/wave_load_windows.h"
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

} // namespace

void wave::registerWaveScreens(shell::ScreenRegistry& registry)
{
    registry.registerWindow(QStringLiteral("frmGrpSub"), [](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return wave::createWavePanel(&main.mainForm());
    });
    WaveHooks& hooks = waveHooks();
    hooks.askComment = [] { askWaveComment(); };
    hooks.setMainCaption = [](const QString& path) { subSetMainCaption(path); };
    hooks.setComment = [](const QString& text) { setMainComment(text); };
    hooks.refreshScreens = [] { subRefreshScreens(); };
    hooks.finishLoad = [] { finishLoadInWindows(); };
    // A running acquisition disables both buttons, so a save always sees a stopped ring.
    auto lockOthers = mon::screenHooks.lockOtherScreens;
    mon::screenHooks.lockOtherScreens = [lockOthers](bool locked) {
        if (lockOthers)
            lockOthers(locked);
        if (auto* panel = dynamic_cast<FrmGrpSub*>(shell::screenIfCreated(QStringLiteral("frmGrpSub")))) {
            panel->cmdHakeiHozon->setEnabled(!locked);
            panel->cmdHakeiYobi->setEnabled(!locked);
        }
    };
}
