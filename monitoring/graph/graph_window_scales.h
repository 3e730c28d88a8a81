#pragma once
// Each graph window's vertical scale follows the output it shows: a window whose output
// is not the one its scale was chosen for takes the default scale of its own output's
// display range; a scale chosen or kept for the output it shows stays.
#include "monitoring/shared/graph/graph_state.h"

#include <array>
#include <cstddef>

struct typParamImage;

namespace lnk {
class Amplifier;
}
namespace mon {

// The output whose display range each window's scale belongs to (-2: not known; such a
// scale is kept).
extern std::array<int, kGrpWindowCount> scaleOutputs;

// The output window n shows: its own wave's with one window per output, else the first
// wave's (-1 none).
int windowOutput(int n);
// The settings an output's display range is taken from: the current channel's image for
// its own output (or when none is named); for another channel the decimal code and range
// its amplifier holds (read online), else the default set of the output's type; particle
// counts always as whole numbers.
typParamImage rangeSourceOf(lnk::Amplifier& amp, int output);
// Window n's default scale (index and centre, then top and bottom) from its output's
// display range, and the unit its output's values are in; both now belong to that
// output. source: the settings of its output's range when the caller has them already
// (rangeSourceOf of the window's output), else they are taken here (over amp).
void defaultScaleOfWindow(lnk::Amplifier& amp, int n, const typParamImage* source = nullptr);
// Window n's unit: the one its output's values are in.
void unitOfWindowOutput(int n);
// The scales of every window now belong to the outputs the windows show.
void scalesKeptForOutputs();
// Every window in use whose output is not the one its scale belongs to takes the default
// of its own output (graph options applied, Start; another channel's range read over
// amp); true when one did.
bool followWindowOutputs(lnk::Amplifier& amp);

// Window w's graph control takes the vertical range of gAryScaleYTop/Bot(w).
void showWindowScaleY(std::size_t w);

void resetWindowScales();

} // namespace mon
