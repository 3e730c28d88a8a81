#pragma once
// The graph's state as one object: the graph settings the view file keeps, the run state,
// what the windows show besides the waves, and the wave rings. The program makes one
// beside the amplifier and hands it to the graph screen, which owns what is in it; the
// graph's routines take it first, and logging, the wave files and the one-shot viewer
// read it through the graph's service.
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_settings.h"
#include "monitoring/shared/graph/graph_state.h"

#include <memory>

namespace mon {

class GraphModel {
public:
    GraphModel() = default;
    GraphModel(const GraphModel&) = delete;
    GraphModel& operator=(const GraphModel&) = delete;

    GraphSettings settings;
    GraphRunState run;
    GraphAxes axes;

    GraphBuffers& buffers() { return *buffers_; }
    const GraphBuffers& buffers() const { return *buffers_; }

private:
    std::unique_ptr<GraphBuffers> buffers_ = std::make_unique<GraphBuffers>();
};

} // namespace mon
