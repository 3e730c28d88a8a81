// The main window's toolbar, menus and comment line, offline over fallback screens.
#include "test_support/main_window_test_support.h"

#include "frame/core/own_strings.h"
#include "frame/shell/window_layout.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <stdexcept>

using namespace mainwin_test;

namespace {

struct ModeCase {
    int button;
    const char* screen;   // nullptr: the mode has no screen
};

class ToolbarModeTest : public MainWindowFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ToolbarModeTest, ButtonSwitchesToItsModeAndShowsItsScreen)
{
    const ModeCase& c = GetParam();
    main->barToolbar_ButtonClick(c.button);
    EXPECT_EQ(gBytScreenMode, c.button);
    if (c.screen) {
        EXPECT_TRUE(visible(c.screen)) << c.screen;
    }
    EXPECT_TRUE(main->barToolbar->isEnabled());
    EXPECT_EQ(gLngStartupRunning, 999);
}

// The keyboard reaches every mode: Tab stops on the buttons, Ctrl and the button's
// number press it.
TEST_P(ToolbarModeTest, ControlAndTheButtonsNumberSwitchesLikeAClick)
{
    const ModeCase& c = GetParam();
    if (c.button == ScreenAppCfg)
        GTEST_SKIP() << "AppCfg is not offered";
    gBytScreenMode = c.button == 1 ? ScreenGraph : ScreenMain;
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, static_cast<Qt::Key>(Qt::Key_0 + c.button), Qt::ControlModifier);
    EXPECT_EQ(gBytScreenMode, c.button);
    QWidget* button = main->barToolbar->widgetForAction(main->toolButtons[c.button - 1]);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
}

INSTANTIATE_TEST_SUITE_P(Modes, ToolbarModeTest,
                         ::testing::Values(ModeCase{1, "frmDigMain"}, ModeCase{2, "frmGrp_A#0"},
                                           ModeCase{3, "frmCfg"}, ModeCase{4, "frmLog"},
                                           ModeCase{5, nullptr}, ModeCase{6, nullptr},
                                           ModeCase{7, "frmIFUSetting"}));

// Arrows on the toolbar move the focus along its buttons, round the row's ends, and
// switch no screen; Enter, Return and Space choose the button's mode.
TEST_F(MainWindowFixture, ArrowsOnTheToolbarMoveTheFocusAndChooseNothing)
{
    main->show();
    QApplication::setActiveWindow(main);
    main->barToolbar_ButtonClick(ScreenLogging);
    ASSERT_EQ(gBytScreenMode, ScreenLogging);
    const auto button = [this](int mode) { return main->barToolbar->widgetForAction(main->toolButtons[mode - 1]); };
    button(ScreenLogging)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), button(ScreenLogging));
    const struct {
        Qt::Key key;
        int focused;   // the mode of the button that has the focus after the key
    } steps[] = {
        {Qt::Key_Left, ScreenSettings}, {Qt::Key_Up, ScreenGraph}, {Qt::Key_Left, ScreenMain},
        {Qt::Key_Up, ScreenIfu},          // round the row's start (AppCfg is not offered)
        {Qt::Key_Left, ScreenOneShot},
        {Qt::Key_Down, ScreenIfu},
        {Qt::Key_Right, ScreenMain},      // round its end
        {Qt::Key_Down, ScreenGraph},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focused);
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), button(step.focused));
        EXPECT_EQ(gBytScreenMode, ScreenLogging);
    }
    const struct {
        Qt::Key key;
        int mode;
    } chosen[] = {{Qt::Key_Return, ScreenGraph}, {Qt::Key_Enter, ScreenSettings}, {Qt::Key_Space, ScreenMain}};
    for (const auto& choice : chosen) {
        SCOPED_TRACE(choice.mode);
        button(choice.mode)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), choice.key);
        EXPECT_EQ(gBytScreenMode, choice.mode);
    }
}

// The main window is titled by the program from the start, before any screen is shown,
// not by the design caption of its label file.
TEST_F(MainWindowFixture, TitledByTheProgramBeforeAnyScreen)
{
    EXPECT_EQ(main->windowTitle(), fnkLoadAppString(1));
    EXPECT_NE(main->windowTitle(), QStringLiteral("Varnholt"));
}

