/*
 * Implements the graph mode screen's reactions to main-window events and registers the graph,
 * channel-header, digital and logging windows with the screen registry. Loading calls the
 * window-state initialiser; once loaded, the display is reset with its start time cleared and
 * every offset-line flag turned off. Preparing a window sets its caption once and makes its line
 * switches follow its state. Placing a window pushes that state to its graph control and resends
 * the time base. A colour change is applied to every window state and its control.
 */
#include "monitoring/graph_mode_screen.h"
#include "monitoring/log_mode_screen.h"

#include "frame/core/messages.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/standins/standin_windows.h"
#include "monitoring/channel_header.h"
#include "monitoring/digital_mode_screen.h"
#include "monitoring/graph_display.h"
#include "monitoring/graph_display_windows.h"
#include "platform/controls/form.h"
#include "platform/vb_number.h"

namespace {

// The channel header hears when the main window shows the channel count.
class ChannelHeaderPart : public shell::ScreenPart {
public:
    void channelCountChanged() override
    {
        // While no channel header exists, nothing is shown.
        if (FrmCommon* header = mon::channelHeader())
            header->subShowChannelCount();
    }
};

} // namespace

void mon::GraphModeScreen::mainWindowLoading()
{
    mon::initGraphWindowStates();
}

void mon::GraphModeScreen::mainWindowLoaded()
{
    // -1 also clears the graph start time, unlike the 0 passed when a window is placed.
    subReSetGrpDisplay(-1);
    for (GraphWindowState& state : mon::graphWindows)
        state.offsetLineFlag = false;
}

void mon::GraphModeScreen::holdGraphOff()
{
    gIntHoldGraphFlag = 0;
}

void mon::GraphModeScreen::prepareWindow(int number, ctl::Form* window)
{
    // A number outside the window array is ignored, so the state lookup stays in bounds.
    if (number < 0 || number >= static_cast<int>(mon::graphWindows.size()))
        return;
    GraphWindowState& state = mon::graphWindows[number];
    // A pendingNo other than -1 means the caption is not set yet; setting -1 afterwards makes this
    // happen once per window. For Form_No 0 the caption is "1_" followed by resource text 2102.
    if (state.pendingNo != -1 && window) {
        window->setCaption(plat::vbStr(static_cast<int64_t>(state.Form_No + 1)) + QStringLiteral("_") +
                           fncFenwickLoadResString(2102));
        state.pendingNo = -1;
    }
    // Both offset lines follow the window's offset-line flag on every prepare.
    state.ActGrp1.L1_OnOff = state.offsetLineFlag;
    state.ActGrp1.L2_OnOff = state.offsetLineFlag;
    // A thresholdFlag of -1 turns the L and H lines off; any other value leaves them as they were.
    if (state.thresholdFlag == -1) {
        state.ActGrp1.L_OnOff = false;
        state.ActGrp1.H_OnOff = false;
    }
}

void mon::GraphModeScreen::windowPlaced(int number)
{
    if (number < 0 || number >= static_cast<int>(mon::graphWindows.size()))
        return;
    mon::graphWindows[number].ActGrp1.P_OnOff = false;
    // The cleared P_OnOff is applied to the control before the time base is resent.
    mon::applyGraphControl(number);
    subReSetGrpDisplay(0);
}

void mon::GraphModeScreen::setColours(int32_t back, int32_t fore, int32_t line)
{
    for (int number = 0; number < static_cast<int>(mon::graphWindows.size()); ++number) {
        GraphWindowState& state = mon::graphWindows[number];
        state.pictureBackColor = back;
        state.ActGrp1.ForeColor = fore;
        state.ActGrp1.BackColor = back;
        state.ActGrp1.LineColor = line;
        mon::applyGraphControl(number);
    }
}

void mon::registerScreens(shell::ScreenRegistry& registry)
{
    // Statics, so the pointers handed to the registry stay valid for the rest of the program.
    static GraphModeScreen graph;
    static ChannelHeaderPart header;
    registry.setModeScreen(ScreenGraph, &graph);
    registry.addPart(&header);
    registry.registerWindow(QStringLiteral("frmGrp_A"), [](shell::MainWindowAccess& main, int number) {
        ctl::Form* form =
            shell::makeStandinWindow(QStringLiteral("frmGrp_A"), QStringLiteral("Graph"), 617, 515, main, number);
        mon::attachGraphControl(number, form);
        return form;
    });
    registerDigitalDisplay(registry);
    // The header ignores the window number and is created with the main form passed in.
    registry.registerWindow(QStringLiteral("frmCommon"), [](shell::MainWindowAccess& main, int) {
        return mon::createChannelHeader(&main.mainForm());
    });
    registerLoggingScreens(registry);
}
