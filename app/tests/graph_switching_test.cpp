// Screen switching with the program's own screens registered: the graph windows, their
// hosted control and the graph mode's part of the switch.
#include "test_support/main_window_test_support.h"

#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "frame/shell/graph_control_failure.h"
#include "frame/shell/window_layout.h"
#include "link/amplifier.h"
#include "app/cross_screen_hooks.h"
#include "app/tests/program_screens_of_test.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/com/control_window.h"
#include "platform/com/igraph.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_placing.h"
#include "platform/com/variant.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/up_down_button.h"
#include "platform/paths.h"
#include "test_support/program_graph_model.h"

#include <QAction>
#include "platform/controls/command_button.h"
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QApplication>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMenu>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <optional>

using namespace mainwin_test;

namespace {

// The settings of the graph's model the program's graph screen and view file keep.
mon::GraphSettings& switchGraph = testsupport::programGraphModel().settings;
// Its run state: the monitor halt, the hold graph, the acquisition panel.
mon::GraphRunState& switchRun = testsupport::programGraphModel().run;

// The graph mode as the program registers it, recording the reinitialisation of the
// active graph (not built yet).
struct RecordingGraphScreen : mon::GraphModeScreen {
    RecordingGraphScreen(mon::GraphScreen& screen, QStringList& calls) : mon::GraphModeScreen(screen), calls(&calls)
    {
    }
    QStringList* calls;
    void reinitActiveGraph() override { *calls << QStringLiteral("reinit"); }
    void clearShownWaves() override { *calls << QStringLiteral("clear waves"); }
};

class GraphSwitchTest : public MainWindowFixture {
protected:
    void registerScreens() override
    {
        program.registerOver(amp(), graphFailures);
        mon::MonitoringServices& services = program.monitoring;
        graphHost.emplace(services);
        graphScreen.emplace(testsupport::programGraphModel(), *graphHost, services, amp(), amp());
        recordingGraph.emplace(*graphScreen, calls);
        shell::screenRegistry().setModeScreen(ScreenGraph, &*recordingGraph);
    }
    apptest::ProgramScreensOfTest program;
    // The program's host with the bank panel, reaching the screens the program registered.
    std::optional<startup::GraphHostWithBanks> graphHost;
    std::optional<mon::GraphScreen> graphScreen;
    std::optional<RecordingGraphScreen> recordingGraph;
    // Told why a graph control could not be made (the program's message, where a test
    // looks at it).
    shell::GraphControlFailureReport* graphFailures = nullptr;
    shell::GraphControlFailureMessage failureMessage;
};

TEST_F(GraphSwitchTest, GraphWindowsGetTheirNumberedCaptionOnce)
{
    gIntGrpWindowCount = 2;
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    EXPECT_TRUE(visible("frmGrp_A#0"));
    EXPECT_TRUE(visible("frmGrp_A#1"));
    EXPECT_FALSE(visible("frmGrp_A#2"));
    EXPECT_TRUE(screen("frmGrp_A#1")->caption().endsWith(QStringLiteral("_2")));
    EXPECT_EQ(shell::activeGraphNumber, 0);
}


// A halted monitor (a scaling window's live read failed) takes samples again after a
// switch has read the settings; a switch whose read failed leaves it halted.
TEST_F(GraphSwitchTest, SwitchThatReadTheSettingsClearsTheMonitorHalt)
{
    for (const bool readSucceeds : {true, false}) {
        SCOPED_TRACE(readSucceeds ? "read succeeds" : "read fails");
        switchRun.gIntMonitorHalted = 1;
        readAllResult = readSucceeds;
        gLngStartupRunning = 0;   // the read-all is due
        gBytScreenMode = ScreenMain;
        subSwitchScreen(ScreenMain, 0);
        EXPECT_TRUE(calls.contains(QStringLiteral("readAll")));
        EXPECT_EQ(switchRun.gIntMonitorHalted, readSucceeds ? 0 : 1);
        calls.clear();
    }
    switchRun.gIntMonitorHalted = 0;
}
class GraphControlSwitchTest : public GraphSwitchTest {
protected:
    void SetUp() override
    {
        const QString built = plat::joinPath(buildProgramDir(), QStringLiteral("libQuillet.so"));
        const QString regsvr = plat::joinPath(buildProgramDir(), QStringLiteral("regsvr"));
        if (!QFile::exists(built) || !QFile::exists(regsvr))
            GTEST_SKIP() << "graph control library not built";
        ASSERT_TRUE(QFile::copy(built, plat::joinPath(programDir.path(), QStringLiteral("libQuillet.so"))));
        ASSERT_EQ(QProcess::execute(regsvr, {plat::joinPath(programDir.path(), QStringLiteral("libQuillet.so"))}), 0);
        GraphSwitchTest::SetUp();
    }
    ScopedEnv registry{"QEL_REGISTRY", plat::joinPath(programDir.path(), QStringLiteral("registry.reg"))};
};

TEST_F(GraphControlSwitchTest, OffsetLinesAndPassLineReachTheControl)
{
    ctl::Form* graph = shell::graphWindow(0);
    ASSERT_TRUE(graph);
    qcom::IGraph* control = mon::graphControl(0);
    ASSERT_NE(control, nullptr);
    control->put_P_OnOff(qcom::VARIANT_TRUE);
    testsupport::programGraphModel().axes.windowStates[0].offsetLineFlag = true;
    testsupport::programGraphModel().axes.windowStates[0].thresholdFlag = -1;
    testsupport::programGraphModel().axes.windowStates[0].ActGrp1.H_OnOff = true;
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    qcom::VariantBool value = 0;
    control->get_L1_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_TRUE);
    control->get_L2_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_TRUE);
    control->get_P_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_FALSE);
    control->get_H_OnOff(&value);
    EXPECT_EQ(value, qcom::VARIANT_FALSE);

    main->subSetGraphColours(0x112233, 0x445566, 0x778899);
    qcom::OleColor colour = 0;
    control->get_LineColor(&colour);
    EXPECT_EQ(colour, 0x778899u);
}


