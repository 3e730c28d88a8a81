// What the bank panel does to the screens around it in the running program: the graph
// refresh through the graph screen's part the program hands in, and the record and reopening of the
// open screens with the view file.
#include "settings_screen/bank_panel_model.h"

#include "frame/config/view_file_globals.h"
#include "frame/core/interface_state.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/program_close.h"
#include "frame/shell/window_layout.h"

namespace bank {

// Which screens are open and where (the graph once per window), and the mode to reopen.
void ProgramPanelHost::recordOpenScreens()
{
    for (int kind = 0; kind <= 6; ++kind) {
        if (kind == 2) {
            for (int window = 0; window < gIntGrpWindowCount && window < kGraphWindowCount; ++window)
                subRecordOpenScreens(kind, window);
        } else {
            subRecordOpenScreens(kind, 0);
        }
    }
    gLngLastMode =
        shell::lastModeToReopen(gBytScreenMode, gLngDigDisp, gLngGrpDisp, gLngCfgDisp, gLngLogDisp, gLngIfuDisp);
}

bool ProgramPanelHost::graphWindowVisible()
{
    return graph_ && graph_->graphWindowVisible();
}

void ProgramPanelHost::refreshGraph()
{
    if (graph_)
        graph_->refreshGraph();
}

void ProgramPanelHost::graphTriggerMode()
{
    if (graph_)
        graph_->graphTriggerMode();
}

bool ProgramPanelHost::reopenScreens()
{
    return fnkReopenScreens();
}

} // namespace bank
