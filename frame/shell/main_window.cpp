#include "frame/shell/main_window.h"

#include "frame/config/app_config.h"
#include "frame/shell/configuration_dialog.h"
#include "frame/shell/folder_dialog.h"
#include "frame/shell/help_and_screenshot.h"
#include "frame/config/label_ini.h"
#include "frame/core/language_library.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/mode_buttons.h"
#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/program_close.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/version_dialog.h"
#include "frame/config/view_file_globals.h"
#include "frame/shell/window_layout.h"
#include "link/amp_catalogue.h"
#include "link/settings_access.h"
#include "link/command_text.h"
#include "link/system_image.h"
#include "lang/message_ids.h"
#include "platform/controls/control_util.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/screen_guards.h"
#include "platform/paths.h"
#include "platform/vb_number.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QKeySequence>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <exception>
#include <optional>

namespace {

QPointer<FrmMAIN>& mainWindowPointer()
{
    static QPointer<FrmMAIN> window;
    return window;
}

constexpr long kToolbarLogoBitmapId = 102;   // the logo in the toolbar

const char* const kButtonCaptions[] = {"Main ", "Graph ", "Settings ", "Logging ", "OneShot", "AppCfg", "IFU"};

QAction* addMenuItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

using core::guarded;

// The shell's parts reach the main window only through what it hands them here.
void handOver(shell::MainWindowAccess* window, lnk::SettingsAccess* link)
{
    shell::attachRegistryToMainWindow(window);
    shell::attachSwitchingToMainWindow(window, link);
    shell::attachLayoutToMainWindow(window);
    shell::attachCloseToMainWindow(window);
}

void forEachPart(const std::function<void(shell::ScreenPart&)>& visit)
{
    shell::screenRegistry().forEachPart(visit);
}

// The comment label stands at the top of its frame: the two lines of its font take all
// of the toolbar's height (a label further down would lose the foot of its second line).
constexpr int kCommentTop = 0;

// Room for the two lines of the comment.
int commentRoomHeight(const QLabel& label)
{
    return 2 * QFontMetrics(label.font()).lineSpacing() + label.contentsMargins().top() + label.contentsMargins().bottom();
}

// Whether the screen of a mode is shown.
bool modeScreenShown(unsigned char mode)
{
    switch (mode) {
    case ScreenMain: return shell::formVisible(QStringLiteral("frmDigMain"));
    case ScreenGraph:
        for (int i = 0; i < kGraphWindowCount; ++i) {
            ctl::Form* graph = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(i));
            if (graph && graph->visible())
                return true;
        }
        return false;
    case ScreenSettings: return shell::formVisible(QStringLiteral("frmCfg"));
    case ScreenLogging: return shell::formVisible(QStringLiteral("frmLog"));
    case ScreenOneShot: return shell::formVisible(QStringLiteral("frmGrpApp"));
    case ScreenIfu: return shell::formVisible(QStringLiteral("frmIFUSetting"));
    default: return false;
    }
}

// Whether a screen holds the toolbar (graph: its acquisition timer runs).
bool holdsToolbar()
{
    bool held = false;
    for (unsigned char mode = ScreenMain; mode <= ScreenIfu; ++mode)
        held = held || shell::screenRegistry().modeScreen(mode).holdsToolbar();
    return held;
}

} // namespace

