/*
 * Passes trace-slot changes to a graph window's controls and records them in
 * model.axes.traceSlots, indexed by window, control and slot. switchTraceSlot and assignTraceSlot
 * write both, and the bulk functions call them. A window or slot index out of range, or a window
 * not made, changes neither control nor record. A window whose control could not be made still has
 * the change recorded.
 */
#include "monitoring/graph/graph_trace_slots.h"

#include "frame/config/view_file_globals.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/shared/graph/graph_plot_step.h"
#include "monitoring/shared/graph/graph_model.h"
#include "platform/com/igraph.h"

#include <algorithm>

namespace mon {

namespace {

bool validSlot(int window, int slot)
{
    return window >= 0 && window < kGrpWindowCount && slot >= 0 && slot < kGrpWaveSlots;
}

qcom::IGraph* controlOf(FrmGrpA& w, TraceControl control)
{
    // Any value other than TracePlot selects the judgement strip.
    return control == TracePlot ? w.actGrp1() : w.actGrp2();
}

TraceSlotSetting& recorded(mon::GraphModel& model, int window, TraceControl control, int slot)
{
    return model.axes.traceSlots[static_cast<size_t>(window)][static_cast<size_t>(control)][static_cast<size_t>(slot)];
}

} // namespace

const WindowTraceSlots& traceSlots(const mon::GraphModel& model, int window)
{
    static const WindowTraceSlots none{};
    // A window out of range gets one shared all-off table instead of an index past the array.
    return window >= 0 && window < kGrpWindowCount ? model.axes.traceSlots[static_cast<size_t>(window)] : none;
}

void switchTraceSlot(mon::GraphModel& model, int window, TraceControl control, int slot, bool on)
{
    FrmGrpA* w = validSlot(window, slot) ? grpWindow(window) : nullptr;
    if (!w)
        return;
    if (qcom::IGraph* act = controlOf(*w, control))
        act->SetDispOnOff(slot, on ? qcom::VARIANT_TRUE : qcom::VARIANT_FALSE);
    recorded(model, window, control, slot).on = on;
}

void assignTraceSlot(mon::GraphModel& model, int window, TraceControl control, int slot, int unitNo, int chNo)
{
    FrmGrpA* w = validSlot(window, slot) ? grpWindow(window) : nullptr;
    if (!w)
        return;
    if (qcom::IGraph* act = controlOf(*w, control)) {
        act->SetDispUnitNo(slot, unitNo);
        act->SetDispChNo(slot, chNo);
    }
    TraceSlotSetting& s = recorded(model, window, control, slot);
    s.unitNo = unitNo;
    s.chNo = chNo;
}

void switchAllTraceSlotsOff(mon::GraphModel& model)
{
    for (int window = 0; window < kGrpWindowCount; ++window)
        for (TraceControl control : {TracePlot, TraceStrip})
            for (int slot = 0; slot < kGrpWaveSlots; ++slot)
                switchTraceSlot(model, window, control, slot, false);
}

void subSetTraceSlots(mon::GraphModel& model, const lnk::SystemImage& image)
{
    // Only the plot slots of the windows in use are switched off here; strip slots keep their
    // state until they are assigned.
    for (int i = 0; i < std::min(model.settings.gIntDisplayNumber, kGrpWindowCount); ++i)
        for (int slot = 0; slot < kGrpWaveSlots; ++slot)
            switchTraceSlot(model, i, TracePlot, slot, false);
    // The plot follows the wave's own output, the judgement strip the first wave's.
    auto assign = [&model, &image](int window, int slot, int output) {
        // The plot slot's unit follows the wave's own output and the strip slot's the first target
        // output; both take image.gIntUnitNo as channel and are switched on after assignment.
        assignTraceSlot(model, window, TracePlot, slot, fnkJudgeUnitOfOutput(output), image.gIntUnitNo);
        assignTraceSlot(model, window, TraceStrip, slot, fnkJudgeUnitOfOutput(model.settings.gAryTargetOut[0]), image.gIntUnitNo);
        switchTraceSlot(model, window, TracePlot, slot, true);
        switchTraceSlot(model, window, TraceStrip, slot, true);
    };
    // Draw modes 0 and 1 fill slots 0..gIntWaveNumber-1 of window 0. Mode 2 gives window i slot i:
    // with three windows, window 0 slot 0, window 1 slot 1, window 2 slot 2. Any other mode leaves
    // the plot slots off.
    if (model.settings.gIntDrawMode == 0 || model.settings.gIntDrawMode == 1) {
        for (int i = 0; i < std::min(gIntWaveNumber, kGrpWaveSlots); ++i)
            assign(0, i, model.settings.gAryTargetOut[static_cast<size_t>(i)]);
    } else if (model.settings.gIntDrawMode == 2) {
        for (int i = 0; i < std::min(model.settings.gIntDisplayNumber, kGrpWindowCount); ++i)
            assign(i, i, model.settings.gAryTargetOut[static_cast<size_t>(i)]);
    }
}

} // namespace mon
