/*
 * Holds the wave panel's shared state and the main window's side of ShownFile; setComment goes
 * through the reach given at construction, or else a function-local default reach.
 */
#include "monitoring/wave/wave_state.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/main_window_reach.h"
#include "frame/shell/window_layout.h"

int gIntAlsoUserCsv = 0;

namespace wave {

PanelState panelState;

void MainWindowFile::setMainCaption(const QString& path)
{
    subSetMainCaption(path);
}

void MainWindowFile::setComment(const QString& text)
{
    static shell::MainWindowReach handedOver;
    shell::MainWindowReach& reach = mainWindow_ ? *mainWindow_ : handedOver;
    // No main window from the reach means the comment is dropped without error.
    if (shell::MainWindowAccess* access = reach.mainWindow()) {
        QString shown = text;
        access->subSetComment(shown);
    }
}

void resetWaveState()
{
    gIntAlsoUserCsv = 0;
    panelState = PanelState{};
}

} // namespace wave