FrmMAIN::FrmMAIN(lnk::SettingsAccess& link)
    : ctl::MdiMainForm(QStringLiteral("frmMAIN")), link_(link)
{
    mainWindowPointer() = this;
    handOver(this, &link_);
    setCaption(QStringLiteral("Varnholt"));
    area()->setBackground(QColor(64, 64, 64));
    buildToolbar();
    buildMenus();
    cdlExp = new QObject(this);
    cdlExp->setObjectName(QStringLiteral("cdlExp"));
    cdlExp->setProperty("DialogTitle", QStringLiteral("Save Settings"));
    cdlImp = new QObject(this);
    cdlImp->setObjectName(QStringLiteral("cdlImp"));
    cdlImp->setProperty("DialogTitle", QStringLiteral("Load Settings"));

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
    tmrDisplay.onTimer = [this] { shell::saveDisplayTick(*this); };
    onLoad = [this] { formLoad(); };
    onActivate = [this] {
        guarded([this] {
            if (gIntSwitchOnActivate != 0 && gIntOpenDialogs == 0) {
                if (windowState() == ctl::kVbNormal)
                    subSwitchScreen(gBytScreenMode, 0);
                gIntSwitchOnActivate = 0;
            }
            showModeOnToolbar();
        });
    };
    onResize = [] { subPlaceSidePanels(); };
    // F6 goes round the screen in use and its panels; another screen left open behind
    // is never visited (its activation would switch the mode).
    setPaneRule([](const ctl::Form& window) { return shell::belongsToScreen(window.name(), gBytScreenMode); });
    // A screen that becomes active may change the mode (its activation sets it): the
    // toolbar follows once the activation is through.
    connect(area(), &QMdiArea::subWindowActivated, this,
            [this] { QTimer::singleShot(0, this, [this] { showModeOnToolbar(); }); });
    onQueryUnload = [this](int& cancel, int unloadMode) { queryUnload(cancel, unloadMode); };

    // Initialize: the label texts and the wave colours. The caption is the program's
    // title from the start, not the label file's design caption, while the start-up still
    // reads the amplifier's settings.
    guarded([this] { subApplyLabelIni(this); });
    setCaption(shell::mainCaption(QString()));
    shell::setWaveColours();
}

FrmMAIN::~FrmMAIN()
{
    shell::forgetScreens();
    if (mainWindowPointer() == this || !mainWindowPointer())
        handOver(nullptr, nullptr);
}

void FrmMAIN::buildToolbar()
{
    barToolbar = new QToolBar(this);
    barToolbar->setObjectName(QStringLiteral("barToolbar"));
    barToolbar->setAccessibleName(QStringLiteral("barToolbar"));
    barToolbar->setMovable(false);
    barToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::TopToolBarArea, barToolbar);
    // The button of the mode shown stands pressed; clicking it again keeps it so.
    auto* modeGroup = new QActionGroup(barToolbar);
    modeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int button = 1; button <= 7; ++button) {
        auto* action = new shell::ModeAction(QString::fromLatin1(kButtonCaptions[button - 1]), barToolbar);
        action->setObjectName(QStringLiteral("barToolbar_Button%1").arg(button));
        // The modes from the keyboard too: Tab reaches the buttons, Ctrl+1..7 press them
        // (not while the toolbar is held, as a click could not).
        action->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(Qt::Key_0 + button))));
        barToolbar->addAction(action);
        connect(action, &QAction::triggered, this, [this, button] {
            if (barToolbar->isEnabled())
                barToolbar_ButtonClick(button);
        });
        action->setCheckable(true);
        modeGroup->addAction(action);
        toolButtons.append(action);
    }
    // AppCfg has no screen of its own: a button that shows nothing is not offered.
    toolButtons[ScreenAppCfg - 1]->setVisible(false);

    // The comment takes the room the buttons leave; the logo is no item of the toolbar's
    // row but stands where the layout places it (placeLogo), so that a long comment or
    // a narrow window never pushes it out of the toolbar.
    frmComment = new ctl::Frame(QStringLiteral("frmComment"), QString(), barToolbar);
    frmComment->setBorderStyle(0);
    frmComment->setMinimumWidth(0);
    frmComment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    lblComment = new ctl::Label(QStringLiteral("lblComment"), QString(), frmComment);
    lblComment->setFont(QFont(QStringLiteral("Arial"), 11));
    // The toolbar is as high as two lines of the comment (and at least as the logo).
    frmComment->setMinimumHeight(commentRoomHeight(*lblComment));
    Label1 = new ctl::Label(QStringLiteral("Label1"), QString(), barToolbar);
    barToolbar->addWidget(frmComment);
    barToolbar->addWidget(Label1);
    frmLogo = new ctl::Frame(QStringLiteral("frmLogo"), QString(), barToolbar);
    frmLogo->setBorderStyle(0);
    Image1 = new ctl::Label(QStringLiteral("Image1"), QString(), frmLogo);
    // The logo and the empty label beside the comment are decoration, kept from screen
    // readers; the toolbar is named by its texts ("Screens").
    ctl::setDecorative(Label1);
    ctl::setDecorative(frmLogo);
    // The comment and its frame are spoken by what the comment says: nothing while it is
    // empty, never by their control names.
    ctl::setEmptyAccessibleName(frmComment, QString());
    ctl::setEmptyAccessibleName(lblComment, QString());
}

