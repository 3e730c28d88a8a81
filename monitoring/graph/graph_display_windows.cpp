#include "monitoring/graph/graph_display_windows.h"

#include "monitoring/graph/graph_window.h"
#include "platform/com/graph_host.h"
#include "platform/com/variant.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

// Holds a hosted control for as long as its window lives.
class GraphControlHolder : public QObject {
public:
    GraphControlHolder(QWidget* window, qcom::HostedGraph hosted)
        : QObject(window), hosted_(std::move(hosted))
    {
    }
    ~GraphControlHolder() override { hosted_.graph.reset(); }
    qcom::IGraph* graph() const { return hosted_.graph.get(); }

private:
    qcom::HostedGraph hosted_;
};

std::array<QPointer<GraphControlHolder>, 5>& holders()
{
    static std::array<QPointer<GraphControlHolder>, 5> list;
    return list;
}

bool validNumber(int number)
{
    return number >= 0 && number < static_cast<int>(mon::graphWindows.size());
}

qcom::VariantBool variantBool(bool on)
{
    return on ? qcom::VARIANT_TRUE : qcom::VARIANT_FALSE;
}

} // namespace

std::array<GraphWindowState, 5> mon::graphWindows;

void mon::initGraphWindowStates()
{
    for (int i = 0; i < static_cast<int>(mon::graphWindows.size()); ++i) {
        mon::graphWindows[i] = GraphWindowState{};
        mon::graphWindows[i].Form_No = i;
        mon::graphWindows[i].pendingNo = i;
    }
}

bool mon::attachGraphControl(int number, QWidget* window)
{
    if (!validNumber(number) || !window)
        return false;
    // 617 x 515 pixels in HIMETRIC at 96 dots per inch.
    const QByteArray state = qcom::defaultGraphState(16325, 13626, 0);
    qcom::HostedGraph hosted;
    if (qcom::failed(qcom::createHostedGraph(window, state, &hosted)) || !hosted.graph)
        return false;
    holders()[number] = new GraphControlHolder(window, std::move(hosted));
    mon::applyGraphControl(number);
    return true;
}

bool mon::hasGraphControl(int number)
{
    return mon::graphControl(number) != nullptr;
}

qcom::IGraph* mon::graphControl(int number)
{
    if (!validNumber(number))
        return nullptr;
    if (holders()[number] && holders()[number]->graph())
        return holders()[number]->graph();
    // A graph window hosts its own main-plot control.
    FrmGrpA* window = mon::grpWindow(number);
    return window ? window->actGrp1() : nullptr;
}

void mon::applyGraphControl(int number)
{
    if (!mon::hasGraphControl(number))
        return;
    qcom::IGraph* graph = mon::graphControl(number);
    const GraphControlProperties& p = mon::graphWindows[number].ActGrp1;
    graph->put_L1_OnOff(variantBool(p.L1_OnOff));
    graph->put_L2_OnOff(variantBool(p.L2_OnOff));
    graph->put_P_OnOff(variantBool(p.P_OnOff));
    graph->put_L_OnOff(variantBool(p.L_OnOff));
    graph->put_H_OnOff(variantBool(p.H_OnOff));
    graph->put_ForeColor(static_cast<qcom::OleColor>(p.ForeColor));
    graph->put_BackColor(static_cast<qcom::OleColor>(p.BackColor));
    graph->put_LineColor(static_cast<qcom::OleColor>(p.LineColor));
}

void mon::resetGraphWindowGlobals()
{
    mon::graphWindows = std::array<GraphWindowState, 5>{};
}
