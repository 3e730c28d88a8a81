// The keyboard through the forms: Tab in reading order over what can be used now, one
// stop per option group with the arrows inside it, pictures and spin buttons by keys,
// and F6 between the windows of the main window's area. Every key goes to the control
// that has the focus, as a user's key does.
#include "platform/controls/check_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/option_array.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->accessibleDescription() : QStringLiteral("<none>");
}

// Presses a key where the focus is and names the control that has it afterwards.
QString keyAtFocus(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("<none>");
    QTest::keyClick(w, key, mods);
    return focusName();
}

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(ReadingOrder, RowsFromTheTopEachFromTheLeft)
{
    struct Case {
        const char* what;
        QList<QRect> rects;
        QList<int> order;
    };
    const Case cases[] = {
        {"one row, made right to left", {{200, 10, 50, 20}, {100, 12, 50, 20}, {0, 8, 50, 20}}, {2, 1, 0}},
        {"a column", {{0, 90, 50, 20}, {0, 30, 50, 20}, {0, 60, 50, 20}}, {1, 2, 0}},
        // A taller control starts a row that a lower-set neighbour above its middle joins.
        {"label beside a tall list", {{120, 14, 60, 20}, {0, 0, 100, 80}, {0, 100, 50, 20}}, {1, 0, 2}},
        {"just below the middle starts a new row", {{100, 10, 50, 20}, {0, 0, 50, 20}}, {1, 0}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readingOrder(c.rects), c.order) << c.what;
}

// A form whose controls were made out of reading order: Tab visits them row by row,
// each frame's controls together, skips what is disabled or hidden, stops once on an
// option group (its selected button) and on a picture that answers a click; Shift+Tab
// goes the other way, both going round.
TEST(KeyboardNavigation, TabFollowsReadingOrderOverWhatCanBeUsed)
{
    Form form(QStringLiteral("frmTest"));
    form.setGeometry(100, 100, 400, 300);
    auto* ok = new CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), &form);
    ok->setGeometry(200, 250, 80, 26);
    auto* frame = new Frame(QStringLiteral("Frame1"), QStringLiteral("Kind"), &form);
    frame->setGeometry(10, 60, 380, 120);
    OptionArray kind(QStringLiteral("optKind"));
    for (int i = 0; i < 3; ++i)
        kind.add(i, QStringLiteral("K%1").arg(i), frame)->setGeometry(10 + 100 * i, 20, 90, 20);
    kind.select(1);
    auto* inFrame = new CheckBox(QStringLiteral("chkHold"), QStringLiteral("Hold"), frame);
    inFrame->setGeometry(10, 60, 90, 20);
    auto* text = new TextBox(QStringLiteral("txtValue"), &form);
    text->setGeometry(10, 10, 100, 22);
    auto* spin = new UpDownButton(QStringLiteral("updValue"), UpDownButton::Vertical, &form);
    spin->setGeometry(112, 10, 17, 22);
    auto* start = new ImageBox(QStringLiteral("imgStart"), &form);
    start->setGeometry(300, 10, 40, 40);
    start->onClick = [] {};
    auto* plainPicture = new ImageBox(QStringLiteral("imgLogo"), &form);
    plainPicture->setGeometry(350, 10, 40, 40);
    auto* disabled = new CommandButton(QStringLiteral("cmdOff"), QStringLiteral("Off"), &form);
    disabled->setGeometry(10, 250, 80, 26);
    disabled->setEnabled(false);
    auto* hidden = new CommandButton(QStringLiteral("cmdHidden"), QStringLiteral("Hidden"), &form);
    hidden->setGeometry(100, 250, 80, 26);
    hidden->hide();
    auto* cancel = new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), &form);
    cancel->setGeometry(300, 250, 80, 26);
    activate(form);
    text->setFocus();

    const QStringList forward = {"updValue", "imgStart", "optKind(1)", "chkHold", "cmdOK", "cmdCancel", "txtValue"};
    QStringList seen;
    for (int i = 0; i < forward.size(); ++i)
        seen << keyAtFocus(Qt::Key_Tab);
    EXPECT_EQ(seen, forward);
    seen.clear();
    for (int i = 0; i < forward.size(); ++i)
        seen << keyAtFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(seen, (QStringList{"cmdCancel", "cmdOK", "chkHold", "optKind(1)", "imgStart", "updValue", "txtValue"}));

    // A control that becomes usable joins the round where it stands.
    disabled->setEnabled(true);
    cancel->setFocus();
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("txtValue"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("cmdCancel"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("cmdOK"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("cmdOff"));
}

// The arrows move through an option group, skipping a disabled button and going round,
// and select what they reach (its Click runs once); Tab then leaves the group.
TEST(KeyboardNavigation, ArrowsMoveAndSelectInsideAnOptionGroup)
{
    Form form(QStringLiteral("frmTest"));
    form.setGeometry(100, 100, 400, 200);
    OptionArray mode(QStringLiteral("optMode"));
    for (int i = 0; i < 4; ++i)
        mode.add(i, QStringLiteral("M%1").arg(i), &form)->setGeometry(10, 10 + 30 * i, 90, 20);
    mode(2)->setEnabled(false);
    auto* after = new CommandButton(QStringLiteral("cmdSet"), QStringLiteral("Set"), &form);
    after->setGeometry(200, 10, 80, 26);
    QList<int> clicks;
    mode.onClick = [&](int i) { clicks << i; };
    activate(form);
    mode(0)->setFocus();

    EXPECT_EQ(keyAtFocus(Qt::Key_Down), QStringLiteral("optMode(1)"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Down), QStringLiteral("optMode(3)"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Right), QStringLiteral("optMode(0)"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Up), QStringLiteral("optMode(3)"));
    EXPECT_EQ(clicks, (QList<int>{1, 3, 0, 3}));
    EXPECT_EQ(mode.firstSelected(), 3);
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("cmdSet"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("optMode(3)"));
}

// A picture that answers a click is clicked by Space and Enter; an up/down button steps
// once per arrow, in the half the arrow names, with its raw press and release.
TEST(KeyboardNavigation, PicturesAndSpinButtonsAnswerKeys)
{
    Form form(QStringLiteral("frmTest"));
    form.setGeometry(100, 100, 300, 200);
    auto* image = new ImageBox(QStringLiteral("imgStart"), &form);
    image->setGeometry(10, 10, 40, 40);
    int clicks = 0;
    image->onClick = [&] { ++clicks; };
    auto* across = new UpDownButton(QStringLiteral("updWidth"), UpDownButton::Horizontal, &form);
    across->setGeometry(60, 10, 40, 22);
    auto* upright = new UpDownButton(QStringLiteral("updHeight"), UpDownButton::Vertical, &form);
    upright->setGeometry(110, 10, 17, 26);
    QStringList steps;
    for (UpDownButton* spin : {across, upright}) {
        spin->onStep = [&steps, spin](SpinDirection d) {
            steps << spin->accessibleDescription() + (d == kSpinUp ? QStringLiteral(" up") : QStringLiteral(" down"));
        };
        spin->onMouseDown = [&steps](int button, int, int, int) { steps << QStringLiteral("down %1").arg(button); };
        spin->onMouseUp = [&steps](int button, int, int, int) { steps << QStringLiteral("up %1").arg(button); };
    }
    activate(form);
    image->setFocus();
    keyAtFocus(Qt::Key_Space);
    keyAtFocus(Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("updWidth"));
    keyAtFocus(Qt::Key_Right);
    keyAtFocus(Qt::Key_Left);
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("updHeight"));
    keyAtFocus(Qt::Key_Up);
    keyAtFocus(Qt::Key_Down);
    EXPECT_EQ(steps, (QStringList{"down 1", "updWidth up", "up 1", "down 1", "updWidth down", "up 1",
                                  "down 1", "updHeight up", "up 1", "down 1", "updHeight down", "up 1"}));
    EXPECT_FALSE(across->pressed());   // a key press never leaves the button held
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("imgStart"));
}