// The saved state a graph window's form hands its main-plot control: the extent of 500 x
// 300 pixels in HIMETRIC and the flow graph; its strip control is the on/off chart.
TEST_F(GraphControlSwitchTest, AGraphWindowHandsItsControlsTheStateItsFormHolds)
{
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        FrmGrpA* window = mon::grpWindow(n);
        ASSERT_NE(window, nullptr);
        qcom::IGraph* plot = window->actGrp1();
        ASSERT_NE(plot, nullptr);
        qcom::IControlWindow* control = nullptr;
        ASSERT_EQ(plot->QueryInterface(qcom::IID_IControlWindow, reinterpret_cast<void**>(&control)), qcom::S_OK);
        uint32_t cx = 0, cy = 0;
        control->GetExtent(&cx, &cy);
        control->Release();
        EXPECT_EQ(cx, 13229u);
        EXPECT_EQ(cy, 7937u);
        int32_t type = -1;
        plot->get_GraphType(&type);
        EXPECT_EQ(type, 0);
        ASSERT_NE(window->actGrp2(), nullptr);
        window->actGrp2()->get_GraphType(&type);
        EXPECT_EQ(type, 1);
    }
}

// A graph control whose registered library lies outside the program folder is refused;
// the user is told once which library and why, however many graph windows open.
class RefusedGraphControlTest : public GraphSwitchTest {
protected:
    void SetUp() override
    {
        const QString built = plat::joinPath(buildProgramDir(), QStringLiteral("libQuillet.so"));
        const QString regsvr = plat::joinPath(buildProgramDir(), QStringLiteral("regsvr"));
        if (!QFile::exists(built) || !QFile::exists(regsvr))
            GTEST_SKIP() << "graph control library not built";
        ASSERT_TRUE(elsewhere.isValid());
        outside = plat::joinPath(elsewhere.path(), QStringLiteral("libQuillet.so"));
        ASSERT_TRUE(QFile::copy(built, outside));
        ASSERT_EQ(QProcess::execute(regsvr, {outside}), 0);
        graphFailures = &failureMessage;
        GraphSwitchTest::SetUp();
    }
    QTemporaryDir elsewhere;
    QString outside;
    ScopedEnv registry{"QEL_REGISTRY", plat::joinPath(programDir.path(), QStringLiteral("registry.reg"))};
};

TEST_F(RefusedGraphControlTest, IsToldOnceWithTheLibraryAndTheReason)
{
    gIntGrpWindowCount = 2;
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(mon::graphControl(0), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown().first().text;
    EXPECT_TRUE(text.contains(QStringLiteral("graph control could not be created"))) << text.toStdString();
    EXPECT_TRUE(text.contains(outside)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("program folder"))) << text.toStdString();
}

