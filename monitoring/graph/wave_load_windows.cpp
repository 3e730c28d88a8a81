#include "monitoring/graph/wave_load_windows.h"

#include "frame/config/view_file_globals.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/window_layout.h"
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/graph/graph_window.h"

#include "frame/shell/main_window_globals.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/controls/scroll_bar.h"

#include <algorithm>
#include <functional>

namespace wave {

void showLoadedLayout(const LoadedLayout& layout)
{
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

void finishLoadInWindows(mon::GraphScreenHost& host)
{
    if (ctl::Form* panel = shell::screenIfCreated(QStringLiteral("frmGrpSub")))
        subArrangeOnResize(panel, 2);
    mon::placeWindowsSideBySide();
    // A load shows the newest part of the loaded data, whatever history position the
    // windows were left at.
    const int active = shell::activeGraphNumber;
    for (int n = 0; n < kGrpWindowCount; ++n) {
        mon::scrollValues[static_cast<size_t>(n)] = 16;
        if (FrmGrpA* w = mon::grpWindow(n); w && w->scrollGrp->value() != w->scrollGrp->max()) {
            std::function<void()> change = std::move(w->scrollGrp->onChange);
            w->scrollGrp->setValue(w->scrollGrp->max());
            w->scrollGrp->onChange = std::move(change);
        }
    }
    shell::activeGraphNumber = active;
    subReSetGrpDrawCall(mon::windowsInUse());
    subReSetGrpDisplay(host, 0);
    for (int n = 0; n < std::min(gIntGrpWindowCount, kGrpWindowCount); ++n)
        if (FrmGrpA* w = mon::grpWindow(n))
            w->subDispTimeAxis();
}

} // namespace wave
