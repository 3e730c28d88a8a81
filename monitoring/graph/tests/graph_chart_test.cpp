// The chart wrapper and the trend chart: series from the shown blocks, bar chaining,
// colour stripes, batching and painting.
#include "monitoring/graph/graph_chart_model.h"
#include "monitoring/graph/graph_chart_painter.h"
#include "monitoring/graph/graph_chart_widget.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "test_support/graph_screen_support.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace graphtest;
using mon::kChartHole;

class Chart : public GraphModelTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        model.changed = [this] { ++repaints; };
        chart.setPrpChartObj(&model);
        chart.setPrpChartKind(ChartHiLo);
        chart.subReScaleY(100, 0);
        repaints = 0;
    }
    // Block 1 of wave 1 with point i holding (max, min) and a head naming `output`.
    void point(int i, double max, double min, int output = 1)
    {
        GraphModelTest::model.buffers().gAryDrawBlock1[1].dblDrawMax.value[static_cast<size_t>(i)] = max;
        GraphModelTest::model.buffers().gAryDrawBlock1[1].dblDrawMin.value[static_cast<size_t>(i)] = min;
        GraphModelTest::model.buffers().gAryDrawBlock1[1].dblDrawMax.head[static_cast<size_t>(i)] = output << 16;
    }
    void refresh(int channel = 1)
    {
        std::array<mon::ShownBlock, 5> shown{};
        shown[0] = {&GraphModelTest::model.buffers().gAryDrawBlock1[1].dblDrawMax, &GraphModelTest::model.buffers().gAryDrawBlock1[1].dblDrawMin};
        chart.subChartRefresh(shown, channel, channelTypes);
    }

    mon::ChartModel model;
    clsChart2D chart;
    // The amplifier type per channel the colour chart reads (element 0: offline).
    std::vector<int16_t> channelTypes = std::vector<int16_t>(2, 0);
    int repaints = 0;
};

TEST_F(Chart, BarsJoinTheirNeighboursAndANoValueBreaksTheChain)
{
    point(0, 50, 40);
    point(1, 30, 20);    // below the previous low: its high is raised to 40
    point(2, 2147483646.0, 0);
    point(3, 80, 70);    // after the break: not joined
    point(4, 60, 60);    // flat: lowered by a twentieth of a fifth of the axis
    refresh();
    const auto& hi = model.data.high[0];
    const auto& lo = model.data.low[0];
    EXPECT_EQ(hi[0], 50);
    EXPECT_EQ(hi[1], 40);
    EXPECT_EQ(lo[1], 20);
    EXPECT_EQ(hi[2], kChartHole);
    EXPECT_EQ(hi[3], 80);
    EXPECT_EQ(lo[3], 70);
    EXPECT_EQ(hi[4], 70);          // joined to the previous low
    EXPECT_DOUBLE_EQ(lo[4], 59);
    EXPECT_EQ(repaints, 1);        // one repaint for the whole refresh
}

TEST_F(Chart, FlatStepStillShowsABar)
{
    point(0, 60, 60);
    refresh();
    EXPECT_EQ(model.data.high[0][0], 60);
    EXPECT_DOUBLE_EQ(model.data.low[0][0], 59);
}

TEST_F(Chart, PointsOfOtherOutputsAreSkippedAndEmptyFifthsKeepTheirPoints)
{
    point(0, 50, 40, 0);
    point(1, 50, 40, 11);
    point(2, 50, 40, 10);
    model.data.high[0][100] = 33;   // a fifth without a block keeps what it had
    refresh();
    EXPECT_EQ(model.data.high[0][0], kChartHole);
    EXPECT_EQ(model.data.high[0][1], kChartHole);
    EXPECT_EQ(model.data.high[0][2], 50);
    EXPECT_EQ(model.data.high[0][100], 33);
    chart.subChartClear();
    EXPECT_EQ(model.data.high[0][100], kChartHole);
}

