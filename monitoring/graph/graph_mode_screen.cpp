/*
 * Connects the graph screen to the main window's life cycle. The mode object answers the shell's
 * calls for load, start, settings read, window placing and leaving, and the host object reaches
 * the main window's menus, toolbar, caption and panels for the graph. Each window's vertical scale
 * waits until a display range can be known: first it shows its amplifier type's default, then the
 * range of the output it shows, and a range read from another amplifier may be deferred until
 * after the start. registerGraphScreens ties the graph forms to the shell's registry, and
 * subSetGrpModeMenu applies the computed menu state to the actions and channel lines.
 */
#include "monitoring/graph/graph_mode_screen.h"

#include "frame/core/interface_state.h"
#include "frame/core/messages.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/main_window_reach.h"
#include "frame/shell/screen_locks.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/graph/graph_info_panels.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_scales.h"
#include "monitoring/graph/graph_window_placing.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/shell/window_layout.h"
#include "link/amp_catalogue.h"
#include "link/graph_reads.h"
#include "link/range_areas.h"
#include "link/system_image.h"
#include "monitoring/shared/type_columns.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/graph/graph_mode_menu.h"
#include "frame/core/startup_globals.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/up_down_button.h"
#include "platform/controls/line_shape.h"
#include <QMenu>
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include <QAction>
#include <QEvent>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include "platform/controls/form.h"
#include "platform/vb_number.h"

namespace {

// Until the settings are read, an awaiting window shows the default display range of the
// current channel's amplifier type (its type's default settings), never a scale derived
// from the empty settings (0 .. 0); the read replaces it.
void typeDefaultScaleOfAwaitingWindows(mon::GraphModel& model, const lnk::SystemImage& image)
{
    // Channel numbers below 1 use channel 1's amplifier type.
    const int type = image.ampTypeOf(image.gIntCurCh >= 1 ? image.gIntCurCh : 1);
    // The image's parameters are copied, so the type defaults change only this local source and
    // not the image.
    typParamImage source = image.gTypParamImage;
    for (const lnk::ImageValue& v : lnk::ampTypeRow(type).defaults)
        v.applyTo(source);
    // Particle-size types are read with point 4 and factor 1 in place of their defaults.
    if (mon::kParticleSizes.of(type)) {
        source.lngPoint = 4;
        source.dblPointFactor = 1;
    }
    const int index = mon::defaultScaleYIndexFor(source.lngPoint, source.dblRangeMax, source.dblRangeMin);
    const int active = shell::activeGraphNumber;
    for (int n = 0; n < kGrpWindowCount; ++n) {
        const size_t w = static_cast<size_t>(n);
        // Windows set by the user, or whose scale is not awaiting settings, are left alone.
        if (!model.axes.scaleAwaitsSettings[w] || model.axes.scaleSetByUser[w])
            continue;
        model.settings.gAryScaleY[w] = index;
        // The offset is the range's midpoint, e.g. 0..10 gives 5; a negative index leaves the
        // offset unchanged.
        if (index >= 0)
            model.settings.gAryOffSet[w] = (source.dblRangeMax + source.dblRangeMin) / 2;
        // The active graph number points at each window in turn for the calls that take no window
        // number, and it is restored after the loop.
        shell::activeGraphNumber = n;
        subCalcScaleYTopBot(model);
        mon::showWindowScaleY(model, w);
    }
    shell::activeGraphNumber = active;
}

// The default vertical scale and unit of every awaiting window from the display range of
// the output it shows, once the ranges can be known (online: the current channel's
// settings read). During the start another channel's range is not read: such a window
// shows its output's type default until it is first needed after the start.
void defaultScaleOfAwaitingWindows(mon::GraphScreen& screen, bool settingsRead, bool startOver)
{
    mon::GraphModel& model = screen.model();
    const lnk::SystemImage& image = screen.settingsAccess().image();
    // While the range is unknown, or while online before the channel's settings are read, only the
    // type default is shown.
    if (!image.displayRangeKnown || (image.gLngOnline != 0 && !settingsRead)) {
        typeDefaultScaleOfAwaitingWindows(model, image);
        return;
    }
    const int active = shell::activeGraphNumber;
    // Another channel's range is read from its amplifier once, whatever number of
    // windows show its output.
    std::map<int, typParamImage> sources;
    for (int n = 0; n < kGrpWindowCount; ++n) {
        const size_t w = static_cast<size_t>(n);
        if (!model.axes.scaleAwaitsSettings[w])
            continue;
        const int output = mon::windowOutput(model, n);
        // Before the start is over, a window not set by the user whose output's range comes from
        // its own amplifier is deferred and keeps awaiting that range.
        const bool deferred = !startOver && !model.axes.scaleSetByUser[w] && mon::rangeReadFromItsAmplifier(image, output);
        auto source = sources.find(output);
        // A source is built once per output and only for a window not set by the user; a user-set
        // window whose output has no source yet gets nullptr.
        if (source == sources.end() && !model.axes.scaleSetByUser[w])
            source = sources.emplace(output, mon::rangeSourceOf(screen.settingsAccess(), output, !deferred)).first;
        mon::defaultScaleOfWindow(model, screen.settingsAccess(), n, source == sources.end() ? nullptr : &source->second);
        // rangeAwaited marks the deferred windows so that takeAwaitedRanges can read them later.
        model.axes.rangeAwaited[w] = deferred;
        shell::activeGraphNumber = n;
        // Scale labels are drawn only when settingsRead is true; the load passes false, so none
        // are drawn then.
        if (settingsRead)
            screen.grpYscaleSet();
    }
    shell::activeGraphNumber = active;
}

// The windows in use whose range was awaited take it now, with their scale labels.
void takeAwaitedRanges(mon::GraphScreen& screen)
{
    // Nothing happens when readAwaitedRanges returns false; otherwise every window in use redraws
    // its scale labels.
    if (!mon::readAwaitedRanges(screen.model(), screen.settingsAccess()))
        return;
    const int active = shell::activeGraphNumber;
    for (int n = 0; n < std::clamp(gIntGrpWindowCount, 0, kGrpWindowCount); ++n) {
        shell::activeGraphNumber = n;
        screen.grpYscaleSet();
    }
    shell::activeGraphNumber = active;
}

} // namespace

