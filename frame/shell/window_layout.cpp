// The window routines of the layout: panel column, re-arranging, Display Arrange,
// remembering and reopening screens, centring and the main caption.
#include "frame/shell/window_layout.h"
#include "frame/shell/arrange_rules.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/mode_screen.h"
#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file_globals.h"
#include "link/system_image.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_kept.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/form.h"
#include "platform/controls/maximized_room.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <optional>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <exception>

namespace {

shell::MainWindowAccess*& layoutMainWindow()
{
    static shell::MainWindowAccess* window = nullptr;
    return window;
}

// Whether the amplifier of the main window handed over is online (offline without one).
bool onlineOnMainWindow()
{
    shell::MainWindowAccess* main = layoutMainWindow();
    const lnk::SystemImage* state = main ? main->amplifierState() : nullptr;
    return state && state->gLngOnline != 0;
}

ctl::Form* screenOf(const QString& name)
{
    return shell::screenIfCreated(name);
}

int mainFormWidth()
{
    shell::MainWindowAccess* main = layoutMainWindow();
    return main ? main->mainForm().width() : 0;
}

// Whether the keyboard is in the window or in one of the side panels laid out beside it.
// A window laid out while the focus is in another screen (made as a screen switch opens
// it) leaves the focus to the switch.
bool focusInWindowOrPanels(const QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (focus == &window || window.isAncestorOf(focus))
        return true;
    for (const QString& name : shell::sidePanelNames()) {
        const ctl::Form* panel = shell::screenIfCreated(name);
        if (panel && (focus == panel || panel->isAncestorOf(focus)))
            return true;
    }
    return false;
}

void hideAllPanels()
{
    for (const QString& name : shell::sidePanelNames())
        shell::hideForm(name);
}

// Puts a panel at the top with the bank panel's height as its top, then returns the
// bottom it leaves for the next one.
int stackPanel(const QString& name, int top)
{
    ctl::Form* panel = shell::screenWindow(name);
    if (!panel)
        return top;
    panel->setTop(top);
    return top + panel->height();
}

int bankPanelHeight()
{
    ctl::Form* bank = shell::screenWindow(QStringLiteral("frmCfgBank"));
    return bank ? bank->height() : 0;
}

struct ScreenPlace {
    int32_t* top;
    int32_t* left;
    int32_t* width;
    int32_t* height;
    int32_t* state;
    int32_t* open;
};

ScreenPlace placeOfKind(int kind)
{
    switch (kind) {
    case 1: return {&gLngDigTop, &gLngDigLeft, &gLngDigWidth, &gLngDigHeight, &gLngDigWindowState, &gLngDigDisp};
    case 3: return {&gLngCfgTop, &gLngCfgLeft, &gLngCfgWidth, &gLngCfgHeight, &gLngCfgWindowState, &gLngCfgDisp};
    case 4: return {&gLngLogTop, &gLngLogLeft, &gLngLogWidth, &gLngLogHeight, &gLngLogWindowState, &gLngLogDisp};
    case 7: return {&gLngIfuTop, &gLngIfuLeft, &gLngIfuWidth, &gLngIfuHeight, &gLngIfuWindowState, &gLngIfuDisp};
    default: return {};
    }
}

QString screenNameOfKind(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("frmDigMain");
    case 3: return QStringLiteral("frmCfg");
    case 4: return QStringLiteral("frmLog");
    case 7: return QStringLiteral("frmIFUSetting");
    default: return {};
    }
}

void storeGraphPanelsPlace()
{
    if (ctl::Form* cursor = shell::screenWindow(QStringLiteral("frmGrpCursor"))) {
        gLngGrpCursorTop = cursor->top();
        gLngGrpCursorLeft = cursor->left();
    }
    if (ctl::Form* scale = shell::screenWindow(QStringLiteral("frmGrpScale"))) {
        gLngGrpScaleTop = scale->top();
        gLngGrpScaleLeft = scale->left();
    }
}

