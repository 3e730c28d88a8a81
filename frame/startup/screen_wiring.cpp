#include "frame/startup/screen_wiring.h"

#include "frame/shell/screen_registry.h"
#include "frame/startup/cross_screen_hooks.h"
#include "frame/shell/standins/standin_windows.h"
#include "monitoring/graph_globals.h"
#include "monitoring/graph_mode_screen.h"
#include "monitoring/wave_registration.h"
#include "settings_files/settings_files_registration.h"
#include "settings_screen/bank_screens.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_mode_screen.h"
#include "settings_screen/teach_window.h"
#include "wizards/segment_value.h"

void startup::registerScreens()
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    // Stand-ins first: a screen folder's own factory replaces the stand-in of its window.
    shell::registerStandinWindows(registry);
    mon::registerScreens(registry);
    wave::registerWaveScreens(registry);
    sfile::registerScreens(registry);
    bank::registerScreens(registry);
    ifu::registerScreens(registry);
    cfgscr::registerScreens(registry);
    // The settings window's first page sets the graph cursors to the display range.
    cfgWindowHooks().setGraphCursors = [](double cursor1, double cursor2) {
        gDblCursor1Value = cursor1;
        gDblCursor2Value = cursor2;
    };
    // The threshold writers show what they set in the wizards' seven-segment digits.
    cfgscr::thresholdDigitsHook = [](int kind, double value, int digits) { wiz::subShowSegmentValue(kind, value, digits); };
    startup::wireCrossScreenHooks();
}