TEST_F(Chart, SameKindRebuildsNothingAndANewKindRebuildsTheChart)
{
    point(0, 50, 40);
    refresh();
    chart.setPrpChartKind(ChartHiLo);
    EXPECT_EQ(model.data.high[0][0], 50);
    chart.setPrpChartKind(ChartColor);
    EXPECT_EQ(model.data.kind, ChartColor);
    EXPECT_EQ(model.data.yMax, 5);
    EXPECT_EQ(model.data.high[0][0], kChartHole);
}

TEST_F(Chart, ColourStripesByAmplifierType)
{
    channelTypes.assign(3, 0);
    channelTypes[2] = 4;
    chart.setPrpChartKind(ChartColor);
    point(0, 1000, 0, 1);
    point(1, 2147483647.0, 0, 1);
    point(2, -20, -20, 2);
    refresh(3);
    EXPECT_TRUE(model.data.stripeSet[2][0]);
    EXPECT_EQ(model.data.stripe[2][0], qRgb(255, 255, 0));
    EXPECT_EQ(model.data.stripe[2][1], model.data.background);
    EXPECT_EQ(model.data.stripe[2][2], qRgb(255, 0, 0));
    EXPECT_FALSE(model.data.stripeSet[2][3]);
}

TEST(GraphStripeColour, DivergingForTypeFourLogarithmicOtherwise)
{
    EXPECT_EQ(mon::stripeColour(-10, 4), qRgb(255, 0, 0));
    EXPECT_EQ(mon::stripeColour(-50, 4), qRgb(255, 0, 0));
    EXPECT_EQ(mon::stripeColour(10, 4), qRgb(0, 0, 255));
    EXPECT_EQ(mon::stripeColour(0, 4), qRgb(255, 255, 255));
    EXPECT_EQ(mon::stripeColour(10, 0), qRgb(0, 255, 0));
    EXPECT_EQ(mon::stripeColour(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(mon::stripeColour(1000, 0), qRgb(255, 255, 0));
    EXPECT_EQ(mon::stripeColour(1e9, 0), qRgb(255, 0, 0));
}

TEST_F(Chart, PaintsBarsInTheChannelColourAndSaturatesFarOffValues)
{
    point(0, 2147483000.0, 50, 2);   // far above the scale: drawn up to the top edge
    refresh(2);                       // channel 2 is red
    QImage image(250, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    mon::paintTrendChart(painter, model.data, image.rect());
    painter.end();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 60), QColor(255, 255, 192));   // below the bar's low
    EXPECT_EQ(image.pixelColor(200, 10), QColor(255, 255, 192));
}

// A slowly rising trace, one sample a point, in a window four times the design's width:
// the joined bars touch, so every column of the trace's span holds some of it.
TEST_F(Chart, JoinedBarsDrawOneUnbrokenTraceInAWideWindow)
{
    for (int i = 0; i < mon::kBlockPoints; ++i)
        point(i, 20 + i * 0.5, 20 + i * 0.5);
    refresh(1);   // channel 1 is black
    QImage image(1000, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    mon::paintTrendChart(painter, model.data, image.rect());
    painter.end();
    const int firstX = 4;                        // point 1 of 250
    const int lastX = 4 * mon::kBlockPoints - 1;      // point 50
    for (int x = firstX; x <= lastX; ++x) {
        bool traced = false;
        for (int y = 0; y < image.height() && !traced; ++y)
            traced = image.pixelColor(x, y) == QColor(0, 0, 0);
        EXPECT_TRUE(traced) << "column " << x;
    }
}

TEST_F(Chart, UndefinedScaleDrawsBackgroundAndGridOnly)
{
    point(0, 50, 40, 2);
    refresh(2);
    chart.subReScaleY(5, 5);
    QImage image(250, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    mon::paintTrendChart(painter, model.data, image.rect());
    painter.end();
    for (int y = 0; y < 100; ++y)
        EXPECT_NE(image.pixelColor(1, y), QColor(255, 0, 0)) << y;
}

// The chart's bars are exactly those of the plain picture: each bar a line from its high
// to its low, each end placed by valueToPlotY, five channels in their colours, drawn
// over the background and the grid. Traces that rise, fall, stay flat, leave the scale,
// hold holes and not-a-number, on two window sizes and a reversed scale.
TEST(GraphChartPicture, BarsArePixelForPixelThePlainPicture)
{
    mon::ChartData data;
    data.kind = ChartHiLo;
    for (int ch = 0; ch <= 5; ++ch)
        data.colours[static_cast<size_t>(ch)][0] = qRgb(40 * ch, 255 - 40 * ch, (ch * 97) % 256);
    for (int ch = 0; ch < mon::kChartChannels; ++ch) {
        for (int p = 0; p < mon::kChartPoints; ++p) {
            const size_t c = static_cast<size_t>(ch);
            const size_t i = static_cast<size_t>(p);
            double v = 50 + 40 * std::sin(p * 0.05 * (ch + 1)) + (p * 7 % 13) * 0.37;
            if (ch == 1)
                v = p < 120 ? 10 + p * 0.5 : 400 - p;   // rising, then falling far off the scale
            if (ch == 2)
                v = 33.25;                                  // flat
            const double previous = p > 0 ? data.high[c][i - 1] : v;
            data.high[c][i] = std::max(v + 1.5, p % 3 ? previous : v);
            data.low[c][i] = v - 1.5 - (p % 5) * 0.125;
            if (ch == 3 && p % 17 == 4)
                data.high[c][i] = kChartHole;
            if (ch == 4 && p % 29 == 3)
                data.low[c][i] = std::numeric_limits<double>::quiet_NaN();
            if (ch == 4 && p % 31 == 5)
                data.high[c][i] = -1e300;
        }
    }
    struct Case {
        const char* name;
        int width, height;
        double yMax, yMin;
    };
    const Case cases[] = {{"design size", 500, 310, 100, 0},
                          {"wide and low", 1013, 97, 120, -20},
                          {"reversed scale", 250, 200, 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.yMax = c.yMax;
        data.yMin = c.yMin;
        QImage chart(c.width, c.height, QImage::Format_RGB32);
        {
            QPainter painter(&chart);
            mon::paintTrendChart(painter, data, chart.rect());
        }
        // The plain picture: background and grid from a chart without bars, then the bars.
        mon::ChartData empty = data;
        for (auto& series : empty.high)
            series.fill(kChartHole);
        QImage plain(c.width, c.height, QImage::Format_RGB32);
        QPainter painter(&plain);
        mon::paintTrendChart(painter, empty, plain.rect());
        const QImage background = plain.copy();
        const QRectF r(plain.rect());
        const double step = r.width() / mon::kChartPoints;
        for (int ch = 0; ch < mon::kChartChannels; ++ch) {
            QList<QLineF> lines;
            for (int p = 0; p < mon::kChartPoints; ++p) {
                const double hi = data.high[static_cast<size_t>(ch)][static_cast<size_t>(p)];
                const double lo = data.low[static_cast<size_t>(ch)][static_cast<size_t>(p)];
                if (hi == kChartHole || lo == kChartHole)
                    continue;
                double yHi = 0;
                double yLo = 0;
                ASSERT_TRUE(mon::valueToPlotY(hi, data.yMax, data.yMin, r.height(), yHi));
                ASSERT_TRUE(mon::valueToPlotY(lo, data.yMax, data.yMin, r.height(), yLo));
                const double x = r.left() + step * (p + 1);
                lines.append(QLineF(x, r.top() + yHi, x, r.top() + yLo));
            }
            painter.setPen(QPen(QColor(data.colours[static_cast<size_t>(ch) + 1][0]), std::max(2.0, step),
                                Qt::SolidLine, Qt::FlatCap));
            painter.drawLines(lines);
        }
        painter.end();
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                differing += chart.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
        EXPECT_NE(chart, background);   // bars were drawn
    }
}

TEST(GraphChartWidget, RepaintsThroughItsModel)
{
    TrendChartWidget widget;
    widget.resize(250, 100);
    clsChart2D chart;
    chart.setPrpChartObj(&widget.model());
    chart.setPrpChartKind(ChartHiLo);
    EXPECT_EQ(widget.accessibleDescription(), "Chart2D1");
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 192));
}

} // namespace
