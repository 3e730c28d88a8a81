#pragma once
// The vertical scale of the graph windows: the ladder of steps, the top and bottom of a
// window from its centre and step, and the texts of the scale labels. The windows and
// the logging run's trend share them.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
struct SystemImage;
}

// Ladder entries 0..24: 50000 .. 0.0005 per step; ten steps make one division.
constexpr int kScaleYIndexMax = 24;

// Step and digit factor of ladder index; false (outputs unchanged) outside 0..24.
bool fnkScaleYStepOf(int index, double& step, double& digitFactor);
// The same for the active graph window's index.
void fnkScaleYStep(const mon::GraphModel& model, double& step, double& digitFactor);
// Top = centre + 20 steps, bottom = centre - 20 steps of the active window; returns
// the step. The window's graph control is left to the caller (GraphService::showScaleY).
double subCalcScaleYTopBot(mon::GraphModel& model);
// Language text naming one division of an index (held within 0..24).
long fnkScaleYTextId(int index);
// That text ("0.5 /div") as the windows show it, with the user's decimal character.
QString fnkScaleYText(int index);
// The step of one division as a text ("50000" .. "0.0005"), held within 0..24.
QString fnkScaleYDivisionText(int index);
// Decimal code of centre values at an index: 3 for 15..17, 2 for 18..20, 1 for 21..23,
// 0 for 24, else 4.
long fnkScaleYPointCode(int index);
// A label value: fixed-point with four decimals, then its shortest text, with the user's
// decimal character.
QString fnkScaleLabelText(double value);

// ---- Default scale, rounding, labels, time axis --------------------------------------

namespace mon {
// Index of the active graph window into the per-window arrays (held within 0..4).
size_t activeGraphWindow();
// A value as a fixed-point number with four decimals (halves to even); the value itself
// beyond that range.
double fourDecimals(double value);
} // namespace mon

// Ladder index chosen for a decimal code and display range (the smallest step not below
// a tenth of the rounded quarter span, held within the code's window); -1 for a code
// outside 0..4.
namespace mon {
int defaultScaleYIndexFor(long pointCode, double rangeMax, double rangeMin);
// True when an index lies inside the window of indexes a decimal code allows.
bool scaleYIndexInWindow(long pointCode, int index);
} // namespace mon
// The active window's default index and centre from the current channel's decimal code
// and display range in the parameter image of image (nothing when its index already fits
// the code).
void subDefaultScaleYIndex(mon::GraphModel& model, const lnk::SystemImage& image);
// Index -1, the default chosen, top and bottom recomputed (the graph control, as above,
// left to the caller).
void subSetDefaultScaleY(mon::GraphModel& model, const lnk::SystemImage& image);
// Index held within 0..24 (an unset index becomes 0); the language text naming one
// division of it.
long subDispScaleYLabel(mon::GraphModel& model);
// A value rounded to the precision the active window's top and bottom show.
double fnkRoundToScaleY(const mon::GraphModel& model, double value);
// The five vertical label values top to bottom (centre +- 20 and 10 steps, four decimals).
namespace mon {
std::array<double, 5> scaleYLabelValues(double centre, double step);
} // namespace mon

// Milliseconds per division of a time-base index (tblScaleX); 0 outside 0..8. Index 3
// gives 250 while model's trigger mode is 2 with the extra trigger setting on.
long fnkGetScale(const mon::GraphModel& model, long scaleX);
// Milliseconds of one division for the first wave-file format: 1000, 2000, 5000, 10000
// for indexes 5..8, else 500.
long fnkGrpSetScaleX(const mon::GraphModel& model);

// Labels 0..5 of the live time axis (seconds) for a time-base index, a history position
// (1..16) and a block count. The count is a copy: the axis never changes the acquisition's
// count. False (labels untouched) for an index outside 0..8.
namespace mon {
bool timeAxisLabels(mon::GraphModel& model, long scaleX, int history, int32_t plotBlockCount, int scaleFlag,
                    std::array<double, 6>& labels);
// Labels 0..5 of the millisecond axis and the index of the label at 0 (the last one,
// 0 when none), where the zero lines (linZeroBorder) stand: subDispTimeAxisMs.
std::array<double, 6> timeAxisMsLabels(mon::GraphModel& model, long scaleX, int history, int32_t baseCount, int& zeroIndex);
// The text of a time label: its four-decimal shortest text followed by the unit.
QString timeLabelText(double value, const QString& unit);

// Measure Scale: the centre (cut to 3 decimals when it has 4 or more) and the finest
// index on which the data fill at most the middle half of the axis (0 when none fits).
void measureScaleFit(double sampleMax, double sampleMin, const std::array<double, 10>& waveOffsets, double& centre,
                     int& index);

// Vertical position of a value on a plot of `height` pixels whose top shows `top` and
// bottom `bottom`. The value is held within bottom..top, so a value far off the scale
// lies on the edge; false (y = 0) when the scale is undefined (top equal to bottom, or
// not finite).
bool valueToPlotY(double value, double top, double bottom, double height, double& y);

// The same position for the many values of one picture: the scale is checked once
// (defined() is valueToPlotY's answer for every value), and y() gives the very number
// valueToPlotY gives.
class PlotScale {
public:
    PlotScale(double top, double bottom, double height)
        : top_(top), bottom_(bottom), height_(height), high_(std::max(top, bottom)), low_(std::min(top, bottom)),
          defined_(std::isfinite(top) && std::isfinite(bottom) && top != bottom && std::isfinite(height))
    {
    }
    bool defined() const { return defined_; }
    double y(double value) const
    {
        const double v = std::isnan(value) ? low_ : std::clamp(value, low_, high_);
        return (top_ - v) / (top_ - bottom_) * height_;
    }

private:
    double top_, bottom_, height_, high_, low_;
    bool defined_;
};
} // namespace mon
