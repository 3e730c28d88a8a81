#pragma once
// What a host window needs to place a Graph control: create it through the registry,
// give it its window, and load the saved state its form keeps for it.
#include "platform/com/com_base.h"
#include "platform/com/igraph.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace qcom {

struct HostedGraph {
    ComPtr<IGraph> graph;
    QWidget* window = nullptr;   // hidden child of the parent given; the parent owns it
};

// Creates "Quillet.Graph" from the registered library in the program folder, loads
// state (the saved stream form; empty: the control's defaults) and makes its window,
// hidden, under parent. error, when given, receives a description of a failure.
// The first failure of a run also goes to the reporter set below, so that the user
// hears once why the graph windows stay empty.
HResult createHostedGraph(QWidget* parent, const QByteArray& state, HostedGraph* out, QString* error = nullptr);

// Receives the description of the first failure of createHostedGraph (nullptr: none).
void setGraphFailureReporter(std::function<void(const QString& description)> reporter);
// The next failure is reported again (tests).
void resetGraphHostGlobals();

// The saved stream form of a control with its defaults, Enabled True, the extent
// cx x cy (HIMETRIC) and the given GraphType: what a form stores for a new control.
QByteArray defaultGraphState(uint32_t cx, uint32_t cy, int32_t graphType);

} // namespace qcom
