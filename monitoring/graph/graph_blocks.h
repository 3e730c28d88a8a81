#pragma once
// Rebuilding the draw blocks of a wave from its ring (after a time-base change and after
// a wave file was loaded), the choice of the five blocks a window shows, the block
// count behind the time axis, and the time-base step.
#include "monitoring/shared/graph/graph_buffers.h"

#include <array>
#include <cstdint>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
class GraphReads;
}
namespace mon {
class AcquisitionView;
}

namespace mon {

// Rebuilds a wave's blocks from its ring holding `count` samples with the live plot
// step; `blockCounter` receives the counter of the last block written. `mainRing` is
// false for the loaded-wave ring.
// (subRebuildDrawBlocks)
void rebuildDrawBlocks(mon::GraphModel& model, DrawBlocks& blocks, const WaveRing& ring, int32_t count, int32_t& blockCounter,
                       bool mainRing);

// The blocks of every wave (and of the loaded-wave ring) rebuilt; returns true when
// there was anything to rebuild. The caller redraws the windows.
bool rebuildAllDrawBlocks(mon::GraphModel& model);

// Block indices (0 = none) of the five fifths of a window for a block counter and a
// history position 1..16 (16 = newest), oldest left.
// (subGetShownBlocks)
std::array<int, 5> shownBlocks(const mon::GraphModel& model, int32_t counter, int history);

// The blocks begun since the ring's start as the time axis counts them: the divisions
// before ring index 0 (rounded up at the first decimal) plus the divisions the ring
// holds; 20 while a loaded wave is shown.
int32_t plotBlockCountFromRing(mon::GraphModel& model);

// One time-base step (direction 0 up, other down) within 4..8: the time base is sent through reads,
// the blocks rebuilt and the windows redrawn. False when the index was at its limit
// (nothing done).
// (subStepTimeBase)
bool stepTimeBase(mon::GraphModel& model, lnk::GraphReads& reads, int direction, AcquisitionView& view);

} // namespace mon

// subReSetGrpDrawCall: rebuild every wave's blocks and redraw every window of view.
void subReSetGrpDrawCall(mon::GraphModel& model, mon::AcquisitionView& view);
