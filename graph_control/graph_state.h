#pragma once
// The state of one graph control: scalar properties, trace slots, marker lines,
// hysteresis bands and chart rows, with their defaults.
#include "platform/com/variant.h"
#include <cstdint>

namespace quillet {

using qcom::OleColor;
using qcom::VariantBool;

// A colour kept twice: as passed (what a get returns) and as the RGB value (00BBGGRR)
// that the drawing uses.
struct StoredColor {
    OleColor passed = 0;
    uint32_t rgb = 0;
};

// Stores both forms; a colour that cannot be translated keeps its previous RGB form.
void storeColor(StoredColor& color, OleColor passed);

// One trace of the flow-data graph.
struct typDispSlot {
    StoredColor lngColor;
    int32_t lngUnitNo = -1;
    int32_t lngChNo = -1;
    int32_t intOnOff = 0;
    double dblOffset = 0.0;
    // Trace state of one Draw call.
    int32_t blnStarted = 0;
    int32_t blnPrevNoData = 0;
    int32_t lngLastX = 0;
    int32_t lngLastY = 0;
};

// A horizontal (value dblPos) or vertical (position lngPos, 0..250) marker line.
struct typMarkerLine {
    int32_t intOnOff = 0;
    int32_t lngPenStyle = 2;
    int32_t lngPos = 0;
    double dblPos = 0.0;
    StoredColor lngColor;
};

// Hysteresis band: 0 below the HIGH line, 1 above the LOW line.
struct typHisBand {
    double dblWidth = 0.0;
    StoredColor lngColor;
};

// A row of the on/off chart: 0 timing, 1 HIGH, 2 PASS, 3 LOW.
struct typChartRow {
    int32_t intOnOff = -1;
    int32_t intFlag = 0;
    int32_t intLastLevel = -1;
    StoredColor lngColor;
    int32_t lngOffTop = 0;
    int32_t lngOnTop = 0;
};

constexpr int kSlotCount = 10;
constexpr int kHorizontalLineCount = 13;
constexpr int kVerticalLineCount = 10;
constexpr int kBandCount = 2;
constexpr int kChartRowCount = 4;

// Horizontal lines 0..4 are the threshold lines behind the properties.
enum ThresholdLine { kLineHigh = 0, kLinePass = 1, kLineLow = 2, kLineOffset1 = 3, kLineOffset2 = 4 };
enum Band { kBandHigh = 0, kBandLow = 1 };

struct GraphState {
    StoredColor backColor;
    StoredColor foreColor;
    StoredColor lineColor;
    int32_t drawMode = 13;
    int32_t drawStyle = 0;
    int32_t drawWidth = 1;
    int32_t graphType = 0;
    int32_t enabled = -1;
    int32_t pintHoldGraphFlag = 0;
    double pdblKeisu = 1.0;
    double pdblScaleYBot = 0.0;
    double pdblScaleYTop = 100.0;
    double pdblOffSet = 50.0;
    int32_t dispNum = 1;
    // Bar heights of the chart, worked out by each Draw.
    int32_t chartOnHeight = 0;
    int32_t chartOffHeight = 0;

    typDispSlot dispSlots[kSlotCount];
    typMarkerLine xLines[kHorizontalLineCount];   // horizontal lines
    typMarkerLine yLines[kVerticalLineCount];     // vertical lines
    typHisBand bands[kBandCount];
    typChartRow rows[kChartRowCount];
};

} // namespace quillet
