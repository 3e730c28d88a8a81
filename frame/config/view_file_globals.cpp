// The values kept in the view file, at their defaults until the file is read.
#include "frame/config/view_file_globals.h"

#include <tuple>

// Most globals start at 0; gIntWaveNumber and gIntGrpWindowCount start at 1, and gLngLastMode at
// 9999. The arrays are zero-filled by {}.
int gIntGraphOption = 0;
int gIntWaveNumber = 1;
int gIntGrpWindowCount = 1;
int gIntGrpType = 0;
std::array<int32_t, kGrpArrayCount> gAryGraphUnit{};

int32_t gLngDigTop = 0, gLngDigLeft = 0, gLngDigWidth = 0, gLngDigHeight = 0, gLngDigWindowState = 0;
int32_t gLngCfgTop = 0, gLngCfgLeft = 0, gLngCfgWidth = 0, gLngCfgHeight = 0, gLngCfgWindowState = 0;
int32_t gLngLogTop = 0, gLngLogLeft = 0, gLngLogWidth = 0, gLngLogHeight = 0, gLngLogWindowState = 0;
int32_t gLngIfuTop = 0, gLngIfuLeft = 0, gLngIfuWidth = 0, gLngIfuHeight = 0, gLngIfuWindowState = 0;
int32_t gLngGrpScaleTop = 0, gLngGrpScaleLeft = 0, gLngGrpCursorTop = 0, gLngGrpCursorLeft = 0;
std::array<int32_t, kGrpArrayCount> gAryGrpTop{};
std::array<int32_t, kGrpArrayCount> gAryGrpLeft{};
std::array<int32_t, kGrpArrayCount> gAryGrpWidth{};
std::array<int32_t, kGrpArrayCount> gAryGrpHeight{};
std::array<int32_t, kGrpArrayCount> gAryGrpWindowState{};
int32_t gLngDigDisp = 0, gLngGrpDisp = 0, gLngCfgDisp = 0, gLngLogDisp = 0, gLngIfuDisp = 0;
int32_t gLngLastMode = 9999;

namespace {

// Every global of this file, in the order of their definitions.
auto viewFileGlobals()
{
    // std::tie builds a tuple of references, so assigning a tuple of values to it writes every
    // listed global at once. A global left out of this list is not restored by
    // resetViewFileGlobals.
    return std::tie(gIntGraphOption, gIntWaveNumber, gIntGrpWindowCount, gIntGrpType, gAryGraphUnit,
                    gLngDigTop, gLngDigLeft, gLngDigWidth, gLngDigHeight, gLngDigWindowState,
                    gLngCfgTop, gLngCfgLeft, gLngCfgWidth, gLngCfgHeight, gLngCfgWindowState,
                    gLngLogTop, gLngLogLeft, gLngLogWidth, gLngLogHeight, gLngLogWindowState,
                    gLngIfuTop, gLngIfuLeft, gLngIfuWidth, gLngIfuHeight, gLngIfuWindowState,
                    gLngGrpScaleTop, gLngGrpScaleLeft, gLngGrpCursorTop, gLngGrpCursorLeft,
                    gAryGrpTop, gAryGrpLeft, gAryGrpWidth, gAryGrpHeight, gAryGrpWindowState,
                    gLngDigDisp, gLngGrpDisp, gLngCfgDisp, gLngLogDisp, gLngIfuDisp, gLngLastMode);
}

// Their values at program start, as the definitions above give them.
const auto kStartValues = std::apply([](const auto&... v) { return std::make_tuple(v...); }, viewFileGlobals());

} // namespace

void cfg::resetViewFileGlobals()
{
    // kStartValues was copied during this file's static initialisation, after the definitions
    // above it. Assigning it therefore restores the defined values rather than anything loaded
    // later: a gLngLastMode read as 3 goes back to 9999.
    viewFileGlobals() = kStartValues;
}
