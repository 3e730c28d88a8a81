#pragma once
// The chart control of a graph window (Chart2D1): paints its chart model and repaints
// once per batch of changes.
#include "monitoring/graph/graph_chart_model.h"

#include <QWidget>

class TrendChartWidget : public QWidget {
public:
    explicit TrendChartWidget(QWidget* parent = nullptr);
    mon::ChartModel& model() { return model_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mon::ChartModel model_;
};