// The logo stays in the toolbar beside the mode buttons at every width, also with a
// long comment, and no overflow button takes it away.
TEST_F(MainWindowFixture, LogoStaysInTheToolbarAtEveryWidth)
{
    QString comment = QStringLiteral("a comment long enough to fill any toolbar on its own line#second line");
    for (const int widthPx : {1280, 1024, 800}) {
        main->QWidget::resize(widthPx, 600);
        QCoreApplication::processEvents();
        QString text = comment;
        main->subSetComment(text);
        subPlaceSidePanels();
        QCoreApplication::processEvents();
        const QRect logo = main->frmLogo->geometry();
        EXPECT_TRUE(main->frmLogo->isVisible()) << widthPx;
        EXPECT_EQ(main->frmLogo->parentWidget(), main->barToolbar) << widthPx;
        EXPECT_TRUE(main->barToolbar->rect().contains(logo)) << widthPx;
        for (QAction* button : main->toolButtons) {
            QWidget* w = main->barToolbar->widgetForAction(button);
            EXPECT_FALSE(w && w->isVisible() && w->geometry().intersects(logo)) << widthPx;
        }
        const auto extension = main->barToolbar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_FALSE(extension && extension->isVisible()) << widthPx;
    }
}

// The toolbar shows which screen is shown: the button of its mode stands pressed, and
// none while no screen is open.
TEST_F(MainWindowFixture, TheShownScreensButtonStandsPressed)
{
    auto pressed = [this] {
        QList<int> out;
        for (int i = 0; i < main->toolButtons.size(); ++i)
            if (main->toolButtons[i]->isChecked())
                out << i + 1;
        return out;
    };
    main->showModeOnToolbar();
    EXPECT_EQ(pressed(), QList<int>{});   // the current mode's screen is not open yet
    for (const int mode : {ScreenLogging, ScreenSettings, ScreenMain}) {
        main->barToolbar_ButtonClick(mode);
        EXPECT_EQ(pressed(), QList<int>{mode});
    }
    // A screen that becomes active changes the mode, and the toolbar follows.
    gBytScreenMode = ScreenLogging;
    main->subRedoSwitch();
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed(), QList<int>{ScreenLogging});
}

// Each mode button tells its shortcut: in its tool tip, and as the key binding of its
// press action for screen readers, named by its caption in either language.
TEST_F(MainWindowFixture, ModeButtonsAnnounceTheirShortcuts)
{
    for (int button = 1; button <= 7; ++button) {
        QWidget* widget = main->barToolbar->widgetForAction(main->toolButtons[button - 1]);
        ASSERT_NE(widget, nullptr) << button;
        const QString keys = QKeySequence(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(Qt::Key_0 + button)))
                                 .toString(QKeySequence::NativeText);
        EXPECT_TRUE(widget->toolTip().contains(keys)) << widget->toolTip().toStdString();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_EQ(iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{keys});
        EXPECT_EQ(iface->text(QAccessible::Name), main->toolButtons[button - 1]->text().trimmed());
        EXPECT_EQ(iface->role(), QAccessible::Button);
    }
    // A caption set later (the window texts of the other language) keeps the shortcut.
    main->toolButtons[0]->setText(QStringLiteral("Haupt"));
    QWidget* first = main->barToolbar->widgetForAction(main->toolButtons[0]);
    EXPECT_TRUE(first->toolTip().startsWith(QStringLiteral("Haupt")));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name), QStringLiteral("Haupt"));
}

TEST_F(MainWindowFixture, ShortcutDoesNothingWhileTheToolbarIsHeld)
{
    gBytScreenMode = ScreenMain;
    main->barToolbar->setEnabled(false);
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_4, Qt::ControlModifier);
    main->barToolbar->setEnabled(true);
    EXPECT_EQ(gBytScreenMode, ScreenMain);
}

// A mode whose window opens over the current screen (one-shot) runs it and leaves the
// screen and the mode before as they were.
TEST_F(MainWindowFixture, AModeShownOverTheScreenKeepsTheModeBefore)
{
    struct OverScreen : shell::ModeScreen {
        int runs = 0;
        bool runOverCurrentScreen() override
        {
            ++runs;
            return true;
        }
    } oneShot;
    shell::screenRegistry().setModeScreen(ScreenOneShot, &oneShot);
    main->barToolbar_ButtonClick(ScreenMain);
    ASSERT_TRUE(visible("frmDigMain"));
    calls.clear();
    main->barToolbar_ButtonClick(ScreenOneShot);
    shell::screenRegistry().setModeScreen(ScreenOneShot, nullptr);
    EXPECT_EQ(oneShot.runs, 1);
    EXPECT_EQ(gBytScreenMode, ScreenMain);
    EXPECT_TRUE(visible("frmDigMain"));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(main->barToolbar->isEnabled());
}

