#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/form.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/text_box.h"
#include "platform/vb_error.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using namespace ctl;

TEST(Twips, ConversionRoundsToWholePixels)
{
    struct Case { double twips; int pixels; };
    const Case cases[] = {{0, 0}, {15, 1}, {22, 1}, {23, 2}, {7.5, 1}, {-22.5, -2}, {12000, 800}};
    for (const auto& c : cases)
        EXPECT_EQ(pixelsFromTwips(c.twips), c.pixels) << c.twips;
}

TEST(ControlFlags, VisibleAndEnabledReadTheControlsOwnFlag)
{
    QWidget form;
    QLabel label(QStringLiteral("x"), &form);
    QLabel hidden(QStringLiteral("y"), &form);
    hidden.hide();
    // The form was never shown: its controls still read as they were set.
    EXPECT_TRUE(ownVisible(&label));
    EXPECT_FALSE(ownVisible(&hidden));
    EXPECT_FALSE(ownVisible(&form));
    form.setEnabled(false);
    EXPECT_TRUE(ownEnabled(&label));
    EXPECT_FALSE(label.isEnabled());
    label.setEnabled(false);
    form.setEnabled(true);
    EXPECT_FALSE(ownEnabled(&label));
    form.show();
    EXPECT_TRUE(ownVisible(&form));
    form.hide();
    EXPECT_TRUE(ownVisible(&label));
    // Hidden and shown again while the form is hidden: its own flag says shown.
    label.hide();
    EXPECT_FALSE(ownVisible(&label));
    label.show();
    EXPECT_TRUE(ownVisible(&label));
    EXPECT_FALSE(label.isVisible());
}

TEST(ControlNames, AccessibleNameIsCaptionWithoutAccessKeyNeverTheControlName)
{
    QLabel w;
    setControlName(&w, QStringLiteral("cmdSettei"));
    EXPECT_EQ(w.accessibleName(), QString());
    EXPECT_EQ(w.accessibleDescription(), QStringLiteral("cmdSettei"));
    setCaptionAccessibleName(&w, QStringLiteral("&Save && Quit"));
    EXPECT_EQ(w.accessibleName(), QStringLiteral("Save & Quit"));
    setCaptionAccessibleName(&w, QString());
    EXPECT_EQ(w.accessibleName(), QString());
}

TEST(Colors, LongValuesAndSystemColours)
{
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(kVbYellow), QColor(255, 255, 0));
    EXPECT_EQ(vbRGB(1, 2, 3), 0x030201u);
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(toQColor(kVbButtonFace), QApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(toQColor(kVbWindowBackground), QApplication::palette().color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(toQColor(0x800000FFu), QColor(Qt::black));   // unknown system index
}

TEST(Form, LoadOnceGeometryInTwipsAndUnloadCanBeCancelled)
{
    Form frm(QStringLiteral("frmCfg"));
    QStringList events;
    int cancelQuery = 1;
    frm.onLoad = [&] { events << "Load"; };
    frm.onQueryUnload = [&](int& cancel, int mode) {
        events << QStringLiteral("QueryUnload %1").arg(mode);
        cancel = cancelQuery;
    };
    frm.onUnload = [&](int&) { events << "Unload"; };
    frm.setCaption(QStringLiteral("Settings"));
    frm.load();
    frm.load();
    frm.move(1500, 750, 6000, 4500);
    EXPECT_EQ(frm.width(), 6000);
    EXPECT_EQ(frm.height(), 4500);
    frm.show();
    EXPECT_TRUE(frm.visible());
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Settings"));
    EXPECT_FALSE(frm.close());   // the user's close: cancelled by QueryUnload
    EXPECT_TRUE(frm.visible());
    cancelQuery = 0;
    EXPECT_TRUE(frm.unload());
    EXPECT_FALSE(frm.visible());
    EXPECT_FALSE(frm.loaded());
    EXPECT_EQ(events, (QStringList{"Load", "QueryUnload 0", "QueryUnload 1", "Unload"}));
}

TEST(Form, ModalShowReturnsWhenTheFormUnloads)
{
    Form dlg(QStringLiteral("frmOutSelect"));
    bool wasModal = false;
    dlg.onLoad = [&] {
        QTimer::singleShot(0, [&] {
            wasModal = dlg.isModalShown();
            dlg.unload();
        });
    };
    dlg.showModal();
    EXPECT_TRUE(wasModal);
    dlg.onLoad = nullptr;
    dlg.show();
    EXPECT_THROW(dlg.showModal(), plat::VbError);   // already shown modeless
    dlg.unload();
    EXPECT_FALSE(dlg.visible());
    EXPECT_FALSE(dlg.isModalShown());
}

TEST(MdiMainForm, ChildrenLiveInTheAreaWithStatesAndActivation)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    main.resize(800, 600);
    auto* a = new Form(QStringLiteral("frmDigMain"), &main);
    auto* b = new Form(QStringLiteral("frmCfg"), &main);
    QStringList events;
    a->onActivate = [&] { events << "a.Activate"; };
    a->onDeactivate = [&] { events << "a.Deactivate"; };
    b->onActivate = [&] { events << "b.Activate"; };
    main.show();
    a->show();
    b->show();
    a->move(150, 300, 3000, 2250);
    EXPECT_EQ(a->left(), 150);
    EXPECT_EQ(a->top(), 300);
    EXPECT_EQ(a->width(), 3000);
    EXPECT_EQ(a->subWindow()->mdiArea(), main.area());
    a->activate();
    b->activate();
    EXPECT_EQ(main.activeForm(), b);
    EXPECT_TRUE(events.contains("a.Activate"));
    EXPECT_TRUE(events.contains("a.Deactivate"));
    EXPECT_EQ(events.last(), QStringLiteral("b.Activate"));
    b->setWindowState(kVbMaximized);
    EXPECT_EQ(b->windowState(), kVbMaximized);
    b->setWindowState(kVbNormal);
    EXPECT_EQ(b->windowState(), kVbNormal);
    b->hide();
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(b->loaded());
}

