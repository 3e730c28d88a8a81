/*
 * Runs the settings window's spin buttons. A table maps each button id to its up-down control and
 * text box, and spinLimit and spinDecimalCode give the bound and the decimal code of a step.
 * stepIn rewrites the box text and marks the Current Settings row by comparing the box with the
 * parameter image. spinPress stores the id, direction and press time in globals and takes one
 * step, and spinTick repeats that step once kSpinDelayMs has passed, so a press must come before
 * any tick.
 */
#include "settings_screen/spin_buttons.h"

#include "frame/core/common_helpers.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/hysteresis_limit.h"
#include "settings_screen/type_columns.h"

#include <cmath>

namespace cfgscr {

namespace {

bool voltageOutput(const typParamImage& im)
{
    // Output codes 100 to 110 inclusive count as voltage output, which switches the bounds of id 7
    // to -5..5.
    return im.dblMonitorFocusOutput1 >= 100 && im.dblMonitorFocusOutput1 <= 110;
}

double perFactor(double value, const typParamImage& im)
{
    return lnk::divideByFactor(value, im.dblPointFactor);
}

// The image value a box is compared with and the row it repaints (-1: none).
struct Compare {
    double value = 0;
    int row = -1;
};

Compare compareOf(int id, int type, const typParamImage& im)
{
    switch (id) {
    case 0: return {double(im.lngDifferentialCount), 3};
    // With intensity mode on, the box is compared with the intensity hysteresis, so the row
    // follows the mode in force.
    case 1: return {im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis, kHysteresisRow.of(type)};
    case 2: return {im.dblSelfTriggerLevel, 1};
    case 3: return {im.dblTimerData, 1};
    case 4: return {im.dblCalculationThick, kThicknessRow.of(type)};
    case 5: return {double(im.lngForfendAmplifier), 4};
    // The trigger rows shift by one for HoldCodeChoice: id 6 marks row 2 instead of 3, and id 8
    // marks row 1 instead of 2.
    case 6: return {im.dblSelfTriggerHysteresis, triggerForm(type) == TriggerForm::HoldCodeChoice ? 2 : 3};
    case 7: return {double(im.lngClampLevel), kClampRow.of(type)};
    case 8: return {im.dblSelfTriggerLevel, triggerForm(type) == TriggerForm::HoldCodeChoice ? 1 : 2};
    // Delay rows are relative to the type's hold-page delayRow. For example, delayRow 4 puts id 9
    // on row 5 and id 10 on row 6.
    case 9: return {double(im.lngDelayTime), kHoldPage.of(type).delayRow + 1};
    case 10: return {double(im.lngDelaySampleTime), kHoldPage.of(type).delayRow + 2};
    case 11: return {im.dblZeroResetOffset, 2};
    case 12: return {double(im.lngCutters), 2};
    case 13: return {double(im.lngDifferentialCount), kMeasurePage.of(type).differentiationChoiceRow + 1};
    case 14: return {double(im.lngCutters), 4};
    case 15: return {im.dblSelfTriggerLevelHigh, 3};
    case 16: return {im.dblSelfTriggerLevelLow, 4};
    case 17: return {im.dblWarningLevel, 2};
    case 18: return {im.dblSensorDistance, 2};
    case 19: return {im.dblAreaSize, 4};
    case 20: return {double(im.intMeasTime), 0};
    case 21: return {double(im.intHighPowerTime), 5};
    case kSpanSpinId: return {im.dblSpan, 2};
    default: return {};
    }
}

} // namespace

const std::vector<SpinButtonInfo>& spinButtons()
{
    // Lookups search by id rather than by position, since kSpanSpinId sits between 13 and 14.
    static const std::vector<SpinButtonInfo> buttons = {
        {0, ctls::updBibun, ctls::txtBibun, 0},
        {1, ctls::updHisu, ctls::txtHisu, 1},
        {2, ctls::updSelftrig, ctls::txtSelftrg, 2},
        {3, ctls::updTime, ctls::txtTime, 1},
        {4, ctls::updEnzanThick, ctls::txtEnzanThick, 0},
        {5, ctls::updAmplifer, ctls::txtAmplifer, 6},
        {6, ctls::updSelfTrigHis, ctls::txtSelfTrigHis, 2},
        {7, ctls::updSetNum, ctls::txtSetNum, 1},
        {8, ctls::UpTriga, ctls::txtTriga, 2},
        {9, ctls::UplDhireiTime, ctls::txtDhireiTime, 2},
        {10, ctls::UplDhireiSumple, ctls::txtDhireiSumple, 2},
        {11, ctls::UpZerori, ctls::txtZerori, 6},
        {12, ctls::updCutters, ctls::txtCutters, 0},
        {13, ctls::updBibun2, ctls::txtBibun2, 0},
        {kSpanSpinId, ctls::updSpan, ctls::txtSpan, 0},
        {14, ctls::updCutters2, ctls::txtCutters2, 0},
        {15, ctls::UpDirTriga_High, ctls::txtDirTriga_High, 2},
        {16, ctls::UpDirTriga_Low, ctls::txtDirTriga_Low, 2},
        {17, ctls::UpWamingLv, ctls::txtWamingLv, 6},
        {18, ctls::UpSensorDis, ctls::txtSensorDis, 8},
        {19, ctls::UpAreaSize, ctls::txtAreaSize, 8},
        {20, ctls::updMeasTime, ctls::txtMeasTime, 0},
        {21, ctls::updHPowerTime, ctls::txtHPowerTime, 8},
        {22, ctls::updScaling_0, ctls::txtScaling_0, 3},
        {23, ctls::updScaling_1, ctls::txtScaling_1, 3},
    };
    return buttons;
}

int spinIdOf(const QString& button)
{
    // A linear search of the table. A name that is not in it gives -1.
    for (const SpinButtonInfo& b : spinButtons())
        if (button == QLatin1String(b.button.name))
            return b.id;
    return -1;
}

double spinLimit(int id, int direction, int type, const typParamImage& im)
{
    // Direction 0 is up, and any other value counts as down.
    const bool up = direction == 0;
    switch (id) {
    // For example, id 0 steps within 0..5999.
    case 0: case 3: case 9: case 10: case 13: return up ? 5999 : 0;
    case 1: return up ? hysteresisLimit(type, im) : 0;
    case 2: return up ? im.dblRangeMax : im.dblRangeMin;
    case 4: return up ? lnk::divideByFactor(59999, im.dblPointFactor) : 0;
    case 5: return up ? 5 : 2;
    // Both bounds are scaled by the point factor through divideByFactor.
    case 6: case 8: case 11: return up ? perFactor(59999, im) : perFactor(-19999, im);
    case 7: return voltageOutput(im) ? (up ? 5 : -5) : (up ? 21 : 3);
    case 12: case 14: return up ? 8 : 1;
    case 15: case 16: case 18: return up ? 599.99 : -199.99;
    // A warning factor of 0 counts as 1.
    case 17: return up ? 59999 / (im.dblWarningFactor != 0 ? im.dblWarningFactor : 1) : 0;
    case 19: return up ? 59999 : 0;
    case 20: return up ? 599 : 1;
    case 21: return up ? 999 : 0;
    case 22: case 23: return up ? 59999 : 0;
    // Sensor type 1 gives ±80 and other types give ±20, although stepIn does not step the span for
    // types other than 0 and 1.
    case kSpanSpinId: return im.intSensorType == 1 ? (up ? 80 : -80) : (up ? 20 : -20);
    default: return 0;
    }
}

long spinDecimalCode(int id, int type, const typParamImage& im)
{
    switch (id) {
    case 1: return hysteresisDecimalCode(type, im);
    // These follow the image's decimal point. Ids not listed use code 4.
    case 2: case 6: case 8: case 11: return im.lngPoint;
    case 4: return im.lngThickPoint;
    case 15: case 16: return triggerForm(type) == TriggerForm::Directional ? 2 : im.lngPoint;
    case 17: return im.lngWarningPoint;
    case 18: return 2;
    case kSpanSpinId: return 3;
    default: return 4;
    }
}

namespace {

// One step on the box of the button; a model without the box takes no step.
template <class Model>
void stepIn(Model& model, int id, int direction)
{
    const SpinButtonInfo* info = nullptr;
    // Scans the whole table and keeps the last entry with the id.
    for (const SpinButtonInfo& b : spinButtons())
        if (b.id == id)
            info = &b;
    // An unknown id, or a model whose textNames lack the box, makes this a no-op, so one table
    // serves models that do not have every box.
    if (!info || !model.textNames().contains(info->box.str()))
        return;
    typParamImage& im = model.img();
    const int type = model.type();
    TextState& box = model.t(info->box);
    // A box that holds no number is left unchanged and no row is marked.
    if (!CfgModel::isNumber(box.text))
        return;
    // The warning level's limit divides by its factor: a factor of 0 becomes 1 first.
    if (id == 17 && direction == 0 && im.dblWarningFactor == 0)
        im.dblWarningFactor = 1;
    // For sensor types other than 0 and 1 the span text is not stepped, but its row is still
    // compared and marked.
    const bool spanFixed = id == kSpanSpinId && im.intSensorType != 0 && im.intSensorType != 1;
    if (!spanFixed) {
        const double limit = spinLimit(id, direction, type, im);
        const double value = CfgModel::number(box.text);
        const long code = spinDecimalCode(id, type, im);
        // Id 4 uses the fixed-decimal variant of the step text.
        box.text = id == 4 ? fnkStepValueTextFixed(direction, limit, value, code)
                           : fnkStepValueText(direction, limit, value, code);
    }
    const Compare cmp = compareOf(id, type, im);
    if (cmp.row >= 0)
        model.mark(cmp.row, !(CfgModel::isNumber(box.text) && CfgModel::number(box.text) == cmp.value));
}

} // namespace

void spinStep(CfgModel& model, int id, int direction)
{
    stepIn(model, id, direction);
}

bool spinPress(const SpinStep& step, int id, int y, int height, int64_t nowMs)
{
    gIntSpinId = static_cast<int16_t>(id);
    gLngSpinPressTime = nowMs;
    // The upper half of the button steps up with direction 0, and the lower half steps down. A
    // press exactly at the middle, such as y 10 of height 20, takes no step and keeps the old
    // gIntSpinDirection, yet still returns true.
    if (2 * y < height) {
        gIntSpinDirection = 0;
        step(id, 0);
    } else if (2 * y > height) {
        gIntSpinDirection = 1;
        step(id, 1);
    }
    return true;
}

void spinTick(const SpinStep& step, int64_t nowMs)
{
    // Ticks up to and including kSpinDelayMs after the press do nothing. Each later tick repeats
    // the stored id and direction.
    if (nowMs <= gLngSpinPressTime + kSpinDelayMs)
        return;
    step(gIntSpinId, gIntSpinDirection);
}

bool spinPress(CfgModel& model, int id, int y, int height, int64_t nowMs)
{
    // The lambda holds a reference to model, so it is used only within this call.
    return spinPress([&model](int i, int d) { spinStep(model, i, d); }, id, y, height, nowMs);
}

void spinTick(CfgModel& model, int64_t nowMs)
{
    spinTick([&model](int i, int d) { spinStep(model, i, d); }, nowMs);
}

} // namespace cfgscr
