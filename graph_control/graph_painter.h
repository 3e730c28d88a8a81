#pragma once
// The drawing of the graph control into its back buffer: background (fill, hysteresis
// bands, grid, marker lines), flow-data traces and on/off chart bars.
#include "graph_control/graph_state.h"
#include "graph_control/raster_canvas.h"
#include "platform/com/variant.h"

namespace quillet {

// The bounds the back buffer covers; y grows downwards.
struct BufferRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int64_t width() const { return static_cast<int64_t>(right) - left; }
    int64_t height() const { return static_cast<int64_t>(bottom) - top; }
    friend bool operator==(const BufferRect&, const BufferRect&) = default;
};

// v + 0.5 truncated toward zero. Values beyond the 32-bit range are saturated first
// (far off-scale data and the no-value codes land far outside the plot, never wrap).
int32_t roundToPixel(double v);
// A 64-bit coordinate brought into the 32-bit range.
int32_t saturate32(int64_t v);

// The y of a raw value (data or line value) with a trace offset in display units.
int32_t valueToY(const GraphState& s, const BufferRect& r, double raw, double offset);

void drawBackground(GraphState& s, RasterCanvas& canvas, const BufferRect& r);

// Resets the trace state of every slot (start of a Draw and a reset head).
void resetTraces(GraphState& s);
// One argument of Draw (array k, 0..4) as traces.
void drawFlowArray(GraphState& s, RasterCanvas& canvas, const BufferRect& r, int k, const qcom::Variant& array);

// Row geometry of the chart for the buffer; also forgets every row's last level.
void prepareChartRows(GraphState& s, const BufferRect& r);
// One argument of Draw (array k) as chart bars.
void drawChartArray(GraphState& s, RasterCanvas& canvas, const BufferRect& r, int k, const qcom::Variant& array);

// The no-value codes of the data.
constexpr int32_t kNoDataError = 2147483646;
constexpr int32_t kNoData = 2147483647;
inline bool isNoData(int32_t v) { return v == kNoData || v == kNoDataError; }
inline bool isResetMarker(int32_t head) { return (static_cast<uint32_t>(head) >> 24) == 0xFF; }

} // namespace quillet
