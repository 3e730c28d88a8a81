// Redraw of one graph window with five waves of 250 points: the chart cleared, the five
// shown blocks of every wave written into its series, and the chart painted on the plot
// of a window at its design size. Prints "graph-redraw-us: <median>" as its last line.
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/shared/graph_buffers.h"
#include "monitoring/graph/graph_chart_model.h"
#include "monitoring/graph/graph_chart_painter.h"
#include "monitoring/graph/graph_state.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void fillBlocks()
{
    for (int wave = 1; wave <= mon::kWaveRingCount; ++wave) {
        DrawBlocks& blocks = mon::drawBlocks(wave);
        for (int b = 1; b <= mon::kBlockCount; ++b) {
            for (int p = 0; p < mon::kBlockPoints; ++p) {
                const double v = 100 + 40 * wave + ((p * 7 + b * 13 + wave * 3) % 41) - 20;
                const double head = static_cast<double>(wave << 16);
                blocks[static_cast<size_t>(b)].dblDrawMax.value[static_cast<size_t>(p)] = v + 3;
                blocks[static_cast<size_t>(b)].dblDrawMax.head[static_cast<size_t>(p)] = head;
                blocks[static_cast<size_t>(b)].dblDrawMin.value[static_cast<size_t>(p)] = v - 3;
                blocks[static_cast<size_t>(b)].dblDrawMin.head[static_cast<size_t>(p)] = head;
            }
        }
    }
}

void BM_RedrawWindowFiveWaves(benchmark::State& state)
{
    mon::resetGraphBuffers();
    mon::resetGraphState();
    fillBlocks();
    mon::ChartModel model;
    clsChart2D chart;
    chart.setPrpChartObj(&model);
    chart.setPrpChartKind(ChartHiLo);
    chart.subReScaleY(400, 0);
    QImage plot(500, 310, QImage::Format_RGB32);
    int painted = 0;
    model.changed = [&] {
        QPainter painter(&plot);
        mon::paintTrendChart(painter, model.data, plot.rect());
        ++painted;
    };
    const std::array<int, 5> shown = mon::shownBlocks(27, 16);
    for (auto _ : state) {
        mon::ChartBatch batch(model);
        chart.subChartClear();
        for (int wave = 1; wave <= mon::kWaveRingCount; ++wave) {
            std::array<mon::ShownBlock, 5> blocks{};
            const DrawBlocks& source = mon::drawBlocks(wave);
            for (size_t i = 0; i < 5; ++i)
                blocks[i] = {&source[static_cast<size_t>(shown[i])].dblDrawMax,
                             &source[static_cast<size_t>(shown[i])].dblDrawMin};
            chart.subChartRefresh(blocks, wave);
        }
    }
    benchmark::DoNotOptimize(painted);
}
BENCHMARK(BM_RedrawWindowFiveWaves)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Keeps the usual console output and remembers the median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medianUs = run.GetAdjustedRealTime();
    }
    double medianUs = -1;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("graph-redraw-us: %.1f\n", reporter.medianUs);
    return 0;
}
