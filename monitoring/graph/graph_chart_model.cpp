/*
 * Holds the trend chart's data and converts a graph window's block data into it. clsChart2D writes
 * into one ChartModel it is given. The kind picks the colour table and the vertical range,
 * subChartRefresh fills one channel's points from five shown blocks, and the other setters change
 * range, size and colours. Writers open a ChartBatch, so nested writes such as subChartInit
 * calling subChartClear report one change when the outermost batch ends.
 */
#include "monitoring/graph/graph_chart_model.h"

#include "link/head_word.h"
#include "monitoring/shared/type_columns.h"

#include <algorithm>
#include <cmath>

namespace mon {

// Only the outermost end reports, and only if something was touched inside the batch; an unmatched
// end leaves the count at zero.
void ChartModel::endBatch()
{
    if (batch_ > 0)
        --batch_;
    if (batch_ == 0 && dirty_) {
        dirty_ = false;
        changed();
    }
}

// Inside a batch the change is only recorded, and endBatch reports it once.
void ChartModel::touch()
{
    if (batch_ > 0)
        dirty_ = true;
    else
        changed();
}

// Position types map -10..10 onto -255..255: 10 gives 255.5, truncated to 255, which is pure blue.
// Other types use (log10 of the value held in 10..100000, minus 1) times 128: 10 gives 0 (green),
// 1000 gives 256 (yellow), and 100000 gives 512 (red).
QRgb stripeColour(double value, int ampType)
{
    if (mon::kPositionValue.of(ampType)) {
        const double held = std::clamp(value, -10.0, 10.0);
        const int v = std::clamp(static_cast<int>(std::trunc(held * 511 / 20)), -255, 255);
        if (v < 0)
            return qRgb(255, 255 + v, 255 + v);
        if (v > 0)
            return qRgb(255 - v, 255 - v, 255);
        return qRgb(255, 255, 255);
    }
    const int v = static_cast<int>(std::trunc((std::log10(std::clamp(value, 10.0, 100000.0)) - 1) * 128));
    const int red = v < 256 ? v : 255;
    const int green = v < 257 ? 255 : 512 - v;
    return qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), 0);
}

} // namespace mon

