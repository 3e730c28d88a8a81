/*
 * Switches the main window between mode screens. subSwitchScreen does the full switch: it leaves
 * the other modes, refreshes, waits for the link, tells the parts, reads the settings, copies the
 * bank sets when offline, tells the parts again, places the mode's windows from the stored globals
 * and then places the side panels. subActivateScreen is the lighter path: it only restacks the
 * mode's side panels and activates its window. Both do nothing while any dialog is open
 * (gIntOpenDialogs). The main window and the link come from attachSwitchingToMainWindow; form()
 * makes a window on first use, while isVisible and hide never make one.
 */
#include "frame/shell/screen_switching.h"

#include "frame/core/messages.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/screen_registry.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file_globals.h"
#include "frame/shell/window_layout.h"
#include "link/settings_access.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/form.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/screen_guards.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <QCoreApplication>
#include <exception>
#include <optional>

namespace {

shell::MainWindowAccess*& switchingMainWindow()
{
    // nullptr until attachSwitchingToMainWindow runs, and again after nullptr is handed over.
    static shell::MainWindowAccess* window = nullptr;
    return window;
}

// The link of the main window handed over, nullptr without one.
lnk::SettingsAccess*& switchingLink()
{
    static lnk::SettingsAccess* link = nullptr;
    return link;
}

// Whether the amplifier of the link handed over is online; a shell without a main window
// has no link and runs offline.
bool online()
{
    lnk::SettingsAccess* link = switchingLink();
    return link && link->image().gLngOnline != 0;
}

shell::ModeScreen& modeScreen(unsigned char mode)
{
    return shell::screenRegistry().modeScreen(mode);
}

// Pixel sizes; px turns them into twips, the unit of every window coordinate here.
constexpr int kBankPanelWidthPx = 175;
constexpr int kStandardHeightPx = 515;

ctl::Form* form(const char* name)
{
    return shell::screenWindow(QString::fromLatin1(name));
}

bool isVisible(const char* name)
{
    return shell::formVisible(QString::fromLatin1(name));
}

void hide(const char* name)
{
    shell::hideForm(QString::fromLatin1(name));
}

void show(const char* name)
{
    shell::showForm(QString::fromLatin1(name));
}

int px(int pixels)
{
    // Twips from pixels through kTwipsPerPixel.
    return pixels * kTwipsPerPixel;
}

const char* headerName()
{
    // The header panel in use: the online one or the offline one.
    return online() ? "frmCommon" : "frmCommonOffline";
}

int mainWidth()
{
    shell::MainWindowAccess* main = switchingMainWindow();
    // 0 without a main window, which onScreenPlace receives as the area.
    return main ? main->mainForm().width() : 0;
}

int mainHeight()
{
    shell::MainWindowAccess* main = switchingMainWindow();
    return main ? main->mainForm().height() : 0;
}

// The bank panel in the normal state, 175 pixels wide, as high as its content.
void sizeBankPanel()
{
    ctl::Form* bank = form("frmCfgBank");
    if (!bank)
        return;
    // The panel goes to the normal state first so the width applies to a normal window; its height
    // is kept.
    bank->setWindowState(ctl::kVbNormal);
    bank->setWidth(px(kBankPanelWidthPx));
}

// A place stored from a larger main window comes back left of the docked panels and above
// the area's bottom edge, at its size.
void bringIntoRoom(ctl::Form* window)
{
    const shell::TwipsRect room = shell::roomLeftOfPanels();
    // No room (width 0 or less) leaves the window where it is.
    if (!window || room.width <= 0)
        return;
    const shell::TwipsRect inRoom =
        shell::placeInRoom({window->left(), window->top(), window->width(), window->height()}, room.width, room.height);
    // The window is moved only when its place changed; its size is never changed here.
    if (inRoom.left != window->left() || inRoom.top != window->top())
        window->move(inRoom.left, inRoom.top, window->width(), window->height());
}

// Places a screen window by its stored values (or the default place and size) and the
// off-screen rule.
void placeWindow(ctl::Form* window, int32_t top, int32_t left, int32_t width, int32_t height, int defaultWidthPx,
                 int defaultHeightPx, bool sizeFromStore, bool stateCycleForDefault)
{
    if (!window)
        return;
    // The default place is the top-left corner, at the default size in pixels.
    auto applyDefault = [&] { window->move(0, 0, px(defaultWidthPx), px(defaultHeightPx)); };
    // A stored width of 0 means nothing was stored, so the default applies.
    if (width != 0) {
        const int oldState = window->windowState();
        // The move acts on the normal geometry; the earlier state is put back at the end.
        if (oldState != ctl::kVbNormal)
            window->setWindowState(ctl::kVbNormal);
        // sizeFromStore false keeps the window's current size and takes only the stored place.
        if (sizeFromStore)
            window->move(left, top, width, height);
        else
            window->move(left, top, window->width(), window->height());
        const TwipsPoint place = shell::onScreenPlace({window->left(), window->top()}, mainWidth(), mainHeight());
        window->move(place.left, place.top, window->width(), window->height());
        bringIntoRoom(window);
        if (oldState != ctl::kVbNormal)
            window->setWindowState(oldState);
        return;
    }
    // A window that is not normal is shown so its state can change, gets the default, and then
    // gets its old state and visibility back.
    if (stateCycleForDefault && window->windowState() != ctl::kVbNormal) {
        const bool wasHidden = !window->visible();
        const int oldState = window->windowState();
        window->show();
        window->setWindowState(ctl::kVbNormal);
        applyDefault();
        window->setWindowState(oldState);
        if (wasHidden)
            window->hide();
        return;
    }
    applyDefault();
}

void leaveGraph()
{
    shell::ModeScreen& graph = modeScreen(ScreenGraph);
    // Acquisition is stopped only when the sensor panel is shown and a run is going on.
    if (isVisible("frmGrpSensor") && graph.acquisitionRunning())
        graph.stopAcquisition();
    graph.leave();
    for (const char* name : {"frmGrpSub", "frmGrpSensor", "frmGrpSetting", "frmGrpScale", "frmGrpCursor"})
        hide(name);
}

void leaveSettings()
{
    shell::ModeScreen& settings = modeScreen(ScreenSettings);
    if (isVisible("frmCfg")) {
        const int page = settings.openPage();
        // The open page is applied only when its check passes; otherwise the screen is left
        // without applying it.
        if (settings.checkPage(page)) {
            settings.applyPage(page, 0);
            ctl::setScreenMousePointer(11);
        }
    }
    hide("frmCfgSub");
    hide("frmCfgSensor");
    hide(headerName());
}

void leaveDigitalDisplay()
{
    // The main screen is left only when its display is shown; the edit panel is hidden either way.
    if (isVisible("frmDigMain"))
        modeScreen(ScreenMain).leave();
    hide("frmDigEditSub");
}

void leaveOtherModes(unsigned char mode)
{
    // Each target leaves every other mode among graph, settings and the digital display; logging,
    // one-shot, application settings and interface unit leave all three, and unknown modes leave
    // none.
    switch (mode) {
    case ScreenMain:
        leaveGraph();
        leaveSettings();
        break;
    case ScreenGraph:
        leaveSettings();
        leaveDigitalDisplay();
        break;
    case ScreenSettings:
        leaveDigitalDisplay();
        leaveGraph();
        break;
    case ScreenLogging:
    case ScreenOneShot:
    case ScreenAppCfg:
    case ScreenIfu:
        leaveDigitalDisplay();
        leaveGraph();
        leaveSettings();
        break;
    default:
        break;
    }
}

// Lets pending events run until the link is free, at most kLinkWaitMs (the link's own
// wait).
void waitForFreeLink()
{
    // Without a main window there is no link to wait for.
    if (lnk::SettingsAccess* link = switchingLink())
        link->waitLinkFree(kLinkWaitMs);
}

void showBankPanelOnline()
{
    sizeBankPanel();
}

void setUpMain()
{
    ctl::Form* dig = form("frmDigMain");
    // Stored place only (sizeFromStore false); the default size is 617 x 418 pixels.
    placeWindow(dig, gLngDigTop, gLngDigLeft, gLngDigWidth, gLngDigHeight, 617, 418, false, false);
    modeScreen(ScreenMain).prepare();
    // The display takes its size from its cells: its stored place is brought into the room
    // at that size.
    if (dig && gLngDigWidth != 0 && dig->windowState() == ctl::kVbNormal)
        bringIntoRoom(dig);
    if (dig)
        dig->setWindowState(gLngDigWindowState);
    // Offline the main screen is prepared but never resumed.
    if (online())
        modeScreen(ScreenMain).resume();
    if (dig)
        dig->show();
    // A maximised display hides the bank and edit panels, which would stand beside it.
    const bool digMaximised = dig && dig->windowState() == ctl::kVbMaximized;
    if (online()) {
        showBankPanelOnline();
        if (!digMaximised)
            show("frmCfgBank");
    }
    ctl::Form* bank = form("frmCfgBank");
    ctl::Form* edit = form("frmDigEditSub");
    if (edit && bank) {
        // The edit panel sits just under the bank panel; a display that is not normal hides it
        // again.
        edit->setTop(bank->top() + bank->height());
        if (!edit->visible() && !digMaximised)
            edit->show();
        if (dig && dig->windowState() != ctl::kVbNormal)
            edit->hide();
    }
}

void setUpGraph()
{
    shell::ModeScreen& graphScreen = modeScreen(ScreenGraph);
    graphScreen.prepare();
    ctl::Form* bank = form("frmCfgBank");
    int maximisedWindow = -1;
    // Runs from the last window to the first, so window 0 is activated last. Example:
    // gIntGrpWindowCount 3 shows windows 2, 1 and 0, and activeGraphNumber ends at 0.
    for (int number = kGraphWindowCount - 1; number >= 0; --number) {
        ctl::Form* graph = shell::graphWindow(number);
        if (!graph)
            continue;
        graphScreen.prepareWindow(number, graph);
        // A window that is not normal gets the default place (width 0 is passed), whatever was
        // stored.
        if (graph->windowState() != ctl::kVbNormal) {
            placeWindow(graph, 0, 0, 0, 0, 617, kStandardHeightPx, true, true);
        } else {
            placeWindow(graph, gAryGrpTop[number], gAryGrpLeft[number], gAryGrpWidth[number], gAryGrpHeight[number],
                        617, kStandardHeightPx, true, false);
        }
        // Windows from gIntGrpWindowCount upward are prepared and placed but not shown.
        const bool inUse = number < gIntGrpWindowCount;
        if (inUse) {
            graph->setWindowState(gAryGrpWindowState[number]);
            graph->show();
            // The state is read back after show, since showing may change it.
            gAryGrpWindowState[number] = graph->windowState();
            const int bankLeft = bank ? bank->left() : 0;
            const int bankHeight = bank ? bank->height() : 0;
            // Sensor, then setting, then sub are stacked down the bank panel's column, from the
            // bank panel's height.
            if (ctl::Form* sensor = form("frmGrpSensor"))
                sensor->move(bankLeft, bankHeight, px(175), px(229));
            ctl::Form* setting = form("frmGrpSetting");
            if (setting) {
                setting->setWindowState(ctl::kVbNormal);
                ctl::Form* sensor = form("frmGrpSensor");
                setting->move(bankLeft, (sensor ? sensor->top() + sensor->height() : 0), px(187), px(176));
            }
            ctl::Form* scale = form("frmGrpScale");
            ctl::Form* cursor = form("frmGrpCursor");
            if (scale && cursor) {
                scale->setWindowState(ctl::kVbNormal);
                cursor->setWindowState(ctl::kVbNormal);
                // All four zero means nothing was stored: the scale goes 2000 twips above the
                // standard height, with the cursor on the same row to its right; the values are
                // kept in the globals for the next time.
                if (gLngGrpScaleTop == 0 && gLngGrpScaleLeft == 0 && gLngGrpCursorTop == 0 && gLngGrpCursorLeft == 0) {
                    gLngGrpScaleTop = px(kStandardHeightPx) - 2000;
                    gLngGrpScaleLeft = 0;
                    gLngGrpCursorTop = gLngGrpScaleTop;
                    gLngGrpCursorLeft = scale->width();
                }
                scale->move(gLngGrpScaleLeft, gLngGrpScaleTop, scale->width(), scale->height());
                cursor->move(gLngGrpCursorLeft, gLngGrpCursorTop, cursor->width(), cursor->height());
            }
            if (ctl::Form* sub = form("frmGrpSub")) {
                sub->setWindowState(ctl::kVbNormal);
                sub->move(bankLeft, setting ? setting->top() + setting->height() : 0, px(187), px(57));
            }
            // The side panels appear only beside a window that is not maximised; the scale appears
            // only for graph type 0.
            if (graph->windowState() != ctl::kVbMaximized) {
                if (gIntGrpType == 0)
                    show("frmGrpScale");
                show("frmGrpSensor");
                show("frmGrpSetting");
                show("frmCfgBank");
                show("frmGrpSub");
            }
        }
        graphScreen.windowPlaced(number);
        if (inUse) {
            shell::activeGraphNumber = number;
            graph->activate();
        }
        // The lowest-numbered window that is shown and maximised wins, since the loop counts down.
        if (graph->visible() && graph->windowState() == ctl::kVbMaximized)
            maximisedWindow = number;
    }
    if (maximisedWindow >= 0) {
        // Pending events run first; then the maximised state is set again and stored.
        QCoreApplication::processEvents();
        if (ctl::Form* graph = shell::graphWindow(maximisedWindow)) {
            graph->setWindowState(ctl::kVbMaximized);
            gAryGrpWindowState[maximisedWindow] = ctl::kVbMaximized;
        }
    }
}

void setUpSettings()
{
    ctl::Form* header = form(headerName());
    // The header goes to the top of the panel column; the bank panel does not appear in this mode.
    if (header)
        header->setTop(0);
    hide("frmCfgBank");
    ctl::Form* cfg = form("frmCfg");
    placeWindow(cfg, gLngCfgTop, gLngCfgLeft, gLngCfgWidth, gLngCfgHeight, 617, kStandardHeightPx, true, false);
    // Without the settings window, none of its panels are placed.
    if (!cfg)
        return;
    cfg->setWindowState(gLngCfgWindowState);
    cfg->show();
    const bool maximised = cfg->windowState() == ctl::kVbMaximized;
    if (online()) {
        // A maximised settings window gets the activation instead of the header panel.
        if (!maximised)
            show("frmCommon");
        else
            cfg->activate();
        ctl::Form* sensor = form("frmCfgSensor");
        ctl::Form* common = form("frmCommon");
        const int headerHeight = common ? common->height() : 0;
        if (sensor) {
            sensor->setWindowState(ctl::kVbNormal);
            // At least the design's size; wider and taller where its own layout needs more
            // room (its list shows its texts at the interface font).
            sensor->move(sensor->left(), headerHeight, std::max(px(175), sensor->width()),
                         std::max(px(317), sensor->height()));
            if (!maximised)
                sensor->show();
        }
        if (ctl::Form* sub = form("frmCfgSub"))
            sub->setTop(headerHeight + (sensor ? sensor->height() : 0));
        modeScreen(ScreenSettings).sidePanelsPlaced();
    } else {
        // Offline: only the offline header stands above the sub panel.
        hide("frmCommon");
        ctl::Form* offline = form("frmCommonOffline");
        if (offline)
            offline->setTop(0);
        if (ctl::Form* sub = form("frmCfgSub"))
            sub->setTop(offline ? offline->height() : 0);
    }
    if (!maximised) {
        if (ctl::Form* sub = form("frmCfgSub")) {
            sub->setWindowState(ctl::kVbNormal);
            // As wide as the window above it.
            ctl::Form* sensor = online() ? form("frmCfgSensor") : nullptr;
            // As wide as the sensor panel when online and at least 175 pixels; at least 49 pixels
            // high.
            const int width = sensor ? std::max(px(175), sensor->width()) : px(175);
            sub->move(sub->left(), sub->top(), width, std::max(px(49), sub->height()));
            sub->show();
        }
    }
    modeScreen(ScreenSettings).shown();
    QCoreApplication::processEvents();
}

void setUpScreenWithBank(const char* name, int32_t top, int32_t left, int32_t width, int32_t height, int32_t state,
                         int defaultWidthPx, int defaultHeightPx)
{
    ctl::Form* screen = form(name);
    placeWindow(screen, top, left, width, height, defaultWidthPx, defaultHeightPx, true, true);
    if (!screen)
        return;
    // The stored state is applied after placing, so a maximised screen keeps a normal geometry
    // underneath.
    screen->setWindowState(state);
    screen->show();
    // The bank panel is shown only beside a screen that is not maximised.
    if (screen->windowState() != ctl::kVbMaximized)
        show("frmCfgBank");
    else
        screen->show();
}

void showMode(unsigned char mode)
{
    switch (mode) {
    case ScreenMain:
        setUpMain();
        break;
    case ScreenGraph:
        setUpGraph();
        break;
    case ScreenSettings:
        setUpSettings();
        break;
    case ScreenLogging:
        setUpScreenWithBank("frmLog", gLngLogTop, gLngLogLeft, gLngLogWidth, gLngLogHeight, gLngLogWindowState, 468,
                            502);
        modeScreen(ScreenLogging).shown();
        break;
    case ScreenIfu:
        setUpScreenWithBank("frmIFUSetting", gLngIfuTop, gLngIfuLeft, gLngIfuWidth, gLngIfuHeight,
                            gLngIfuWindowState, 617, kStandardHeightPx);
        break;
    default:
        break;
    }
}

// Offline layout: the bank panel is sized and shown; the offline header is hidden and moved to the
// top, 175 pixels wide, and shown 466 pixels high only when gBytScreenMode is the settings screen.
void setUpOffline()
{
    ctl::Form* bank = form("frmCfgBank");
    if (bank) {
        sizeBankPanel();
        bank->show();
    }
    ctl::Form* offline = form("frmCommonOffline");
    if (!offline)
        return;
    offline->setWindowState(ctl::kVbNormal);
    offline->hide();
    offline->move(offline->left(), 0, px(175), offline->height());
    if (gBytScreenMode == ScreenSettings) {
        offline->setHeight(px(466));
        offline->show();
    }
}

} // namespace

