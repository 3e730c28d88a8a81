// The logging screens' reset puts their globals back to their values at program start:
// the view-file values, the run's row count and start times.
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/graph/graph_model_service.h"
#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_hooks.h"
#include "monitoring/logging/log_reset.h"
#include "monitoring/logging/log_view_globals.h"
#include "monitoring/shared/graph/graph_state.h"

#include <gtest/gtest.h>

namespace {

TEST(LoggingReset, PutsEveryGlobalBackToItsStart)
{
    gIntLogSampling = 3;
    gAryLogOutPut.fill(1);
    gAryLogSelect.fill(1);
    gIntLogEndCond = 2;
    gLngLogEndTime = 3600;
    gIntLogParticle = 0;
    gIntLogUnit = 5;
    gLngLogScaleX = 10;
    gIntLogDailyFileOut = 0;
    gLngLogRowCount = 250;
    gTypLogStart.wHour = 8;
    gTypLogDailyStart.wDay = 3;

    mon::resetLoggingLibrary();

    EXPECT_EQ(gIntLogSampling, 0);
    for (size_t k = 0; k < gAryLogOutPut.size(); ++k) {
        EXPECT_EQ(gAryLogOutPut[k], 0) << k;
        EXPECT_EQ(gAryLogSelect[k], 0) << k;
    }
    EXPECT_EQ(gIntLogEndCond, 0);
    EXPECT_EQ(gLngLogEndTime, 0);
    EXPECT_EQ(gIntLogParticle, 1);
    EXPECT_EQ(gIntLogUnit, 2);
    EXPECT_EQ(gLngLogScaleX, 60);
    EXPECT_EQ(gIntLogDailyFileOut, 1);
    EXPECT_EQ(gLngLogRowCount, -1);
    EXPECT_EQ(gTypLogStart.wHour, 0);
    EXPECT_EQ(gTypLogDailyStart.wDay, 0);
    // The program's neighbours of the logging screen ask the acquisition panel.
    mon::GraphModel model;
    mon::GraphModelService graph(model);
    mon::MonitoringServices services;
    services.provide(graph);
    mon::RegistryLogNeighbours program(services);
    GrpSensorMembers& panel = model.run.sensorPanel;
    panel.Now_Getting_Data = 0;
    EXPECT_FALSE(program.graphAcquisitionRunning());
    panel.Now_Getting_Data = -1;
    EXPECT_TRUE(program.graphAcquisitionRunning());
}

} // namespace
