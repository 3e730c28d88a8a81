#pragma once
// The trace slots of the graph windows' two controls (the main plot ActGrp1 and the
// judgement strip ActGrp2): which unit and channel each slot follows and whether it is
// drawn. Every change goes through here, which passes it to the control and keeps what
// the control was given (in the model), since a control cannot be asked for its slots.
#include "monitoring/shared/graph/graph_state.h"

#include <array>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
struct SystemImage;
}

namespace mon {

enum TraceControl : int { TracePlot = 0, TraceStrip = 1 };   // ActGrp1, ActGrp2

// What graph window n's controls were last given, as the model keeps it
// (GraphAxes::traceSlots; all off for a window not made).
const WindowTraceSlots& traceSlots(const mon::GraphModel& model, int window);
// SetDispOnOff on one slot of one control of a window that exists.
void switchTraceSlot(mon::GraphModel& model, int window, TraceControl control, int slot, bool on);
// SetDispUnitNo and SetDispChNo on one slot of one control of a window that exists.
void assignTraceSlot(mon::GraphModel& model, int window, TraceControl control, int slot, int unitNo, int chNo);
// Every slot of both controls of every window off.
void switchAllTraceSlotsOff(mon::GraphModel& model);
// The slots of the windows in use as the draw mode lays the waves out: every plot slot
// off, then each wave's plot slot on its own output and its strip slot on the first
// wave's (all waves in window 0, or one wave per window), on the unit number of image.
void subSetTraceSlots(mon::GraphModel& model, const lnk::SystemImage& image);

} // namespace mon