// Sets up every graph window's state in the model.
void mon::GraphModeScreen::mainWindowLoading()
{
    mon::initGraphWindowStates(screen_.model());
}

void mon::GraphModeScreen::mainWindowLoaded()
{
    // The no-value block every wave shows where a fifth has no block of its own.
    for (int wave = 1; wave <= mon::kWaveRingCount; ++wave) {
        // Block 0 of each wave ring is filled with kNoValue samples and reset heads.
        typDrawBlock& none = mon::drawBlocks(screen_.model(), wave)[0];
        none.dblDrawMax.value.fill(mon::kNoValue);
        none.dblDrawMax.head.fill(mon::kResetHead);
    }
    // No stored display range: the default vertical scale of every window; else of each
    // window whose scale was not stored. The stored scales belong to the stored outputs.
    mon::GraphModel& model = screen_.model();
    mon::scalesKeptForOutputs(model);
    // A stored maximum below the stored minimum means no display range was stored, e.g. a maximum
    // of 0 with a minimum of 1.
    const bool noneStored = model.settings.gDblDpMax < model.settings.gDblDpMin;
    for (int n = 0; n < kGrpWindowCount; ++n)
        model.axes.scaleAwaitsSettings[static_cast<size_t>(n)] = noneStored || model.settings.gAryScaleY[static_cast<size_t>(n)] < 0;
    // With settingsRead false, no labels are drawn here, and online only the type defaults are
    // applied until settingsRead runs.
    defaultScaleOfAwaitingWindows(screen_, false, startOver_);
    screen_.subReSetGrpDisplay(-1);
    typParamImage& params = screen_.settingsAccess().image().gTypParamImage;
    // The image's value limits are rounded to the vertical scale just set.
    params.dblValueMax = fnkRoundToScaleY(model, params.dblValueMax);
    params.dblValueMin = fnkRoundToScaleY(model, params.dblValueMin);
    for (GraphWindowState& state : model.axes.windowStates)
        state.offsetLineFlag = false;
    screen_.subDispWaveSetting();
}

void mon::GraphModeScreen::startFinished()
{
    // From here on, a placed window takes its awaited range at once, and defaults are no longer
    // deferred.
    startOver_ = true;
    // Graph windows shown by the start need their ranges now.
    for (int n = 0; n < std::clamp(gIntGrpWindowCount, 0, kGrpWindowCount); ++n) {
        if (FrmGrpA* window = mon::grpWindow(n); window && window->visible()) {
            takeAwaitedRanges(screen_);
            return;
        }
    }
}

