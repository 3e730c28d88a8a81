#pragma once
// The vertical scale of the graph windows: the ladder of steps, the top and bottom of a
// window from its centre and step, and the texts of the scale labels. The windows and
// the logging run's trend share them.
#include <QString>
#include <cstddef>

// Ladder entries 0..24: 50000 .. 0.0005 per step; ten steps make one division.
constexpr int kScaleYIndexMax = 24;

// Step and digit factor of the active graph window's index; an index outside 0..24
// leaves both as the caller set them.
void fnkScaleYStep(double& step, double& digitFactor);
// Top = centre + 20 steps, bottom = centre - 20 steps of the active window; returns
// the step.
double subCalcScaleYTopBot();
// The default scale of the active window from the current channel's decimal code and
// display range: unless its index already lies in the code's window of indexes, the
// centre becomes the middle of the range and the index the smallest step that lets 40
// steps cover the range (held within the window).
void subDefaultScaleYIndex();
// Unsets the active window's index, chooses the default and recomputes top and bottom.
void subSetDefaultScaleY();

namespace mon {

// Index of the active graph window in the per-window arrays (0..9).
size_t activeGraphWindow();
// Step and digit factor of a ladder index; false (outputs unchanged) outside 0..24.
bool scaleYStepOf(int index, double& step, double& digitFactor);
// Language text naming one division of an index (held within 0..24).
long scaleYTextId(int index);
// The step of one division as a text ("50000" .. "0.0005"), held within 0..24.
QString scaleYDivisionText(int index);
// Decimal code of centre values at an index: 3 for 15..17, 2 for 18..20, 1 for 21..23,
// 0 for 24, else 4.
long scaleYPointCode(int index);
// A label value: fixed-point with four decimals, then its shortest text.
QString scaleLabelText(double value);

} // namespace mon
