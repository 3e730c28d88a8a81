// The program's screen registrations: every screen and panel window the shell can open
// is made by its screen folder's own factory.
#include "test_support/main_window_test_support.h"

#include "link/amplifier.h"
#include "app/screen_wiring.h"
#include "test_support/program_graph_model.h"

#include <QWidget>

using namespace mainwin_test;

namespace {

class ScreenWiring : public MainWindowFixture {
protected:
    void registerScreens() override { startup::registerScreens(testsupport::programGraphModel(), amp()); }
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