void shell::attachSwitchingToMainWindow(MainWindowAccess* mainWindow, lnk::SettingsAccess* link)
{
    switchingMainWindow() = mainWindow;
    switchingLink() = link;
}

void subSwitchScreen(unsigned char mode, int resetGraphFlag)
{
    // An open dialog blocks the switch entirely; no state changes.
    if (gIntOpenDialogs != 0)
        return;
    try {
        // The other modes are left before anything else, so a running acquisition stops and an
        // open settings page is applied.
        leaveOtherModes(mode);

        subRefreshScreens();
        waitForFreeLink();
        shell::screenRegistry().forEachPart([](shell::ScreenPart& part) { part.switchStarting(); });
        if (!online())
            setUpOffline();

        shell::SwitchSteps& s = shell::screenRegistry().switchSteps();
        // The settings are read for a switch to the settings screen, and for any other mode while
        // gLngStartupRunning is not 999. A missing link or a failed read stops the switch before
        // any window is shown.
        if (!(gLngStartupRunning == 999 && mode != ScreenSettings)) {
            // A shell without a main window has no settings to read: the switch stops.
            lnk::SettingsAccess* link = switchingLink();
            if (!link || !link->readAllSettings())
                return;
        }
        // Example: the first switch to the main screen sets 999 and, offline, copies the bank
        // sets; later switches skip this step, except switches to application settings, which
        // always run it. A failed copy stops the switch.
        if (gLngStartupRunning != 999 || mode == ScreenAppCfg) {
            gLngStartupRunning = 999;
            if (!online() && !s.copyBankConfigSets())
                return;
        }
        shell::screenRegistry().forEachPart([](shell::ScreenPart& part) { part.settingsRead(); });
        // Only -1 puts the graph back to its start state before the screen is shown.
        if (resetGraphFlag == -1) {
            modeScreen(ScreenGraph).holdGraphOff();
            modeScreen(ScreenGraph).reinitActiveGraph();
            modeScreen(ScreenGraph).enableTimeBase();
        }
        if (shell::MainWindowAccess* main = switchingMainWindow())
            main->resetGraphOptionMenu(gIntStartupChoice == StartOffline);

        // The screen is shown only after the settings have been read, so it shows their values.
        showMode(mode);

        subPlaceSidePanels();
        subSetMainCaption(QString());
        if (shell::MainWindowAccess* main = switchingMainWindow()) {
            QString empty;
            main->subSetComment(empty);
        }
    } catch (const std::exception& error) {
        // An exception is reported and leaves the switch partly done.
        subReportError(error);
    }
}