void FrmMAIN::buildMenus()
{
    M_FILE = menuBar()->addMenu(QStringLiteral("File(&F)"));
    M_FILE->menuAction()->setObjectName(QStringLiteral("M_FILE"));
    M_IMPORT = addMenuItem(M_FILE, "M_IMPORT", "Load Settings(&I)...");
    M_EXPORT = addMenuItem(M_FILE, "M_EXPORT", "Save Settings(&E)...");
    M_IMPORT->setVisible(false);
    M_IMPORT->setEnabled(false);
    M_EXPORT->setVisible(false);
    M_EXPORT->setEnabled(false);
    M_DISPLAY = addMenuItem(M_FILE, "M_DISPLAY", "Save Display(&D)...");
    M_SEP1 = M_FILE->addSeparator();
    M_SEP1->setObjectName(QStringLiteral("M_SEP1"));
    M_QUIT = addMenuItem(M_FILE, "M_QUIT", "Quit(&X)");

    M_OPTION = menuBar()->addMenu(QStringLiteral("Option(&O)"));
    M_OPTION->menuAction()->setObjectName(QStringLiteral("M_OPTION"));
    M_FOLDER = addMenuItem(M_OPTION, "M_FOLDER", "Data Folder(&S)...");
    M_ARRANGE = addMenuItem(M_OPTION, "M_ARRANGE", "Display Arrange(&A)...");
    M_GRAPH = M_OPTION->addMenu(QStringLiteral("GraphOption(&A)"));
    M_GRAPH->menuAction()->setObjectName(QStringLiteral("M_GRAPH"));
    M_GRAPH->menuAction()->setVisible(false);
    M_GRAPH_NOR = addMenuItem(M_GRAPH, "M_GRAPH_NOR", "Normal(&N)");
    M_GRAPH_HOLD = addMenuItem(M_GRAPH, "M_GRAPH_HOLD", "Hold BeforAfter(&H)");
    M_GRAPH_PV = addMenuItem(M_GRAPH, "M_GRAPH_PV", "Multi Chanel Present(&P)");
    M_GRAPH_FV = addMenuItem(M_GRAPH, "M_GRAPH_FV", "Multi Chanel Final(&F)");
    int option = 0;
    for (QAction* item : {M_GRAPH_NOR, M_GRAPH_HOLD, M_GRAPH_PV, M_GRAPH_FV}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, option] { M_GRAPH_Click(option); });
        ++option;
    }
    M_GRAPH_NOR->setChecked(true);
    M_CONFIG = addMenuItem(M_OPTION, "M_CONFIG", "Configuration(&C)...");

    M_HELP = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    M_HELP->menuAction()->setObjectName(QStringLiteral("M_HELP"));
    M_CONTENTS = addMenuItem(M_HELP, "M_CONTENTS", "Contents(&C)...");
    M_SEP6 = M_HELP->addSeparator();
    M_SEP6->setObjectName(QStringLiteral("M_SEP6"));
    M_VERSION = addMenuItem(M_HELP, "M_VERSION", "Version(&V)...");

    // The desktop's keys for leaving the program and for its help; the menus show them.
    M_QUIT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    M_CONTENTS->setShortcut(QKeySequence(Qt::Key_F1));

    connect(M_DISPLAY, &QAction::triggered, this, [this] { M_DISPLAY_Click(); });
    connect(M_QUIT, &QAction::triggered, this, [this] { M_QUIT_Click(); });
    connect(M_FOLDER, &QAction::triggered, this, [this] { M_FOLDER_Click(); });
    connect(M_ARRANGE, &QAction::triggered, this, [this] { M_ARRANGE_Click(); });
    connect(M_CONFIG, &QAction::triggered, this, [this] { M_CONFIG_Click(); });
    connect(M_CONTENTS, &QAction::triggered, this, [this] { M_CONTENTS_Click(); });
    connect(M_VERSION, &QAction::triggered, this, [this] { M_VERSION_Click(); });
}

