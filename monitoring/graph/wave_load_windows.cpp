/*
 * Applies a loaded layout to the graph windows: all trace slots are cleared, each planned slot is
 * set up identically on plot and strip controls, then windows below windowCount are shown and the
 * rest hidden.
 */
#include "monitoring/graph/wave_load_windows.h"

#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/graph/graph_window.h"

namespace wave {

void showLoadedLayout(mon::GraphModel& model, const LoadedLayout& layout)
{
    // Clearing first leaves every slot absent from the plan switched off.
    mon::switchAllTraceSlotsOff(model);
    for (const TraceSlotPlan& plan : layout.traces) {
        for (mon::TraceControl control : {mon::TracePlot, mon::TraceStrip}) {
            mon::assignTraceSlot(model, plan.window, control, plan.slot, plan.unitNo, plan.chNo);
            mon::switchTraceSlot(model, plan.window, control, plan.slot, plan.shown);
        }
    }
    for (int n = 0; n < kGrpWindowCount; ++n) {
        FrmGrpA* w = mon::grpWindow(n);
        // Windows that grpWindow does not return are skipped.
        if (!w)
            continue;
        if (n < layout.windowCount)
            w->show();
        else
            w->hide();
    }
}

} // namespace wave
