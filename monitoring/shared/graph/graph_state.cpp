/*
 * Puts the graph model's run state and axes back to their defaults, or resets only what start-up
 * needs.
 */
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/graph/graph_model.h"

void mon::resetGraphState(GraphModel& model)
{
    model.run = GraphRunState{};
    model.axes = GraphAxes{};
    core::lowerSideWindowsRaised();  // the shared flag starts lowered with the graph
}

void mon::resetGraphAtStartup(GraphModel& model)
{
    model.run.gLngGrpChNo = 0;
    model.axes.gAryCursor1.fill(0);
    model.axes.gAryCursor2.fill(0);
    // All 11 factors are filled, including the one past the ten wave slots.
    model.run.gAryWaveFactor.fill(10000);
}
