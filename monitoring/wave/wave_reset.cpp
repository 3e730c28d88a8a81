/*
 * Resets the wave state first, then the one-shot viewer's globals.
 */
#include "monitoring/wave/wave_reset.h"

#include "monitoring/wave/oneshot_viewer.h"
#include "monitoring/wave/wave_state.h"

void mon::resetWaveLibrary()
{
    wave::resetWaveState();
    oneshot::resetViewerGlobals();
}
