// Redraw of one graph window with five waves of 250 points: the chart cleared, the five
// shown blocks of every wave written into its series, and the chart painted on the plot
// of a window at its design size. Its anchor, measured in the same run with the two
// interleaved: a bare QPainter picture of the same window (background, grid and the five
// waves' bars drawn straight from the same blocks). Prints both medians (processor
// time, which the machine's other work does not lengthen) and, as its last
// line, "graph-redraw-ratio: <redraw / bare picture>"; exit 3 above the target, exit 1
// when either painted fewer pictures than it was timed for. QEL_BENCH_SHORT=1 (with
// --benchmark_min_time=0.01, the test command's short run) tells the target, not judges it.
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/graph/graph_chart_model.h"
#include "monitoring/graph/graph_chart_painter.h"
#include "monitoring/shared/graph/graph_state.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QVarLengthArray>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "test_support/program_graph_model.h"

namespace {

constexpr double kTargetRatio = 1.25;   // the redraw over the bare picture, at most
constexpr int kPlotWidth = 500;
constexpr int kPlotHeight = 310;
constexpr double kScaleTop = 400;
constexpr double kScaleBottom = 0;

// Pictures painted against iterations timed, per benchmark; a shortfall fails the run.
int64_t gRedrawShort = 0;
int64_t gBareShort = 0;

void fillBlocks(mon::GraphModel& graph)
{
    for (int wave = 1; wave <= mon::kWaveRingCount; ++wave) {
        DrawBlocks& blocks = mon::drawBlocks(graph, wave);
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
    mon::GraphModel graph;   // the 50 s time base, its blocks filled below
    mon::resetGraphState(testsupport::programGraphModel());
    fillBlocks(graph);
    mon::ChartModel model;
    clsChart2D chart;
    chart.setPrpChartObj(&model);
    chart.setPrpChartKind(ChartHiLo);
    chart.subReScaleY(kScaleTop, kScaleBottom);
    QImage plot(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    int64_t painted = 0;
    model.changed = [&] {
        QPainter painter(&plot);
        mon::paintTrendChart(painter, model.data, plot.rect());
        ++painted;
    };
    const std::array<int, 5> shown = mon::shownBlocks(graph, 27, 16);
    const std::vector<int16_t> channelTypes(mon::kWaveRingCount + 1, 0);
    painted = 0;
    for (auto _ : state) {
        mon::ChartBatch batch(model);
        chart.subChartClear();
        for (int wave = 1; wave <= mon::kWaveRingCount; ++wave) {
            std::array<mon::ShownBlock, 5> blocks{};
            const DrawBlocks& source = mon::drawBlocks(graph, wave);
            for (size_t i = 0; i < 5; ++i)
                blocks[i] = {&source[static_cast<size_t>(shown[i])].dblDrawMax,
                             &source[static_cast<size_t>(shown[i])].dblDrawMin};
            chart.subChartRefresh(blocks, wave, channelTypes);
        }
    }
    gRedrawShort += std::max<int64_t>(0, static_cast<int64_t>(state.iterations()) - painted);
    state.counters["pictures"] = static_cast<double>(painted);
}
BENCHMARK(BM_RedrawWindowFiveWaves)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The same picture with nothing between the blocks and the painter: background, the
// dotted grid, and each wave's 250 bars from its five shown blocks.
void BM_BarePictureFiveWaves(benchmark::State& state)
{
    mon::GraphModel graph;   // the 50 s time base, its blocks filled below
    fillBlocks(graph);
    QImage plot(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    const std::array<int, 5> shown = mon::shownBlocks(graph, 27, 16);
    const QRgb colours[5] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 128, 128)};
    int64_t painted = 0;
    for (auto _ : state) {
        QPainter painter(&plot);
        const QRectF r(plot.rect());
        painter.fillRect(plot.rect(), QColor(255, 255, 192));
        painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        for (int i = 1; i < 4; ++i)
            painter.drawLine(QPointF(r.left(), r.top() + r.height() * i / 4), QPointF(r.right(), r.top() + r.height() * i / 4));
        for (int i = 1; i < 5; ++i)
            painter.drawLine(QPointF(r.left() + r.width() * i / 5, r.top()), QPointF(r.left() + r.width() * i / 5, r.bottom()));
        const double step = r.width() / (5 * mon::kBlockPoints);
        const double scale = r.height() / (kScaleTop - kScaleBottom);
        for (int wave = 1; wave <= mon::kWaveRingCount; ++wave) {
            const DrawBlocks& source = mon::drawBlocks(graph, wave);
            QVarLengthArray<QLineF, 5 * mon::kBlockPoints> lines;
            for (size_t i = 0; i < 5; ++i) {
                const typDrawBlock& block = source[static_cast<size_t>(shown[i])];
                for (int p = 0; p < mon::kBlockPoints; ++p) {
                    const double x = r.left() + step * (static_cast<double>(i) * mon::kBlockPoints + p + 1);
                    lines.append(QLineF(x, r.top() + (kScaleTop - block.dblDrawMax.value[static_cast<size_t>(p)]) * scale, x,
                                        r.top() + (kScaleTop - block.dblDrawMin.value[static_cast<size_t>(p)]) * scale));
                }
            }
            painter.setPen(QPen(QColor(colours[wave - 1]), 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
        }
        ++painted;
    }
    gBareShort += std::max<int64_t>(0, static_cast<int64_t>(state.iterations()) - painted);
    state.counters["pictures"] = static_cast<double>(painted);
}
BENCHMARK(BM_BarePictureFiveWaves)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Keeps the usual console output and remembers each benchmark's median processor time
// (the time the machine's other work takes from the process is left out).
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median")
                continue;
            if (run.run_name.function_name == "BM_RedrawWindowFiveWaves")
                redrawUs = run.GetAdjustedCPUTime();
            else if (run.run_name.function_name == "BM_BarePictureFiveWaves")
                bareUs = run.GetAdjustedCPUTime();
        }
    }
    double redrawUs = -1;
    double bareUs = -1;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The repetitions of the two take turns in a random order, so that a stretch of load
    // on the machine falls on both alike.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (char* a : args)
        given = given || std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0;
    if (!given)
        args.push_back(interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.redrawUs <= 0 || reporter.bareUs <= 0) {
        std::fprintf(stderr, "graph-redraw: a benchmark did not run\n");
        return 1;
    }
    if (gRedrawShort > 0 || gBareShort > 0) {
        std::fprintf(stderr, "graph-redraw: pictures missing (redraw %lld, bare %lld)\n",
                     static_cast<long long>(gRedrawShort), static_cast<long long>(gBareShort));
        return 1;
    }
    const double ratio = reporter.redrawUs / reporter.bareUs;
    std::printf("graph-redraw-us: %.1f\n", reporter.redrawUs);
    std::printf("bare-picture-us: %.1f\n", reporter.bareUs);
    std::printf("graph-redraw-ratio: %.2f\n", ratio);
    // The short run of the test command (QEL_BENCH_SHORT=1) checks that both pictures
    // were painted; its few milliseconds on a busy machine say nothing of the target.
    if (ratio > kTargetRatio && qEnvironmentVariableIntValue("QEL_BENCH_SHORT") == 1) {
        std::printf("graph-redraw: short run: above %.2f, which a short run does not judge\n", kTargetRatio);
        return 0;
    }
    if (ratio > kTargetRatio) {
        std::fprintf(stderr, "graph-redraw: the redraw costs more than %.2f times the bare picture\n", kTargetRatio);
        return 3;
    }
    return 0;
}
