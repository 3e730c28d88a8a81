/*
 * Holds the rules behind the Graph Option dialog, translating between an OptionChoice and the
 * graph model's settings and globals. currentOptionChoice reads the model into a choice sized to
 * an output count, and applyOptionChoice writes a choice back; optionChoiceChanged compares
 * through the reader. holdChoiceToConnected re-applies the current choice trimmed to the connected
 * channels, and restoreLiveSettings puts back saved live settings.
 */
#include "monitoring/graph/graph_options_model.h"

#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/type_columns.h"

#include <algorithm>

namespace mon {

// Two rows, so the columns are the count halved and rounded up, at least 1: 7 gives 4, and 0 gives
// 1.
int optionGridColumns(int outputCount)
{
    return std::max(1, (outputCount + 1) / 2);
}

// The cells are 1-based and filled row by row. Index 5 with 4 columns gives row 2, column 2, and a
// column count below 1 counts as 1.
void optionGridCell(int outputIndex, int columns, int& row, int& column)
{
    const int c = std::max(1, columns);
    row = outputIndex / c + 1;
    column = outputIndex % c + 1;
}

// Single display (pattern 0, target 0) needs a combo pick. Every other layout needs 1 to 5 outputs
// ticked.
bool optionChoiceValid(const OptionChoice& choice)
{
    if (choice.pattern == 0 && choice.drawTarget == 0)
        return choice.comboIndex >= 0;
    const auto n = std::count(choice.ticked.begin(), choice.ticked.end(), true);
    return n >= 1 && n <= 5;
}

// The combo index is the first target entry when it lies in range, otherwise -1. Each in-range
// entry ticks its output, while -1 and out-of-range entries are skipped.
OptionChoice currentOptionChoice(mon::GraphModel& model, int outputCount)
{
    OptionChoice choice;
    choice.pattern = model.settings.gIntGrpDraw;
    choice.particleType = model.settings.gIntParticleType;
    choice.chartKind = gIntGrpType;
    choice.drawTarget = model.settings.gIntDrawTarget;
    choice.comboIndex = model.settings.gAryTargetOut[0] >= 0 && model.settings.gAryTargetOut[0] < outputCount ? model.settings.gAryTargetOut[0] : -1;
    choice.ticked.assign(static_cast<size_t>(std::max(0, outputCount)), false);
    for (int out : model.settings.gAryTargetOut)
        if (out >= 0 && out < outputCount)
            choice.ticked[static_cast<size_t>(out)] = true;
    return choice;
}

// The model is read with the choice's own tick count, so the two tick vectors compare at the same
// size.
bool optionChoiceChanged(mon::GraphModel& model, const OptionChoice& choice)
{
    const OptionChoice now = currentOptionChoice(model, static_cast<int>(choice.ticked.size()));
    return choice.pattern != now.pattern || choice.particleType != now.particleType
           || choice.chartKind != now.chartKind || choice.drawTarget != now.drawTarget
           || choice.comboIndex != now.comboIndex || choice.ticked != now.ticked;
}

// Outputs are 0-based, so the amplifier type is asked for output + 1. Single display looks only at
// the combo, and any other layout looks at every ticked output.
bool particleSizeOffered(const OptionChoice& choice, const lnk::SystemImage& image)
{
    const auto counts = [&image](int output) { return output >= 0 && kParticleSizes.of(image.ampTypeOf(output + 1)); };
    if (choice.pattern == 0 && choice.drawTarget == 0)
        return counts(choice.comboIndex);
    for (size_t i = 0; i < choice.ticked.size(); ++i)
        if (choice.ticked[i] && counts(static_cast<int>(i)))
            return true;
    return false;
}

// All targets are cleared to -1 first. Ticked outputs are packed in order up to the array's size:
// ticks at 1, 3 and 4 give targets 1, 3, 4 and then -1, with 3 waves. Pattern 1 then draws 3
// displays in mode 2, and pattern 0 draws 1 display in mode 1.
void applyOptionChoice(mon::GraphModel& model, const OptionChoice& choice, const lnk::SystemImage& image)
{
    model.settings.gIntGrpDraw = choice.pattern;
    // Outputs without particle sizes show their first value.
    model.settings.gIntParticleType = particleSizeOffered(choice, image) ? choice.particleType : 0;
    gIntGrpType = choice.chartKind;
    model.settings.gIntDrawTarget = choice.drawTarget;
    model.settings.gAryTargetOut.fill(-1);
    if (choice.pattern == 0 && choice.drawTarget == 0) {
        model.settings.gIntDrawMode = 0;
        model.settings.gIntDisplayNumber = 1;
        gIntWaveNumber = 1;
        model.settings.gAryTargetOut[0] = choice.comboIndex;
        return;
    }
    int n = 0;
    for (size_t i = 0; i < choice.ticked.size() && n < static_cast<int>(model.settings.gAryTargetOut.size()); ++i)
        if (choice.ticked[i])
            model.settings.gAryTargetOut[static_cast<size_t>(n++)] = static_cast<int>(i);
    gIntWaveNumber = n;
    if (choice.pattern == 1) {
        model.settings.gIntDisplayNumber = n;
        model.settings.gIntDrawMode = 2;
    } else {
        model.settings.gIntDisplayNumber = 1;
        model.settings.gIntDrawMode = 1;
    }
}

// Entries of -1 count as connected. Re-reading with the channel count drops the out-of-range
// targets. If nothing is left, the model is left untouched and NoneConnected is returned.
HeldChoice holdChoiceToConnected(mon::GraphModel& model, const lnk::SystemImage& image)
{
    const int count = std::max(0, static_cast<int>(image.gDblChCount));
    const bool allConnected = std::all_of(model.settings.gAryTargetOut.begin(), model.settings.gAryTargetOut.end(),
                                          [count](int out) { return out < count; });
    if (allConnected)
        return HeldChoice::Unchanged;
    const OptionChoice choice = currentOptionChoice(model, count);
    const bool single = choice.pattern == 0 && choice.drawTarget == 0;
    const bool any = single ? choice.comboIndex >= 0
                            : std::find(choice.ticked.begin(), choice.ticked.end(), true) != choice.ticked.end();
    if (!any)
        return HeldChoice::NoneConnected;
    applyOptionChoice(model, choice, image);
    return HeldChoice::Held;
}

// Restoring happens only when the flag is -1. The flag is always reset to 0, so a second call does
// nothing, and the window count follows the saved display number.
void restoreLiveSettings(mon::GraphModel& model)
{
    if (model.run.gIntLiveSettingsSaved == -1) {
        model.settings.gIntGrpDraw = model.run.gIntSavedGrpDraw;
        model.settings.gIntDrawMode = model.run.gIntSavedDrawMode;
        model.settings.gIntDrawTarget = model.run.gIntSavedDrawTarget;
        model.run.gLngGrpChNo = model.run.gLngSavedGrpChNo;
        for (size_t i = 0; i < model.settings.gAryTargetOut.size() && i < model.run.gArySavedTargetOut.size(); ++i)
            model.settings.gAryTargetOut[i] = model.run.gArySavedTargetOut[i];
        gIntWaveNumber = model.run.gIntSavedWaveNumber;
        model.settings.gIntDisplayNumber = model.run.gIntSavedDisplayNumber;
        gIntGrpWindowCount = model.run.gIntSavedDisplayNumber;
    }
    model.run.gIntLiveSettingsSaved = 0;
}

} // namespace mon
