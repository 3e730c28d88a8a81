/*
 * Maps each graph window number to the main-plot control its window hosts, and copies the model's
 * stored line switches and colours to that control. A number outside 0..kGrpWindowCount-1, or one
 * for which grpWindow returns no window, has no control.
 */
#include "monitoring/graph/graph_display_windows.h"

#include "monitoring/graph/graph_window.h"
#include "platform/com/igraph.h"
#include "platform/com/variant.h"

namespace {

bool validNumber(int number)
{
    return number >= 0 && number < kGrpWindowCount;
}

qcom::VariantBool variantBool(bool on)
{
    return on ? qcom::VARIANT_TRUE : qcom::VARIANT_FALSE;
}

} // namespace

void mon::initGraphWindowStates(GraphModel& model)
{
    // Each state is reset before its numbers are set, so no earlier flags survive.
    for (int i = 0; i < kGrpWindowCount; ++i) {
        GraphWindowState& state = model.axes.windowStates[static_cast<size_t>(i)];
        state = GraphWindowState{};
        state.Form_No = i;
        state.pendingNo = i;
    }
}

bool mon::hasGraphControl(int number)
{
    return mon::graphControl(number) != nullptr;
}

qcom::IGraph* mon::graphControl(int number)
{
    if (!validNumber(number))
        return nullptr;
    // A graph window hosts its own main-plot control.
    FrmGrpA* window = mon::grpWindow(number);
    return window ? window->actGrp1() : nullptr;
}

void mon::applyGraphControl(const GraphModel& model, int number)
{
    if (!mon::hasGraphControl(number))
        return;
    qcom::IGraph* graph = mon::graphControl(number);
    // The index is in range here because hasGraphControl rejects invalid numbers.
    const GraphControlProperties& p = model.axes.windowStates[static_cast<size_t>(number)].ActGrp1;
    // Booleans go to the control as VARIANT_TRUE or VARIANT_FALSE.
    graph->put_L1_OnOff(variantBool(p.L1_OnOff));
    graph->put_L2_OnOff(variantBool(p.L2_OnOff));
    graph->put_P_OnOff(variantBool(p.P_OnOff));
    graph->put_L_OnOff(variantBool(p.L_OnOff));
    graph->put_H_OnOff(variantBool(p.H_OnOff));
    graph->put_ForeColor(static_cast<qcom::OleColor>(p.ForeColor));
    graph->put_BackColor(static_cast<qcom::OleColor>(p.BackColor));
    graph->put_LineColor(static_cast<qcom::OleColor>(p.LineColor));
}