// Why the graph control could not be made is told in the language of the run, with the
// library, the class or the file it names; in Japanese no English sentence is left
// beside the names.
struct GraphFailureCase {
    const char* what;
    // Leaves the registry as the case finds it; gives the name the description carries.
    QString (*prepare)(const QString& registry, const QString& programFolder, const QString& elsewhere);
    const char* english;
    const char* japanese;
};

QString registeredFrom(const QString& folder)
{
    const QString library = plat::joinPath(folder, QStringLiteral("libQuillet.so"));
    if (!QFile::copy(plat::joinPath(buildProgramDir(), QStringLiteral("libQuillet.so")), library)
        || QProcess::execute(plat::joinPath(buildProgramDir(), QStringLiteral("regsvr")), {library}) != 0)
        return QStringLiteral("<not registered>");
    return library;
}

const GraphFailureCase kGraphFailureCases[] = {
    {"a library outside the program folder",
     [](const QString&, const QString&, const QString& elsewhere) { return registeredFrom(elsewhere); },
     "only libraries in the program folder", "プログラムフォルダ"},
    {"no registration",
     [](const QString&, const QString&, const QString&) { return QStringLiteral("Quillet.Graph"); },
     "is not registered", "登録されていません"},
    {"a registered library that is gone",
     [](const QString&, const QString& programFolder, const QString&) {
         const QString library = registeredFrom(programFolder);
         QFile::remove(library);
         return library;
     },
     "there is no such file", "そのファイルがありません"},
    {"a registry that is no registry file",
     [](const QString& registry, const QString&, const QString&) {
         QFile file(registry);
         if (!file.open(QIODevice::WriteOnly) || file.write("[HKEY_CLASSES_ROOT\\X]\n") < 0)
             return QStringLiteral("<not written>");
         return registry;
     },
     "not a registry file", "レジストリファイルではありません"},
};

class GraphFailureLanguageTest : public GraphSwitchTest,
                                 public ::testing::WithParamInterface<std::tuple<GraphFailureCase, bool>> {
protected:
    void SetUp() override
    {
        if (!QFile::exists(plat::joinPath(buildProgramDir(), QStringLiteral("libQuillet.so"))))
            GTEST_SKIP() << "graph control library not built";
        ASSERT_TRUE(elsewhere.isValid());
        named = std::get<0>(GetParam()).prepare(registryPath, programDir.path(), elsewhere.path());
        graphFailures = &failureMessage;
        GraphSwitchTest::SetUp();
        if (!english()) {
            ASSERT_TRUE(startup_test::loadLanguage(false));
            gLngEnglish = 0;
        }
    }
    void TearDown() override
    {
        GraphSwitchTest::TearDown();
        if (!english()) {
            ASSERT_TRUE(startup_test::loadLanguage(true));
        }
    }
    static bool english() { return std::get<1>(GetParam()); }
    QTemporaryDir elsewhere;
    const QString registryPath = plat::joinPath(programDir.path(), QStringLiteral("registry.reg"));
    ScopedEnv registry{"QEL_REGISTRY", registryPath};
    QString named;   // the library, class or file the description names
};

TEST_P(GraphFailureLanguageTest, TheReasonIsToldOnceInTheLanguageOfTheRunWithWhatItNames)
{
    const GraphFailureCase& c = std::get<0>(GetParam());
    gIntGrpWindowCount = 2;
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(mon::graphControl(0), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown().first().text;
    EXPECT_TRUE(text.contains(named)) << text.toStdString();
    if (english()) {
        EXPECT_TRUE(text.contains(QStringLiteral("graph control could not be created"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.english))) << text.toStdString();
        return;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("グラフコントロールを作成できなかったため"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.japanese))) << text.toStdString();
    // Beside the names it carries (paths, the class), no English word is left.
    QString words = text;
    for (const QString& name : {named, registryPath, QFileInfo(programDir.path()).canonicalFilePath(),
                                programDir.path(), elsewhere.path(), QStringLiteral("Quillet.Graph"),
                                QStringLiteral("REGEDIT4")})
        words.remove(name);
    static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3,}"));
    EXPECT_FALSE(words.contains(englishWord)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphFailureLanguageTest,
                         ::testing::Combine(::testing::ValuesIn(kGraphFailureCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<GraphFailureCase, bool>>& info) {
                             QString name = QString::fromLatin1(std::get<0>(info.param).what);
                             name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('-'));
                             return (name + (std::get<1>(info.param) ? QStringLiteral("_English")
                                                                     : QStringLiteral("_Japanese")))
                                 .toStdString();
                         });


