#pragma once
// Each graph window's vertical scale follows the output it shows: a window whose output
// is not the one its scale was chosen for takes the default scale of its own output's
// display range; a scale chosen or kept for the output it shows stays.
#include "monitoring/shared/graph/graph_state.h"

#include <array>
#include <cstddef>
#include "monitoring/shared/graph/graph_model.h"

struct typParamImage;

namespace lnk {
class RangeAreas;
struct SystemImage;
}
namespace mon {

// The model keeps the output whose display range each window's scale belongs to
// (GraphAxes::scaleOutputs) and the windows whose own range is awaited
// (GraphAxes::rangeAwaited: taken by readAwaitedRanges and followWindowOutputs).

// The output window n shows: its own wave's with one window per output, else the first
// wave's (-1 none).
int windowOutput(mon::GraphModel& model, int n);
// The settings an output's display range is taken from: the current channel's image for
// its own output (or when none is named); for another channel the decimal code and range
// its amplifier holds (read online), else the default set of the output's type; particle
// counts always as whole numbers.
// readOtherChannel false: another channel's range is not read; the default set of its
// output's type stands for it.
typParamImage rangeSourceOf(lnk::RangeAreas& access, int output, bool readOtherChannel = true);
// Whether an output's display range is read from its own amplifier (online, another
// channel than the current one of image).
bool rangeReadFromItsAmplifier(const lnk::SystemImage& image, int output);
// Window n's default scale (index and centre, then top and bottom) from its output's
// display range, and the unit its output's values are in; both now belong to that
// output. source: the settings of its output's range when the caller has them already
// (rangeSourceOf of the window's output), else they are taken here (through access).
void defaultScaleOfWindow(mon::GraphModel& model, lnk::RangeAreas& access, int n, const typParamImage* source = nullptr);
// Window n's unit: the one its output's values are in (by its type in image).
void unitOfWindowOutput(mon::GraphModel& model, const lnk::SystemImage& image, int n);
// The scales of every window now belong to the outputs the windows show.
void scalesKeptForOutputs(mon::GraphModel& model);
// Every window in use whose output is not the one its scale belongs to, or whose range
// was awaited, takes the default of its own output (graph options applied, Start;
// another channel's range read through access); true when one did.
bool followWindowOutputs(mon::GraphModel& model, lnk::RangeAreas& access);
// Every window in use whose range was awaited takes the default scale of its output's
// range read now (each channel read once); true when one did.
bool readAwaitedRanges(mon::GraphModel& model, lnk::RangeAreas& access);

// Window w's graph control takes the vertical range of gAryScaleYTop/Bot(w).
void showWindowScaleY(mon::GraphModel& model, std::size_t w);

} // namespace mon