TEST_F(MainWindowFixture, ClickWithAnOpenDialogResetsTheCounterAndSwitches)
{
    gIntOpenDialogs = 2;
    main->barToolbar_ButtonClick(ScreenLogging);
    EXPECT_EQ(gIntOpenDialogs, 0);
    EXPECT_TRUE(visible("frmLog"));
}

TEST_F(MainWindowFixture, GraphClickWhileTheAcquisitionTimerRunsOnlyEnablesTheToolbar)
{
    graph.holdsToolbarFn = [] { return true; };
    main->barToolbar_ButtonClick(ScreenGraph);
    EXPECT_FALSE(visible("frmGrp_A#0"));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(main->barToolbar->isEnabled());
}

TEST_F(MainWindowFixture, ClickOnTheOpenModeOnlyActivatesIt)
{
    gLngStartupRunning = 0;   // the first switch after the start reads all settings
    main->barToolbar_ButtonClick(ScreenSettings);
    ASSERT_TRUE(visible("frmCfg"));
    ASSERT_EQ(calls.count(QStringLiteral("readAll")), 1);
    screen("frmCfg")->move(1500, 1200, screen("frmCfg")->width(), screen("frmCfg")->height());

    main->barToolbar_ButtonClick(ScreenSettings);
    EXPECT_EQ(calls.count(QStringLiteral("readAll")), 1);   // no second read
    EXPECT_EQ(screen("frmCfg")->left(), 1500);               // not placed again
    EXPECT_EQ(screen("frmCfg")->top(), 1200);
}

TEST_F(MainWindowFixture, ToolbarComesBackAfterAnErrorInTheClick)
{
    readAllThrows = true;
    main->barToolbar_ButtonClick(ScreenSettings);
    EXPECT_TRUE(main->barToolbar->isEnabled());
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown().last().text.contains(QStringLiteral("boom")));
}

TEST_F(MainWindowFixture, DifferingConfigurationSetsAreAnnouncedOnEveryClick)
{
    gTypAppConfigCopy.lngCurrentBank = gTypAppConfig.lngCurrentBank + 1;
    main->barToolbar_ButtonClick(ScreenLogging);
    EXPECT_EQ(boxesShown(), 1);
    gTypAppConfigCopy = gTypAppConfig;
    main->barToolbar_ButtonClick(ScreenMain);
    EXPECT_EQ(boxesShown(), 1);
}

struct IfuCase {
    const char* suffix;
    int online;
    bool visible;
};

class IfuButtonTest : public ::testing::TestWithParam<IfuCase> {};

