// The program's screen registrations: every screen and panel window the shell can open
// is made by its screen folder's own factory.
#include "test_support/main_window_test_support.h"

#include "link/amplifier.h"
#include "app/program_startup_steps.h"
#include "app/tests/program_screens_of_test.h"
#include "monitoring/logging/log_hooks.h"
#include "monitoring/shared/monitoring_services.h"
#include "test_support/program_graph_model.h"

#include <QWidget>

using namespace mainwin_test;

namespace {

class ScreenWiring : public MainWindowFixture {
protected:
    void registerScreens() override { program.registerOver(amp()); }
    apptest::ProgramScreensOfTest program;
};

} // namespace

TEST_F(ScreenWiring, EveryScreenAndPanelWindowIsTheBuiltOne)
{
    QStringList names = shell::modeScreenNames() + shell::sidePanelNames();
    names << QStringLiteral("frmGrp_A");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(shell::screenRegistry().hasWindow(name));
        ctl::Form* window = name == QLatin1String("frmGrp_A") ? shell::graphWindow(0) : shell::screenWindow(name);
        ASSERT_NE(window, nullptr);
        // A built window carries its controls; an empty window is no screen.
        EXPECT_FALSE(window->findChildren<QWidget*>().isEmpty());
    }
}

// The program registers its screens once, before the start-up; the start-up's main window
// comes up over those very screens, registering nothing anew.
TEST_F(ScreenWiring, TheStartUpsMainWindowKeepsTheScreensRegisteredBefore)
{
    ScriptedScreen registeredBefore;
    shell::screenRegistry().setModeScreen(ScreenLogging, &registeredBefore);
    ProgramStartupSteps steps(amp(), program.monitoring);
    steps.showMainWindow();
    main = &frmMAIN(amp());
    EXPECT_EQ(&shell::screenRegistry().modeScreen(ScreenLogging), &registeredBefore);
    shell::screenRegistry().setModeScreen(ScreenLogging, nullptr);
}

// The digital display's service, which the channel change, logging and the teaching
// panel are handed, stops and restarts the polling of the display the program made.
TEST_F(ScreenWiring, TheDigitalDisplaysServiceStopsAndRestartsItsPolling)
{
    ASSERT_NE(shell::screenWindow(QStringLiteral("frmDigMain")), nullptr);
    mon::DigitalService& digital = program.monitoring.digital();
    shell::ModeScreen& display = shell::screenRegistry().modeScreen(ScreenMain);
    for (int interval : {1, 0}) {
        digital.setPollInterval(interval);
        EXPECT_EQ(display.timerInterval(), interval);
        EXPECT_EQ(digital.pollInterval(), interval);
    }
    // A logging run stops it at its start and, at its end, has it poll again at once.
    mon::RegistryLogNeighbours logging(program.monitoring);
    digital.setPollInterval(1000);
    logging.setDigitalPolling(false);
    EXPECT_EQ(display.timerInterval(), 0);
    logging.setDigitalPolling(true);
    EXPECT_EQ(display.timerInterval(), 1);
}