// While a hold keeps the keyboard still, the children shown (from hidden) or asked to be
// activated run their Activate work in that order, once for each change, without taking
// the keyboard and without becoming the active child: the one active before stays so,
// with no Deactivate. A child already shown, or the one so activated last, runs nothing.
TEST(MdiMainForm, UnderAFocusHoldShownChildrenRunTheirActivateWithoutTakingTheKeyboard)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    main.resize(800, 600);
    QStringList events;
    auto* screen = new Form(QStringLiteral("frmDigMain"), &main);
    auto* button = new QPushButton(QStringLiteral("Edit"), screen);
    const auto child = [&](const char* name) {
        auto* form = new Form(QString::fromLatin1(name), &main);
        form->onActivate = [&events, form] { events << form->name() + QStringLiteral(".Activate"); };
        form->onDeactivate = [&events, form] { events << form->name() + QStringLiteral(".Deactivate"); };
        return form;
    };
    screen->onActivate = [&] { events << QStringLiteral("frmDigMain.Activate"); };
    screen->onDeactivate = [&] { events << QStringLiteral("frmDigMain.Deactivate"); };
    Form* header = child("frmCommon");
    Form* cfg = child("frmCfg");
    Form* sub = child("frmCfgSub");
    main.show();
    QApplication::setActiveWindow(&main);
    screen->show();
    screen->activate();
    button->setFocus();
    sub->show();
    screen->activate();
    ASSERT_EQ(main.activeForm(), screen);
    events.clear();
    {
        FocusHold hold(main.area());
        cfg->show();      // hidden before: activated
        header->show();   // hidden before: activated
        header->show();   // already shown: nothing
        sub->show();      // already shown: nothing
        header->activate();   // the one activated last: nothing
        cfg->activate();
        screen->activate();   // the active one, but another was activated since
    }
    EXPECT_EQ(events, (QStringList{"frmCfg.Activate", "frmCommon.Activate", "frmCfg.Activate", "frmDigMain.Activate"}));
    EXPECT_EQ(main.activeForm(), screen);
    EXPECT_EQ(QApplication::focusWidget(), button);
    // Once the hold has ended, nothing runs its work for it.
    EXPECT_FALSE(FocusHold::takesActivation(cfg));
}

// Setting the normal state keeps a child's place and size, shown or hidden, also when it
// was placed while hidden and when it comes back from the minimised or maximised state:
// it never shrinks to its title bar.
TEST(MdiMainForm, TheNormalStateKeepsAChildsPlaceAndSize)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    main.resize(1000, 800);
    main.show();
    struct Case {
        const char* what;
        int before;         // the state set first, while hidden
        bool shownBetween;  // shown and hidden again before the place is set
        bool shownAtEnd;
    };
    const Case cases[] = {
        {"normal, hidden", kVbNormal, true, false},
        {"normal, shown", kVbNormal, true, true},
        {"placed while hidden, never shown", kVbNormal, false, false},
        {"minimised", kVbMinimized, true, true},
        {"maximised", kVbMaximized, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* w = new Form(QStringLiteral("frmGrp_A"), &main);
        if (c.shownBetween) {
            w->show();
            QCoreApplication::processEvents();
            w->hide();
        }
        w->move(150 * 15, 60 * 15, 600 * 15, 400 * 15);
        const QRect placed(w->left(), w->top(), w->width(), w->height());
        if (c.before != kVbNormal) {
            w->show();
            w->setWindowState(c.before);
            QCoreApplication::processEvents();
        }
        if (!c.shownAtEnd)
            w->hide();
        w->setWindowState(kVbNormal);
        w->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->windowState(), kVbNormal);
        EXPECT_EQ(QRect(w->left(), w->top(), w->width(), w->height()), placed);
        delete w;
    }
}

