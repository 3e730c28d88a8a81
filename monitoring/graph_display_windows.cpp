/*
 * Holds the five graph window states and the hold flag; initialising numbers each window by its
 * slot.
 */
#include "monitoring/graph_display_windows.h"

std::array<GraphWindowState, 5> gTypGrpWindows;
int gIntHoldGraphFlag = 0;

void subInitGraphWindowStates()
{
    for (int i = 0; i < static_cast<int>(gTypGrpWindows.size()); ++i) {
        gTypGrpWindows[i] = GraphWindowState{};
        gTypGrpWindows[i].Form_No = i;
        gTypGrpWindows[i].pendingNo = i;
    }
}
