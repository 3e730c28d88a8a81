#pragma once
// Stand-ins for what the configuration, the link, the detection and the main window
// provide. Each is replaced by the real call when that part is wired in.
#include <QString>

// Releases the single-instance lock the start-up took (tests; the system releases it
// when the process ends).
void subReleaseInstanceLock();
// lngIntensityMode of the parameter image (the current channel's intensity mode).
long fnkCurrentIntensityMode();
