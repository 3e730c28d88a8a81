#pragma once
// Thresholds, markers and cursors of the graph windows without the windows: the
// threshold of an output from the configuration, the marker values of the active wave,
// where a cursor lies on the time axis, a wave's value at a cursor time, and the clamp
// of the cursor times after a run.
#include <QString>
#include <cstdint>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
struct SystemImage;
}

// The threshold (parameter 1 HIGH, 2 LOW) of output row lOutNo of the Judge category in
// table group lChNo of configuration set 0, as shown text; "-1" when the row has no such
// pair, the item or its key is not defined, or the key's divisor is 0.
QString fnkThrFromApp(int32_t lChNo, int32_t lOutNo, int iParamNo);

namespace mon {

// The wave whose markers the active window shows: the window's number for view types 0
// and 2, the settings panel's current wave for 1, else 0.
int markerWave(int drawMode, int windowNo, int currentWave);
// Fills model.axes.gAryMarkerValue for the wave and the active window (thresholds,
// self-trigger level, cursor times, delay values; the self-trigger level and the delays
// from the parameter image of image).
void fillMarkerValues(mon::GraphModel& model, const lnk::SystemImage& image, int wave, int windowNo);

// Fraction of the plot width at which a cursor time lies (where subPlaceCursor places its
// line) between the time labels t0 and t5 (the time held within them); 0 when t5 equals
// t0.
double cursorFraction(double t0, double t5, double time);

// The cursor times of a window held within the span the last run covered: from
// -(a x p) to that plus 5a (a = time per division, p = sampling position), or the
// one-shot span while its flag is -1. True when a time was moved.
bool clampCursorTimes(mon::GraphModel& model, int windowNo);   // subClampCursorTime

} // namespace mon

// fnkCurDataGet: the value of wave `wave` at a cursor time from ring 1, 2147483646
// when there is none (no output, a break or empty place first, an over flag in its plot
// step, or a time outside the ring). A sample counts when its head names the wave's
// judgement unit and image's unit number.
double fnkCurDataGet(mon::GraphModel& model, const lnk::SystemImage& image, double cursorTime, int wave);
