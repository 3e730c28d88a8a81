#pragma once
// Stand-ins for what the configuration, the link, the detection and the main window
// provide. Each is replaced by the real call when that part is wired in.
#include <QString>

// lngIntensityMode of the parameter image (the current channel's intensity mode).
long fnkCurrentIntensityMode();
