/*
 * Resets a model's graph state first, then its rings and draw blocks.
 */
#include "monitoring/shared/shared_reset.h"

#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_state.h"

void mon::resetMonitoringSharedLibrary(GraphModel& model)
{
    mon::resetGraphState(model);
    mon::resetGraphBuffers(model);
}