void FrmMAIN::formLoad()
{
    guarded([this] {
        // The window's texts come from its label section, applied when it was made; its
        // load does not run the text dispatcher.
        const QPixmap logo = fncFenwickLoadResImage2(kToolbarLogoBitmapId);
        Image1->setPixmap(logo);
        Image1->setFixedSize(logo.size());
        frmLogo->setFixedSize(logo.size());   // the frame holding the logo shows all of it
        frmComment->setMinimumHeight(std::max(logo.height(), commentRoomHeight(*lblComment)));   // the toolbar as high as the logo
        // The toolbar as a screen reader names it: what it is for, in the run's language.
        const QString toolbarName = fncFenwickLoadResString(msg::kScreensToolbarName);
        if (!toolbarName.isEmpty())
            barToolbar->setAccessibleName(toolbarName);
        toolButtons[ScreenIfu - 1]->setVisible(shell::ifuButtonVisible(link_.image().gStrModelSuffix, link_.image().gLngOnline));
        if (gLngProgress != 100)
            fnkStepProgress(gLngProgress);

        forEachPart([](shell::ScreenPart& part) { part.mainWindowLoading(); });
        for (int number = 0; number < kGraphWindowCount; ++number) {
            if (ctl::Form* graph = shell::graphWindow(number))
                graph->hide();
        }
        shell::activeGraphNumber = 0;
        shell::selectedGraphWindow = -1;

        if (windowState() == ctl::kVbNormal) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const int w = 800 * 15;
            const int h = 596 * 15;
            const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
            move((area.width() * 15 - w) / 2.0, (area.height() * 15 - h) / 2.0, w, h);
        }

        gStrVarReadCmd = lnk::liveReadPrefix(link_.image(), link_.image().gIntCurCh);
        helpFile_ = plat::programFile(gLngEnglish != 0 ? QStringLiteral("Qel_ENG.chm") : QStringLiteral("Qel_JPN.chm"));

        fnkStepProgress(gLngProgress);
        if (link_.image().gLngOnline == 0) {
            shell::hideForm(QStringLiteral("frmCommon"));
            shell::hideForm(QStringLiteral("frmCfgSensor"));
        }
        fnkStepProgress(gLngProgress);

        forEachPart([](shell::ScreenPart& part) { part.mainWindowLoaded(); });
        subShowChannelCount();
    });
}

QString FrmMAIN::buttonCaption(int button) const
{
    if (button < 1 || button > toolButtons.size())
        return {};
    return toolButtons[button - 1]->text();
}

void FrmMAIN::repaintToolbar()
{
    showModeOnToolbar();
    barToolbar->repaint();
}

void FrmMAIN::showModeOnToolbar()
{
    // Only a mode whose screen is shown stands pressed: with no screen open none does.
    for (int i = 0; i < toolButtons.size(); ++i) {
        const bool current = i + 1 == gBytScreenMode && modeScreenShown(gBytScreenMode);
        if (toolButtons[i]->isChecked() != current)
            toolButtons[i]->setChecked(current);
    }
}

void FrmMAIN::placeLogo(int leftTwips)
{
    // Never over the mode buttons, never past the toolbar's end.
    int buttonsEnd = 0;
    for (QAction* action : toolButtons) {
        QWidget* button = barToolbar->widgetForAction(action);
        if (button && action->isVisible())
            buttonsEnd = std::max(buttonsEnd, button->geometry().right() + 1);
    }
    const int rightmost = std::max(buttonsEnd, barToolbar->width() - frmLogo->width());
    const int left = std::clamp(leftTwips / 15, buttonsEnd, rightmost);
    frmLogo->move(left, std::max(0, (barToolbar->height() - frmLogo->height()) / 2));
    frmLogo->raise();
    frmLogo->show();
}

void FrmMAIN::resetGraphOptionMenu(bool hide)
{
    M_GRAPH->menuAction()->setEnabled(false);
    if (hide)
        M_GRAPH->menuAction()->setVisible(false);
}

