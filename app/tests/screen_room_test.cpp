// The program's own screens in the room beside the docked panels: Arrange Windows shows
// each one whole left of the panel column, and a maximised screen leaves the panels in
// view.
#include "test_support/main_window_test_support.h"

#include "link/amplifier.h"
#include "app/screen_wiring.h"
#include "frame/shell/window_layout.h"

#include <QCoreApplication>

using namespace mainwin_test;

namespace {

class ScreenRoomTest : public MainWindowFixture {
protected:
    void registerScreens() override { startup::registerScreens(amp()); }
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->setWindowState(ctl::kVbNormal);
        main->move(0, 0, 1024 * 15, 768 * 15);
    }
    void open(unsigned char mode)
    {
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
        QCoreApplication::processEvents();
    }
    static QRect place(const ctl::Form* form) { return QRect(form->left(), form->top(), form->width(), form->height()); }
    // Whether every control the screen shows lies inside its window (nothing is cut).
    static bool showsAllControls(ctl::Form* form)
    {
        return QRect(QPoint(0, 0), form->QWidget::size()).contains(form->childrenRect());
    }
    int panelColumn() const { return screen("frmCfgBank")->left(); }
};

TEST_F(ScreenRoomTest, ArrangedScreensStandWholeLeftOfThePanels)
{
    const char* const names[] = {"frmCfg", "frmLog", "frmIFUSetting"};
    open(ScreenSettings);
    open(ScreenLogging);
    open(ScreenIfu);
    for (const char* name : names)
        ASSERT_TRUE(visible(name)) << name;
    fnkArrangeDisplay();
    QCoreApplication::processEvents();
    for (const char* name : names) {
        ctl::Form* form = screen(name);
        EXPECT_TRUE(showsAllControls(form)) << name << " is cut: " << form->QWidget::width() << " < "
                                            << form->childrenRect().right() + 1;
        EXPECT_GE(form->left(), 0) << name;
        EXPECT_LE(place(form).right() + 1, panelColumn()) << name << " reaches into the panel column";
    }
}

// Maximised, each screen fills the room left of the panel column: the panels of its mode
// stay in view beside it.
TEST_F(ScreenRoomTest, MaximisedScreensLeaveThePanelsInView)
{
    const struct {
        unsigned char mode;
        const char* window;
    } cases[] = {{ScreenMain, "frmDigMain"}, {ScreenGraph, "frmGrp_A#0"}, {ScreenSettings, "frmCfg"},
                 {ScreenLogging, "frmLog"},  {ScreenIfu, "frmIFUSetting"}};
    const QString caption = main->windowTitle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        open(c.mode);
        ctl::Form* form = screen(c.window);
        ASSERT_TRUE(form && form->visible());
        const QRect normal = place(form);
        const bool sizable = form->maxButton() && form->borderStyle() == ctl::kVbSizable;
        if (sizable)
            form->subWindow()->showMaximized();   // the title bar's maximise button
        else
            form->setWindowState(ctl::kVbMaximized);   // a stored state: no button offers it
        QCoreApplication::processEvents();
        EXPECT_EQ(form->windowState(), ctl::kVbMaximized);
        if (sizable) {
            EXPECT_EQ(place(form).right() + 1, panelColumn());
        } else {
            // A fixed border keeps its size, at the room's corner.
            EXPECT_EQ(place(form), QRect(QPoint(0, 0), normal.size()));
        }
        int panelsInView = 0;
        for (const QString& name : shell::sidePanelNames()) {
            ctl::Form* panel = shell::screenIfCreated(name);
            // The wave and cursor information stand over the graph area, not in the column.
            if (!panel || !panel->visible() || name == QLatin1String("frmGrpScale") || name == QLatin1String("frmGrpCursor"))
                continue;
            ++panelsInView;
            EXPECT_FALSE(place(form).intersects(place(panel))) << name.toStdString() << " is covered";
        }
        EXPECT_GE(panelsInView, 1);
        EXPECT_EQ(main->windowTitle().contains(QLatin1Char('[')), false) << main->windowTitle().toStdString();
        form->setWindowState(ctl::kVbNormal);
        EXPECT_EQ(form->windowState(), ctl::kVbNormal);
        EXPECT_EQ(place(form), normal);
    }
    EXPECT_TRUE(main->windowTitle() == caption || main->windowTitle().startsWith(caption));
}

} // namespace
