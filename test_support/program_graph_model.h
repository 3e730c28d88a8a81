#pragma once
// The graph model the tests hand to the program's screens and start-up: the program's
// graph screen is made once a process, at the first registration, and keeps the model it
// was made with, so every registration of a test process hands it this one.
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/shared/graph/graph_model.h"

namespace testsupport {

inline mon::GraphModel& programGraphModel()
{
    static mon::GraphModel model;
    return model;
}

// The view file's table of that model's settings, as the program's graph screen has it.
inline const cfg::ViewFieldTable& programGraphViewFields()
{
    static const mon::GraphViewFields fields(programGraphModel());
    return fields.table();
}

} // namespace testsupport
