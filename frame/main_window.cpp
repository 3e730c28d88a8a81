/*
 * Builds and runs the main MDI window. The constructor lays out a toolbar of seven screen buttons
 * and the menus, connects each action to its handler, and sets the load, activate, resize and
 * close callbacks. Most handlers run inside guarded, which reports a std::exception through
 * subReportError and returns. A toolbar click turns the button's caption into a screen mode,
 * stores it in gBytScreenMode, activates the screen if it is open or switches to it otherwise, and
 * then moves the focus. The single window is held by a QPointer that frmMAIN fills on first use
 * and subDestroyMainWindow clears.
 */
#include "frame/main_window.h"

#include "frame/app_config.h"
#include "frame/configuration_dialog.h"
#include "frame/folder_dialog.h"
#include "frame/help_and_screenshot.h"
#include "frame/label_ini.h"
#include "frame/language_library.h"
#include "frame/main_window_globals.h"
#include "frame/messages.h"
#include "frame/mode_screen_standins.h"
#include "frame/program_close.h"
#include "frame/progress_window.h"
#include "frame/screen_switching.h"
#include "frame/startup_globals.h"
#include "frame/version_dialog.h"
#include "frame/view_file_globals.h"
#include "frame/window_layout.h"
#include "link/amp_catalogue.h"
#include "link/command_builders.h"
#include "link/link_state.h"
#include "monitoring/channel_header.h"
#include "monitoring/digital_registration.h"
#include "monitoring/graph_display.h"
#include "monitoring/graph_display_windows.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/screen_guards.h"
#include "platform/paths.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QToolBar>
#include <exception>

// formLoad sets this to "0101" followed by the liveArea text of the amp type row of gIntCurCh.
QString gStrVarReadCmd;

