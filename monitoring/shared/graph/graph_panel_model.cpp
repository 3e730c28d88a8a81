/*
 * Applies the settings panel's vertical-axis steps to a GraphModel and checks the numeric dialog's
 * centre entry, with no window involved. Each routine that takes a window number clamps it into
 * 0..kGrpWindowCount-1 before indexing. These routines read the window's step through
 * fnkScaleYStepOf and change its centre, ladder index, top or bottom. The centre and height steps
 * and Measure Scale also set axes.scaleSetByUser for that window. decimalCount, allowedDecimals
 * and checkCentreEntry work on values alone.
 */
#include "monitoring/shared/graph/graph_panel_model.h"

#include "frame/core/user_numbers.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <exception>

namespace mon {

namespace {

size_t windowIndex(int w)
{
    // An out-of-range window falls to the nearest end: -1 gives 0, and a number past the last
    // window gives the last.
    return static_cast<size_t>(std::clamp(w, 0, kGrpWindowCount - 1));
}

double stepOf(const mon::GraphModel& model, int w)
{
    double step = 0;
    double factor = 1;
    // An index outside the ladder leaves step at 0. An offset step then leaves the centre
    // unchanged, and top and bottom both equal the centre.
    fnkScaleYStepOf(model.settings.gAryScaleY[windowIndex(w)], step, factor);
    return step;
}

} // namespace

bool offsetStep(mon::GraphModel& model, const lnk::SystemImage& image, int w, int direction)
{
    const size_t i = windowIndex(w);
    const double s = stepOf(model, w);
    if (direction == 0) {
        // The centre is rounded by fourDecimals before the limit check, so the rounded value is
        // what gets compared and stored. With step 0.5 and a maximum of 10, a centre of 9.5 goes
        // to 10, but 10 does not step to 10.5.
        const double n = fourDecimals(model.settings.gAryOffSet[i] + s);
        if (n > image.gTypParamImage.dblValueMax)
            return false;
        model.settings.gAryOffSet[i] = n;
        model.axes.scaleSetByUser[i] = true;
    } else {
        const double n = fourDecimals(model.settings.gAryOffSet[i] - s);
        if (n < image.gTypParamImage.dblValueMin)
            return false;
        model.settings.gAryOffSet[i] = n;
        model.axes.scaleSetByUser[i] = true;
    }
    return true;
}

bool heightStep(mon::GraphModel& model, int w, int direction)
{
    const size_t i = windowIndex(w);
    if (direction == 0) {
        // Index 0 is the coarsest rung (step 50000) and kScaleYIndexMax is the finest.
        if (model.settings.gAryScaleY[i] - 1 < 0)
            return false;
        --model.settings.gAryScaleY[i];
    } else {
        if (model.settings.gAryScaleY[i] + 1 > kScaleYIndexMax)
            return false;
        ++model.settings.gAryScaleY[i];
    }
    model.axes.scaleSetByUser[i] = true;
    return true;
}

void copyStartScale(mon::GraphModel& model, int w)
{
    const size_t i = windowIndex(w);
    model.run.gAryStartScaleY[i] = model.settings.gAryScaleY[i];
    model.run.gAryStartOffSet[i] = model.settings.gAryOffSet[i];
    model.run.gAryStartScaleYTop[i] = model.settings.gAryScaleYTop[i];
    model.run.gAryStartScaleYBot[i] = model.settings.gAryScaleYBot[i];
}

std::array<double, 5> applyYScale(mon::GraphModel& model, int w)
{
    const size_t i = windowIndex(w);
    const double s = stepOf(model, w);
    // Top and bottom sit 20 steps either side of the centre. Centre 0 with step 5 gives 100 and
    // -100, and the labels 100, 50, 0, -50, -100.
    model.settings.gAryScaleYTop[i] = model.settings.gAryOffSet[i] + 20 * s;
    model.settings.gAryScaleYBot[i] = model.settings.gAryOffSet[i] - 20 * s;
    return mon::scaleYLabelValues(model.settings.gAryOffSet[i], s);
}

void measureScale(mon::GraphModel& model, int w)
{
    const size_t i = windowIndex(w);
    double centre = 0;
    int index = 0;
    // The fit reads the last run's extremes kept in the sensor panel and every wave offset.
    mon::measureScaleFit(model.run.sensorPanel.dblMax, model.run.sensorPanel.dblMin, model.run.gAryWaveOffset, centre, index);
    model.settings.gAryOffSet[i] = centre;
    model.settings.gAryScaleY[i] = index;
    model.axes.scaleSetByUser[i] = true;
}

int decimalCount(double value)
{
    // Counts the characters after the first '.' in the text plat::vbStr gives; with no point the
    // count is 0.
    const QString text = plat::vbStr(value);
    const qsizetype at = text.indexOf(QLatin1Char('.'));
    return at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
}

int allowedDecimals(int scaleIndex)
{
    // Negative indexes fall through to four decimals, like those past 23.
    if (scaleIndex >= 0 && scaleIndex <= 14)
        return 0;
    if (scaleIndex >= 15 && scaleIndex <= 17)
        return 1;
    if (scaleIndex >= 18 && scaleIndex <= 20)
        return 2;
    if (scaleIndex >= 21 && scaleIndex <= 23)
        return 3;
    return 4;
}

CentreEntry checkCentreEntry(const QString& text, double current, double minimum, double maximum, int scaleIndex,
                             double& value)
{
    // The checks stop at the first that fails. An entry equal to the current value therefore
    // reports Unchanged even if it lies outside the limits.
    if (text.isEmpty())
        return CentreEntry::Empty;
    if (!core::isTypedNumber(text))
        return CentreEntry::NotNumeric;
    // value is written only once the text is a number; for Empty and NotNumeric it keeps what the
    // caller passed.
    value = core::typedNumber(text);
    if (value == current)
        return CentreEntry::Unchanged;
    if (value < minimum || value > maximum)
        return CentreEntry::OutOfRange;
    if (decimalCount(value) > allowedDecimals(scaleIndex))
        return CentreEntry::TooManyDecimals;
    return CentreEntry::Accepted;
}

} // namespace mon
