#include "settings_screen/amp_type_facts.h"

namespace cfgscr {

namespace {

constexpr long kHold0[8] = {1056, 1057, 1058, 1059, 1060, 1061, 1062, 901};
constexpr long kHoldTrig[8] = {1056, 1057, 1058, 1060, 1059, 677, 1062, 901};
constexpr long kHold3[8] = {1056, 1057, 1058, 1060, 1059, 1061, 1062, 901};
constexpr long kHold4[8] = {1056, 1057, 1058, 1059, 1060, 677, 900, 901};

#define HOLD(a) {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]}

const SettingsTypeFacts kFacts[7] = {
    // avg sense  hys     ihys    scale dec decs cap     fixed unit auto autoCode div  set   cancel hold           tab9 thick height clamp unit
    {13, true,  "C008", "C00A", 0,    -1, -1, 0,      false, 200, true,  "C008", 0,  "44", "45", HOLD(kHold0),    936, true,  1815, false, 200},
    {13, false, "C009", "C00A", 0,    -1, -1, 0,      false, 200, true,  "C009", 0,  "44", "45", HOLD(kHoldTrig), 936, false, 1200, true,  200},
    {13, true,  "C009", "C009", 0,    -1, -1, 0,      false, 200, true,  "C009", 0,  "47", "48", HOLD(kHoldTrig), 936, false, 1200, true,  200},
    {11, false, "C009", "C00A", 0,    -1, -1, 0,      false, 200, true,  "C009", 0,  "44", "45", HOLD(kHold3),    936, true,  1200, true,  200},
    {11, false, "C009", "C00A", 100,   2,  2, 59.99,  false, 217, false, "C008", 0,  "44", "45", HOLD(kHold4),    936, false, 1200, true,  217},
    {11, false, "C009", "C009", 10,    3,  1, 599.99, false, 200, true,  "C009", 10, "44", "45", HOLD(kHoldTrig), 936, false, 1200, true,  200},
    {7,  false, "C009", "C00A", 1,     4,  0, 49,     true,  998, false, "C008", 0,  "44", "45", HOLD(kHoldTrig), 960, false, 1200, true,  200},
};

#undef HOLD

} // namespace

const SettingsTypeFacts& settingsFacts(int ampType)
{
    if (ampType < 0 || ampType > 6)
        ampType = 0;
    return kFacts[ampType];
}

} // namespace cfgscr
