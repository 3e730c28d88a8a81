#pragma once
// The vertical-axis steps of the graph settings panel and the centre-value entry of the
// numeric input dialog, without their windows.
#include <QString>
#include <array>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
struct SystemImage;
}

namespace mon {

// One centre-value step of window w (direction 0 up, other down) by one ladder step,
// rounded to four decimals and kept within the value limits of the parameter image of
// image. False when the step would leave them (the value stays).
bool offsetStep(mon::GraphModel& model, const lnk::SystemImage& image, int w, int direction);
// One vertical-scale step of window w: direction 0 coarser (index - 1), other finer
// (index + 1), within 0..24. False (nothing changed) at the ends.
bool heightStep(mon::GraphModel& model, int w, int direction);
// The start-of-acquisition copies of window w take its scale, centre, top and bottom.
void copyStartScale(mon::GraphModel& model, int w);
// Top and bottom of window w from its centre and step; the five label values.
std::array<double, 5> applyYScale(mon::GraphModel& model, int w);
// Measure Scale on window w from the last run's extremes and the wave offsets.
void measureScale(mon::GraphModel& model, int w);

// The decimals an entered value has (its shortest text after the decimal character).
int decimalCount(double value);
// The decimals a centre value may have at a ladder index: none for 0..14, one for
// 15..17, two for 18..20, three for 21..23, else four.
int allowedDecimals(int scaleIndex);

enum class CentreEntry { Accepted, Unchanged, Empty, NotNumeric, OutOfRange, TooManyDecimals };
// Checks a typed centre value against the current value, the limits and the ladder
// index, in the order the dialog reports them; value receives the number.
CentreEntry checkCentreEntry(const QString& text, double current, double minimum, double maximum, int scaleIndex,
                             double& value);

} // namespace mon