// A switch with the graph reset (the channel changed) turns the hold graph off,
// reinitialises the active graph and makes the panel's time base usable again; an
// ordinary switch leaves the time base as it was.
TEST_F(GraphSwitchTest, ResetGraphFlagReinitialisesTheActiveGraph)
{
    shell::screenWindow(QStringLiteral("frmGrpSensor"));   // the panel as a graph switch made it
    FrmGrpSensor* sensor = mon::grpSensor();
    ASSERT_TRUE(sensor);
    for (const int flag : {0, -1}) {
        SCOPED_TRACE(flag);
        calls.clear();
        switchRun.gIntHoldGraphFlag = 1;
        sensor->lblWidth->setEnabled(false);
        sensor->updWidth->setEnabled(false);
        gBytScreenMode = ScreenMain;
        subSwitchScreen(ScreenMain, flag);
        EXPECT_EQ(switchRun.gIntHoldGraphFlag, flag == -1 ? 0 : 1);
        EXPECT_EQ(calls.contains(QStringLiteral("reinit")), flag == -1);
        EXPECT_EQ(sensor->lblWidth->isEnabled(), flag == -1);
        EXPECT_EQ(sensor->updWidth->isEnabled(), flag == -1);
    }
}

TEST_F(GraphSwitchTest, ReopeningWithoutTheGraphClearsItsWaves)
{
    gLngGrpDisp = 0;
    fnkReopenScreens();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("reinit"), QStringLiteral("clear waves")}));
    EXPECT_FALSE(visible("frmGrp_A#0"));
}

