/*
 * Defines the main window's globals and two functions over them: setWaveColours fills the ten wave
 * colours with fixed values, and resetMainWindowGlobals returns every global to its start value,
 * which leaves the wave colours at zero until setWaveColours runs again.
 */
#include "frame/shell/main_window_globals.h"

int gIntSwitchOnActivate = 0;
int shell::activeGraphNumber = 0;
int shell::selectedGraphWindow = -1;
bool pblnFrmLog = false;

int32_t gLngColorA0 = 0, gLngColorA1 = 0, gLngColorA2 = 0, gLngColorA3 = 0, gLngColorA4 = 0;
int32_t gLngColorB0 = 0, gLngColorB1 = 0, gLngColorB2 = 0, gLngColorB3 = 0, gLngColorB4 = 0;
int32_t shell::graphForeColor = 0;
QString gStrVarReadCmd;

void shell::setWaveColours()
{
    gLngColorA0 = 255;
    gLngColorA1 = 0xC000;
    gLngColorA2 = 0xFF0000;
    gLngColorA3 = 0x808000;
    gLngColorA4 = 0x800080;
    gLngColorB0 = 128;
    gLngColorB1 = 0x4000;
    gLngColorB2 = 0x800000;
    gLngColorB3 = 13619072;
    gLngColorB4 = 13598927;
}

void shell::resetMainWindowGlobals()
{
    gIntSwitchOnActivate = 0;
    shell::activeGraphNumber = 0;
    // Back to -1, not 0, since -1 stands for no selected window.
    shell::selectedGraphWindow = -1;
    pblnFrmLog = false;
    gLngColorA0 = gLngColorA1 = gLngColorA2 = gLngColorA3 = gLngColorA4 = 0;
    gLngColorB0 = gLngColorB1 = gLngColorB2 = gLngColorB3 = gLngColorB4 = 0;
    shell::graphForeColor = 0;
    gStrVarReadCmd = QString{};
}
