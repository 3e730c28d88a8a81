#pragma once
// The spin buttons beside the numeric boxes of the settings window: which box each one
// steps, its limits, the decimal code of the step, the image value and the Current
// Settings row it repaints; and the held-button state shared by every spin button of
// the program (one button is held at a time).
#include "settings_screen/cfg_control_table.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct typParamImage;

// The held-button state (gIntSpinId, gLngSpinPressTime, gIntSpinDirection) is the
// interface state every screen shares.
#include "frame/core/interface_state.h"

namespace cfgscr {

class CfgModel;

struct SpinButtonInfo {
    int id;
    CtlName button;   // the spin button
    TxtName box;      // the text box it steps
    int page;
};

// Every spin button of the settings window.
const std::vector<SpinButtonInfo>& spinButtons();
// The id of a button name; -1 for an unknown one.
int spinIdOf(const QString& button);

// The limit of a direction and the decimal code of the step, for the current type.
double spinLimit(int id, int direction, int ampType, const typParamImage& image);
long spinDecimalCode(int id, int ampType, const typParamImage& image);

// One step of the button in a direction on the model's box, with its row repainted.
// A box that holds no number is left alone, and so is a model without the box.
void spinStep(CfgModel& model, int id, int direction);

// A step of a button id in a direction (0 up, 1 down), wherever its box lives.
using SpinStep = std::function<void(int id, int direction)>;
// Mouse-down on a button at height y of its height h: the held state is set and the
// first step is taken (none exactly at the middle). Returns true when the repeat
// timer is to run.
bool spinPress(const SpinStep& step, int id, int y, int height, int64_t nowMs);
// A tick of the 125 ms repeat timer: a step once more than 1000 ms have passed since
// the press.
void spinTick(const SpinStep& step, int64_t nowMs);
// The same on the boxes of the model.
bool spinPress(CfgModel& model, int id, int y, int height, int64_t nowMs);
void spinTick(CfgModel& model, int64_t nowMs);

constexpr int kSpinRepeatMs = 125;
constexpr int kSpinDelayMs = 1000;
constexpr int kSpanSpinId = 24;

} // namespace cfgscr