void FrmMAIN::barToolbar_ButtonClick(int button)
{
    // A button chosen by the keyboard keeps the focus while the toolbar is held (the
    // toolbar's own flag alone, which refuses the next click as well), so that the
    // keyboard moves once, from the button to the screen chosen; disabling the whole bar
    // would take the focus off the button first.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && barToolbar->isAncestorOf(focus))
        barToolbar->setAttribute(Qt::WA_Disabled, true);
    else
        barToolbar->setEnabled(false);
    barToolbar->repaint();
    // The toolbar comes back on every way out of the click, errors included.
    const auto enableAgain = qScopeGuard([this] {
        barToolbar->setEnabled(true);
        showModeOnToolbar();
    });
    try {
        link_.sendAfterChange();
        if (fnkCompareConfig10() != 0)
            fnkMessageBox(20507, vbInformation);

        const QString clicked = buttonCaption(button);
        unsigned char mode = 0;
        for (int i = 1; i <= toolButtons.size(); ++i) {
            if (buttonCaption(i) == clicked) {
                mode = static_cast<unsigned char>(i);
                break;
            }
        }
        if (shell::screenRegistry().modeScreen(mode).runOverCurrentScreen())
            return;
        // The windows shown, hidden and brought to the front on the way leave the keyboard
        // where it is; it moves once, when the screen stands (focusAfterClick).
        std::optional<ctl::FocusHold> holdFocus(std::in_place, area());
        gBytScreenMode = mode;
        core::clearOpenDialogs();

        bool open = false;
        switch (mode) {
        case ScreenMain:
            open = shell::formVisible(QStringLiteral("frmDigMain"));
            if (open)
                shell::screenWindow(QStringLiteral("frmDigMain"))->activate();
            break;
        case ScreenGraph:
            for (int i = 0; i < kGraphWindowCount && !open; ++i) {
                ctl::Form* graph = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(i));
                open = graph && graph->visible();
            }
            if (gIntGrpWindowCount == 0)
                gIntGrpWindowCount = gIntWaveNumber;
            break;
        case ScreenSettings: {
            ctl::Form* cfg = shell::screenIfCreated(QStringLiteral("frmCfg"));
            open = cfg && cfg->visible() && ctl::ownEnabled(cfg);
            if (open)
                cfg->activate();
            break;
        }
        case ScreenLogging:
            open = shell::formVisible(QStringLiteral("frmLog"));
            if (open)
                shell::screenWindow(QStringLiteral("frmLog"))->activate();
            break;
        case ScreenIfu: {
            ctl::Form* ifu = shell::screenIfCreated(QStringLiteral("frmIFUSetting"));
            open = ifu && ifu->visible() && ctl::ownEnabled(ifu);
            if (open)
                ifu->activate();
            break;
        }
        default:
            break;
        }

        if (open) {
            ctl::HourglassScope wait;
            subActivateScreen(mode);
        } else {
            if (holdsToolbar())
                return;
            ctl::HourglassScope wait;
            subSwitchScreen(mode, 0);
        }
        holdFocus.reset();
        focusAfterClick(mode);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmMAIN::focusAfterClick(unsigned char mode)
{
    // The keyboard moves once, to the control chosen by focusScreen, whose window becomes
    // the active one; then the mode's screen window comes to the front (each graph window
    // in use, the active one last), as its activation on the way would have brought it,
    // without taking the keyboard.
    focusScreen(mode);
    const auto toFront = [](ctl::Form* f) {
        if (f && f->visible() && f->subWindow())
            f->subWindow()->raise();
    };
    switch (mode) {
    case ScreenMain: toFront(shell::screenIfCreated(QStringLiteral("frmDigMain"))); break;
    case ScreenSettings: toFront(shell::screenIfCreated(QStringLiteral("frmCfg"))); break;
    case ScreenLogging: toFront(shell::screenIfCreated(QStringLiteral("frmLog"))); break;
    case ScreenIfu: toFront(shell::screenIfCreated(QStringLiteral("frmIFUSetting"))); break;
    case ScreenGraph:
        for (int i = 0; i < kGraphWindowCount; ++i)
            if (shell::activeGraphNumber != i)
                toFront(shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(i)));
        toFront(shell::activeGraphWindow());
        // The wave information below the windows stands in front of the screens it meets
        // (a maximised one left before), as the graph's panels do.
        toFront(shell::screenIfCreated(QStringLiteral("frmGrpScale")));
        break;
    default: break;
    }
}

