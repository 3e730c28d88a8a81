#include "monitoring/graph/graph_reset.h"

#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/graph/graph_globals.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_trace_slots.h"
#include "monitoring/graph/graph_view_globals.h"

void mon::resetGraphLibrary()
{
    mon::resetGraphGlobals();
    mon::resetGraphViewGlobals();
    mon::resetGraphDisplayGlobals();
    mon::resetGraphWindowGlobals();
    mon::resetTraceSlots();
    mon::resetAcquisition();
    mon::resetGraphModeScreen();
}
