/*
 * Converts a vertical-scale ladder index to its step, digit factor, texts and point code. Works
 * out centre, top and bottom for a graph window, a default index from a parameter image's range,
 * Measure Scale fits, time-axis labels and plot Y positions. kLadder holds one rung per index,
 * from 0 (step 50000) to kScaleYIndexMax (0.0005); lookups either refuse an index outside it or
 * clamp it with held. Routines with no window number act on activeGraphWindow. subSetDefaultScaleY
 * marks the index invalid, lets subDefaultScaleYIndex replace it from the image, then recomputes
 * top and bottom.
 */
#include "monitoring/shared/graph/graph_scale.h"

#include "frame/shell/main_window_globals.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/common_helpers.h"
#include "frame/core/user_numbers.h"
#include "frame/core/messages.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace {

// One rung: the value of one step, a factor of 1, 10, 100, 1000 or 10000 that grows with the
// step's decimals, the resource text id and the division text.
struct LadderEntry {
    double step;
    double digitFactor;
    long textId;
    const char* division;
};

// Ordered coarse to fine in a 5-2-1 sequence, so a larger index always means a smaller step.
constexpr std::array<LadderEntry, kScaleYIndexMax + 1> kLadder{{
    {50000, 1, 819, "50000"}, {20000, 1, 820, "20000"}, {10000, 1, 821, "10000"}, {5000, 1, 822, "5000"},
    {2000, 1, 823, "2000"},   {1000, 1, 824, "1000"},   {500, 1, 825, "500"},     {200, 1, 826, "200"},
    {100, 1, 827, "100"},     {50, 1, 828, "50"},       {20, 1, 829, "20"},       {10, 1, 830, "10"},
    {5, 1, 831, "5"},         {2, 1, 832, "2"},         {1, 1, 833, "1"},         {0.5, 10, 834, "0.5"},
    {0.2, 10, 835, "0.2"},    {0.1, 10, 836, "0.1"},    {0.05, 100, 837, "0.05"}, {0.02, 100, 838, "0.02"},
    {0.01, 100, 839, "0.01"}, {0.005, 1000, 840, "0.005"}, {0.002, 1000, 841, "0.002"},
    {0.001, 1000, 844, "0.001"}, {0.0005, 10000, 845, "0.0005"},
}};

int held(int index)
{
    return std::clamp(index, 0, kScaleYIndexMax);
}

} // namespace

bool fnkScaleYStepOf(int index, double& step, double& digitFactor)
{
    // On a refused index, step and digitFactor keep what the caller passed, which is why callers
    // start them at 0 and 1.
    if (index < 0 || index > kScaleYIndexMax)
        return false;
    step = kLadder[static_cast<size_t>(index)].step;
    digitFactor = kLadder[static_cast<size_t>(index)].digitFactor;
    return true;
}

void fnkScaleYStep(const mon::GraphModel& model, double& step, double& digitFactor)
{
    fnkScaleYStepOf(model.settings.gAryScaleY[mon::activeGraphWindow()], step, digitFactor);
}

double subCalcScaleYTopBot(mon::GraphModel& model)
{
    double step = 0;
    double factor = 1;
    fnkScaleYStep(model, step, factor);
    const size_t w = mon::activeGraphWindow();
    // With an index outside the ladder the step stays 0, and top and bottom both equal the centre.
    model.settings.gAryScaleYTop[w] = model.settings.gAryOffSet[w] + 20 * step;
    model.settings.gAryScaleYBot[w] = model.settings.gAryOffSet[w] - 20 * step;
    return step;
}

long fnkScaleYTextId(int index)
{
    // Clamps rather than refuses: index -1 reads the 50000 rung and 30 reads the finest.
    return kLadder[static_cast<size_t>(held(index))].textId;
}

QString fnkScaleYDivisionText(int index)
{
    return core::shownText(QString::fromLatin1(kLadder[static_cast<size_t>(held(index))].division));
}

QString fnkScaleYText(int index)
{
    return core::shownText(fncFenwickLoadResString(fnkScaleYTextId(index)));
}

long fnkScaleYPointCode(int index)
{
    // For indexes 0..24 the code is 4 minus the decimals allowedDecimals gives; any other index
    // gets 4.
    if (index >= 15 && index <= 17)
        return 3;
    if (index >= 18 && index <= 20)
        return 2;
    if (index >= 21 && index <= 23)
        return 1;
    if (index == 24)
        return 0;
    return 4;
}

QString fnkScaleLabelText(double value)
{
    return core::shownNumber(mon::fourDecimals(value));
}

// ---- Default scale, rounding, labels, time axis --------------------------------------