const char* const kColumn[] = {"frmCfgBank", "frmGrpSub", "frmCfgSub", "frmCfgSensor", "frmGrpSensor",
                               "frmCommonOffline", "frmGrpSetting", "frmCommon", "frmDigEditSub"};

// The panel column's left: the rule's place, moved left as far as its widest panel needs
// to stand whole in the document area (the rule's room is the width of the narrower
// panels).
int currentPanelColumnLeft(shell::MainWindowAccess& main)
{
    int left = shell::panelColumnLeft(main.mainForm().width());
    const int room = main.mainForm().scaleWidth();
    for (const char* name : kColumn) {
        if (ctl::Form* panel = screenOf(QString::fromLatin1(name)))
            left = std::min(left, std::max(0, room - panel->width()));
    }
    return left;
}

// What a screen's controls need: the outer size in twips that shows all of them, with
// the margin they keep at the left and top kept at the right and bottom too (0 for a
// screen without controls).
shell::TwipsSize contentNeed(ctl::Form& form)
{
    const QRect content = form.childrenRect();
    if (content.isEmpty())
        return {};
    const int frameWidth = form.width() / kTwipsPerPixel - form.QWidget::width();
    const int frameHeight = form.height() / kTwipsPerPixel - form.QWidget::height();
    const int width = content.right() + 1 + std::max(0, content.left()) + frameWidth;
    const int height = content.bottom() + 1 + std::max(0, content.top()) + frameHeight;
    return {width * kTwipsPerPixel, height * kTwipsPerPixel};
}

// The rows of buttons of a screen (OK and Cancel, Start and Save, the interface unit's
// Initialize, Load and Save above them): the shown buttons, those whose heights overlap
// in one row, as rectangles in the screen's outer twips, from the top.
std::vector<shell::TwipsRect> buttonRows(ctl::Form& form)
{
    QList<QRect> shown;
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(button) || !button->isVisibleTo(&form) || button->width() <= 0)
            continue;
        shown.append(QRect(button->mapTo(&form, QPoint(0, 0)), button->size()));
    }
    std::sort(shown.begin(), shown.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    QList<QRect> rows;
    for (const QRect& r : shown) {
        if (!rows.isEmpty() && r.top() <= rows.last().bottom())
            rows.last() = rows.last().united(r);
        else
            rows.append(r);
    }
    // The screen's client area within its outer frame.
    QPoint offset;
    if (const QWidget* frame = form.subWindow())
        offset = form.mapTo(frame, QPoint(0, 0));
    std::vector<shell::TwipsRect> out;
    for (QRect row : rows) {
        row.translate(offset);
        out.push_back({row.left() * kTwipsPerPixel, row.top() * kTwipsPerPixel, row.width() * kTwipsPerPixel,
                       row.height() * kTwipsPerPixel});
    }
    return out;
}

// What Display Arrange keeps while it moves the screens: the screen in use, the active
// graph window, the side panels shown. restore() stacks the screens (back to front),
// shows the same panels again and gives the screen in use the keyboard back.
class ArrangeKept {
public:
    ArrangeKept() : mode_(gBytScreenMode), activeGraph_(shell::activeGraphNumber)
    {
        for (const QString& name : shell::sidePanelNames())
            if (shell::formVisible(name))
                panels_.append(name);
    }
    ctl::Form* screenInUse() const
    {
        switch (mode_) {
        case ScreenMain: return screenOf(QStringLiteral("frmDigMain"));
        case ScreenSettings: return screenOf(QStringLiteral("frmCfg"));
        case ScreenLogging: return screenOf(QStringLiteral("frmLog"));
        case ScreenIfu: return screenOf(QStringLiteral("frmIFUSetting"));
        case ScreenGraph: return shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(activeGraph_));
        default: return nullptr;
        }
    }
    void restore(const QList<ctl::Form*>& backToFront, bool graphInfo) const
    {
        gBytScreenMode = mode_;
        shell::activeGraphNumber = activeGraph_;
        for (const QString& name : shell::sidePanelNames()) {
            const bool shown = panels_.contains(name) ||
                               (graphInfo && mode_ == ScreenGraph && gIntGrpType == 0 && name == QLatin1String("frmGrpScale"));
            if (shown != shell::formVisible(name))
                shown ? shell::showForm(name) : shell::hideForm(name);
        }
        ctl::Form* inUse = screenInUse();
        if (inUse && inUse->visible())
            inUse->activate();
        // The screen in use, activated, comes to the front: the stacking is laid again.
        for (ctl::Form* form : backToFront)
            if (form->subWindow() && form->visible())
                form->subWindow()->raise();
        gBytScreenMode = mode_;
        shell::activeGraphNumber = activeGraph_;
        for (const char* name : kColumn)
            if (ctl::Form* panel = screenOf(QString::fromLatin1(name)))
                panel->setKeptInFront(true);
    }