// A docked panel kept in front stays over a window moved onto it, however that window is
// brought forward (shown, activated, raised by a click): the panel's buttons stay in view.
TEST(MdiMainForm, APanelKeptInFrontStaysOverAWindowMovedOntoIt)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    main.resize(1000, 800);
    main.show();
    auto* panel = new Form(QStringLiteral("frmGrpSensor"), &main);
    auto* window = new Form(QStringLiteral("frmGrp_A"), &main);
    panel->move(700 * 15, 0, 250 * 15, 300 * 15);
    panel->show();
    panel->setKeptInFront(true);
    window->move(0, 0, 600 * 15, 400 * 15);
    window->show();
    auto topAt = [&main](QPoint p) -> QMdiSubWindow* {
        for (QWidget* w = main.area()->viewport()->childAt(p); w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
                return sub;
        return nullptr;
    };
    const QPoint onPanel(800, 150);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"moved over it and activated", [&] { window->move(500 * 15, 0, 600 * 15, 400 * 15); window->activate(); }},
        {"raised", [&] { window->subWindow()->raise(); }},
        {"hidden and shown again", [&] { window->hide(); window->show(); }},
    };
    for (const auto& [what, way] : ways) {
        SCOPED_TRACE(what);
        way();
        QCoreApplication::processEvents();
        EXPECT_EQ(topAt(onPanel), panel->subWindow());
        EXPECT_EQ(topAt(QPoint(520, 150)), window->subWindow());
    }
    EXPECT_EQ(main.activeForm(), window);
}

// Tab leaves a docked panel after its last control for the main window's own controls
// (the toolbar), and Shift+Tab comes back; a screen in another sub-window is not entered.
TEST(MdiMainForm, TabLeavesASubWindowForTheMainWindowsControls)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    main.resize(800, 600);
    auto* bar = new QToolBar(&main);
    main.addToolBar(bar);
    auto* mode = new QToolButton(bar);
    mode->setText(QStringLiteral("Main"));
    mode->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(mode);
    auto* panel = new Form(QStringLiteral("frmCfgBank"), &main);
    auto* first = new QPushButton(QStringLiteral("Close"), panel);
    auto* other = new Form(QStringLiteral("frmLog"), &main);
    auto* elsewhere = new QPushButton(QStringLiteral("Run"), other);
    main.show();
    other->show();
    panel->show();
    panel->activate();
    QApplication::setActiveWindow(&main);
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(mode->hasFocus());
    EXPECT_FALSE(elsewhere->hasFocus());
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(mode->hasFocus());
}

TEST(MdiMainForm, ClosingAsksEveryChildAndAnyCancelKeepsAllOpen)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    auto* child = new Form(QStringLiteral("frmCfg"), &main);
    QStringList events;
    int childCancel = 1;
    main.onQueryUnload = [&](int&, int mode) { events << QStringLiteral("main.QueryUnload %1").arg(mode); };
    main.onUnload = [&](int&) { events << "main.Unload"; };
    child->onQueryUnload = [&](int& c, int mode) {
        events << QStringLiteral("child.QueryUnload %1").arg(mode);
        c = childCancel;
    };
    child->onUnload = [&](int&) { events << "child.Unload"; };
    main.show();
    child->show();
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(child->loaded());
    EXPECT_EQ(events, (QStringList{"main.QueryUnload 0", "child.QueryUnload 4"}));
    events.clear();
    childCancel = 0;
    EXPECT_TRUE(main.close());
    EXPECT_FALSE(child->loaded());
    EXPECT_EQ(events, (QStringList{"main.QueryUnload 0", "child.QueryUnload 4", "child.Unload", "main.Unload"}));
}

TEST(Form, BorderStylesGiveTitleButtonsAndFixedSizes)
{
    struct Case {
        int style; bool controlBox; bool minMax;
        Qt::WindowType type; bool frameless; bool close; bool minimize; bool fixed;
    };
    const Case cases[] = {
        {kVbSizable, true, true, Qt::Window, false, true, true, false},
        {kVbFixedSingle, false, true, Qt::Window, false, false, false, true},   // no control box
        {kVbFixedDialog, true, true, Qt::Dialog, false, true, false, true},     // dialogs: no min/max
        {kVbBSNone, true, true, Qt::Window, true, false, false, true},
        {kVbSizableToolWindow, true, true, Qt::Tool, false, true, false, false},
    };
    for (const auto& c : cases) {
        Form frm(QStringLiteral("frmDlg"));
        frm.resize(300, 200);
        frm.setControlBox(c.controlBox);
        frm.setMinButton(c.minMax);
        frm.setBorderStyle(c.style);
        const Qt::WindowFlags f = frm.windowFlags();
        SCOPED_TRACE(c.style);
        EXPECT_EQ(f & Qt::WindowType_Mask, c.type);
        EXPECT_EQ(bool(f & Qt::FramelessWindowHint), c.frameless);
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(bool(f & Qt::WindowMinimizeButtonHint), c.minimize);
        EXPECT_EQ(frm.minimumSize() == frm.maximumSize(), c.fixed);
        frm.setWidth(6000);   // code may still size a fixed form
        EXPECT_EQ(frm.width(), 6000);
    }
}

