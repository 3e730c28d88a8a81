#include "monitoring/wave/wave_state.h"

int gIntAlsoUserCsv = 0;

namespace wave {

PanelState panelState;

namespace {
WaveHooks* installedHooks = nullptr;
}

WaveHooks& waveHooks()
{
    static WaveHooks none;
    return installedHooks ? *installedHooks : none;
}

void setWaveHooks(WaveHooks* hooks)
{
    installedHooks = hooks;
}

void resetWaveState()
{
    gIntAlsoUserCsv = 0;
    panelState = PanelState{};
    installedHooks = nullptr;
}

} // namespace wave
