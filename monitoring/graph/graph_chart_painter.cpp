#include "monitoring/graph/graph_chart_painter.h"

#include "monitoring/shared/graph/graph_scale.h"

#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

using namespace mon;

namespace {

void paintGrid(QPainter& painter, const ChartData& data, const QRectF& r)
{
    const int rows = data.kind == ChartColor ? 5 : 4;
    QPen horizontal(QColor(128, 128, 128), 1, Qt::DotLine);
    painter.setPen(horizontal);
    for (int i = 1; i < rows; ++i) {
        const double y = r.top() + r.height() * i / rows;
        painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    QPen vertical(data.kind == ChartColor ? QColor(255, 255, 255) : QColor(128, 128, 128), 1, Qt::DotLine);
    painter.setPen(vertical);
    for (int i = 1; i < 5; ++i) {
        const double x = r.left() + r.width() * i / 5;
        painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
}

void paintBars(QPainter& painter, const ChartData& data, const QRectF& r)
{
    // No scale: background and grid only.
    const mon::PlotScale scale(data.yMax, data.yMin, r.height());
    if (!scale.defined())
        return;
    const double step = r.width() / kChartPoints;
    // A trace's values repeat (a bar joins its neighbour at the neighbour's high or
    // low, and readings come in steps of their decimals): the positions of the last
    // values placed are kept by value, so that a value placed once is not divided
    // again. The same value always gives the same position.
    struct Placed {
        double value = kChartHole;
        double y = 0;
    };
    std::array<Placed, 128> placed{};
    const auto yOf = [&](double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Placed& slot = placed[static_cast<size_t>((bits ^ (bits >> 32) ^ (bits >> 45)) & 127U)];
        if (slot.value != value) {
            slot.value = value;
            slot.y = r.top() + scale.y(value);
        }
        return slot.y;
    };
    for (int ch = 0; ch < kChartChannels; ++ch) {
        QVarLengthArray<QLineF, kChartPoints> lines;
        const auto& highs = data.high[static_cast<size_t>(ch)];
        const auto& lows = data.low[static_cast<size_t>(ch)];
        for (int p = 0; p < kChartPoints; ++p) {
            const double hi = highs[static_cast<size_t>(p)];
            const double lo = lows[static_cast<size_t>(p)];
            if (hi == kChartHole || lo == kChartHole)
                continue;
            const double x = r.left() + step * (p + 1);
            const double yHi = yOf(hi);
            const double yLo = yOf(lo);
            lines.append(QLineF(x, yHi, x, yLo));
        }
        if (lines.isEmpty())
            continue;
        // Each bar fills its point's width (two pixels at least), so that bars joined to
        // their neighbours read as one trace whatever the window's width.
        const double width = std::max(2.0, step);
        painter.setPen(QPen(QColor(data.colours[static_cast<size_t>(ch) + 1][0]), width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
    }
}

void paintStripes(QPainter& painter, const ChartData& data, const QRectF& r)
{
    const double step = r.width() / kChartPoints;
    const double rowHeight = r.height() / kChartChannels;
    for (int ch = 0; ch < kChartChannels; ++ch) {
        // Channel 1 is the bottom row.
        const double bottom = r.bottom() - rowHeight * ch;
        const double top = bottom - rowHeight * 0.975;
        for (int p = 0; p < kChartPoints; ++p) {
            if (!data.stripeSet[static_cast<size_t>(ch)][static_cast<size_t>(p)])
                continue;
            painter.fillRect(QRectF(r.left() + step * p, top, step + 0.5, bottom - top),
                             QColor(data.stripe[static_cast<size_t>(ch)][static_cast<size_t>(p)]));
        }
    }
}

} // namespace

void mon::paintTrendChart(QPainter& painter, const ChartData& data, const QRect& area)
{
    const QRectF r(area);
    painter.fillRect(area, QColor(data.background));
    if (data.kind == ChartColor) {
        paintStripes(painter, data, r);
        paintGrid(painter, data, r);
        return;
    }
    paintGrid(painter, data, r);
    if (data.kind == ChartHiLo)
        paintBars(painter, data, r);
}
