#pragma once
// What a host window needs to place a Graph control: create it through the registry,
// give it its window, and load the saved state its form keeps for it.
#include "platform/com/com_base.h"
#include "platform/com/igraph.h"
#include "platform/failure_reason.h"

#include <QByteArray>

class QWidget;

namespace qcom {

struct HostedGraph {
    ComPtr<IGraph> graph;
    QWidget* window = nullptr;   // hidden child of the parent given; the parent owns it
};

// Creates "Quillet.Graph" from the registered library in the program folder, loads
// state (the saved stream form; empty: the control's defaults) and makes its window,
// hidden, under parent. error, when given, receives why it failed, for the window that
// tells the user.
HResult createHostedGraph(QWidget* parent, const QByteArray& state, HostedGraph* out,
                          plat::FailureReason* error = nullptr);

// The saved stream form of a control with its defaults, Enabled True, the extent
// cx x cy (HIMETRIC) and the given GraphType: what a form stores for a new control.
QByteArray defaultGraphState(uint32_t cx, uint32_t cy, int32_t graphType);

} // namespace qcom
