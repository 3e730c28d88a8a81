#pragma once
// The trend chart of a graph window as data: the series the chart wrapper clsChart2D
// writes (Hi-Lo bars of five channels, or colour stripes in five rows), the hole value,
// the vertical axis, the grid, the colour table and batched updates. The chart widget
// paints it; everything here runs without widgets.
#include "monitoring/shared/graph/graph_buffers.h"

#include <QRgb>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

enum enmChartKind : int { ChartNone = -1, ChartHiLo = 0, ChartColor = 1 };

namespace mon {

constexpr int kChartPoints = 250;     // points of each series (five blocks of 50)
constexpr int kChartChannels = 5;     // channels (rows) of the chart
constexpr double kChartHole = -1.0e308;   // the chart's hole value: a point not drawn

// The chart's contents.
struct ChartData {
    enmChartKind kind = ChartNone;
    double yMin = 0;
    double yMax = 400;
    QRgb background = qRgb(255, 255, 192);
    // Hi-Lo: per channel the highs and lows of each point (kChartHole = none).
    std::array<std::array<double, kChartPoints>, kChartChannels> high{};
    std::array<std::array<double, kChartPoints>, kChartChannels> low{};
    // Colour chart: per row the colour of each point's stripe, and whether it is set.
    std::array<std::array<QRgb, kChartPoints>, kChartChannels> stripe{};
    std::array<std::array<bool, kChartPoints>, kChartChannels> stripeSet{};
    // Colour of each channel's bars (0..5) by kind column (0..2).
    std::array<std::array<QRgb, 3>, 6> colours{};
    int top = 0, left = 0, height = 0, width = 0;   // where the chart sits on its window
};

// The chart and its batched updates: `changed` runs once when the outermost batch ends
// (or at once outside a batch).
class ChartModel {
public:
    ChartData data;
    std::function<void()> changed = [] {};

    void beginBatch() { ++batch_; }
    void endBatch();
    // A change made outside a batch is reported at once.
    void touch();

private:
    int batch_ = 0;
    bool dirty_ = false;
};

// RAII batch.
class ChartBatch {
public:
    explicit ChartBatch(ChartModel& model) : model_(model) { model_.beginBatch(); }
    ~ChartBatch() { model_.endBatch(); }
    ChartBatch(const ChartBatch&) = delete;
    ChartBatch& operator=(const ChartBatch&) = delete;

private:
    ChartModel& model_;
};

// Colour of a stripe of the colour chart for a value: amplifier type 4 a diverging
// scale from full red (-10 and below) over white (0) to full blue (+10 and above); other
// types a logarithmic scale from green (10 and below) over yellow to red (100000).
QRgb stripeColour(double value, int ampType);

// The maximum and minimum arrays of one shown block (nullptr for none).
struct ShownBlock {
    const typDrawBlock::Points* maximum = nullptr;
    const typDrawBlock::Points* minimum = nullptr;
};

} // namespace mon

// The chart wrapper of a graph window.
class clsChart2D {
public:
    // Takes the chart only while none is held; kind unset, background &HC0FFFF.
    void setPrpChartObj(mon::ChartModel* ctlChart);
    mon::ChartModel* prpChartObj() const { return chart_; }
    enmChartKind prpChartKind() const { return kind_; }
    // A new kind rebuilds the colour table and the chart; the same kind does nothing.
    void setPrpChartKind(enmChartKind enChartKind);
    void setPrpBackColor(int32_t color);   // a colour as red in the low byte

    void subChartInit();
    void subChartClear();
    // The five shown blocks of one wave into the series of channel intCH (1..5); each
    // block holds its maximum and minimum arrays (lngDrawMax1, lngDrawMin1 .. lngDrawMax5,
    // lngDrawMin5). The colour chart colours each point by the type of its output in
    // channelTypes (the amplifier type per channel).
    void subChartRefresh(const std::array<mon::ShownBlock, 5>& blocks, int intCH, const std::vector<int16_t>& channelTypes);
    void subReScaleY(double yMax, double yMin);
    void subSetSize(int32_t top1, int32_t left1, int32_t height1, int32_t width1);
    void subGetSize(int32_t& top1, int32_t& left1, int32_t& height1, int32_t& width1) const;
    void subLineColor(int intCH, int intKind, int32_t enColor);

private:
    void rebuildColourTable();

    mon::ChartModel* chart_ = nullptr;
    enmChartKind kind_ = ChartNone;
};

// A Windows colour value (red in the low byte) as an RGB value.
namespace mon {
QRgb colorRefToRgb(int32_t color);
} // namespace mon
