// The chart wrapper and the trend chart: series from the shown blocks, bar chaining,
// colour stripes, batching and painting.
#include "monitoring/graph/graph_chart_model.h"
#include "monitoring/graph/graph_chart_painter.h"
#include "monitoring/graph/graph_chart_widget.h"
#include "test_support/graph_screen_support.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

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
        gAryDrawBlock1[1].dblDrawMax.value[static_cast<size_t>(i)] = max;
        gAryDrawBlock1[1].dblDrawMin.value[static_cast<size_t>(i)] = min;
        gAryDrawBlock1[1].dblDrawMax.head[static_cast<size_t>(i)] = output << 16;
    }
    void refresh(int channel = 1)
    {
        std::array<mon::ShownBlock, 5> shown{};
        shown[0] = {&gAryDrawBlock1[1].dblDrawMax, &gAryDrawBlock1[1].dblDrawMin};
        chart.subChartRefresh(shown, channel);
    }

    mon::ChartModel model;
    clsChart2D chart;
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
    gAryAmpType.assign(3, 0);
    gAryAmpType[2] = 4;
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
