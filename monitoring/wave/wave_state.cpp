#include "monitoring/wave/wave_state.h"

int gIntAlsoUserCsv = 0;

namespace wave {

PanelState panelState;

WaveHooks& waveHooks()
{
    static WaveHooks hooks;
    return hooks;
}

void resetWaveState()
{
    gIntAlsoUserCsv = 0;
    panelState = PanelState{};
    waveHooks() = WaveHooks{};
}

} // namespace wave