void mon::GraphModeScreen::settingsRead()
{
    // Offline the image holds the defaults the load already saw.
    const lnk::SystemImage& image = screen_.settingsAccess().image();
    if (image.gLngOnline == 0 || !image.displayRangeKnown)
        return;
    // After this read the awaiting flags are cleared, so a later read leaves the scales as they
    // are.
    defaultScaleOfAwaitingWindows(screen_, true, startOver_);
    screen_.model().axes.scaleAwaitsSettings.fill(false);
}

// holdsToolbar and busy both follow the screen's timer.
bool mon::GraphModeScreen::holdsToolbar()
{
    return screen_.timerRunning();
}

bool mon::GraphModeScreen::busy()
{
    return screen_.timerRunning();
}

void mon::GraphModeScreen::leave()
{
    // Leaving the graph clears both picture boxes of the active window.
    if (FrmGrpA* window = mon::activeGrpWindow()) {
        window->picGrp1->cls();
        window->picGrp2->cls();
    }
}

bool mon::GraphModeScreen::acquisitionRunning()
{
    return screen_.running();
}

void mon::GraphModeScreen::stopAcquisition()
{
    screen_.stopRun();
}

void mon::GraphModeScreen::reinitActiveGraph()
{
    screen_.subGrapInit();
}

void mon::GraphModeScreen::enableTimeBase()
{
    if (FrmGrpSensor* sensor = mon::grpSensor()) {
        sensor->lblWidth->setEnabled(true);
        sensor->updWidth->setEnabled(true);
    }
}

void mon::GraphModeScreen::clearShownWaves()
{
    if (FrmGrpA* window = mon::activeGrpWindow())
        window->fnkWaveClr(0);
}

void mon::GraphModeScreen::setModeMenu()
{
    screen_.host().setGrpModeMenu(screen_.settingsAccess().image());
}

void mon::GraphModeScreen::prepare()
{
    screen_.subTriggerMode();
}

void mon::GraphModeScreen::holdGraphOff()
{
    screen_.model().run.gIntHoldGraphFlag = 0;
}

void mon::GraphModeScreen::prepareWindow(int number, ctl::Form* window)
{
    // Numbers outside the window range are ignored.
    if (number < 0 || number >= kGrpWindowCount)
        return;
    GraphWindowState& state = screen_.model().axes.windowStates[static_cast<size_t>(number)];
    // A pending window gets its caption once, text 2102 followed by the window number plus one
    // (Form_No 0 gives suffix "_1"); pendingNo then returns to -1.
    if (state.pendingNo != -1 && window) {
        window->setCaption(fncFenwickLoadResString(2102) + QStringLiteral("_") +
                           plat::vbStr(static_cast<int64_t>(state.Form_No + 1)));
        state.pendingNo = -1;
    }
    // Both offset lines follow the window's offset line flag.
    state.ActGrp1.L1_OnOff = state.offsetLineFlag;
    state.ActGrp1.L2_OnOff = state.offsetLineFlag;
    screen_.host().setGrpModeMenu(screen_.settingsAccess().image());
    // A threshold flag of -1 hides the high and low threshold lines.
    if (state.thresholdFlag == -1) {
        state.ActGrp1.L_OnOff = false;
        state.ActGrp1.H_OnOff = false;
    }
}

void mon::GraphModeScreen::windowPlaced(int number)
{
    if (number < 0 || number >= kGrpWindowCount)
        return;
    // A window shown after the start shows its own output's range: the first one placed
    // reads what the start left awaited.
    if (startOver_)
        takeAwaitedRanges(screen_);
    // The screen switch places the windows from the last to the first.
    if (number == 0)
        screen_.placeWindowsSideBySide();
    screen_.model().axes.windowStates[static_cast<size_t>(number)].ActGrp1.P_OnOff = false;
    // The window's state, with P turned off, is applied to its graph control before the display
    // reset and the scale labels.
    mon::applyGraphControl(screen_.model(), number);
    mon::fnkHoldGrpEnabled(screen_.settingsAccess().image());
    if (ctl::Form* sensor = mon::grpSensor())
        sensor->setEnabled(true);
    screen_.subReSetGrpDisplay(0);
    screen_.grpYscaleSet();
    // The sampling position is sent only while online.
    if (screen_.settingsAccess().image().gLngOnline != 0)
        screen_.subGrpSetSamplingIchi(false);
}

int32_t mon::GraphModeScreen::leastWindowWidth()
{
    return FrmGrpA::leastSizeWithChart().width() * 15;
}

int32_t mon::GraphModeScreen::leastWindowHeight()
{
    return FrmGrpA::leastSizeWithChart().height() * 15;
}