namespace {

struct CodeWindow {
    int first;
    int last;
    int roundDigit;
};

bool codeWindow(long pointCode, CodeWindow& window)
{
    // Indexed by point code 0..4: the first and last ladder index a default may take, and the
    // digit argument passed to core::roundDecimalNumber.
    static constexpr std::array<CodeWindow, 5> kWindows{{{15, 22, 3}, {12, 19, 2}, {9, 18, 2}, {7, 13, 2}, {0, 11, 1}}};
    if (pointCode < 0 || pointCode > 4)
        return false;
    window = kWindows[static_cast<size_t>(pointCode)];
    return true;
}

// Position (from 1) of the decimal point in the shortest text of a value, or the text
// length + 1 without one.
int decimalPosition(double value)
{
    const QString text = plat::vbStr(value);
    const qsizetype at = text.indexOf(QLatin1Char('.'));
    return static_cast<int>(at >= 0 ? at + 1 : text.size() + 1);
}

} // namespace

double mon::fourDecimals(double value)
{
    try {
        // When plat::vbCCur throws, the value comes back unrounded.
        return plat::vbCCur(value);
    } catch (const std::exception&) {
        return value;
    }
}

bool mon::scaleYIndexInWindow(long pointCode, int index)
{
    CodeWindow window{};
    // An unknown point code counts as outside every window.
    return codeWindow(pointCode, window) && index >= window.first && index <= window.last;
}

int mon::defaultScaleYIndexFor(long pointCode, double rangeMax, double rangeMin)
{
    CodeWindow window{};
    if (!codeWindow(pointCode, window))
        return -1;
    const double q = core::roundDecimalNumber((rangeMax - rangeMin) / 4, 1, window.roundDigit);
    // The finest index whose step still reaches a tenth of the quarter span (with a
    // little tolerance for the binary fractions of the ladder).
    int index = window.first;
    // Take range 0..100 with point code 3 (indexes 7..13), where the quarter span is 25 if
    // rounding leaves it so. Index 12 passes (step 5, 50 ≥ 25), and the search stops at 13 (step
    // 2, 20 < 25), giving 12. When even the first rung fails, the window's first index is kept.
    for (int i = window.first; i <= window.last; ++i) {
        const double step = kLadder[static_cast<size_t>(i)].step;
        if (step * 10 >= q * (1 - 1e-12))
            index = i;
        else
            break;
    }
    return index;
}

void subDefaultScaleYIndex(mon::GraphModel& model, const lnk::SystemImage& image)
{
    try {
        const size_t w = mon::activeGraphWindow();
        const typParamImage& range = image.gTypParamImage;
        const long code = range.lngPoint;
        CodeWindow window{};
        // An unknown code, or a current index already inside the code's window, leaves centre and
        // index as they are. Otherwise the centre moves to the middle of the range and the index
        // to the default.
        if (!codeWindow(code, window) || mon::scaleYIndexInWindow(code, model.settings.gAryScaleY[w]))
            return;
        model.settings.gAryOffSet[w] = (range.dblRangeMax + range.dblRangeMin) / 2;
        model.settings.gAryScaleY[w] = mon::defaultScaleYIndexFor(code, range.dblRangeMax, range.dblRangeMin);
    } catch (const std::exception& error) {
        // Errors are reported, not passed on, and anything written before the throw stays.
        subReportError(error);
    }
}

void subSetDefaultScaleY(mon::GraphModel& model, const lnk::SystemImage& image)
{
    // -1 lies outside every code window, so a known point code always gets its default index.
    model.settings.gAryScaleY[mon::activeGraphWindow()] = -1;
    subDefaultScaleYIndex(model, image);
    subCalcScaleYTopBot(model);
}

long subDispScaleYLabel(mon::GraphModel& model)
{
    const size_t w = mon::activeGraphWindow();
    // The stored index itself is clamped into the ladder, not only the lookup.
    model.settings.gAryScaleY[w] = held(model.settings.gAryScaleY[w]);
    return fnkScaleYTextId(model.settings.gAryScaleY[w]);
}

double fnkRoundToScaleY(const mon::GraphModel& model, double value)
{
    const size_t w = mon::activeGraphWindow();
    // The digits passed to fnkFormatByPoint are the later decimal-point position of the absolute
    // top and bottom, less 2, held within 0..4. The magnitude is formatted and its sign put back.
    const int k = std::min(std::max(decimalPosition(std::fabs(model.settings.gAryScaleYTop[w])),
                                    decimalPosition(std::fabs(model.settings.gAryScaleYBot[w])))
                               - 2,
                           4);
    const double magnitude = plat::vbVal(fnkFormatByPoint(std::fabs(value), std::max(k, 0)));
    return value < 0 ? -magnitude : magnitude;
}

std::array<double, 5> mon::scaleYLabelValues(double centre, double step)
{
    return {mon::fourDecimals(centre + 20 * step), mon::fourDecimals(centre + 10 * step), mon::fourDecimals(centre),
            mon::fourDecimals(centre - 10 * step), mon::fourDecimals(centre - 20 * step)};
}