// A wave drawn over the live one makes two traces of one window; the view file keeps the
// live choice of one wave then, and the traces in use otherwise.
TEST_F(GraphSwitchTest, ViewFileStoresOneWaveWhileALoadedWaveIsDrawn)
{
    const QString file = plat::joinPath(programDir.path(), QStringLiteral("view.ini"));
    auto stored = [&](int drawFlag) {
        switchRun.gIntLiveSettingsSaved = 0;
        gIntWaveNumber = 2;
        switchGraph.gIntDrawTarget = 1;
        switchRun.sensorPanel.piDrawFlag = drawFlag;
        EXPECT_EQ(fnkWriteViewFile(file), 0);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray overlay = stored(1);
    EXPECT_TRUE(overlay.contains("\r\nWaveNumber=1\r\n")) << overlay.constData();
    EXPECT_TRUE(overlay.contains("\r\nDrawTarget=0\r\n")) << overlay.constData();
    const QByteArray live = stored(0);
    EXPECT_TRUE(live.contains("\r\nWaveNumber=2\r\n")) << live.constData();
    EXPECT_TRUE(live.contains("\r\nDrawTarget=1\r\n")) << live.constData();
    switchRun.sensorPanel.piDrawFlag = 0;
}

// The graph windows never cover the docked panels: stored places that reach under them
// are pulled back when the graph is shown, and the windows in use follow the panel column
// when it moves (here: the main window made narrower).
TEST_F(GraphSwitchTest, GraphWindowsLeaveTheSidePanelsFree)
{
    gIntGrpWindowCount = switchGraph.gIntDisplayNumber = 2;
    const int room = main->scaleWidth();
    gAryGrpLeft[0] = 0;
    gAryGrpTop[0] = 0;
    gAryGrpWidth[0] = room;
    gAryGrpHeight[0] = 4000;
    gAryGrpLeft[1] = 3000;
    gAryGrpTop[1] = 4500;
    gAryGrpWidth[1] = room - 3000;
    gAryGrpHeight[1] = 3000;
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    ctl::Form* bank = screen("frmCfgBank");
    ASSERT_TRUE(bank && bank->visible());
    auto expectBesidePanels = [&](const char* when) {
        for (int n = 0; n < 2; ++n) {
            ctl::Form* graph = shell::graphWindow(n);
            ASSERT_TRUE(graph && graph->visible()) << when;
            EXPECT_LE(graph->left() + graph->width(), bank->left()) << when << ": window " << n + 1;
            EXPECT_GT(graph->width(), 150 * 15) << when << ": window " << n + 1;
        }
    };
    expectBesidePanels("shown");
    const int panelsLeft = bank->left();
    main->resize(main->QWidget::width() - 120, main->QWidget::height());
    QCoreApplication::processEvents();
    ASSERT_LT(bank->left(), panelsLeft);
    expectBesidePanels("main window narrower");
}

// Every graph window the program sizes gives its chart the room of the judgement strip,
// which no window shows: the windows of one row show charts of one height, high enough
// for the vertical labels to stand apart, with the time labels inside the window, at
// the size the main window opens at and on larger screens.
TEST_F(GraphSwitchTest, GraphWindowsOfOneRowShowChartsOfOneHeight)
{
    const QSize sizes[] = {{1066, 800}, {1280, 1024}, {1590, 1150}, {1920, 1200}};
    main->setWindowState(ctl::kVbNormal);
    for (const int count : {2, 4, 5}) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(QStringLiteral("%1 windows, main window %2x%3")
                             .arg(count).arg(size.width()).arg(size.height()).toStdString());
            main->move(0, 0, size.width() * 15, size.height() * 15);
            QCoreApplication::processEvents();
            // No stored places: the windows stand side by side.
            gAryGrpWidth.fill(0);
            mon::resetWindowPlacing(testsupport::programGraphModel());
            gIntGrpWindowCount = switchGraph.gIntDisplayNumber = count;
            gBytScreenMode = ScreenGraph;
            subSwitchScreen(ScreenGraph, 0);
            QCoreApplication::processEvents();
            std::map<int, int> chartOfRow;   // a row's top, the height of its charts
            for (int n = 0; n < count; ++n) {
                FrmGrpA* w = mon::grpWindow(n);
                ASSERT_TRUE(w && w->visible()) << "window " << n + 1;
                const int chart = w->picGrp1->height();
                EXPECT_GE(chart, 4 * w->lblScaleY(0)->height()) << "window " << n + 1 << " of " << w->height() / 15;
                EXPECT_LE(w->lblScaleX(0)->geometry().bottom(), w->QWidget::height()) << "window " << n + 1;
                const auto row = chartOfRow.emplace(w->top(), chart).first;
                EXPECT_EQ(chart, row->second) << "window " << n + 1;
            }
        }
    }
}

// Arranged below the other screens (the room of a 1280 x 1024 screen), Graph_1 shows a
// chart as high as the others'.
TEST_F(GraphSwitchTest, ArrangedGraphWindowsShowChartsOfOneHeight)
{
    main->setWindowState(ctl::kVbNormal);
    main->move(0, 0, 1280 * 15, 1024 * 15);
    gIntGrpWindowCount = switchGraph.gIntDisplayNumber = 2;
    for (const unsigned char mode : {ScreenSettings, ScreenLogging, ScreenGraph}) {
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
    }
    fnkArrangeDisplay();
    QCoreApplication::processEvents();
    FrmGrpA* first = mon::grpWindow(0);
    FrmGrpA* second = mon::grpWindow(1);
    ASSERT_TRUE(first && first->visible() && second && second->visible());
    EXPECT_GE(first->picGrp1->height(), 4 * first->lblScaleY(0)->height()) << "window of " << first->height() / 15;
    if (first->top() == second->top() && first->height() == second->height()) {
        EXPECT_EQ(first->picGrp1->height(), second->picGrp1->height());
    }
}

