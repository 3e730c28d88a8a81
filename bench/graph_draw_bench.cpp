// Cost of the graph control's drawing on the sizes the graph windows use: a Draw of
// five 50-sample arrays on the 500 x 300 plot and on the 500 x 100 chart strip, the
// background repaint (Cls) and the copy of a clean buffer to the window. For profiling:
// no target; exit 1 when a benchmark timed nothing.
#include "graph_control/graph_control.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

qcom::Variant block(int k, int32_t head)
{
    auto array = std::make_shared<qcom::SafeArray>(std::vector<qcom::SafeArray::Bound>{{0, 50}, {0, 2}});
    for (int32_t i = 0; i < 50; ++i) {
        array->put({i, 0}, 50 + ((i * 7 + k * 13) % 41) - 20);
        array->put({i, 1}, head | ((i % 3) ? 0x8004 : 0x0001));
    }
    return qcom::Variant::fromArray(array);
}

struct Fixture {
    explicit Fixture(int w, int h, int32_t graphType, int32_t drawWidth = 1)
    {
        control->put_GraphType(graphType);
        control->put_DrawWidth(drawWidth);
        for (int slot = 0; slot < 5; ++slot) {
            control->SetDispUnitNo(slot, 1);
            control->SetDispChNo(slot, slot);
            control->SetDispOnOff(slot, qcom::VARIANT_TRUE);
        }
        target = QImage(w, h, QImage::Format_RGB32);
        QPainter painter(&target);
        control->paintControl(painter, quillet::BufferRect{0, 0, w, h});
        for (int k = 0; k < 5; ++k) arrays[k] = block(k, 1 << 24);
    }
    ~Fixture() { control->Release(); }
    quillet::GraphControl* control = quillet::GraphControl::create();
    QImage target;
    qcom::Variant arrays[5];
};

void BM_DrawFlowPlot(benchmark::State& state)
{
    Fixture f(500, 300, 0, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) f.control->Draw(f.arrays[0], f.arrays[1], f.arrays[2], f.arrays[3], f.arrays[4]);
}
BENCHMARK(BM_DrawFlowPlot)->Arg(1)->Arg(2);

void BM_DrawChartStrip(benchmark::State& state)
{
    Fixture f(500, 100, 1);
    for (auto _ : state) f.control->Draw(f.arrays[0], f.arrays[1], f.arrays[2], f.arrays[3], f.arrays[4]);
}
BENCHMARK(BM_DrawChartStrip);

void BM_ClsPlot(benchmark::State& state)
{
    Fixture f(500, 300, 0);
    f.control->put_H_HisWidth(10);
    f.control->put_L_HisWidth(10);
    for (auto _ : state) f.control->Cls(qcom::VARIANT_FALSE);
}
BENCHMARK(BM_ClsPlot);

void BM_RepaintCleanPlot(benchmark::State& state)
{
    Fixture f(500, 300, 0);
    for (auto _ : state) {
        QPainter painter(&f.target);
        f.control->paintControl(painter, quillet::BufferRect{0, 0, 500, 300});
    }
}
BENCHMARK(BM_RepaintCleanPlot);

// The usual console output, counting the benchmarks that timed iterations.
class CountingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                ++failed;
            else if (run.iterations > 0)
                ++timed;
        }
    }
    size_t timed = 0;
    int failed = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    CountingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Nothing timed, or a benchmark that stopped with an error, measured nothing.
    if (ran == 0 || reporter.timed < ran || reporter.failed > 0) {
        std::fprintf(stderr, "graph-draw: %zu of %zu benchmarks timed, %d failed\n", reporter.timed, ran, reporter.failed);
        return 1;
    }
    return 0;
}