// In the main window: Tab goes round the toolbar and the active window's controls; F6
// and Shift+F6 move between the windows shown in the area, in reading order of their
// places, and into each one's first control; a hidden window is passed over.
TEST(KeyboardNavigation, F6MovesBetweenTheWindowsOfTheArea)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    main.resize(900, 600);
    auto* bar = new QToolBar(&main);
    main.addToolBar(bar);
    auto* mode = new QToolButton(bar);
    mode->setText(QStringLiteral("Main"));
    mode->setAccessibleDescription(QStringLiteral("barToolbar_Button1"));
    mode->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(mode);
    const auto makeForm = [&](const char* name, const QRect& place, QStringList buttons) {
        auto* form = new Form(QString::fromLatin1(name), &main);
        int y = 10;
        for (const QString& b : buttons) {
            auto* button = new CommandButton(b, b, form);
            button->setGeometry(10, y, 80, 24);
            y += 30;
        }
        form->show();
        form->subWindow()->setGeometry(place);
        return form;
    };
    Form* screen = makeForm("frmCfg", QRect(0, 0, 600, 500), {"cmdA", "cmdB"});
    Form* lower = makeForm("frmCfgSensor", QRect(610, 200, 200, 150), {"cmdTeach"});
    Form* upper = makeForm("frmCommon", QRect(610, 0, 200, 150), {"cmdChannel"});
    Form* gone = makeForm("frmLog", QRect(610, 400, 200, 100), {"cmdRun"});
    gone->hide();
    (void)lower;
    (void)upper;
    activate(main);
    screen->activate();
    mode->setFocus();

    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("cmdA"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("cmdB"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("barToolbar_Button1"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("cmdA"));
    QStringList panes;
    for (int i = 0; i < 3; ++i)
        panes << keyAtFocus(Qt::Key_F6);
    EXPECT_EQ(panes, (QStringList{"cmdChannel", "cmdTeach", "cmdA"}));
    EXPECT_EQ(keyAtFocus(Qt::Key_F6, Qt::ShiftModifier), QStringLiteral("cmdTeach"));
    EXPECT_EQ(main.area()->activeSubWindow(), lower->subWindow());
    // Inside a panel Tab goes round that panel and the toolbar only.
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("barToolbar_Button1"));
    EXPECT_EQ(keyAtFocus(Qt::Key_Tab), QStringLiteral("cmdTeach"));
    // From the toolbar, F6 goes into the active window.
    mode->setFocus();
    EXPECT_EQ(keyAtFocus(Qt::Key_F6), QStringLiteral("cmdTeach"));
}
