#pragma once
// The graph's state as one object: the graph settings the view file keeps. The program
// makes one beside the amplifier and hands it to the graph screen, which owns what is in
// it; the graph's routines take it first, and logging, the wave files and the one-shot
// viewer read it through the graph's service.
#include "monitoring/shared/graph/graph_settings.h"

namespace mon {

class GraphModel {
public:
    GraphModel() = default;
    GraphModel(const GraphModel&) = delete;
    GraphModel& operator=(const GraphModel&) = delete;

    GraphSettings settings;
};

} // namespace mon