TEST_P(IfuButtonTest, ShownForSuffixTwoOrOffline)
{
    const IfuCase& c = GetParam();
    EXPECT_EQ(shell::ifuButtonVisible(QString::fromLatin1(c.suffix), c.online), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Suffixes, IfuButtonTest,
                         ::testing::Values(IfuCase{"2", 1, true}, IfuCase{"1", 1, false}, IfuCase{"", 1, false},
                                           IfuCase{"1", 0, true}, IfuCase{"", 0, true}));

struct CommentCase {
    const char* in;
    const char* shown;
};

class CommentTest : public MainWindowFixture, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(CommentTest, ShowsAtMostTwoLines)
{
    QString text = QString::fromLatin1(GetParam().in);
    main->subSetComment(text);
    EXPECT_EQ(main->lblComment->text(), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Comments, CommentTest,
                         ::testing::Values(CommentCase{"#one#two#three", "one\ntwo"},
                                           CommentCase{"plain", "plain"}, CommentCase{"a#b", "a\nb"},
                                           CommentCase{"", ""}));

// The toolbar's comment is spoken by what it says: nothing while it is empty.
TEST_F(MainWindowFixture, AnEmptyCommentIsSilentOnTheAccessibilityBus)
{
    const auto spoken = [](QWidget* w) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(w);
        return view ? view->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    for (const char* comment : {"", "#Line A#Line B", ""}) {
        QString text = QString::fromLatin1(comment);
        main->subSetComment(text);
        EXPECT_EQ(spoken(main->lblComment), main->lblComment->text().isEmpty() ? QString() : QStringLiteral("Line A\nLine B"))
            << comment;
        EXPECT_EQ(spoken(main->frmComment), QString()) << comment;
        EXPECT_EQ(main->lblComment->accessibleDescription(), QStringLiteral("lblComment"));
    }
}

// Both lines of a two-line comment show whole: the label is as high as two lines of its
// font, and neither its frame nor the toolbar cuts it.
TEST_F(MainWindowFixture, BothLinesOfTheCommentShowWhole)
{
    QString text = QStringLiteral("#Bank 1: Line A#second line of the comment");
    main->subSetComment(text);
    QCoreApplication::processEvents();
    const QFontMetrics metrics(main->lblComment->font());
    const int needed = 2 * metrics.lineSpacing();
    QWidget* label = main->lblComment;
    EXPECT_GE(label->height(), needed);
    const QRect shown = label->visibleRegion().boundingRect();
    EXPECT_GE(shown.height(), needed) << "cut to " << shown.height() << " of " << needed << " pixels";
}

TEST_F(MainWindowFixture, MenusCarryTheirNamesAndTheHiddenEntriesStayHidden)
{
    for (QAction* item : {main->M_DISPLAY, main->M_QUIT, main->M_FOLDER, main->M_ARRANGE, main->M_CONFIG,
                          main->M_CONTENTS, main->M_VERSION})
        EXPECT_TRUE(item->isVisible()) << item->objectName().toStdString();
    EXPECT_FALSE(main->M_IMPORT->isVisible());
    EXPECT_FALSE(main->M_EXPORT->isEnabled());
    EXPECT_FALSE(main->M_GRAPH->menuAction()->isVisible());
    ASSERT_EQ(main->toolButtons.size(), 7);
    for (QAction* button : main->toolButtons) {   // offline every mode with a screen has its button
        if (button != main->toolButtons[ScreenAppCfg - 1]) {
            EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
        }
    }
}

// The desktop's keys: Ctrl+Q is Exit (its question; Cancel keeps the program) and F1 is
// Help Contents, pressed where the focus is; the menus show both keys beside the items.
TEST_F(MainWindowFixture, CtrlQExitsAndF1OpensHelpContents)
{
    EXPECT_EQ(main->M_QUIT->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(main->M_CONTENTS->shortcut(), QKeySequence(QStringLiteral("F1")));
    for (QAction* item : {main->M_QUIT, main->M_CONTENTS}) {
        QMenu* menu = qobject_cast<QMenu*>(item->parent());
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(item));   // a menu item's key shows beside it
    }
    QApplication::setActiveWindow(main);
    main->barToolbar->widgetForAction(main->toolButtons[0])->setFocus();
    ASSERT_NE(QApplication::focusWidget(), nullptr);

    QSignalSpy help(main->M_CONTENTS, &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
    boxes.clear();

    boxes.answer(plat::MbCancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(boxesShown(), 1);
    EXPECT_EQ(boxes.shown().front().text, fnkLoadAppString(9903));
    EXPECT_EQ(end.ends, 0);
    EXPECT_TRUE(main->isVisible());
}

// AppCfg has no screen: its button is not offered, and its shortcut does nothing.
TEST_F(MainWindowFixture, AppCfgIsNotOffered)
{
    EXPECT_FALSE(main->toolButtons[ScreenAppCfg - 1]->isVisible());
    gBytScreenMode = ScreenMain;
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(gBytScreenMode, ScreenMain);
}

TEST_F(MainWindowFixture, GraphOptionItemsSetTheOptionAndCheckOneItem)
{
    main->M_GRAPH_PV->trigger();
    EXPECT_EQ(gIntGraphOption, GraphMultiPresent);
    EXPECT_TRUE(main->M_GRAPH_PV->isChecked());
    EXPECT_FALSE(main->M_GRAPH_NOR->isChecked());
}

TEST_F(MainWindowFixture, ActivationRedoesASwitchThatAnOpenDialogHeldBack)
{
    gBytScreenMode = ScreenLogging;
    gIntOpenDialogs = 1;
    main->subRedoSwitch();
    EXPECT_EQ(gIntSwitchOnActivate, 1);
    EXPECT_FALSE(visible("frmLog"));
    gIntOpenDialogs = 0;
    main->setWindowState(ctl::kVbNormal);
    main->onActivate();
    EXPECT_EQ(gIntSwitchOnActivate, 0);
    EXPECT_TRUE(visible("frmLog"));
}

} // namespace