// Back to the open graph screen by its button while the screen left is maximised (or
// was, and was closed so): the graph's panels stand beside its windows, with Start and
// Save Wave, and the panels of the screen left are hidden.
TEST_F(GraphSwitchTest, GraphButtonBringsTheGraphPanelsBackAfterAMaximisedScreen)
{
    const struct {
        unsigned char mode;
        const char* window;
        const char* panel;   // a panel of that screen, nullptr when it has only the bank panel
        bool closed;
    } cases[] = {
        {ScreenSettings, "frmCfg", "frmCfgSub", false}, {ScreenSettings, "frmCfg", "frmCfgSub", true},
        {ScreenMain, "frmDigMain", "frmDigEditSub", false}, {ScreenLogging, "frmLog", nullptr, false},
        {ScreenLogging, "frmLog", nullptr, true},
    };
    gIntGrpWindowCount = switchGraph.gIntDisplayNumber = 1;
    main->barToolbar_ButtonClick(ScreenGraph);
    ASSERT_TRUE(visible("frmGrp_A#0") && visible("frmGrpSensor") && visible("frmGrpSub"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.closed ? " maximised and closed" : " maximised"));
        main->barToolbar_ButtonClick(c.mode);
        ctl::Form* other = screen(c.window);
        ASSERT_TRUE(other && other->visible());
        ASSERT_FALSE(visible("frmGrpSensor"));
        other->setWindowState(ctl::kVbMaximized);   // Ctrl+F10
        if (c.panel) {
            ASSERT_TRUE(visible(c.panel));
        }
        if (c.closed)
            other->hide();
        QCoreApplication::processEvents();

        main->barToolbar_ButtonClick(ScreenGraph);
        QCoreApplication::processEvents();
        EXPECT_EQ(gBytScreenMode, ScreenGraph);
        EXPECT_TRUE(visible("frmGrp_A#0"));
        for (const char* panel : {"frmGrpSensor", "frmGrpSetting", "frmGrpSub", "frmCfgBank"})
            EXPECT_TRUE(visible(panel)) << panel;
        if (c.panel) {
            EXPECT_FALSE(visible(c.panel)) << c.panel;
        }
        if (!c.closed) {
            // And back to the maximised screen: its panels come back, the graph's go.
            main->barToolbar_ButtonClick(c.mode);
            QCoreApplication::processEvents();
            EXPECT_FALSE(visible("frmGrpSensor"));
            if (c.panel) {
                EXPECT_TRUE(visible(c.panel)) << c.panel;
            }
        }
        other->setWindowState(ctl::kVbNormal);
        other->hide();
    }

    // A maximised graph window keeps its panels beside it too.
    main->barToolbar_ButtonClick(ScreenGraph);
    ctl::Form* graph = screen("frmGrp_A#0");
    graph->setWindowState(ctl::kVbMaximized);
    main->barToolbar_ButtonClick(ScreenSettings);
    ASSERT_TRUE(visible("frmCfgSub"));
    main->barToolbar_ButtonClick(ScreenGraph);
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->windowState(), ctl::kVbMaximized);
    for (const char* panel : {"frmGrpSensor", "frmGrpSetting", "frmGrpSub"})
        EXPECT_TRUE(visible(panel)) << panel;
    EXPECT_FALSE(visible("frmCfgSub"));
    // The same by a click on the maximised window.
    main->barToolbar_ButtonClick(ScreenSettings);
    ASSERT_TRUE(visible("frmCfgSub"));
    graph->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(gBytScreenMode, ScreenGraph);
    EXPECT_TRUE(visible("frmGrpSensor"));
    EXPECT_FALSE(visible("frmCfgSub"));
    // Closed maximised and opened again by the button: maximised, with its panels.
    graph->unload(ctl::kVbFormControlMenu);
    ASSERT_FALSE(graph->visible());
    ASSERT_FALSE(visible("frmGrpSensor"));
    main->barToolbar_ButtonClick(ScreenGraph);
    QCoreApplication::processEvents();
    EXPECT_TRUE(graph->visible());
    EXPECT_EQ(graph->windowState(), ctl::kVbMaximized);
    for (const char* panel : {"frmGrpSensor", "frmGrpSetting", "frmGrpSub"})
        EXPECT_TRUE(visible(panel)) << panel;
    graph->setWindowState(ctl::kVbNormal);
}