private:
    unsigned char mode_;
    int activeGraph_;
    QStringList panels_;
};

} // namespace

void subPlaceSidePanels()
{
    try {
        shell::MainWindowAccess* main = layoutMainWindow();
        if (!main)
            return;
        const int left = currentPanelColumnLeft(*main);
        for (const char* name : kColumn) {
            if (ctl::Form* panel = screenOf(QString::fromLatin1(name))) {
                panel->setLeft(left);
                panel->setKeptInFront(true);
            }
        }
        main->placeLogo(left - 200);
        // The room beside the panels may have changed: maximised screens fill it again.
        ctl::fitMaximizedChildren(main->mainForm());
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void subArrangeOnResize(ctl::Form* window, int kind)
{
    try {
        if (shell::formVisible(QStringLiteral("frmDigConfig")))
            return;
        if (!window || !window->visible() || window->windowState() != ctl::kVbNormal)
            return;
        // The panels are hidden and shown again in their new places: the keyboard stays
        // on the control it was on in the window or its panels.
        std::optional<ctl::FocusKept> focus;
        if (focusInWindowOrPanels(*window))
            focus.emplace();
        hideAllPanels();
        const int bankHeight = bankPanelHeight();
        switch (kind) {
        case 1:
            stackPanel(QStringLiteral("frmDigEditSub"), bankHeight);
            shell::showForm(QStringLiteral("frmDigEditSub"));
            shell::showForm(QStringLiteral("frmCfgBank"));
            break;
        case 2: {
            int top = stackPanel(QStringLiteral("frmGrpSensor"), bankHeight);
            top = stackPanel(QStringLiteral("frmGrpSetting"), top);
            stackPanel(QStringLiteral("frmGrpSub"), top);
            shell::showForm(QStringLiteral("frmGrpSub"));
            shell::showForm(QStringLiteral("frmGrpSensor"));
            if (gIntGrpType == 0)
                shell::showForm(QStringLiteral("frmGrpScale"));
            shell::showForm(QStringLiteral("frmGrpSetting"));
            shell::showForm(QStringLiteral("frmCfgBank"));
            break;
        }
        case 3:
            if (onlineOnMainWindow()) {
                int top = stackPanel(QStringLiteral("frmCommon"), 0);
                top = stackPanel(QStringLiteral("frmCfgSensor"), top);
                stackPanel(QStringLiteral("frmCfgSub"), top);
                shell::showForm(QStringLiteral("frmCommon"));
                shell::showForm(QStringLiteral("frmCfgSensor"));
            } else {
                ctl::Form* header = shell::screenWindow(QStringLiteral("frmCommonOffline"));
                stackPanel(QStringLiteral("frmCfgSub"), header ? header->top() + header->height() : 0);
                shell::showForm(QStringLiteral("frmCommonOffline"));
            }
            shell::showForm(QStringLiteral("frmCfgSub"));
            break;
        case 4:
        case 7:
            // The interface-unit screen keeps the bank panel beside it like the logging
            // screen does.
            shell::showForm(QStringLiteral("frmCfgBank"));
            break;
        default:
            break;
        }
        // The column's panels stay in front of the screens: a window moved onto them never
        // covers their buttons.
        for (const char* name : kColumn)
            if (ctl::Form* panel = screenOf(QString::fromLatin1(name)))
                panel->setKeptInFront(true);
    } catch (const std::exception& error) {
        // A failed re-arrangement is reported; the program goes on.
        subReportError(error);
    }
}

void fnkArrangeDisplay()
{
    try {
        shell::MainWindowAccess* main = layoutMainWindow();
        if (!main)
            return;
        QList<ctl::Form*> screens;
        for (const QString& name : shell::modeScreenNames())
            if (ctl::Form* form = screenOf(name))
                screens.append(form);
        QList<ctl::Form*> graphs;
        for (int i = 0; i < kGraphWindowCount; ++i)
            if (ctl::Form* form = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(i)))
                graphs.append(form);
        // The screen in use stays the one in use, with its panels: placing the windows
        // neither activates them nor leaves another screen's panels behind.
        const ArrangeKept kept;
        // Each window placed lays out its panels again, which would pass the keyboard over
        // every screen and panel on the way: it stays where it was, and moves at most
        // once, after the windows stand.
        const QPointer<QWidget> focusWas = QApplication::focusWidget();
        QList<QMdiSubWindow*> restored;
        for (ctl::Form* form : screens + graphs)
            if (form->visible() && form->windowState() == ctl::kVbMaximized && form->subWindow())
                restored.append(form->subWindow());
        std::optional<ctl::FocusHold> hold(std::in_place, main->mainForm().area(), restored);
        for (ctl::Form* form : screens + graphs) {
            if (form->visible() && form->windowState() == ctl::kVbMaximized)
                form->setWindowState(ctl::kVbNormal);
        }
        auto shownNormal = [](const QList<ctl::Form*>& forms) {
            QList<ctl::Form*> out;
            for (ctl::Form* form : forms)
                if (form->visible() && form->windowState() == ctl::kVbNormal)
                    out.append(form);
            return out;
        };
        const QList<ctl::Form*> topRow = shownNormal(screens);
        const QList<ctl::Form*> graphRow = shownNormal(graphs);

        // The screens share the document area left of the panel column without covering
        // one another; the wave and cursor information keep a band at the bottom.
        ctl::Form* scale = shell::screenWindow(QStringLiteral("frmGrpScale"));
        ctl::Form* cursor = shell::screenWindow(QStringLiteral("frmGrpCursor"));
        const int roomHeight = main->mainForm().scaleHeight();
        const int band = graphRow.isEmpty() || !scale || !cursor ? 0 : std::max(scale->height(), cursor->height());
        shell::ArrangeRequest request;
        for (ctl::Form* form : topRow) {
            request.topRow.push_back({contentNeed(*form), buttonRows(*form)});
            if (form == kept.screenInUse())
                request.inUse = static_cast<int>(request.topRow.size()) - 1;
        }
        request.graphCount = static_cast<int>(graphRow.size());
        shell::ModeScreen& graphScreen = shell::screenRegistry().modeScreen(ScreenGraph);
        request.graphLeast = {graphScreen.leastWindowWidth(), graphScreen.leastWindowHeight()};
        if (request.graphLeast.height <= 0)
            request.graphLeast.height = shell::kGraphRowLeastHeight;
        const shell::ArrangedScreens places =
            shell::arrangeScreens(request, {currentPanelColumnLeft(*main), roomHeight, band});
        for (qsizetype i = 0; i < topRow.size(); ++i) {
            const shell::TwipsRect& r = places.topRow[static_cast<size_t>(i)];
            topRow[i]->move(r.left, r.top, r.width, r.height);
        }
        for (qsizetype i = 0; i < graphRow.size(); ++i) {
            const shell::TwipsRect& r = places.graphRow[static_cast<size_t>(i)];
            graphRow[i]->move(r.left, r.top, r.width, r.height);
        }
        const bool graphInfo = !graphRow.isEmpty() && scale && cursor;
        if (graphInfo) {
            scale->move(0, roomHeight - scale->height(), scale->width(), scale->height());
            cursor->move(scale->width(), roomHeight - cursor->height(), cursor->width(), cursor->height());
        }
        // A graph row or an information band that reaches under the top row stands behind
        // it: every screen's buttons stay in view. In the top row the screen in use stands
        // in front.
        int topRowBottom = 0;
        for (const shell::TwipsRect& r : places.topRow)
            topRowBottom = std::max(topRowBottom, r.top + r.height);
        const bool behind = places.graphRowBehind || (graphInfo && topRowBottom > roomHeight - band);
        QList<ctl::Form*> stacking;
        for (int i : places.topRowOrder)
            stacking.append(topRow[i]);
        QList<ctl::Form*> graphLayer = graphRow;
        if (graphInfo)
            graphLayer << scale << cursor;
        kept.restore(behind ? graphLayer + stacking : stacking + graphLayer, graphInfo);
        hold.reset();
        if (focusWas && ctl::isTabStop(focusWas)) {
            if (QApplication::focusWidget() != focusWas)
                focusWas->setFocus(Qt::OtherFocusReason);
        } else {
            main->focusScreen(gBytScreenMode);
        }
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

int fnkSaveScreenPos(int kind, int graphWindow)
{
    try {
        shell::showForm(QStringLiteral("frmCfgBank"));
        if (kind == 2) {
            ctl::Form* graph = shell::graphWindow(graphWindow);
            if (graph && graphWindow >= 0 && graphWindow < kGrpArrayCount) {
                if (graph->windowState() == ctl::kVbNormal) {
                    gAryGrpTop[graphWindow] = graph->top();
                    gAryGrpLeft[graphWindow] = graph->left();
                    gAryGrpWidth[graphWindow] = graph->width();
                    gAryGrpHeight[graphWindow] = graph->height();
                    storeGraphPanelsPlace();
                }
                gAryGrpWindowState[graphWindow] = graph->windowState();
            }
            ctl::Form* firstVisible = nullptr;
            for (int i = 0; i < kGraphWindowCount && i < std::max(gIntGrpWindowCount, 0); ++i) {
                ctl::Form* other = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(i));
                if (other && other != graph && other->visible()) {
                    firstVisible = other;
                    break;
                }
            }
            if (firstVisible) {
                firstVisible->activate();
            } else {
                for (const char* name : {"frmGrpSub", "frmGrpSensor", "frmGrpScale", "frmGrpCursor", "frmGrpSetting"})
                    shell::hideForm(QString::fromLatin1(name));
            }
            return 0;
        }
        const ScreenPlace place = placeOfKind(kind);
        ctl::Form* screen = screenOf(screenNameOfKind(kind));
        if (!place.top || !screen)
            return 0;
        if (kind != 1 || screen->visible()) {
            if (screen->windowState() == ctl::kVbNormal) {
                *place.top = screen->top();
                *place.left = screen->left();
                *place.width = screen->width();
                *place.height = screen->height();
            }
            *place.state = screen->windowState();
        }
        if (kind == 1) {
            if (ctl::Form* config = screenOf(QStringLiteral("frmDigConfig")))
                config->unload();
            shell::hideForm(QStringLiteral("frmDigEditSub"));
        } else if (kind == 3) {
            for (const char* name : {"frmCfgSub", "frmCfgSensor", "frmCommonOffline", "frmCommon"})
                shell::hideForm(QString::fromLatin1(name));
        }
    } catch (const std::exception& error) {
        subReportError(error);
    }
    return 0;
}

void subRecordOpenScreens(int kind, int graphWindow)
{
    try {
        const int width = mainFormWidth();
        auto store = [&](ctl::Form* screen, int32_t& top, int32_t& left, int32_t& w, int32_t& h, int32_t& state) {
            if (screen->windowState() == ctl::kVbNormal) {
                const TwipsPoint kept = shell::recordedPlace({screen->left(), screen->top()}, width);
                top = kept.top;
                left = kept.left;
                w = screen->width();
                h = screen->height();
            }
            state = screen->windowState();
        };
        if (kind == 2) {
            // The callers run through the windows in use from window 0: the graph screen
            // counts as open when any of them is shown, not only the last one.
            if (graphWindow == 0)
                gLngGrpDisp = 0;
            if (graphWindow < 0 || graphWindow >= kGraphWindowCount)
                return;
            ctl::Form* graph = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(graphWindow));
            if (graph && graph->visible()) {
                store(graph, gAryGrpTop[graphWindow], gAryGrpLeft[graphWindow], gAryGrpWidth[graphWindow],
                      gAryGrpHeight[graphWindow], gAryGrpWindowState[graphWindow]);
                if (graph->windowState() == ctl::kVbNormal)
                    storeGraphPanelsPlace();
                gLngGrpDisp = 1;
            }
            return;
        }
        const ScreenPlace place = placeOfKind(kind);
        if (!place.top)
            return;
        *place.open = 0;
        ctl::Form* screen = screenOf(screenNameOfKind(kind));
        if (screen && screen->visible()) {
            store(screen, *place.top, *place.left, *place.width, *place.height, *place.state);
            *place.open = 1;
        }
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

bool fnkReopenScreens()
{
    try {
        core::clearOpenDialogs();
        if (gLngDigDisp != 0) {
            subSwitchScreen(ScreenMain, 0);
            gBytScreenMode = ScreenMain;
        } else {
            shell::hideForm(QStringLiteral("frmDigMain"));
        }
        if (gLngGrpDisp != 0) {
            subSwitchScreen(ScreenGraph, 0);
            gBytScreenMode = ScreenGraph;
        } else {
            shell::screenRegistry().modeScreen(ScreenGraph).reinitActiveGraph();
            shell::screenRegistry().modeScreen(ScreenGraph).clearShownWaves();
            for (int i = 0; i < kGraphWindowCount; ++i)
                if (ctl::Form* graph = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(i)))
                    graph->hide();
        }
        if (gLngCfgDisp != 0) {
            subSwitchScreen(ScreenSettings, 0);
            gBytScreenMode = ScreenSettings;
        }
        shell::screenRegistry().modeScreen(ScreenLogging).reopening();
        if (gLngLogDisp != 0) {
            subSwitchScreen(ScreenLogging, 0);
            gBytScreenMode = ScreenLogging;
        } else {
            shell::hideForm(QStringLiteral("frmLog"));
        }
        if (gLngIfuDisp != 0) {
            subSwitchScreen(ScreenIfu, 0);
            gBytScreenMode = ScreenIfu;
        } else {
            shell::hideForm(QStringLiteral("frmIFUSetting"));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void subCenterForm(QWidget* window)
{
    if (!window)
        return;
    if (auto* form = dynamic_cast<ctl::Form*>(window)) {
        form->centerOnScreen();
        return;
    }
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void subSetMainCaption(const QString& path)
{
    if (shell::MainWindowAccess* main = layoutMainWindow())
        main->mainForm().setCaption(shell::mainCaption(path));
}

void shell::showBankPanelAtTop()
{
    try {
        ctl::Form* bank = shell::screenWindow(QStringLiteral("frmCfgBank"));
        if (!bank)
            return;
        bank->setTop(0);
        bank->setWindowState(ctl::kVbNormal);
        bank->setWidth(175 * kTwipsPerPixel);
        bank->show();
        subPlaceSidePanels();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

shell::TwipsRect shell::roomLeftOfPanels()
{
    shell::MainWindowAccess* main = layoutMainWindow();
    if (!main)
        return {};
    return {0, 0, currentPanelColumnLeft(*main), main->mainForm().scaleHeight()};
}

void shell::attachLayoutToMainWindow(MainWindowAccess* mainWindow)
{
    layoutMainWindow() = mainWindow;
    // A maximised screen fills the room left of the panel column, so that the panels
    // stay in view beside it.
    if (mainWindow) {
        ctl::setMaximizedRoom(mainWindow->mainForm(), [] {
            shell::MainWindowAccess* main = layoutMainWindow();
            if (!main)
                return QRect();
            const int columnLeft = currentPanelColumnLeft(*main) / kTwipsPerPixel;
            return QRect(0, 0, columnLeft, main->mainForm().scaleHeight() / kTwipsPerPixel);
        });
    }
}
