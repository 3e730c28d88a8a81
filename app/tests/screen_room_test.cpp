// The program's own screens in the room beside the docked panels: Arrange Windows shows
// each one whole left of the panel column, and a maximised screen leaves the panels in
// view.
#include "test_support/main_window_test_support.h"

#include "link/amplifier.h"
#include "link/system_image.h"
#include "app/tests/program_screens_of_test.h"
#include "frame/shell/window_layout.h"

#include "frame/shell/screen_registry.h"
#include "monitoring/graph/graph_window.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include "test_support/program_graph_model.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>

using namespace mainwin_test;

namespace {

class ScreenRoomTest : public MainWindowFixture {
protected:
    void registerScreens() override { program.registerOver(amp()); }
    apptest::ProgramScreensOfTest program;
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

// Screens stored from a larger main window (1590 x 1150, at its right and bottom) come
// back at the next start left of the docked panels of a main window of 1066 x 800, and
// above the area's bottom edge: the logging screen's Save and sampling interval in view.
TEST_F(ScreenRoomTest, AStoredPlaceFromALargerMainWindowComesBackLeftOfThePanels)
{
    const struct {
        unsigned char mode;
        const char* name;
        int32_t *top, *left, *width, *height;
    } cases[] = {
        {ScreenLogging, "frmLog", &gLngLogTop, &gLngLogLeft, &gLngLogWidth, &gLngLogHeight},
        {ScreenSettings, "frmCfg", &gLngCfgTop, &gLngCfgLeft, &gLngCfgWidth, &gLngCfgHeight},
        {ScreenIfu, "frmIFUSetting", &gLngIfuTop, &gLngIfuLeft, &gLngIfuWidth, &gLngIfuHeight},
        {ScreenMain, "frmDigMain", &gLngDigTop, &gLngDigLeft, &gLngDigWidth, &gLngDigHeight},
    };
    main->move(0, 0, 1066 * 15, 800 * 15);
    QCoreApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Its place in the larger window: beside that window's panel column, low down.
        *c.left = (1590 - 800 + 617 - 500) * 15;
        *c.top = 520 * 15;
        *c.width = 480 * 15;
        *c.height = 510 * 15;
        open(c.mode);
        ctl::Form* form = screen(c.name);
        ASSERT_TRUE(form && form->visible());
        EXPECT_GE(form->left(), 0);
        EXPECT_LE(place(form).right() + 1, panelColumn()) << "reaches under the panels";
        EXPECT_LE(place(form).bottom() + 1, main->scaleHeight()) << "reaches below the area";
        if (c.mode != ScreenMain) {   // the digital display takes its size from its cells
            EXPECT_EQ(form->width(), 480 * 15) << "keeps its size";
        }
    }
    // The logging screen's sampling interval, Start and Save stand clear of every panel.
    open(ScreenLogging);
    ctl::Form* log = screen("frmLog");
    QMdiArea* area = main->area();
    for (QWidget* control : log->findChildren<QWidget*>()) {
        const QString name = control->accessibleDescription();
        if (name != QLatin1String("cmdSave") && name != QLatin1String("cmdRun") && name != QLatin1String("cmbBufferDiff"))
            continue;
        const QRect r(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        for (const QString& panel : shell::sidePanelNames())
            if (ctl::Form* p = shell::screenIfCreated(panel); p && p->visible()) {
                EXPECT_FALSE(p->subWindow()->geometry().intersects(r)) << name.toStdString() << " under " << panel.toStdString();
            }
    }
}

// Arrange Windows with the settings, logging and graph screens open keeps the screen in
// use with its panels, covers none of the screens' OK, Cancel, Start and Save, and gives
// every graph window room for its chart, at the sizes the main window opens at and more.
TEST_F(ScreenRoomTest, ArrangeKeepsTheScreenInUseAndCoversNoButton)
{
    const QSize sizes[] = {{1066, 800}, {1280, 1024}, {1590, 1150}, {1024, 768}};
    const unsigned char modes[] = {ScreenLogging, ScreenSettings, ScreenGraph};
    const QRegularExpression keyButton(QStringLiteral("^(cmdSettei|cmdCancel|cmdRun|cmdSave)\\b"));
    for (const QSize& size : sizes) {
        for (unsigned char mode : modes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mode " << int(mode));
            main->move(0, 0, size.width() * 15, size.height() * 15);
            gIntGrpWindowCount = 2;
            for (unsigned char opened : {ScreenSettings, ScreenGraph, ScreenLogging})
                if (opened != mode)
                    open(opened);
            open(mode);
            const int activeGraph = shell::activeGraphNumber;
            fnkArrangeDisplay();
            QCoreApplication::processEvents();

            EXPECT_EQ(gBytScreenMode, mode);
            EXPECT_EQ(shell::activeGraphNumber, activeGraph);
            EXPECT_EQ(visible("frmGrpSensor"), mode == ScreenGraph) << "the graph panel";
            EXPECT_EQ(visible("frmCommonOffline"), mode == ScreenSettings) << "the settings panel";
            EXPECT_EQ(visible("frmCfgBank"), mode != ScreenSettings) << "the bank panel";

            QMdiArea* area = main->area();
            const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
            for (const char* name : {"frmCfg", "frmLog"}) {
                ctl::Form* form = screen(name);
                ASSERT_TRUE(form && form->visible()) << name;
                const qsizetype at = stack.indexOf(form->subWindow());
                int buttons = 0;
                for (QPushButton* button : form->findChildren<QPushButton*>()) {
                    if (!button->isVisibleTo(form) || !keyButton.match(button->accessibleDescription()).hasMatch())
                        continue;
                    ++buttons;
                    const QRect r(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
                    EXPECT_TRUE(area->viewport()->rect().contains(r)) << name << " " << button->accessibleDescription().toStdString();
                    for (qsizetype above = at + 1; above < stack.size(); ++above)
                        if (stack[above]->isVisible()) {
                            EXPECT_FALSE(stack[above]->geometry().intersects(r))
                                << button->accessibleDescription().toStdString() << " of " << name << " under "
                                << stack[above]->windowTitle().toStdString();
                        }
                }
                EXPECT_GE(buttons, 2) << name;
            }
            const QSize least = FrmGrpA::leastSizeWithChart();
            for (int n = 0; n < gIntGrpWindowCount; ++n) {
                ctl::Form* graph = shell::graphWindow(n);
                ASSERT_TRUE(graph && graph->visible());
                EXPECT_GE(graph->width(), least.width() * 15) << "graph window " << n;
                EXPECT_GE(graph->height(), least.height() * 15) << "graph window " << n;
                EXPECT_GE(graph->left(), 0);
                EXPECT_LE(place(graph).right() + 1, panelColumn()) << "graph window " << n;
                EXPECT_LE(place(graph).bottom() + 1, screen("frmGrpScale")->top()) << "graph window " << n;
                // Its chart: the five scale labels stand apart.
                if (auto* window = dynamic_cast<FrmGrpA*>(graph)) {
                    EXPECT_GE(window->picGrp1->height(), 4 * window->lblScaleY(0)->height()) << "graph window " << n;
                }
            }
        }
    }
}

// Arrange Windows with the settings, logging, interface-unit and graph screens open
// leaves every row of buttons of every screen in view (the interface unit's Initialize,
// Load and Save above its OK and Cancel too), whichever screen is in use, in Japanese and
// in English, at the sizes the main window opens at and more.
class ArrangeButtonRowsTest : public ScreenRoomTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ScreenRoomTest::SetUp();
        ASSERT_TRUE(startup_test::loadLanguage(GetParam()));
        gLngEnglish = GetParam() ? 1 : 0;
        // Offline, the program works with one amplifier of the air-particle type.
        amp().image().gAryAmpType.assign(2, 6);
    }
    void TearDown() override
    {
        ScreenRoomTest::TearDown();
        amp().image().gAryAmpType.assign(2, 0);
        ASSERT_TRUE(startup_test::loadLanguage(true));
    }
};

TEST_P(ArrangeButtonRowsTest, EveryRowOfButtonsStaysInView)
{
    const QSize sizes[] = {{1024, 768}, {1066, 800}, {1280, 1024}, {1920, 1200}};
    const unsigned char modes[] = {ScreenIfu, ScreenSettings, ScreenLogging, ScreenGraph};
    const char* const screens[] = {"frmCfg", "frmLog", "frmIFUSetting"};
    for (const QSize& size : sizes) {
        for (unsigned char mode : modes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mode " << int(mode));
            main->move(0, 0, size.width() * 15, size.height() * 15);
            gIntGrpWindowCount = 2;
            for (unsigned char opened : {ScreenSettings, ScreenGraph, ScreenLogging, ScreenIfu})
                if (opened != mode)
                    open(opened);
            main->barToolbar_ButtonClick(mode);
            QCoreApplication::processEvents();
            ASSERT_EQ(gBytScreenMode, mode);
            fnkArrangeDisplay();
            QCoreApplication::processEvents();
            EXPECT_EQ(gBytScreenMode, mode);

            QMdiArea* area = main->area();
            const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
            for (const char* name : screens) {
                ctl::Form* form = screen(name);
                ASSERT_TRUE(form && form->visible()) << name;
                const qsizetype at = stack.indexOf(form->subWindow());
                int buttons = 0;
                for (QPushButton* button : form->findChildren<QPushButton*>()) {
                    if (!button->isVisibleTo(form))
                        continue;
                    ++buttons;
                    const QRect r(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
                    const std::string what = std::string(name) + " " + button->accessibleDescription().toStdString();
                    EXPECT_TRUE(area->viewport()->rect().contains(r)) << what;
                    for (qsizetype above = at + 1; above < stack.size(); ++above)
                        if (stack[above]->isVisible()) {
                            EXPECT_FALSE(stack[above]->geometry().intersects(r))
                                << what << " under " << stack[above]->windowTitle().toStdString();
                        }
                }
                EXPECT_GE(buttons, 2) << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ArrangeButtonRowsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Japanese"; });

} // namespace