void subActivateScreen(unsigned char mode)
{
    if (gIntOpenDialogs != 0)
        return;
    try {
        // A maximised screen fills the room left of the panel column and leaves the other
        // screens' windows as they are: whatever screen is maximised, the panels of the
        // mode come back beside its screen and those of the other modes go.
        for (const QString& name : shell::sidePanelNames())
            shell::hideForm(name);
        if (mode != ScreenSettings)
            show("frmCfgBank");
        ctl::Form* bank = form("frmCfgBank");
        const int bankHeight = bank ? bank->height() : 0;

        switch (mode) {
        case ScreenMain:
            if (isVisible("frmDigMain")) {
                ctl::Form* edit = form("frmDigEditSub");
                if (edit) {
                    edit->setTop(bankHeight);
                    // The edit panel returns only beside a display that is not minimised.
                    if (shell::formState(QStringLiteral("frmDigMain")) != ctl::kVbMinimized && !edit->visible())
                        edit->show();
                }
            }
            if (ctl::Form* dig = form("frmDigMain"))
                dig->activate();
            break;
        case ScreenGraph: {
            ctl::Form* active = shell::activeGraphWindow();
            if (active && active->windowState() != ctl::kVbMinimized) {
                // The panels are stacked from the bank panel's height down, each under the one
                // before.
                int top = bankHeight;
                for (const char* name : {"frmGrpSensor", "frmGrpSetting", "frmGrpSub"}) {
                    if (ctl::Form* panel = form(name)) {
                        panel->setTop(top);
                        panel->show();
                        top += panel->height();
                    }
                }
                // The wave information stands over the windows' room: not over a maximised
                // window, which fills it.
                if (gIntGrpType == 0 && active->windowState() == ctl::kVbNormal)
                    show("frmGrpScale");
            }
            // Shows the windows in use, at most kGraphWindowCount of them.
            for (int i = 0; i < gIntGrpWindowCount && i < kGraphWindowCount; ++i)
                if (ctl::Form* graph = shell::graphWindow(i))
                    graph->show();
            if (active)
                active->activate();
            // Back with the graph screen, the wave information stands in front of the
            // screens it meets (a maximised one left before), as the graph's panels do.
            if (isVisible("frmGrpScale"))
                shell::raiseWindows({QStringLiteral("frmGrpScale")}, nullptr);
            break;
        }
        case ScreenSettings: {
            int top = 0;
            // The settings panels stack from the top: three online, two offline.
            const QList<const char*> panels = online()
                                                  ? QList<const char*>{"frmCommon", "frmCfgSensor", "frmCfgSub"}
                                                  : QList<const char*>{"frmCommonOffline", "frmCfgSub"};
            for (const char* name : panels) {
                if (ctl::Form* panel = form(name)) {
                    panel->setTop(top);
                    panel->show();
                    top += panel->height();
                }
            }
            if (ctl::Form* cfg = form("frmCfg")) {
                cfg->show();
                cfg->activate();
            }
            break;
        }
        case ScreenLogging:
            if (ctl::Form* log = form("frmLog"))
                log->activate();
            break;
        case ScreenIfu:
            if (ctl::Form* ifu = form("frmIFUSetting")) {
                ifu->show();
                ifu->activate();
            }
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void shell::activateScreenWithFocus(unsigned char mode)
{
    shell::MainWindowAccess* main = switchingMainWindow();
    {
        // The hold lasts only while subActivateScreen runs; it ends before focusScreen gives the
        // focus.
        std::optional<ctl::FocusHold> hold;
        if (main)
            hold.emplace(main->mainForm().area());
        subActivateScreen(mode);
    }
    if (main)
        main->focusScreen(mode);
}

void subRefreshScreens()
{
    shell::MainWindowAccess* main = switchingMainWindow();
    // Without a main window nothing is repainted.
    if (!main)
        return;
    main->repaintToolbar();
    // Both header panels are always included; the screen of gBytScreenMode is added;
    // screenIfCreated keeps windows that were never made unmade.
    QList<QString> names = {QStringLiteral("frmCommon"), QStringLiteral("frmCommonOffline")};
    switch (gBytScreenMode) {
    case ScreenMain: names << QStringLiteral("frmDigMain"); break;
    case ScreenSettings: names << QStringLiteral("frmCfg") << QStringLiteral("frmCfgSub") << QStringLiteral("frmCfgSensor"); break;
    case ScreenLogging: names << QStringLiteral("frmLog"); break;
    case ScreenIfu: names << QStringLiteral("frmIFUSetting"); break;
    case ScreenGraph: names << QStringLiteral("frmGrpSensor"); break;
    default: break;
    }
    for (const QString& name : names)
        if (ctl::Form* f = shell::screenIfCreated(name))
            f->repaint();
    if (gBytScreenMode == ScreenGraph)
        if (ctl::Form* active = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(shell::activeGraphNumber)))
            active->repaint();
}