long fnkGetScale(const mon::GraphModel& model, long scaleX)
{
    // Index 3 widens from 200 to 250 only in trigger mode 2 with holdExtraSetting set. Indexes
    // outside 0..8 give 0, which timeAxisLabels refuses.
    switch (scaleX) {
    case 0: return 20;
    case 1: return 50;
    case 2: return 100;
    case 3: return model.run.gIntTriggerMode == 2 && model.run.holdExtraSetting != 0 ? 250 : 200;
    case 4: return 500;
    case 5: return 1000;
    case 6: return 2000;
    case 7: return 5000;
    case 8: return 10000;
    default: return 0;
    }
}

long fnkGrpSetScaleX(const mon::GraphModel& model)
{
    // Unlike fnkGetScale, every index other than 5..8 gives 500.
    switch (model.settings.gLngScaleX) {
    case 5: return 1000;
    case 6: return 2000;
    case 7: return 5000;
    case 8: return 10000;
    default: return 500;
    }
}

bool mon::timeAxisLabels(mon::GraphModel& model, long scaleX, int history, int32_t plotBlockCount, int scaleFlag,
                         std::array<double, 6>& labels)
{
    // t is a tenth of the span: index 5 (1000) gives 100 per label.
    const double t = fnkGetScale(model, scaleX) / 10.0;
    if (t <= 0)
        return false;
    int32_t count = plotBlockCount;
    if (scaleFlag == 1)
        --count;
    // d is rounded half to even, falling back to 1 when vbRoundHalfEven gives no value. Index 5 (t
    // 100) gives 10; index 2 (t 10) gives 100000.
    const int32_t d = static_cast<int32_t>(plat::vbRoundHalfEven(scaleX <= 2 ? 1000000 / t : 1000 / t).value_or(1));
    const int p = history;
    for (int i = 0; i < 6; ++i) {
        double v = 0;
        // Below five blocks the labels run from (p − 16)·t in steps of t: count 3, p 0 and t 100
        // give -1600 to -1100. Later, the count is folded back by d once past 2·d and taken modulo
        // d to shift the labels. Labels at or before position 20 gain d·t once more than 19 blocks
        // have passed.
        if (count < 5) {
            v = (i + p - 16) * t;
        } else {
            int32_t c = count;
            if (c > 2 * d)
                c -= d;
            const int32_t f = d > 0 ? c % d : 0;
            v = (i + p + f - 21) * t;
            if (i + p + f <= 20 && c > 19)
                v += d * t;
        }
        labels[static_cast<size_t>(i)] = mon::fourDecimals(v);
    }
    return true;
}

std::array<double, 6> mon::timeAxisMsLabels(mon::GraphModel& model, long scaleX, int history, int32_t baseCount, int& zeroIndex)
{
    const double t = fnkGetScale(model, scaleX);
    std::array<double, 6> labels{};
    zeroIndex = 0;
    for (int i = 0; i < 6; ++i) {
        // Take history 0, baseCount 0 and t 500: the labels are -500, 0, 500 and so on, and
        // zeroIndex is 1. When no label is 0, zeroIndex stays 0.
        labels[static_cast<size_t>(i)] = mon::fourDecimals(t * (history - baseCount - 1 + i));
        if (labels[static_cast<size_t>(i)] == 0)
            zeroIndex = i;
    }
    return labels;
}

QString mon::timeLabelText(double value, const QString& unit)
{
    return core::shownNumber(mon::fourDecimals(value)) + unit;
}

void mon::measureScaleFit(double sampleMax, double sampleMin, const std::array<double, 10>& waveOffsets,
                        double& centre, int& index)
{
    // Offsets are in units 10000 times the samples. top adds the highest offset to the largest
    // sample, and bottom adds the lowest offset to the smallest.
    const auto [lo, hi] = std::minmax_element(waveOffsets.begin(), waveOffsets.end());
    const double top = sampleMax * 10000 + *hi;
    const double bottom = sampleMin * 10000 + *lo;
    double c = (top + bottom) / 2;
    const QString text = plat::vbStr(c);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // The centre is cut, not rounded, to three decimals when its text has four or more: 12.34567
    // becomes 12.345.
    if (dot >= 0 && text.size() - dot - 1 >= 4)
        c = plat::vbVal(text.left(dot + 4));
    centre = c;
    index = 0;
    // Searches from the finest rung down and takes the first whose ±10 steps around the centre
    // hold both top and bottom, or index 0 if none does. Top 30, bottom 10 and centre 20 need a
    // step of at least 1, which gives index 14.
    for (int k = kScaleYIndexMax; k >= 0; --k) {
        const double h = 10 * kLadder[static_cast<size_t>(k)].step;
        if (top <= c + h && bottom >= c - h) {
            index = k;
            break;
        }
    }
}

bool mon::valueToPlotY(double value, double top, double bottom, double height, double& y)
{
    const PlotScale scale(top, bottom, height);
    // When PlotScale reports no defined scale, y is 0 and false is returned.
    y = scale.defined() ? scale.y(value) : 0;
    return scale.defined();
}

size_t mon::activeGraphWindow()
{
    // A shell window number outside the arrays falls to the nearest end.
    return static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpArrayCount - 1));
}