TEST(Form, ChangingTheBorderOfAShownFormKeepsItShown)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    auto* child = new Form(QStringLiteral("frmGrpSetting"), &main);
    main.show();
    child->show();
    child->setBorderStyle(kVbFixedToolWindow);
    EXPECT_TRUE(child->visible());
    EXPECT_TRUE(child->subWindow()->windowFlags() & Qt::SubWindow);
    child->setHeight(2640);
    EXPECT_EQ(child->height(), 2640);
}

// The close a window manager offers (its title bar, Alt+F4) reaches the program as the
// platform's close request of the window.
namespace {
void closeFromDesktop(QWidget& window)
{
    ASSERT_NE(window.windowHandle(), nullptr);
    window.windowHandle()->close();
}
} // namespace

TEST(Form, ADesktopCloseOfAWindowWithoutControlBoxIsItsCancel)
{
    struct Case {
        const char* what;
        bool controlBox;
        bool cancelButton;       // a button flagged as the Esc button
        bool cancelEnabled;
        bool unloadsOnClose;     // the window lets the close run its unload steps
        QStringList events;      // what the close ran
        bool loadedAfter;
    };
    const QStringList unloadSteps{"QueryUnload 0", "Unload"};
    const Case cases[] = {
        {"control box", true, true, true, false, unloadSteps, false},
        {"no control box: Cancel", false, true, true, false, {"Cancel", "QueryUnload 1", "Unload"}, false},
        {"no control box, Cancel greyed", false, true, false, false, {}, true},
        {"no control box, no Cancel", false, false, true, false, {}, true},
        {"no control box, unload on close", false, false, true, true, unloadSteps, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form frm(QStringLiteral("frmRiniaMode"));
        frm.setBorderStyle(kVbFixedDialog);
        frm.setControlBox(c.controlBox);
        frm.setDesktopCloseUnloads(c.unloadsOnClose);
        QStringList events;
        auto* cancel = new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), &frm);
        cancel->setCancelButton(c.cancelButton);
        cancel->setEnabled(c.cancelEnabled);
        cancel->onClick = [&] {
            events << "Cancel";
            frm.unload();
        };
        frm.onQueryUnload = [&](int&, int mode) { events << QStringLiteral("QueryUnload %1").arg(mode); };
        frm.onUnload = [&](int&) { events << "Unload"; };
        frm.show();
        closeFromDesktop(frm);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(frm.loaded(), c.loadedAfter);
        EXPECT_EQ(frm.visible(), c.loadedAfter);
    }
}

TEST(Form, ACancelThatKeepsTheWindowKeepsItOpen)
{
    // A Cancel whose step fails (the amplifier did not answer) leaves the window open:
    // so does the desktop's close that pressed it.
    Form frm(QStringLiteral("frmRiniaMode"));
    frm.setControlBox(false);
    auto* cancel = new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), &frm);
    cancel->setCancelButton(true);
    int presses = 0;
    cancel->onClick = [&] { ++presses; };
    frm.show();
    closeFromDesktop(frm);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(frm.loaded());
    EXPECT_TRUE(frm.visible());
}

TEST(Form, AFieldHearsTheFocusItsWindowGivesWhenItOpens)
{
    // A field that selects its text on the focus does so for the first field of a window
    // just opened: the first key replaces the text. Coming back to a window already open
    // is no new focus.
    Form frm(QStringLiteral("frmRiniaMode"));
    auto* txtStanderd = new TextBox(QStringLiteral("txtStanderd"), &frm);
    txtStanderd->setMaxLength(2);
    txtStanderd->setText(QStringLiteral("20"));
    int gotFocus = 0;
    txtStanderd->onGotFocus = [&] {
        ++gotFocus;
        txtStanderd->selectAllText();
    };
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    ASSERT_TRUE(txtStanderd->hasFocus());
    EXPECT_EQ(gotFocus, 1);
    QTest::keyClicks(txtStanderd, QStringLiteral("21"));
    EXPECT_EQ(txtStanderd->text(), QStringLiteral("21"));

    Form other(QStringLiteral("frmOther"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    EXPECT_TRUE(txtStanderd->hasFocus());
    EXPECT_EQ(gotFocus, 1);
}