void mon::GraphModeScreen::setColours(int32_t back, int32_t fore, int32_t line)
{
    // Every window takes the same colours, with the picture background matching the control's back
    // colour, and its control is updated at once.
    for (int number = 0; number < kGrpWindowCount; ++number) {
        GraphWindowState& state = screen_.model().axes.windowStates[static_cast<size_t>(number)];
        state.pictureBackColor = back;
        state.ActGrp1.ForeColor = fore;
        state.ActGrp1.BackColor = back;
        state.ActGrp1.LineColor = line;
        mon::applyGraphControl(screen_.model(), number);
    }
}

namespace {

// The menus (their actions) and the toolbar of the main window of that object name.
void enableMainAction(ctl::MdiMainForm* main, const char* name, bool enabled)
{
    // Every action with that name, and a toolbar with that name, is switched; without a main
    // window nothing happens.
    if (!main)
        return;
    for (QAction* action : main->findChildren<QAction*>(QString::fromLatin1(name)))
        action->setEnabled(enabled);
    if (auto* bar = main->findChild<QToolBar*>(QString::fromLatin1(name)))
        bar->setEnabled(enabled);
}

// An action of the main window's menus, found by its object name; nullptr without one.
QAction* mainAction(ctl::MdiMainForm* main, const char* name)
{
    return main ? main->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// The GraphOption menu itself (its action carries the name).
QAction* graphMenuAction(ctl::MdiMainForm* main)
{
    if (!main)
        return nullptr;
    // The first menu whose own action carries the name is used.
    for (QMenu* menu : main->findChildren<QMenu*>())
        if (menu->menuAction()->objectName() == QLatin1String("M_GRAPH"))
            return menu->menuAction();
    return nullptr;
}

ctl::MdiMainForm* mainFormOf(shell::MainWindowReach& reach)
{
    shell::MainWindowAccess* access = reach.mainWindow();
    return access ? &access->mainForm() : nullptr;
}

// The shell's own: the screens it registered, the main window handed over to it.
shell::ScreenLocks shellScreens;
// These are the fallbacks MainWindowGraphHost uses when it is handed null pointers.
shell::MainWindowReach shellMainWindow;

} // namespace

// Null screens or main-window reach fall back to the file's own objects, so neither member is ever
// null. Only the address of services is kept, so services must outlive the host.
mon::MainWindowGraphHost::MainWindowGraphHost(MonitoringServices& services, shell::ScreenLocks* screens,
                                              shell::MainWindowReach* mainWindow)
    : services_(&services), screens_(screens ? screens : &shellScreens),
      mainWindow_(mainWindow ? mainWindow : &shellMainWindow)
{
}

void mon::MainWindowGraphHost::enableMainMenus(bool enabled)
{
    ctl::MdiMainForm* main = mainFormOf(*mainWindow_);
    for (const char* menu : {"M_FILE", "M_OPTION", "M_HELP"})
        enableMainAction(main, menu, enabled);
}

void mon::MainWindowGraphHost::lockOtherScreens(bool locked)
{
    // While locked, the toolbar is off, the other screens are disabled and the wave panel's
    // buttons are locked; unlocking reverses each of these.
    enableMainAction(mainFormOf(*mainWindow_), "barToolbar", !locked);
    screens_->enableScreensBesideGraph(!locked);
    services_->wavePanel().lockButtons(locked);
}

void mon::MainWindowGraphHost::clearCaptionAndComment()
{
    // The caption is always cleared; the comment is cleared only while a main window exists.
    subSetMainCaption(QString());
    if (shell::MainWindowAccess* access = mainWindow_->mainWindow()) {
        QString none;
        access->subSetComment(none);
    }
}

void mon::MainWindowGraphHost::hideGraphWindow(ctl::Form* window)
{
    // The form is unloaded through the main window when there is one; a graph window also saves
    // its position under group 2 and its form number.
    if (shell::MainWindowAccess* access = mainWindow_->mainWindow())
        access->subFrmUnload(window);
    if (auto* graph = dynamic_cast<FrmGrpA*>(window))
        fnkSaveScreenPos(2, graph->Form_No);
}

void mon::MainWindowGraphHost::setGrpModeMenu(const lnk::SystemImage& image)
{
    subSetGrpModeMenu(services_->channelHeader(), image, mainFormOf(*mainWindow_));
}

ctl::Form* mon::MainWindowGraphHost::wavePanel()
{
    return services_->wavePanel().window();
}

void mon::MainWindowGraphHost::logScaleLabels(const QString& offset, const QString& perDivision)
{
    services_->logging().showScaleLabels(offset, perDivision);
}

void mon::registerGraphScreens(shell::ScreenRegistry& registry, GraphScreen& screen,
                               shell::GraphControlFailureReport* graphFailures)
{
    // The mode is made anew for each registration, over the screen it is handed.
    static std::optional<GraphModeScreen> graph;
    // emplace destroys the previous mode and builds the new one in the same storage, so the
    // registry's pointer stays valid. The lambdas capture the screen by reference, so the screen
    // must outlive the registry's use of them.
    graph.emplace(screen);
    registry.setModeScreen(ScreenGraph, &*graph);
    registry.registerWindow(QStringLiteral("frmGrp_A"),
                            [&screen, graphFailures](shell::MainWindowAccess& main, int number) -> ctl::Form* {
                                // The window number from the shell picks the graph window, and the
                                // failure report pointer is passed on as given.
                                return screen.window(number, &main.mainForm(), graphFailures);
                            });
    registry.registerWindow(QStringLiteral("frmGrpSensor"), [&screen](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return screen.sensorPanel(&main.mainForm());
    });
    registry.registerWindow(QStringLiteral("frmGrpSetting"), [&screen](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return screen.settingPanel(&main.mainForm());
    });
    registry.registerWindow(QStringLiteral("frmGrpCursor"), [](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return mon::createGrpCursor(&main.mainForm());
    });
    registry.registerWindow(QStringLiteral("frmGrpScale"), [](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return mon::createGrpScale(&main.mainForm());
    });
    // What the other monitoring screens ask of the graph.
    screen.services().provide(screen);
}

void subSetGrpModeMenu(mon::ChannelHeaderService& header, const lnk::SystemImage& image, ctl::MdiMainForm* mainWindow)
{
    try {
        FrmGrpA* window = mon::activeGrpWindow();
        QAction* menu = graphMenuAction(mainWindow);
        mon::GrpModeMenuInput in;
        in.offlineStart = gIntStartupChoice == StartOffline;
        // The channel count is cut to a whole number.
        in.channelCount = static_cast<int>(image.gDblChCount);
        in.modelLabel = header.modelText();
        const size_t ch = static_cast<size_t>(std::max<int>(image.gIntCurCh, 0));
        // The version is parsed from the current channel's version text, and is 0 for a channel
        // past the array.
        in.version = ch < image.gAryAmpVersion.size() ? plat::vbVal(image.gAryAmpVersion[ch]) : 0;
        in.calculationFunction = image.gTypParamImage.lngCalculationFunction;
        in.holdAllowed = mon::fnkHoldGrpEnabled(image);
        in.graphOption = gIntGraphOption;
        const mon::GrpModeMenuState state = mon::grpModeMenuState(in);
        // A hidden menu also hides the active window's channel lines and labels.
        if (!state.menuVisible) {
            if (menu)
                menu->setVisible(false);
            if (window)
                for (int i = 0; i < window->linChanel.count(); ++i) {
                    window->linChanel(i)->setVisible(false);
                    window->lblChanel(i)->setVisible(false);
                }
            return;
        }
        if (menu)
            menu->setEnabled(state.menuEnabled);
        // Item k stands for graph option k: normal, hold, multi-channel present and multi-channel
        // final.
        QAction* items[] = {mainAction(mainWindow, "M_GRAPH_NOR"), mainAction(mainWindow, "M_GRAPH_HOLD"),
                            mainAction(mainWindow, "M_GRAPH_PV"), mainAction(mainWindow, "M_GRAPH_FV")};
        for (int k : {2, 3})
            if (items[k]) {
                items[k]->setEnabled(state.multiEnabled);
                items[k]->setVisible(state.multiVisible);
            }
        if (items[1])
            items[1]->setEnabled(state.holdEnabled);
        // The option is written back, so a refused hold becomes normal here.
        gIntGraphOption = state.checked;
        if (window) {
            window->linChanel(0)->setBorderColor(ctl::kVbBlack);
            const bool multi = state.checked == 2 || state.checked == 3;
            for (int i = 0; i < window->linChanel.count(); ++i) {
                // In a multi-channel mode, lines and labels show only for existing channels, e.g.
                // 3 channels show indices 0 to 2.
                const bool shown = multi && i < in.channelCount;
                window->linChanel(i)->setVisible(shown);
                window->lblChanel(i)->setVisible(shown);
            }
        }
        // Only the item matching the option is checked; missing actions are skipped.
        for (int k = 0; k < 4; ++k)
            if (items[k])
                items[k]->setChecked(k == state.checked);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}
