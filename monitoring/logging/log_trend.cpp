#include "monitoring/logging/log_trend.h"

#include "monitoring/logging/log_values.h"

#include <cmath>

namespace logtrend {

namespace {
constexpr double kTwipsPerPixel = 15;
constexpr double kMaxStepTwips = 32767;
} // namespace

void Trend::prepare(const QString& spanText, double top, double bottom)
{
    logvalues::splitScaleText(spanText, step_, unit_);
    const long span = logvalues::secondsOfText(spanText);
    pxPerSecond_ = span > 0 ? kWidthPx / (5.0 * static_cast<double>(span)) : 0;
    valuePerPx_ = (top - bottom) / kHeightPx;
    if (valuePerPx_ == 0)
        valuePerPx_ = 1;
    bottom_ = bottom;
    labelStart_ = 0;
    xOffsetPx_ = 0;
    restart_ = false;
    wrapBase_ = 0;
    xPrev_ = 0;
    yPrev_ = 0;
    gapPrev_ = false;
}

std::array<double, 6> Trend::labels(double start) const
{
    std::array<double, 6> out{};
    for (int k = 0; k < 6; ++k)
        out[static_cast<size_t>(k)] = start + step_ * k;
    return out;
}

std::vector<Op> Trend::addPoint(int64_t seconds, double value, bool gap)
{
    std::vector<Op> ops;
    // The value comes in shown units (the device value over 10^d of its own head word),
    // the units of the graph window's centre, steps, top and bottom that the Y labels
    // show; it is not divided again by the channel's decimal factor, which would put
    // every point of a channel with decimals far below its label.
    const double y = kHeightPx - (value - bottom_) / valuePerPx_;
    if (std::abs(y - yPrev_) * kTwipsPerPixel > kMaxStepTwips)
        return ops;   // far off the picture: skipped, nothing remembered
    auto newPicture = [&] {
        labelStart_ = labels(labelStart_)[5];
        ops.push_back(Op{Op::Clear});
        Op l{Op::Labels};
        l.labelStart = labelStart_;
        ops.push_back(l);
    };
    if (restart_) {
        restart_ = false;
        newPicture();
    }
    int64_t x = seconds - wrapBase_;
    if (x != xPrev_) {
        const double xPrevPx = static_cast<double>(xPrev_) * pxPerSecond_ + xOffsetPx_;
        double xNowPx = static_cast<double>(x) * pxPerSecond_ + xOffsetPx_;
        auto segment = [&](double fromX, double fromY) {
            if (gap && !gapPrev_)
                ops.push_back(Op{Op::Dot, xNowPx, y});
            else if (!gap && !gapPrev_)
                ops.push_back(Op{Op::Line, fromX, fromY, xNowPx, y});
        };
        segment(xPrevPx, yPrev_);
        if (xNowPx > kWidthPx) {
            const double edgeY = yPrev_ + (y - yPrev_) * (kWidthPx - xPrevPx) / (xNowPx - xPrevPx);
            xNowPx -= kWidthPx;
            xOffsetPx_ = xNowPx;
            newPicture();
            segment(0, edgeY);
            wrapBase_ = seconds;
            x = 0;
        } else if (xNowPx == kWidthPx) {
            xOffsetPx_ = 0;
            restart_ = true;
            wrapBase_ = seconds;
            x = 0;
        }
    } else if (!gap && !gapPrev_) {
        ops.push_back(Op{Op::Dot, static_cast<double>(x) * pxPerSecond_, y});
    }
    xPrev_ = x;
    yPrev_ = y;
    gapPrev_ = gap;
    return ops;
}

} // namespace logtrend