namespace {

// Because this is a QPointer, it turns null once the window is deleted, and fnkMainWindowIfLoaded
// then returns nullptr.
QPointer<FrmMAIN>& mainWindowPointer()
{
    static QPointer<FrmMAIN> window;
    return window;
}

constexpr long kToolbarLogoBitmapId = 102;   // the logo in the toolbar

// Button n (1 to 7) takes entry n-1. barToolbar_ButtonClick maps a caption back to its position,
// so a caption's position here is the mode the click stores.
const char* const kButtonCaptions[] = {"Main ", "Graph ", "Settings ", "Logging ", "OneShot", "AppCfg", "IFU"};

QAction* addMenuItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Reports a handler's run-time error (message 432); the handler returns.
template <typename Body>
void guarded(Body body)
{
    // Only std::exception is caught; any other exception leaves the handler.
    try {
        body();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

} // namespace

FrmMAIN::FrmMAIN()
    : ctl::MdiMainForm(QStringLiteral("frmMAIN"))
{
    // This is set first because frmMAIN creates the window with new and then reads this pointer
    // back to return it.
    mainWindowPointer() = this;
    setCaption(QStringLiteral("Varnholt"));
    area()->setBackground(QColor(64, 64, 64));
    subRegisterScreenFactory(QStringLiteral("frmCommon"), &fnkCreateChannelHeader);
    subRegisterDigitalDisplay();
    buildToolbar();
    buildMenus();
    // cdlExp and cdlImp are plain QObjects that only carry a name and a DialogTitle property.
    cdlExp = new QObject(this);
    cdlExp->setObjectName(QStringLiteral("cdlExp"));
    cdlExp->setProperty("DialogTitle", QStringLiteral("Save Settings"));
    cdlImp = new QObject(this);
    cdlImp->setObjectName(QStringLiteral("cdlImp"));
    cdlImp->setProperty("DialogTitle", QStringLiteral("Load Settings"));

    // M_DISPLAY_Click enables this timer; each tick calls subSaveDisplayTick.
    tmrDisplay.onTimer = [this] { subSaveDisplayTick(*this); };
    onLoad = [this] { formLoad(); };
    onActivate = [this] {
        guarded([this] {
            // A switch put off by subRedoSwitch while dialogs were open is redone here once no
            // dialog is open, and only in the normal window state. The flag is cleared in both
            // cases.
            if (gIntSwitchOnActivate != 0 && gIntOpenDialogs == 0) {
                if (windowState() == ctl::kVbNormal)
                    subSwitchScreen(gBytScreenMode, 0);
                gIntSwitchOnActivate = 0;
            }
        });
    };
    onResize = [] { subPlaceSidePanels(); };
    // Closing the window and Quit both go through queryUnload, which leaves the decision to
    // subCloseSequence through cancel.
    onQueryUnload = [this](int& cancel, int unloadMode) { queryUnload(cancel, unloadMode); };

    // Initialize: the label texts and the wave colours.
    guarded([this] { subApplyLabelIni(this); });
    // This call runs outside guarded, so an exception here leaves the constructor.
    subSetWaveColours();
}

FrmMAIN::~FrmMAIN()
{
    // subDestroyMainWindow calls subForgetScreens again after the delete.
    subForgetScreens();
}

void FrmMAIN::buildToolbar()
{
    barToolbar = new QToolBar(this);
    barToolbar->setObjectName(QStringLiteral("barToolbar"));
    barToolbar->setAccessibleName(QStringLiteral("barToolbar"));
    barToolbar->setMovable(false);
    barToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::TopToolBarArea, barToolbar);
    // Buttons are numbered from 1, and each lambda captures its own number.
    for (int button = 1; button <= 7; ++button) {
        QAction* action = barToolbar->addAction(QString::fromLatin1(kButtonCaptions[button - 1]));
        action->setObjectName(QStringLiteral("barToolbar_Button%1").arg(button));
        connect(action, &QAction::triggered, this, [this, button] { barToolbar_ButtonClick(button); });
        toolButtons.append(action);
    }

    frmLogo = new ctl::Frame(QStringLiteral("frmLogo"), QString(), barToolbar);
    frmLogo->setBorderStyle(0);
    Image1 = new ctl::Label(QStringLiteral("Image1"), QString(), frmLogo);
    frmComment = new ctl::Frame(QStringLiteral("frmComment"), QString(), barToolbar);
    frmComment->setBorderStyle(0);
    lblComment = new ctl::Label(QStringLiteral("lblComment"), QString(), frmComment);
    lblComment->setFont(QFont(QStringLiteral("Arial"), 11));
    Label1 = new ctl::Label(QStringLiteral("Label1"), QString(), barToolbar);
    // Widgets are added after the seven buttons in this order, so the comment, Label1 and then the
    // logo follow the buttons.
    barToolbar->addWidget(frmComment);
    barToolbar->addWidget(Label1);
    barToolbar->addWidget(frmLogo);
}

void FrmMAIN::buildMenus()
{
    M_FILE = menuBar()->addMenu(QStringLiteral("File(&F)"));
    M_FILE->menuAction()->setObjectName(QStringLiteral("M_FILE"));
    M_IMPORT = addMenuItem(M_FILE, "M_IMPORT", "Load Settings(&I)...");
    M_EXPORT = addMenuItem(M_FILE, "M_EXPORT", "Save Settings(&E)...");
    // Load and Save Settings are built but start hidden and disabled.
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
    // The graph option submenu starts hidden; resetGraphOptionMenu disables it and can hide it
    // again.
    M_GRAPH->menuAction()->setVisible(false);
    M_GRAPH_NOR = addMenuItem(M_GRAPH, "M_GRAPH_NOR", "Normal(&N)");
    M_GRAPH_HOLD = addMenuItem(M_GRAPH, "M_GRAPH_HOLD", "Hold BeforAfter(&H)");
    M_GRAPH_PV = addMenuItem(M_GRAPH, "M_GRAPH_PV", "Multi Chanel Present(&P)");
    M_GRAPH_FV = addMenuItem(M_GRAPH, "M_GRAPH_FV", "Multi Chanel Final(&F)");
    // option counts 0 to 3 in list order: Normal 0, Hold 1, Present 2, Final 3. M_GRAPH_Click
    // stores this value in gIntGraphOption.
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
        subSetFormTexts(name());
        const QPixmap logo = fncFenwickLoadResImage2(kToolbarLogoBitmapId);
        Image1->setPixmap(logo);
        Image1->setFixedSize(logo.size());
        frmLogo->setFixedSize(logo.size());   // the frame holding the logo shows all of it
        // The IFU button is shown when the model suffix reads as 2 or when the program is offline.
        toolButtons[ScreenIfu - 1]->setVisible(fnkIfuButtonVisible(gStrModelSuffix, gLngOnline));
        // The first step happens only while gLngProgress is not 100; the two later steps run in
        // every case.
        if (gLngProgress != 100)
            fnkStepProgress(gLngProgress);

        subInitGraphWindowStates();
        for (int number = 0; number < kGraphWindowCount; ++number) {
            if (ctl::Form* graph = fnkGraphWindow(number))
                graph->hide();
        }
        gIntActiveGrp = 0;
        gIntGrpSelectedWindow = -1;

        // Sizes are in twips, 15 to a pixel: 800 by 596 pixels is 12000 by 8940, centred on the
        // primary screen. On a 1024-wide screen the left edge is (15360 - 12000) / 2 = 1680.
        if (windowState() == ctl::kVbNormal) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const int w = 800 * 15;
            const int h = 596 * 15;
            // Without a primary screen, a 1024 by 768 area is assumed.
            const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
            move((area.width() * 15 - w) / 2.0, (area.height() * 15 - h) / 2.0, w, h);
        }