// Red is the low byte, green the next and blue the third, so 0xC0FFFF gives (255, 255, 192).
QRgb mon::colorRefToRgb(int32_t color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

using namespace mon;

// Only the first non-null chart is taken. The background write here already reports a change.
void clsChart2D::setPrpChartObj(ChartModel* ctlChart)
{
    if (chart_ || !ctlChart)
        return;
    chart_ = ctlChart;
    kind_ = ChartNone;
    chart_->data.kind = ChartNone;
    setPrpBackColor(0xC0FFFF);
}

void clsChart2D::setPrpChartKind(enmChartKind enChartKind)
{
    if (enChartKind == kind_)
        return;
    kind_ = enChartKind;
    rebuildColourTable();
    subChartInit();
}

void clsChart2D::setPrpBackColor(int32_t color)
{
    if (!chart_)
        return;
    chart_->data.background = mon::colorRefToRgb(color);
    chart_->touch();
}

// The colour kind gives every channel red, white and blue in columns 0..2. Otherwise all three
// columns of a channel share one colour: channels 0 and 1 are black, then red, green, blue and
// yellow.
void clsChart2D::rebuildColourTable()
{
    if (!chart_)
        return;
    auto& table = chart_->data.colours;
    for (int ch = 0; ch < 6; ++ch) {
        for (int k = 0; k < 3; ++k) {
            if (kind_ == ChartColor) {
                table[ch][k] = k == 0 ? qRgb(255, 0, 0) : k == 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 255);
            } else {
                static const QRgb byChannel[6] = {qRgb(0, 0, 0),   qRgb(0, 0, 0),   qRgb(255, 0, 0),
                                                  qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
                table[ch][k] = byChannel[ch];
            }
        }
    }
}

// The batch folds the range change and subChartClear's touch into one report.
void clsChart2D::subChartInit()
{
    if (!chart_)
        return;
    ChartBatch batch(*chart_);
    ChartData& d = chart_->data;
    d.kind = kind_;
    d.yMin = 0;
    d.yMax = kind_ == ChartColor ? 5 : 400;
    subChartClear();
}

void clsChart2D::subChartClear()
{
    if (!chart_)
        return;
    ChartBatch batch(*chart_);
    ChartData& d = chart_->data;
    for (auto& series : d.high)
        series.fill(kChartHole);
    for (auto& series : d.low)
        series.fill(kChartHole);
    for (auto& row : d.stripeSet)
        row.fill(false);
    chart_->touch();
}

// Point positions count on across the five blocks even past skipped points, so a missing block or
// an output outside 1..10 leaves those points as they were. A maximum at or above 2147483632 marks
// no value.
void clsChart2D::subChartRefresh(const std::array<ShownBlock, 5>& blocks, int intCH, const std::vector<int16_t>& channelTypes)
{
    if (!chart_ || intCH < 1 || intCH > kChartChannels)
        return;
    ChartBatch batch(*chart_);
    ChartData& d = chart_->data;
    const size_t row = static_cast<size_t>(intCH - 1);
    double previousHigh = kLowest;
    double previousLow = kHighest;
    // A range of 0..400 gives a flat width of 4, so a bar at 100..100 becomes 96..100.
    const double flat = (d.yMax - d.yMin) / 5 * 0.05;
    int n = 0;
    for (const ShownBlock& block : blocks) {
        for (int i = 0; i < kBlockPoints; ++i, ++n) {
            if (!block.maximum || !block.minimum)
                continue;
            const int output = lnk::HeadWord::fromStored(block.maximum->head[static_cast<size_t>(i)]).output();
            if (output < 1 || output > 10)
                continue;
            double hi = block.maximum->value[static_cast<size_t>(i)];
            double lo = block.minimum->value[static_cast<size_t>(i)];
            if (hi >= 2147483632.0) {
                hi = kNoValueCode;
                lo = kNoValueCode;
            }
            if (lo >= hi - flat)
                lo -= flat;   // a flat step still shows a bar
            const size_t p = static_cast<size_t>(n);
            if (d.kind == ChartColor) {
                d.stripeSet[row][p] = true;
                if (hi == kNoValueCode) {
                    d.stripe[row][p] = d.background;
                } else {
                    const int type = output < static_cast<int>(channelTypes.size()) ? channelTypes[static_cast<size_t>(output)] : 0;
                    d.stripe[row][p] = stripeColour(hi, type);
                }
                continue;
            }
            // A bar that does not overlap the previous one is stretched to reach it: after 10..20,
            // a point at 30..35 is drawn as 20..35. A no-value point is not written.
            if (previousHigh != kLowest && lo > previousHigh)
                lo = previousHigh;
            if (previousLow != kHighest && hi < previousLow)
                hi = previousLow;
            if (hi == kNoValueCode || lo == kNoValueCode) {
                previousHigh = kNoValueCode;
                previousLow = kNoValueCode;
                continue;
            }
            previousHigh = hi;
            previousLow = lo;
            d.high[row][p] = hi;
            d.low[row][p] = lo;
        }
    }
    chart_->touch();
}

void clsChart2D::subReScaleY(double yMax, double yMin)
{
    if (!chart_)
        return;
    ChartBatch batch(*chart_);
    chart_->data.yMin = yMin;
    chart_->data.yMax = yMax;
    chart_->touch();
}

void clsChart2D::subSetSize(int32_t top1, int32_t left1, int32_t height1, int32_t width1)
{
    if (!chart_)
        return;
    ChartData& d = chart_->data;
    d.top = top1;
    d.left = left1;
    d.height = height1;
    d.width = width1;
    chart_->touch();
}

void clsChart2D::subGetSize(int32_t& top1, int32_t& left1, int32_t& height1, int32_t& width1) const
{
    if (!chart_)
        return;
    top1 = chart_->data.top;
    left1 = chart_->data.left;
    height1 = chart_->data.height;
    width1 = chart_->data.width;
}

// A channel outside 0..5 or a kind outside 0..2 is ignored.
void clsChart2D::subLineColor(int intCH, int intKind, int32_t enColor)
{
    if (!chart_ || intCH < 0 || intCH > 5 || intKind < 0 || intKind > 2)
        return;
    chart_->data.colours[static_cast<size_t>(intCH)][static_cast<size_t>(intKind)] = mon::colorRefToRgb(enColor);
    chart_->touch();
}