namespace {

// Whether a control lies in one of the windows of a screen: its own and the panels
// docked beside it for it alone. The bank panel, which stands beside every screen, is
// no screen's own: a screen never comes back to it.
bool inScreenWindows(const QWidget* control, unsigned char mode)
{
    QStringList names;
    switch (mode) {
    case ScreenMain: names = {"frmDigMain", "frmDigEditSub"}; break;
    case ScreenGraph: names = {"frmGrp_A", "frmGrpSensor", "frmGrpSetting", "frmGrpScale", "frmGrpCursor", "frmGrpSub"}; break;
    case ScreenSettings: names = {"frmCfg", "frmCommon", "frmCommonOffline", "frmCfgSensor", "frmCfgSub"}; break;
    case ScreenLogging: names = {"frmLog"}; break;
    case ScreenIfu: names = {"frmIFUSetting"}; break;
    default: return false;
    }
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const auto* form = qobject_cast<const ctl::Form*>(w))
            return names.contains(form->name());
    return false;
}

} // namespace

void FrmMAIN::noteFocus(QWidget* now)
{
    // The control a user moves to in the screen shown is the one the screen comes back
    // to; moves made while a switch holds the keyboard are the program's, not the user's,
    // and a window without a control of its own (the digital display, reached by F6) is
    // no control to come back to.
    if (now && !ctl::FocusHold::active() && ctl::isTabStop(now) && !qobject_cast<QMdiSubWindow*>(now) &&
        inScreenWindows(now, gBytScreenMode))
        usedLast_[gBytScreenMode] = now;
}

void FrmMAIN::startedOn(unsigned char mode)
{
    // The windows the start showed took the keyboard on their way (the bank panel first):
    // none of that was a user's choice.
    usedLast_.clear();
    focusScreen(mode);
}

void FrmMAIN::focusScreen(unsigned char mode)
{
    // The keyboard goes back to the control used last in the screen; the first time (or
    // when that control cannot be used now) to the screen's first control (a screen
    // without one: the first of its own panels that has one), so that Tab goes through
    // the screen just chosen.
    ctl::Form* screen = nullptr;
    switch (mode) {
    case ScreenMain: screen = shell::screenIfCreated(QStringLiteral("frmDigMain")); break;
    case ScreenGraph: screen = shell::activeGraphWindow(); break;
    case ScreenSettings: screen = shell::screenIfCreated(QStringLiteral("frmCfg")); break;
    case ScreenLogging: screen = shell::screenIfCreated(QStringLiteral("frmLog")); break;
    case ScreenIfu: screen = shell::screenIfCreated(QStringLiteral("frmIFUSetting")); break;
    default: break;
    }
    if (!screen || !screen->visible() || gBytScreenMode != mode)
        return;
    if (QWidget* last = usedLast_.value(mode); last && ctl::isTabStop(last) && inScreenWindows(last, mode)) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ctl::focusFirstStop(screen))
        return;
    // A screen without a control of its own (the digital display) begins at its own
    // panels; the bank panel, which stands beside every screen, comes last.
    const QList<QMdiSubWindow*> panes = ctl::paneOrder(area());
    for (const bool sharedPanel : {false, true})
        for (QMdiSubWindow* pane : panes) {
            const auto* form = qobject_cast<const ctl::Form*>(pane->widget());
            const bool bank = form && form->name() == QLatin1String("frmCfgBank");
            if (bank == sharedPanel && ctl::focusFirstStop(pane->widget()))
                return;
        }
}

void FrmMAIN::subSetComment(QString& text)
{
    guarded([&] {
        // The label reaches to the window's right edge; its frame is the room the toolbar
        // row leaves (the logo stands above it).
        const int height = std::max(frmComment->height(), commentRoomHeight(*lblComment)) - kCommentTop;
        lblComment->setGeometry(lblComment->x(), kCommentTop, std::max(0, width() / 15 - lblComment->x()), height);
        if (text.startsWith(QLatin1Char('#')))
            text.remove(0, 1);
        text.replace(QLatin1Char('#'), QStringLiteral("\r\n"));
        const int first = text.indexOf(QStringLiteral("\r\n"));
        if (first >= 0) {
            const int second = text.indexOf(QStringLiteral("\r\n"), first + 2);
            if (second >= 0)
                text.truncate(second);
        }
        lblComment->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        lblComment->repaint();
    });
}

void FrmMAIN::subFrmUnload(ctl::Form* window)
{
    if (window && window->name() != QLatin1String("frmDigMain"))
        window->hide();
}

void FrmMAIN::Dummy_barToolbar_ButtonClick()
{
    guarded([] {
        if (gBytScreenMode >= ScreenMain && gBytScreenMode <= ScreenOneShot)
            subActivateScreen(gBytScreenMode);
    });
}

