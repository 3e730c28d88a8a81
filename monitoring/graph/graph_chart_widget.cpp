/*
 * Shows a graph window's chart model: each paint draws the model's data over the whole widget, and
 * the model's change callback requests a repaint.
 */
#include "monitoring/graph/graph_chart_widget.h"

#include "monitoring/graph/graph_chart_painter.h"
#include "platform/controls/control_util.h"

#include <QPainter>

TrendChartWidget::TrendChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Chart2D1"));
    ctl::nameByContainer(this);   // spoken by its graph window's title
    setAccessibleDescription(QStringLiteral("Chart2D1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.changed = [this] { update(); };
}

void TrendChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    mon::paintTrendChart(painter, model_.data, rect());
}