// The graph windows and the wave information as the user meets them on a main window of
// a given size: a window's place in pixels of the main area.
class GraphRoomTest : public GraphSwitchTest {
protected:
    void SetUp() override
    {
        GraphSwitchTest::SetUp();
        main->setWindowState(ctl::kVbNormal);
        gAryGrpWidth.fill(0);
        mon::resetWindowPlacing(testsupport::programGraphModel());
    }
    void TearDown() override
    {
        gAryGrpWidth.fill(0);
        GraphSwitchTest::TearDown();
    }
    void sizeMain(int width, int height)
    {
        main->move(0, 0, width * 15, height * 15);
        QCoreApplication::processEvents();
    }
    void openGraph(int windows)
    {
        gIntGrpWindowCount = switchGraph.gIntDisplayNumber = windows;
        switchGraph.gIntGrpDraw = windows > 1 ? 1 : 0;
        switchGraph.gIntDrawMode = windows > 1 ? 2 : 0;
        switchGraph.gIntDrawTarget = windows > 1 ? 1 : 0;
        switchGraph.gAryTargetOut.fill(-1);
        for (int n = 0; n < windows; ++n)
            switchGraph.gAryTargetOut[static_cast<size_t>(n)] = n;
        gIntWaveNumber = windows;
        gBytScreenMode = ScreenGraph;
        subSwitchScreen(ScreenGraph, 0);
        QCoreApplication::processEvents();
    }
    // Graph Option closed by its Close, without a change.
    void closeGraphOption()
    {
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                if (auto* close = dialog->findChild<ctl::CommandButton*>(QStringLiteral("cmdClose")))
                    close->onClick();
        });
        graphScreen->graphOptionClicked();
        QCoreApplication::processEvents();
    }
    static QRect placeOf(const ctl::Form* f) { return QRect(f->left() / 15, f->top() / 15, f->width() / 15, f->height() / 15); }
    // Every graph window in use stands apart from the wave information where that is
    // shown, and the wave information in front of every other screen it meets.
    void expectApart(const char* when)
    {
        ctl::Form* scale = screen("frmGrpScale");
        ASSERT_TRUE(scale) << when;
        if (!scale->visible())
            return;
        const QList<QMdiSubWindow*> stack = main->area()->subWindowList(QMdiArea::StackingOrder);
        for (int n = 0; n < gIntGrpWindowCount; ++n) {
            ctl::Form* w = shell::graphWindow(n);
            if (w && w->visible() && w->windowState() == ctl::kVbNormal) {
                EXPECT_FALSE(placeOf(w).intersects(placeOf(scale)))
                    << when << ": Graph_" << n + 1 << " " << placeOf(w).y() << "+" << placeOf(w).height()
                    << " meets the wave information at " << placeOf(scale).y();
            }
        }
        const qsizetype at = stack.indexOf(scale->subWindow());
        for (qsizetype above = at + 1; above < stack.size(); ++above) {
            QMdiSubWindow* sub = stack[above];
            if (sub->isVisible() && sub->geometry().intersects(scale->subWindow()->geometry()))
                ADD_FAILURE() << when << ": the wave information stands behind " << sub->windowTitle().toStdString()
                              << " (" << (sub->isMaximized() ? "maximised" : "normal") << ")";
        }
    }
};

// A window the user dragged lower (still inside the area) or sized keeps its place and
// size through Graph Option closed without a change, once and again: the program changes
// no window the user placed while the room stays the same.
TEST_F(GraphRoomTest, AWindowTheUserPlacedKeepsItsSizeThroughGraphOption)
{
    const struct {
        int windows, dragged;
        QPoint by;
        QSize grown;
    } cases[] = {{1, 0, {0, 100}, {0, 0}}, {2, 0, {0, 100}, {0, 0}}, {2, 1, {-60, 80}, {0, 0}}, {2, 1, {0, 0}, {-40, 70}}};
    sizeMain(1066, 800);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windows << " windows, Graph_" << c.dragged + 1 << " moved by " << c.by.x()
                                        << "," << c.by.y() << " grown by " << c.grown.width() << "," << c.grown.height());
        mon::resetWindowPlacing(testsupport::programGraphModel());
        openGraph(c.windows);
        ctl::Form* w = shell::graphWindow(c.dragged);
        ASSERT_TRUE(w && w->visible());
        const QRect placed = placeOf(w);
        const QRect dragged(placed.topLeft() + c.by, placed.size() + c.grown);
        w->move(dragged.x() * 15, dragged.y() * 15, dragged.width() * 15, dragged.height() * 15);
        QCoreApplication::processEvents();
        ASSERT_EQ(placeOf(w), dragged);
        ASSERT_LE(dragged.bottom(), main->area()->viewport()->height()) << "inside the area";
        closeGraphOption();
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(placeOf(w), dragged) << "after Graph Option";
        closeGraphOption();
        EXPECT_EQ(placeOf(w), dragged) << "after Graph Option again";
        for (int n = 0; n < c.windows; ++n)
            if (n != c.dragged) {
                EXPECT_TRUE(shell::graphWindow(n)->visible());
            }
        // The main window resized: the user changed the layout, the windows follow it.
        sizeMain(1024, 768);
        sizeMain(1066, 800);
    }
}

