#pragma once
// The graph model the tests hand to the program's screens: every registration of a test
// process hands the graph screen this one, as the program hands its one model, so that a
// test reads what the screens wrote.
#include "link/link_state.h"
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
    static const mon::GraphViewFields fields(programGraphModel(), lnk::programImage);
    return fields.table();
}

} // namespace testsupport