        gStrVarReadCmd = QStringLiteral("0101") + QLatin1String(lnk::ampTypeRowOf(gIntCurCh).liveArea);
        helpFile_ = plat::programFile(gLngEnglish != 0 ? QStringLiteral("Qel_ENG.chm") : QStringLiteral("Qel_JPN.chm"));

        fnkStepProgress(gLngProgress);
        // Offline, the channel header and sensor settings screens are hidden.
        if (gLngOnline == 0) {
            subHideForm(QStringLiteral("frmCommon"));
            subHideForm(QStringLiteral("frmCfgSensor"));
        }
        fnkStepProgress(gLngProgress);

        subReSetGrpDisplay(-1);
        // Every graph window state has its offsetLineFlag cleared after the displays are reset.
        for (GraphWindowState& state : gTypGrpWindows)
            state.offsetLineFlag = false;
        subShowChannelCount();
    });
}

QString FrmMAIN::buttonCaption(int button) const
{
    // Buttons are numbered from 1. An out-of-range number gives an empty caption, which matches no
    // button, so the click ends in mode 0.
    if (button < 1 || button > toolButtons.size())
        return {};
    return toolButtons[button - 1]->text();
}

void FrmMAIN::repaintToolbar()
{
    barToolbar->repaint();
}

void FrmMAIN::placeLogo(int leftTwips)
{
    // Twips are turned into pixels and clamped at 0: 1500 twips puts the logo at x 100, and -30
    // puts it at 0.
    frmLogo->move(std::max(0, leftTwips / 15), frmLogo->y());
}

void FrmMAIN::resetGraphOptionMenu(bool hide)
{
    M_GRAPH->menuAction()->setEnabled(false);
    if (hide)
        M_GRAPH->menuAction()->setVisible(false);
}

