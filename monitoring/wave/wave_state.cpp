#include "monitoring/wave/wave_state.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/window_layout.h"

#include <QApplication>
#include <QWidget>

int gIntAlsoUserCsv = 0;

namespace wave {

PanelState panelState;

void MainWindowFile::setMainCaption(const QString& path)
{
    subSetMainCaption(path);
}

void MainWindowFile::setComment(const QString& text)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* access = dynamic_cast<shell::MainWindowAccess*>(top)) {
            QString shown = text;
            access->subSetComment(shown);
        }
    }
}

void resetWaveState()
{
    gIntAlsoUserCsv = 0;
    panelState = PanelState{};
}

} // namespace wave
