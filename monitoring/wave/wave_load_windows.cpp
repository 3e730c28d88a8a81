/*
 * Puts a loaded wave's layout on screen, then redraws. showLoadedLayout sets each planned trace
 * slot on both the plot and the strip control and shows only the first windowCount windows.
 * finishLoadInWindows then rearranges the panel, resets the drawing and redraws each window's time
 * axis.
 */
#include "monitoring/wave/wave_load_windows.h"

#include "frame/config/view_file_globals.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/window_layout.h"
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/graph/graph_window.h"

#include <algorithm>

namespace wave {

void showLoadedLayout(const LoadedLayout& layout)
{
    // Every slot is switched off first, so slots of an earlier layout that are missing from traces
    // stay hidden.
    mon::switchAllTraceSlotsOff();
    for (const TraceSlotPlan& plan : layout.traces) {
        for (mon::TraceControl control : {mon::TracePlot, mon::TraceStrip}) {
            mon::assignTraceSlot(plan.window, control, plan.slot, plan.unitNo, plan.chNo);
            mon::switchTraceSlot(plan.window, control, plan.slot, plan.shown);
        }
    }
    for (int n = 0; n < kGrpWindowCount; ++n) {
        FrmGrpA* w = mon::grpWindow(n);
        if (!w)
            continue;
        if (n < layout.windowCount)
            w->show();
        else
            w->hide();
    }
}

void finishLoadInWindows()
{
    if (ctl::Form* panel = shell::screenIfCreated(QStringLiteral("frmGrpSub")))
        subArrangeOnResize(panel, 2);
    subReSetGrpDrawCall();
    subReSetGrpDisplay(0);
    // Capped at kGrpWindowCount, so a larger global count reaches no window beyond those.
    for (int n = 0; n < std::min(gIntGrpWindowCount, kGrpWindowCount); ++n)
        if (FrmGrpA* w = mon::grpWindow(n))
            w->subDispTimeAxis();
}

} // namespace wave
