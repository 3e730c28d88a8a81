/*
 * Resets the run and window state first, then the display range the view file keeps.
 */
#include "monitoring/graph/graph_reset.h"

#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/shared/graph/graph_state.h"

void mon::resetGraphLibrary(GraphModel& model)
{
    mon::resetGraphState(model);
    mon::resetGraphDisplayRange(model);
}