// Stored by a run at 1066 x 800 and started at 2000 x 1281: the wave information stands
// below the windows, apart from them, when the graph screen is opened, after Graph Option
// gives it another number of windows, when it comes back to the front after another screen
// (also one maximised), and at the next start with another screen in front.
TEST_F(GraphRoomTest, WindowsAndTheWaveInformationStandApartAfterARestartAtALargerSize)
{
    sizeMain(1066, 800);
    openGraph(1);
    for (int n = 0; n < gIntGrpWindowCount; ++n)
        subRecordOpenScreens(2, n);
    ASSERT_NE(gAryGrpWidth[0], 0);
    ASSERT_EQ(gLngGrpScaleLeft, 0);
    // The next start, at a larger main window.
    for (int n = 0; n < kGraphWindowCount; ++n)
        if (ctl::Form* w = shell::graphWindow(n))
            w->hide();
    mon::resetWindowPlacing(testsupport::programGraphModel());
    sizeMain(2000, 1281);
    openGraph(1);
    expectApart("the graph opened");
    ctl::Form* scale = screen("frmGrpScale");
    EXPECT_EQ(placeOf(scale).bottom() + 1, main->area()->viewport()->height()) << "at the bottom of the area";
    // Graph Option with two windows.
    gIntGrpWindowCount = switchGraph.gIntDisplayNumber = 2;
    switchGraph.gIntGrpDraw = 1;
    switchGraph.gIntDrawMode = 2;
    switchGraph.gIntDrawTarget = 1;
    switchGraph.gAryTargetOut[1] = 1;
    closeGraphOption();
    ASSERT_TRUE(shell::graphWindow(1)->visible());
    expectApart("Graph Option with two windows");
    // Another screen in front, and back.
    main->barToolbar_ButtonClick(ScreenSettings);
    main->barToolbar_ButtonClick(ScreenGraph);
    QCoreApplication::processEvents();
    expectApart("back from the settings screen");
    // The settings screen maximised, then the graph chosen.
    main->barToolbar_ButtonClick(ScreenSettings);
    screen("frmCfg")->setWindowState(ctl::kVbMaximized);
    QCoreApplication::processEvents();
    main->barToolbar_ButtonClick(ScreenGraph);
    QCoreApplication::processEvents();
    expectApart("back from the settings screen maximised");
    screen("frmCfg")->setWindowState(ctl::kVbNormal);

    // Stored again at the larger size and started at it with the settings screen in front:
    // the windows were placed while the graph's panels were hidden.
    for (int n = 0; n < gIntGrpWindowCount; ++n)
        subRecordOpenScreens(2, n);
    for (int n = 0; n < kGraphWindowCount; ++n)
        if (ctl::Form* w = shell::graphWindow(n))
            w->hide();
    mon::resetWindowPlacing(testsupport::programGraphModel());
    sizeMain(1066, 800);
    gLngGrpScaleTop = gLngGrpScaleLeft = gLngGrpCursorTop = gLngGrpCursorLeft = 0;   // nothing stored for the panels
    gAryGrpWidth.fill(0);
    openGraph(3);
    main->barToolbar_ButtonClick(ScreenSettings);
    sizeMain(2000, 1281);
    main->barToolbar_ButtonClick(ScreenGraph);
    QCoreApplication::processEvents();
    expectApart("chosen after a start with the settings screen in front");
}

TEST_F(GraphSwitchTest, GraphOptionItemsFollowTheHoldSetting)
{
    gIntStartupChoice = StartNone;
    const int32_t hold = amp().image().gTypParamImage.lngHold;
    amp().image().gTypParamImage.lngHold = 0;   // no hold on the channel: the hold graph is refused
    main->M_GRAPH_HOLD->trigger();
    EXPECT_EQ(gIntGraphOption, 0);
    EXPECT_TRUE(main->M_GRAPH_NOR->isChecked());
    EXPECT_FALSE(main->M_GRAPH_HOLD->isEnabled());
    EXPECT_FALSE(main->M_GRAPH->menuAction()->isVisible());   // never shown
    amp().image().gTypParamImage.lngHold = hold;
}

} // namespace
