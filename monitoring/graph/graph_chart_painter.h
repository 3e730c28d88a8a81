#pragma once
// Paints the trend chart's data into a rectangle: background, grid, and the Hi-Lo bars
// or colour stripes. A scale whose top equals its bottom draws background and grid only.
#include "monitoring/graph/graph_chart_model.h"

class QPainter;
class QRect;

namespace mon {
void paintTrendChart(QPainter& painter, const ChartData& data, const QRect& area);
} // namespace mon
