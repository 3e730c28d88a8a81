// The graph's host in a program with a main window works on the main window it was
// handed and the screens' locks, never on another main window that happens to exist: the
// File, Option and Help menus and the toolbar while a run goes on, the settings screens
// locked, the caption's comment cleared, a closed graph window hidden, and the
// GraphOption menu, which the graph mode sets through the host.
#include "frame/config/view_file_globals.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/main_window_reach.h"
#include "frame/shell/screen_locks.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/shared_reset.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "test_support/main_window_test_support.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <memory>
#include "test_support/program_graph_model.h"

using namespace mainwin_test;

namespace {

// Another main window with the same menus and toolbar, which the host must leave alone.
struct OtherMainWindow {
    OtherMainWindow()
    {
        for (const char* name : {"M_FILE", "M_OPTION", "M_HELP", "M_GRAPH"}) {
            QMenu* menu = form.menuBar()->addMenu(QString::fromLatin1(name));
            menu->menuAction()->setObjectName(QString::fromLatin1(name));
            menus.push_back(menu->menuAction());
        }
        menus.back()->setEnabled(false);   // the GraphOption menu starts disabled
        toolbar = new QToolBar(&form);
        toolbar->setObjectName(QStringLiteral("barToolbar"));
        form.addToolBar(toolbar);
        form.show();
    }
    ctl::MdiMainForm form{QStringLiteral("frmMAIN")};
    std::vector<QAction*> menus;
    QToolBar* toolbar = nullptr;
};

class GraphMainWindowHost : public MainWindowFixture {
protected:
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        mon::resetGraphLibrary(testsupport::programGraphModel());
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
    }
    mon::GraphModel graphModel;
    mon::MonitoringServices services;
    shell::ScreenLocks screens;
    shell::MainWindowReach reach;
    mon::MainWindowGraphHost host{services, &screens, &reach};
    OtherMainWindow other;
};

TEST_F(GraphMainWindowHost, ARunLocksTheMenusToolbarAndOtherScreensOfItsMainWindow)
{
    ctl::Form* settings = screen("frmCfg");
    ctl::Form* unit = screen("frmIFUSetting");
    unit->show();
    ctl::Form* log = screen("frmLog");
    log->show();

    host.enableMainMenus(false);
    host.lockOtherScreens(true);
    for (QMenu* menu : {main->M_FILE, main->M_OPTION, main->M_HELP})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->menuAction()->objectName().toStdString();
    EXPECT_FALSE(main->barToolbar->isEnabled());
    EXPECT_FALSE(settings->isEnabled()) << "made, not shown: locked as well";
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_FALSE(log->isEnabled()) << "its Start would end the run without a word";
    for (size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(other.menus[k]->isEnabled()) << "another main window keeps its menus";
    EXPECT_TRUE(other.toolbar->isEnabled());

    host.enableMainMenus(true);
    host.lockOtherScreens(false);
    for (QMenu* menu : {main->M_FILE, main->M_OPTION, main->M_HELP})
        EXPECT_TRUE(menu->menuAction()->isEnabled());
    EXPECT_TRUE(main->barToolbar->isEnabled());
    EXPECT_TRUE(settings->isEnabled());
    EXPECT_TRUE(unit->isEnabled());
    EXPECT_TRUE(log->isEnabled());
}

TEST_F(GraphMainWindowHost, TheCommentIsClearedAndAClosedGraphWindowHidden)
{
    QString comment = QStringLiteral("#a wave file");
    main->subSetComment(comment);
    ASSERT_FALSE(main->lblComment->text().isEmpty());
    host.clearCaptionAndComment();
    EXPECT_TRUE(main->lblComment->text().isEmpty());

    ctl::Form* graph = screen("frmGrp_A#0");
    graph->show();
    host.hideGraphWindow(graph);
    EXPECT_FALSE(graph->isVisible());
}

// The graph mode sets the GraphOption items of the host's main window, whether it asks
// for the mode menu itself or as a graph window is placed: without a hold setting the hold
// graph is neither allowed nor chosen, and the normal graph is checked in its place.
TEST_F(GraphMainWindowHost, TheGraphModeSetsTheGraphOptionItemsThroughItsHost)
{
    gIntStartupChoice = StartNone;
    amp().image().gTypParamImage.lngHold = 0;
    mon::GraphScreen graph(graphModel, host, services, amp(), amp());
    shell::ScreenRegistry& registry = shell::screenRegistry();
    mon::registerGraphScreens(registry, graph);
    using Ask = void (*)(shell::ModeScreen&);
    for (Ask ask : {Ask([](shell::ModeScreen& mode) { mode.setModeMenu(); }),
                    Ask([](shell::ModeScreen& mode) { mode.prepareWindow(0, nullptr); })}) {
        gIntGraphOption = 1;
        main->M_GRAPH_HOLD->setEnabled(true);
        main->M_GRAPH_HOLD->setChecked(true);
        main->M_GRAPH_NOR->setChecked(false);
        ask(registry.modeScreen(ScreenGraph));
        EXPECT_EQ(gIntGraphOption, 0);
        EXPECT_TRUE(main->M_GRAPH_NOR->isChecked());
        EXPECT_FALSE(main->M_GRAPH_HOLD->isChecked());
        EXPECT_FALSE(main->M_GRAPH_HOLD->isEnabled());
    }
    gIntStartupChoice = StartOffline;
    gIntGraphOption = 0;
}

} // namespace
