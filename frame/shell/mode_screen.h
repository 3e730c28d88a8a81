#pragma once
// How the shell knows the screens: each screen folder implements ModeScreen for the
// mode it owns (1 digital display, 2 graph, 3 settings, 4 logging, 5 one-shot viewer,
// 7 interface unit)
// and registers it, with the factories of its windows, at the composition root
// (app/screen_wiring.cpp):
//
//     void mon::registerGraphScreens(shell::ScreenRegistry& registry, GraphScreen& screen)
//     {
//         // The mode over the screen object the composition root made and hands in.
//         static std::optional<GraphModeScreen> graph;
//         graph.emplace(screen);
//         registry.setModeScreen(ScreenGraph, &*graph);
//         registry.registerWindow(QStringLiteral("frmGrp_A"), &makeGraphWindow);
//     }
//
// A part that belongs to no mode (a panel shared by several) derives from ScreenPart
// and is added with ScreenRegistry::addPart. Every member has a default that stands for
// a screen without such state, so a screen overrides only what it has. The shell
// decides when each member runs; the order is the one the members are listed in.
#include <cstdint>

namespace ctl {
class Form;
}

namespace shell {

// Events of the shell every registered part hears (mode screens included).
class ScreenPart {
public:
    virtual ~ScreenPart() = default;

    // The main window's load, before any screen or panel window exists.
    virtual void mainWindowLoading() {}
    // The end of the main window's load (the screens' windows exist, hidden).
    virtual void mainWindowLoaded() {}
    // Every screen switch, once the link is free, before anything is shown: re-entry
    // guards of timers are cleared here.
    virtual void switchStarting() {}
    // The start's read of the current channel's settings, and every screen switch after
    // it read them.
    virtual void settingsRead() {}
    // The main window shows the channel count and the current channel.
    virtual void channelCountChanged() {}
    // The start is over (either road): from now on a screen may read what it needs of
    // the amplifiers beyond what the start read.
    virtual void startFinished() {}
};

// The screen of one mode.
class ModeScreen : public ScreenPart {
public:
    // While true the toolbar ignores clicks (graph: its acquisition timer runs).
    virtual bool holdsToolbar() { return false; }
    // A mode whose window opens over the current screen instead of replacing it
    // (one-shot: the viewer of a recorded waveform) runs it here and returns true once
    // it is closed; the mode before stays the current one.
    virtual bool runOverCurrentScreen() { return false; }
    // While true the current mode's switch is not redone (graph: acquisition timer;
    // logging: a run is active).
    virtual bool busy() { return false; }

    // Leaving this mode for another: the screen's own part (digital display, while its
    // screen is visible: its polling flag cleared; graph: the active window's pictures
    // cleared). The shell hides the mode's side panels afterwards.
    virtual void leave() {}
    // Graph: whether the acquisition runs (its Start button reads "Stop"), and its
    // stop; leaving the graph stops a running acquisition.
    virtual bool acquisitionRunning() { return false; }
    virtual void stopAcquisition() {}
    // Settings: the open page (tab index - 1), its validation and its apply (mode 0:
    // ask before applying); leaving the settings screen applies a valid open page.
    virtual int openPage() { return 0; }
    virtual bool checkPage(int /*page*/) { return false; }
    virtual void applyPage(int /*page*/, int /*mode*/) {}

    // Graph screen, whatever the mode switched to: the hold graph off (a switch with
    // the graph reset asked for), the active graph reinitialised (that switch, and
    // reopening screens without the graph).
    virtual void holdGraphOff() {}
    virtual void reinitActiveGraph() {}
    // Graph: the time-base label and spin of its panel usable again (the switch with
    // the graph reset asked for, after the reinitialisation).
    virtual void enableTimeBase() {}
    // Graph: the waves of the active graph window cleared without a question (reopening
    // screens without the graph).
    virtual void clearShownWaves() {}
    // Graph: the GraphOption menu of the main window set by the current channel and the
    // chosen graph option (after a click on one of its items).
    virtual void setModeMenu() {}

    // Entering the mode: before its windows are shown (graph: trigger mode; digital
    // display: its initialisation, after its window was placed).
    virtual void prepare() {}
    // Online, before the screen is shown (digital display: monitoring restarted).
    virtual void resume() {}
    // Online, once the side panels are placed (settings: teaching panel reset).
    virtual void sidePanelsPlaced() {}
    // Once the screen is shown (settings: the page contents; logging: its lists,
    // limits and labels).
    virtual void shown() {}

    // Graph windows, from the last to the first: before a window is placed (its
    // numbered caption, its marker flags), and once it is placed and shown or left
    // hidden (its control's settings, its display, its own settings).
    virtual void prepareWindow(int /*number*/, ctl::Form* /*window*/) {}
    virtual void windowPlaced(int /*number*/) {}
    // Graph windows: the least outer width and height (twips) at which a window still
    // shows its chart, for the places the program gives them (0: any size).
    virtual int32_t leastWindowWidth() { return 0; }
    virtual int32_t leastWindowHeight() { return 0; }
    // Colours of the graph windows and their controls.
    virtual void setColours(int32_t /*back*/, int32_t /*fore*/, int32_t /*line*/) {}

    // The interval of the screen's polling timer (0 = stopped); dialogs that must not
    // be disturbed set it to 0 and back.
    virtual int timerInterval() { return 0; }
    virtual void setTimerInterval(int /*interval*/) {}

    // The program ends while the screen is loaded: its choices into the globals the
    // view file keeps (logging).
    virtual void saveChoices() {}
    // The screens of the last run are being reopened, before this mode's own screen is
    // (logging: its output selection emptied and set to its default).
    virtual void reopening() {}
};

} // namespace shell