void FrmMAIN::subFrmActivate(ctl::Form* window)
{
    if (!window)
        return;
    unsigned char mode = 0;
    const QString& n = window->name();
    if (n == QLatin1String("frmDigMain"))
        mode = ScreenMain;
    else if (n.startsWith(QLatin1String("frmGrp")))
        mode = ScreenGraph;
    else if (n == QLatin1String("frmCfg"))
        mode = ScreenSettings;
    else if (n == QLatin1String("frmLog"))
        mode = ScreenLogging;
    else if (n == QLatin1String("frmOneShot"))
        mode = ScreenOneShot;
    if (mode != 0 && mode != gBytScreenMode) {
        gBytScreenMode = mode;
        Dummy_barToolbar_ButtonClick();
    }
    showModeOnToolbar();
}

void FrmMAIN::subRedoSwitch()
{
    guarded([] {
        if (gIntOpenDialogs != 0)
            gIntSwitchOnActivate = 1;
        if ((gBytScreenMode == ScreenGraph || gBytScreenMode == ScreenLogging) &&
            shell::screenRegistry().modeScreen(gBytScreenMode).busy())
            return;
        subSwitchScreen(gBytScreenMode, 0);
    });
}

void FrmMAIN::subShowChannelCount()
{
    guarded([] { forEachPart([](shell::ScreenPart& part) { part.channelCountChanged(); }); });
}

void FrmMAIN::subSetGraphColours(int32_t backColor, int32_t foreColor, int32_t lineColor)
{
    shell::graphForeColor = foreColor;
    shell::screenRegistry().modeScreen(ScreenGraph).setColours(backColor, foreColor, lineColor);
}

void FrmMAIN::M_DISPLAY_Click()
{
    guarded([this] { tmrDisplay.setEnabled(true); });
}

void FrmMAIN::M_QUIT_Click()
{
    guarded([this] {
        int cancel = 0;
        queryUnload(cancel, ctl::kVbFormControlMenu);
    });
}

void FrmMAIN::M_FOLDER_Click()
{
    guarded([] {
        // The digital display stops polling while the dialog is open.
        const bool pause = gBytScreenMode == ScreenMain && shell::formVisible(QStringLiteral("frmDigMain"));
        shell::ModeScreen& digital = shell::screenRegistry().modeScreen(ScreenMain);
        const int interval = pause ? digital.timerInterval() : 0;
        if (pause)
            digital.setTimerInterval(0);
        const auto restore = qScopeGuard([&] {
            if (pause)
                digital.setTimerInterval(interval);
        });
        shell::showFolderDialog();
    });
}

void FrmMAIN::M_ARRANGE_Click()
{
    guarded([] { fnkArrangeDisplay(); });
}

void FrmMAIN::M_GRAPH_Click(int option)
{
    guarded([this, option] {
        gIntGraphOption = option;
        int i = 0;
        for (QAction* item : {M_GRAPH_NOR, M_GRAPH_HOLD, M_GRAPH_PV, M_GRAPH_FV})
            item->setChecked(i++ == option);
        shell::screenRegistry().modeScreen(ScreenGraph).setModeMenu();
    });
}

void FrmMAIN::M_CONFIG_Click()
{
    guarded([] { shell::showConfigurationDialog(); });
}

void FrmMAIN::M_CONTENTS_Click()
{
    guarded([this] { shell::showHelpContents(helpFile_); });
}

void FrmMAIN::M_VERSION_Click()
{
    guarded([this] { shell::showVersionDialog(link_.image()); });
}

void FrmMAIN::queryUnload(int& cancel, int)
{
    shell::closeSequence(cancel);
}

const lnk::SystemImage* FrmMAIN::amplifierState()
{
    return &link_.image();
}

bool shell::ifuButtonVisible(const QString& modelSuffix, long online)
{
    return plat::vbVal(modelSuffix) == 2 || online == 0;
}

FrmMAIN& frmMAIN(lnk::SettingsAccess& link)
{
    if (!mainWindowPointer())
        new FrmMAIN(link);
    return *mainWindowPointer();
}

void shell::destroyMainWindow()
{
    if (FrmMAIN* window = mainWindowPointer().data()) {
        mainWindowPointer() = nullptr;
        delete window;
    }
    shell::forgetScreens();
}
