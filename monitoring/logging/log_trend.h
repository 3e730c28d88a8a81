#pragma once
// The trend of the logging run window without the window: where each row's point goes
// on the 500 x 400 pixel picture, when the picture is cleared and the time labels move
// on. The window paints the operations it returns.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace logtrend {

constexpr double kWidthPx = 500;
constexpr double kHeightPx = 400;

struct Op {
    enum Kind { Clear, Line, Dot, Labels } kind = Clear;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // pixels; a dot at (x1, y1)
    double labelStart = 0;                   // Labels: value of the first time label
};

class Trend {
public:
    // spanText: the horizontal scale per division ("10sec", "5min", ...); top and
    // bottom: the values at the picture's edges.
    void prepare(const QString& spanText, double top, double bottom);
    // The six time labels from a start value, and the unit word.
    std::array<double, 6> labels(double start) const;
    const QString& unitWord() const { return unit_; }
    double lastLabelStart() const { return labelStart_; }

    // One row's value at a second of the run; gap for a special code or a failed read.
    std::vector<Op> addPoint(int64_t seconds, double value, bool gap);   // subDrawTrendPoint

private:
    double step_ = 0;          // label step (the number of the scale text)
    QString unit_;
    double pxPerSecond_ = 0;
    double valuePerPx_ = 1;
    double bottom_ = 0;
    double labelStart_ = 0;
    double xOffsetPx_ = 0;
    bool restart_ = false;
    int64_t wrapBase_ = 0;     // run second at which the x counter restarted
    int64_t xPrev_ = 0;
    double yPrev_ = 0;
    bool gapPrev_ = false;
};

} // namespace logtrend
