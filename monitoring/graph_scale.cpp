/*
 * Maps each graph window's vertical scale index to a step from a fixed ladder, computes the
 * window's top and bottom from its centre, and picks a default index from the current channel's
 * decimal code and range. The per-window arrays gAryScaleY, gAryOffSet, gAryScaleYTop and
 * gAryScaleYBot are all indexed by the active window number after clamping. Setting the default
 * unsets the index, chooses a new one, then recomputes top and bottom, in that order.
 */
#include "monitoring/graph_scale.h"

#include "frame/core/common_helpers.h"
#include "frame/shell/main_window_globals.h"
#include "frame/config/view_file_globals.h"
#include "link/param_image.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <array>

namespace {

// Digit factor is 1 for steps of 1 and up, then 10, 100, 1000 and 10000 for each further decade of
// smaller steps.
struct LadderEntry {
    double step;
    double digitFactor;
    long textId;
    const char* division;
};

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
    // Out-of-range indexes read an end entry: -1 reads entry 0, 30 reads entry 24.
    return std::clamp(index, 0, kScaleYIndexMax);
}

} // namespace

size_t mon::activeGraphWindow()
{
    // The active graph number is clamped to 0..kGrpArrayCount-1, so a stray number never indexes
    // past the arrays.
    return static_cast<size_t>(std::clamp(shell::activeGraphNumber, 0, kGrpArrayCount - 1));
}

bool mon::scaleYStepOf(int index, double& step, double& digitFactor)
{
    if (index < 0 || index > kScaleYIndexMax)
        return false;
    step = kLadder[static_cast<size_t>(index)].step;
    digitFactor = kLadder[static_cast<size_t>(index)].digitFactor;
    return true;
}

void fnkScaleYStep(double& step, double& digitFactor)
{
    mon::scaleYStepOf(gAryScaleY[mon::activeGraphWindow()], step, digitFactor);
}

double subCalcScaleYTopBot()
{
    double step = 0;
    double factor = 1;
    fnkScaleYStep(step, factor);
    const size_t w = mon::activeGraphWindow();
    // The step keeps its 0 when the index is outside the ladder, so top and bottom then equal the
    // centre. For centre 100 and step 5, top is 200 and bottom 0.
    gAryScaleYTop[w] = gAryOffSet[w] + 20 * step;
    gAryScaleYBot[w] = gAryOffSet[w] - 20 * step;
    return step;
}

void subDefaultScaleYIndex()
{
    struct Window {
        int first, last, digit;
    };
    // One entry per decimal code 0..4: the allowed index range and the rounding digit; code 4
    // allows indexes 0..11.
    static const Window kWindows[5] = {{15, 22, 3}, {12, 19, 2}, {9, 18, 2}, {7, 13, 2}, {0, 11, 1}};
    const long code = gTypParamImage.lngPoint;
    if (code < 0 || code > 4)
        return;
    const Window& win = kWindows[code];
    const size_t w = mon::activeGraphWindow();
    // An index already inside the code's range keeps both the index and the centre untouched.
    if (gAryScaleY[w] >= win.first && gAryScaleY[w] <= win.last)
        return;
    const double high = gTypParamImage.dblRangeMax;
    const double low = gTypParamImage.dblRangeMin;
    gAryOffSet[w] = (high + low) / 2;
    const double q = core::roundDecimalNumber((high - low) / 4, 1, win.digit);
    const double wanted = q / 10;
    int index = 0;
    // Searching from the smallest step upward, the first step at least wanted is taken; the tiny
    // tolerance absorbs floating-point error. With range 0..1000 and q 250 after rounding, wanted
    // is 25 and index 9 (step 50) is chosen. If wanted exceeds 50000, index stays 0.
    for (int i = kScaleYIndexMax; i >= 0; --i) {
        if (kLadder[static_cast<size_t>(i)].step >= wanted * (1 - 1e-9)) {
            index = i;
            break;
        }
    }
    // The result is held within the code's range: a computed 9 under code 0 (15..22) becomes 15.
    gAryScaleY[w] = std::clamp(index, win.first, win.last);
}

void subSetDefaultScaleY()
{
    // -1 lies outside every code's range, so the default is always recomputed.
    gAryScaleY[mon::activeGraphWindow()] = -1;
    subDefaultScaleYIndex();
    subCalcScaleYTopBot();
}

long mon::scaleYTextId(int index)
{
    return kLadder[static_cast<size_t>(held(index))].textId;
}

QString mon::scaleYDivisionText(int index)
{
    return QString::fromLatin1(kLadder[static_cast<size_t>(held(index))].division);
}

long mon::scaleYPointCode(int index)
{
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

QString mon::scaleLabelText(double value)
{
    return plat::vbFormat(value, QStringLiteral("#0.####"));
}
