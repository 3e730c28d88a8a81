#include "settings_screen/amp_type_facts.h"

#include "link/link_codes.h"

namespace cfgscr {

namespace {

using enmOperationCode::OpLinearAdjustApply;
using enmOperationCode::OpMeasureCancelType2;
using enmOperationCode::OpMeasureSetType2;
using enmOperationCode::OpSet;

// The hold frame of the types without a self-trigger level in it: its four rows of
// choices inside its border (the design's 1200 twips leave the last row on the border).
constexpr int kShortHoldFrame = 1230;

const lnk::AmpTypeColumn<SettingsTypeFacts> kFacts{
    // avg sense  ihys    scale dec decs cap     fixed unit auto autoCode div  ihys  set   cancel height clamp unit
    SettingsTypeFacts{13, true,  "C00A", 0,    -1, -1, 0,      false, 200, true,  "C008", 0, true,   OpLinearAdjustApply, OpSet, 1815, false, 200},
    SettingsTypeFacts{13, false, "C00A", 0,    -1, -1, 0,      false, 200, true,  "C009", 0, false,  OpLinearAdjustApply, OpSet, kShortHoldFrame, true,  200},
    SettingsTypeFacts{13, true,  "C009", 0,    -1, -1, 0,      false, 200, true,  "C009", 0, false,  OpMeasureSetType2, OpMeasureCancelType2, kShortHoldFrame, true,  200},
    SettingsTypeFacts{11, false, "C00A", 0,    -1, -1, 0,      false, 200, true,  "C009", 0, false,  OpLinearAdjustApply, OpSet, kShortHoldFrame, true,  200},
    SettingsTypeFacts{11, false, "C00A", 100,   2,  2, 59.99,  false, 217, false, "C008", 0, false,  OpLinearAdjustApply, OpSet, kShortHoldFrame, true,  217},
    SettingsTypeFacts{11, false, "C009", 10,    3,  1, 599.99, false, 200, true,  "C009", 10, false, OpLinearAdjustApply, OpSet, kShortHoldFrame, true,  200},
    SettingsTypeFacts{7,  false, "C00A", 1,     4,  0, 49,     true,  998, false, "C008", 0, false,  OpLinearAdjustApply, OpSet, kShortHoldFrame, true,  200},
};

} // namespace

const lnk::AmpTypeColumn<SettingsTypeFacts>& settingsFactsColumn()
{
    return kFacts;
}

const SettingsTypeFacts& settingsFacts(int ampType)
{
    return kFacts[lnk::ampTypeRow(ampType).type];
}

} // namespace cfgscr
