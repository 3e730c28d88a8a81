#pragma once
// The choices of the Graph Option dialog without the dialog: the layout of the output
// grid, the validity of a choice, whether it differs from the settings in force, and
// applying it to the graph model.
#include <array>
#include <vector>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
struct SystemImage;
}

namespace mon {

// The dialog's choice.
struct OptionChoice {
    int pattern = 0;        // 0 all waves in one window, 1 one window per output
    int particleType = 0;   // 0..2
    int chartKind = 0;      // 0 Hi-Lo, 1 colour
    int drawTarget = 0;     // 0 one output from the list, 1 outputs ticked in the grid
    int comboIndex = -1;    // output index chosen in the list (-1 none)
    std::vector<bool> ticked;   // per output index (0..C-1)
};

// Grid of C outputs: two rows of ceil(C / 2) columns, so that every output has a cell.
int optionGridColumns(int outputCount);
// Row and column (1-based) of the cell of output index i.
void optionGridCell(int outputIndex, int columns, int& row, int& column);

// Valid: one output chosen from the list (pattern 0, target 0), else 1..5 cells ticked.
bool optionChoiceValid(const OptionChoice& choice);
// The choice as the model's settings hold it, for a grid of C outputs.
OptionChoice currentOptionChoice(mon::GraphModel& model, int outputCount);
// True when the choice differs from the model's settings.
bool optionChoiceChanged(mon::GraphModel& model, const OptionChoice& choice);
// Writes a valid choice into the model's settings and the wave count (draw pattern,
// particle size, chart kind, target, view type, wave and window counts, the outputs in
// ascending order). The particle size stays only where an output chosen counts particles
// by the channels' types in image.
void applyOptionChoice(mon::GraphModel& model, const OptionChoice& choice, const lnk::SystemImage& image);

// True when an output the choice draws counts particles, so that a particle size can be
// chosen for it (an output's amplifier type is that of channel output + 1 in image).
bool particleSizeOffered(const OptionChoice& choice, const lnk::SystemImage& image);

// The outputs of channels that are not connected (stored by a run on a larger system; the
// channels connected are image.gDblChCount) leave the choice in force, so that no window
// waits for values that never come. NoneConnected: no chosen output is connected, and the
// choice is left as it is.
enum class HeldChoice { Unchanged, Held, NoneConnected };
HeldChoice holdChoiceToConnected(mon::GraphModel& model, const lnk::SystemImage& image);

// The live settings held aside by a loaded wave come back (gIntLiveSettingsSaved -1).
void restoreLiveSettings(mon::GraphModel& model);

} // namespace mon
