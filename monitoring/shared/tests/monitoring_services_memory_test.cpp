// The monitoring services a program starts with hold no graph model of their own: the
// graph's rings (about 2 MB) are made once, for the graph screen, never a second time for
// the service that stands in while no graph screen is provided.
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/monitoring_services.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>

namespace {

// Bytes the heap hands out now, the large blocks it maps on their own included.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

constexpr size_t kSmall = 64 * 1024;

TEST(MonitoringServicesMemory, TheServicesWithoutAGraphScreenHoldNoModel)
{
    // The measure sees a model: its rings alone are megabytes.
    {
        const size_t before = heapInUse();
        const auto model = std::make_unique<mon::GraphModel>();
        EXPECT_GE(heapInUse() - before, sizeof(mon::GraphBuffers));
    }
    const size_t before = heapInUse();
    const auto services = std::make_unique<mon::MonitoringServices>();
    EXPECT_LT(heapInUse() - before, kSmall);
    EXPECT_LT(sizeof(mon::MonitoringServices), kSmall);

    // A screen that reads the graph of a program without one reads a model at its start
    // values, made then.
    const mon::GraphModel& model = services->graph().model();
    EXPECT_EQ(model.settings.gLngScaleX, 4);
    EXPECT_EQ(model.run.gAryWaveFactor[0], 10000);
    EXPECT_EQ(model.buffers().gLngWaveCount, 0);
    EXPECT_EQ(&services->graph().model(), &model);
}

} // namespace