void FrmMAIN::barToolbar_ButtonClick(int button)
{
    // The toolbar is disabled and repainted at once, so a second click is held off while the
    // screen changes.
    barToolbar->setEnabled(false);
    barToolbar->repaint();
    // The toolbar comes back on every way out of the click, errors included.
    const auto enableAgain = qScopeGuard([this] { barToolbar->setEnabled(true); });
    try {
        // Operation "97" goes out before any switch. A non-zero fnkCompareConfig10 shows message
        // 20507 but does not stop the click.
        fnkSendOperation(QStringLiteral("97"), 0, QStringLiteral("0000"));
        if (fnkCompareConfig10() != 0)
            fnkMessageBox(20507, vbInformation);

        // The mode is the first button whose caption equals the clicked one, so two buttons with
        // the same caption would both give the first one's number.
        const QString clicked = buttonCaption(button);
        unsigned char mode = 0;
        for (int i = 1; i <= toolButtons.size(); ++i) {
            if (buttonCaption(i) == clicked) {
                mode = static_cast<unsigned char>(i);
                break;
            }
        }
        gBytScreenMode = mode;
        gIntOpenDialogs = 0;

        bool open = false;
        switch (mode) {
        case ScreenMain:
            open = fnkFormVisible(QStringLiteral("frmDigMain"));
            if (open)
                fnkScreen(QStringLiteral("frmDigMain"))->activate();
            break;
        case ScreenGraph:
            // Graph counts as open as soon as any graph window exists and is visible.
            for (int i = 0; i < kGraphWindowCount && !open; ++i) {
                ctl::Form* graph = fnkScreenIfCreated(QStringLiteral("frmGrp_A#%1").arg(i));
                open = graph && graph->visible();
            }
            // A graph window count of zero takes gIntWaveNumber.
            if (gIntGrpWindowCount == 0)
                gIntGrpWindowCount = gIntWaveNumber;
            break;
        case ScreenSettings: {
            ctl::Form* cfg = fnkScreenIfCreated(QStringLiteral("frmCfg"));
            // Settings and IFU count as open only when their form is also enabled itself.
            open = cfg && cfg->visible() && ctl::ownEnabled(cfg);
            if (open)
                cfg->activate();
            break;
        }
        case ScreenLogging:
            open = fnkFormVisible(QStringLiteral("frmLog"));
            if (open)
                fnkScreen(QStringLiteral("frmLog"))->activate();
            break;
        case ScreenIfu: {
            ctl::Form* ifu = fnkScreenIfCreated(QStringLiteral("frmIFUSetting"));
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
            // A running graph timer stops the switch to a screen that is not open. The scope guard
            // still enables the toolbar again, and the focus is not moved.
            if (fnkScreenServices().graphTimerRunning())
                return;
            ctl::HourglassScope wait;
            subSwitchScreen(mode, 0);
        }
        focusAfterClick(mode);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmMAIN::focusAfterClick(unsigned char mode)
{
    // For Settings, the channel header (the online or offline form) gets the focus when it is
    // shown, unless frmCfg is maximised; otherwise frmCfg gets it.
    if (mode == ScreenSettings) {
        const QString header = gLngOnline != 0 ? QStringLiteral("frmCommon") : QStringLiteral("frmCommonOffline");
        ctl::Form* headerForm = fnkScreenIfCreated(header);
        ctl::Form* cfg = fnkScreenIfCreated(QStringLiteral("frmCfg"));
        if (headerForm && headerForm->visible() && !(cfg && cfg->windowState() == ctl::kVbMaximized))
            headerForm->activate();
        else if (cfg)
            cfg->activate();
        return;
    }
    // For other modes, every visible maximised form of the mode is activated in order. When there
    // is none, a visible frmCfgBank is activated instead.
    QList<ctl::Form*> maximised;
    auto collect = [&](const QString& name) {
        ctl::Form* f = fnkScreenIfCreated(name);
        if (f && f->visible() && f->windowState() == ctl::kVbMaximized)
            maximised.append(f);
    };
    switch (mode) {
    case ScreenMain: collect(QStringLiteral("frmDigMain")); break;
    case ScreenLogging: collect(QStringLiteral("frmLog")); break;
    case ScreenIfu: collect(QStringLiteral("frmIFUSetting")); break;
    case ScreenGraph:
        for (int i = 0; i < kGraphWindowCount; ++i)
            collect(QStringLiteral("frmGrp_A#%1").arg(i));
        break;
    default: break;
    }
    if (!maximised.isEmpty()) {
        for (ctl::Form* f : maximised)
            f->activate();
    } else if (ctl::Form* bank = fnkScreenIfCreated(QStringLiteral("frmCfgBank")); bank && bank->visible()) {
        bank->activate();
    }
}

void FrmMAIN::subSetComment(QString& text)
{
    guarded([&] {
        const int toolbarHeight = barToolbar->height();
        lblComment->setGeometry(lblComment->x(), 2, std::max(0, width() / 15 - lblComment->x()), toolbarHeight);
        frmComment->setFixedWidth(lblComment->width());
        // '#' marks a line break. A leading '#' is dropped, the rest become CR LF, and only the
        // first two lines are kept: "#A#B#C" gives "A\r\nB". The caller's text is changed as well.
        if (text.startsWith(QLatin1Char('#')))
            text.remove(0, 1);
        text.replace(QLatin1Char('#'), QStringLiteral("\r\n"));
        const int first = text.indexOf(QStringLiteral("\r\n"));
        if (first >= 0) {
            const int second = text.indexOf(QStringLiteral("\r\n"), first + 2);
            if (second >= 0)
                text.truncate(second);
        }
        // The label gets LF breaks, while text keeps CR LF for the caller.
        lblComment->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        lblComment->repaint();
    });
}

void FrmMAIN::subFrmUnload(ctl::Form* window)
{
    // A null window is ignored and frmDigMain is left shown; any other form is hidden.
    if (window && window->name() != QLatin1String("frmDigMain"))
        window->hide();
}

void FrmMAIN::Dummy_barToolbar_ButtonClick()
{
    guarded([] {
        // Only modes from Main to OneShot are activated again; 0 and higher values do nothing.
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
    // Only a change of mode acts. Forms not named here, frmIFUSetting included, map to 0 and are
    // ignored.
    if (mode != 0 && mode != gBytScreenMode) {
        gBytScreenMode = mode;
        Dummy_barToolbar_ButtonClick();
    }
}

void FrmMAIN::subRedoSwitch()
{
    guarded([] {
        // With dialogs open, the switch is also marked to be redone at the next activation, yet it
        // is still tried now. A running graph timer or logging run keeps the current screen as it
        // is.
        if (gIntOpenDialogs != 0)
            gIntSwitchOnActivate = 1;
        if (gBytScreenMode == ScreenGraph && fnkScreenServices().graphTimerRunning())
            return;
        if (gBytScreenMode == ScreenLogging && fnkScreenServices().loggingRunActive())
            return;
        subSwitchScreen(gBytScreenMode, 0);
    });
}

void FrmMAIN::subShowChannelCount()
{
    guarded([] {
        if (FrmCommon* header = fnkChannelHeader())
            header->subShowChannelCount();
    });
}

void FrmMAIN::subSetGraphColours(int32_t backColor, int32_t foreColor, int32_t lineColor)
{
    // The colours go into every graph window's state and are applied window by window;
    // gLngGraphForeColor keeps the foreground colour as well.
    gLngGraphForeColor = foreColor;
    for (int number = 0; number < kGraphWindowCount; ++number) {
        GraphWindowState& state = gTypGrpWindows[number];
        state.pictureBackColor = backColor;
        state.ActGrp1.ForeColor = foreColor;
        state.ActGrp1.BackColor = backColor;
        state.ActGrp1.LineColor = lineColor;
        subApplyGraphControl(number);
    }
}

void FrmMAIN::M_DISPLAY_Click()
{
    // This only enables tmrDisplay; the saving happens on its ticks.
    guarded([this] { tmrDisplay.setEnabled(true); });
}

void FrmMAIN::M_QUIT_Click()
{
    guarded([this] {
        int cancel = 0;
        // Quit runs the same close sequence as the window's close box. queryUnload ignores the
        // mode, and cancel is dropped here.
        queryUnload(cancel, ctl::kVbFormControlMenu);
    });
}

void FrmMAIN::M_FOLDER_Click()
{
    guarded([] {
        // The digital display stops polling while the dialog is open.
        const bool pause = gBytScreenMode == ScreenMain && fnkFormVisible(QStringLiteral("frmDigMain"));
        ScreenServices& services = fnkScreenServices();
        const int interval = pause ? services.digTimerInterval() : 0;
        if (pause)
            services.setDigTimerInterval(0);
        // The guard puts the saved interval back even when the dialog throws, before guarded
        // reports the error.
        const auto restore = qScopeGuard([&] {
            if (pause)
                services.setDigTimerInterval(interval);
        });
        subShowFolderDialog();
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
    });
}

void FrmMAIN::M_CONFIG_Click()
{
    guarded([] { subShowConfigurationDialog(); });
}

void FrmMAIN::M_CONTENTS_Click()
{
    guarded([this] { subShowHelpContents(helpFile_); });
}

void FrmMAIN::M_VERSION_Click()
{
    guarded([] { subShowVersionDialog(); });
}

void FrmMAIN::queryUnload(int& cancel, int)
{
    subCloseSequence(cancel);
}

bool fnkIfuButtonVisible(const QString& modelSuffix, long online)
{
    // plat::vbVal reads the leading number of the suffix, so "2" and "2abc" both show the IFU
    // button. Offline, the button is always shown.
    return plat::vbVal(modelSuffix) == 2 || online == 0;
}

FrmMAIN* fnkMainWindowIfLoaded()
{
    return mainWindowPointer().data();
}

FrmMAIN& frmMAIN()
{
    // The window is created on the first call; its constructor fills the pointer that is returned.
    if (!mainWindowPointer())
        new FrmMAIN;
    return *mainWindowPointer();
}

void subDestroyMainWindow()
{
    if (FrmMAIN* window = mainWindowPointer().data()) {
        // The pointer is cleared before the delete, so fnkMainWindowIfLoaded returns nullptr while
        // the window is being destroyed.
        mainWindowPointer() = nullptr;
        delete window;
    }
    subForgetScreens();
}
