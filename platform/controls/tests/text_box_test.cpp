/*
 * These tests drive a TextBox with real key and mouse events in an active window. They check the
 * order of its focus events, which the fixture records as strings, and the text that KeyDown and
 * KeyPress handlers leave behind. Focus tests set onValidate to store a cancel value and then move
 * the focus by Tab, by click or by setFocus. Other tests compare SelStart, SelLength and MaxLength
 * after edits from code and from the user. The last ones add option buttons, a tab strip and a
 * modal box to the same form.
 */
#include "platform/controls/focus_validation.h"
#include "platform/controls/option_array.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

// A window with two text boxes and a button, active, with the focus in the first box.
struct TextFixture : ::testing::Test {
    // The form is declared before the controls, so it is destroyed after them. Each control leaves
    // its parent as it is destroyed, so the form does not delete it a second time.
    QWidget form;
    TextBox txtTime{QStringLiteral("txtTime"), &form};
    TextBox txtHisu{QStringLiteral("txtHisu"), &form};
    QPushButton cmdSettei{QStringLiteral("OK"), &form};
    // Names of the focus events in the order they ran; each test compares this list with an exact
    // expected list.
    QStringList events;

    void SetUp() override
    {
        txtTime.setGeometry(0, 0, 100, 24);
        txtHisu.setGeometry(0, 30, 100, 24);
        cmdSettei.setGeometry(0, 60, 100, 24);
        form.resize(200, 100);
        form.show();
        // The window must be active before setFocus, or the box would not report hasFocus and the
        // assertion below would fail.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        txtTime.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(txtTime.hasFocus());
        // The handlers are set only after the first focus has been given, so events starts empty
        // and holds only what each test causes.
        txtTime.onGotFocus = [this] { events << "txtTime.GotFocus"; };
        txtTime.onLostFocus = [this] { events << "txtTime.LostFocus"; };
        txtHisu.onGotFocus = [this] { events << "txtHisu.GotFocus"; };
        txtHisu.onLostFocus = [this] { events << "txtHisu.LostFocus"; };
    }
};

} // namespace

TEST_F(TextFixture, ValidateRunsBeforeLostFocusAndCancelKeepsTheFocus)
{
    int cancel = 1;
    // The handler copies the current cancel value, so the same handler first refuses (1) and then
    // accepts (0) the move.
    txtTime.onValidate = [&](int& c) {
        events << "txtTime.Validate";
        c = cancel;
    };
    QTest::keyClick(&txtTime, Qt::Key_Tab);
    // With cancel 1 the Tab runs Validate only: the focus stays, and neither LostFocus nor
    // txtHisu's GotFocus runs.
    EXPECT_TRUE(txtTime.hasFocus());
    EXPECT_EQ(events, QStringList{"txtTime.Validate"});

    events.clear();
    cancel = 0;
    QTest::keyClick(&txtTime, Qt::Key_Tab);
    EXPECT_TRUE(txtHisu.hasFocus());
    EXPECT_EQ(events, (QStringList{"txtTime.Validate", "txtTime.LostFocus", "txtHisu.GotFocus"}));
}

TEST_F(TextFixture, RefusedValidationSwallowsTheClickThatMovedTheFocus)
{
    int pressed = 0;
    QObject::connect(&cmdSettei, &QPushButton::clicked, [&] { ++pressed; });
    txtTime.onValidate = [](int& c) { c = 1; };
    // Clicking the other box makes txtTime validate, and the refusal keeps the focus there. This
    // handler logs nothing, so an empty list shows that no focus event ran.
    QTest::mouseClick(&txtHisu, Qt::LeftButton);
    EXPECT_TRUE(txtTime.hasFocus());
    EXPECT_TRUE(events.isEmpty());
    txtTime.onValidate = nullptr;
    QTest::mouseClick(&txtHisu, Qt::LeftButton);   // the mark is gone: a normal click
    EXPECT_TRUE(txtHisu.hasFocus());
}

TEST_F(TextFixture, ControlsThatCauseNoValidationSkipValidate)
{
    int validates = 0;
    txtTime.onValidate = [&](int& c) { ++validates; c = 1; };
    // txtHisu causes no validation, so moving the focus into it runs no Validate, even though the
    // handler would refuse.
    setCausesValidation(&txtHisu, false);
    txtHisu.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(txtHisu.hasFocus());
    EXPECT_EQ(validates, 0);
}

TEST_F(TextFixture, KeyPressDropsOrChangesCharacters)
{
    // Digits only, and "," typed as ".".
    txtTime.onKeyPress = [](int& c) {
        if (c == ',')
            c = '.';
        else if ((c < '0' || c > '9') && c != 8)
            c = 0;
    };
    // Traced: '1' is kept, 'a' is cleared to 0 and dropped, ',' is changed to '.' and typed
    // instead, '5' is kept and '-' is dropped, which leaves "1.5".
    QTest::keyClicks(&txtTime, QStringLiteral("1a,5-"));
    EXPECT_EQ(txtTime.text(), QStringLiteral("1.5"));
    // Backspace reaches KeyPress as 8, which the handler leaves unchanged, so the editor handles
    // it and deletes the '5'.
    QTest::keyClick(&txtTime, Qt::Key_Backspace);
    EXPECT_EQ(txtTime.text(), QStringLiteral("1."));
}

TEST_F(TextFixture, KeyDownClearingTheCodeSwallowsTheKey)
{
    int presses = 0;
    txtTime.onKeyPress = [&](int&) { ++presses; };
    txtTime.onKeyDown = [](int& code, int shift) {
        if (code == 13 || (code == 'A' && shift == 1))
            code = 0;
    };
    int returns = 0;
    QObject::connect(&txtTime, &QLineEdit::returnPressed, [&] { ++returns; });
    // Return and Shift+A (shift 1) get code 0 from KeyDown and are swallowed: no returnPressed, no
    // KeyPress, no edit. Only B reaches KeyPress; it is typed lower-case because Shift is not
    // held.
    QTest::keyClick(&txtTime, Qt::Key_Return);
    QTest::keyClick(&txtTime, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(&txtTime, Qt::Key_B);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(txtTime.text(), QStringLiteral("b"));
}

TEST_F(TextFixture, ChangeRunsForUserAndCodeEditsButNotForTheSameText)
{
    int changes = 0;
    txtTime.onChange = [&] { ++changes; };
    // The second setText returns before the editor is touched, so Change runs once; the typed key
    // changes the text and counts as well.
    txtTime.setText(QStringLiteral("12"));
    txtTime.setText(QStringLiteral("12"));
    EXPECT_EQ(changes, 1);
    QTest::keyClick(&txtTime, Qt::Key_3);
    EXPECT_EQ(changes, 2);
}

TEST_F(TextFixture, SelectionAndMaxLength)
{
    txtTime.setText(QStringLiteral("12345"));
    txtTime.setSelStart(1);
    txtTime.setSelLength(3);
    EXPECT_EQ(txtTime.selText(), QStringLiteral("234"));
    EXPECT_EQ(txtTime.selStart(), 1);
    EXPECT_EQ(txtTime.selLength(), 3);
    // The length is cut to what follows SelStart: 5 minus 1 gives 4.
    txtTime.setSelLength(99);   // cut at the end of the text
    EXPECT_EQ(txtTime.selLength(), 4);
    txtTime.setSelStart(0);
    EXPECT_EQ(txtTime.selLength(), 0);

    txtTime.setText(QString());
    txtTime.setMaxLength(3);
    QTest::keyClicks(&txtTime, QStringLiteral("98765"));
    EXPECT_EQ(txtTime.text(), QStringLiteral("987"));
    txtTime.setText(QStringLiteral("12345"));   // code is not limited
    EXPECT_EQ(txtTime.text(), QStringLiteral("12345"));
    EXPECT_EQ(txtTime.selStart(), 0);
    txtTime.setSelStart(5);
    // The text is already two over the limit, so the room for typing is 0 and '6' is dropped.
    // Backspace is not a printable character, so it still deletes the '5'.
    QTest::keyClick(&txtTime, Qt::Key_6);         // but typing cannot lengthen it
    QTest::keyClick(&txtTime, Qt::Key_Backspace);   // and it can still be shortened
    EXPECT_EQ(txtTime.text(), QStringLiteral("1234"));
    txtTime.setText(QStringLiteral("1"));
    txtTime.setSelStart(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
    // "1" with MaxLength 3 leaves room for 2 characters, so only "ab" of the clipboard text goes
    // in.
    QTest::keySequence(&txtTime, QKeySequence::Paste);   // pasting takes what fits
    EXPECT_EQ(txtTime.text(), QStringLiteral("1ab"));
    txtTime.setText(QStringLiteral("12345"));
    txtTime.setSelStart(5);
    txtTime.setMaxLength(0);   // no limit
    QTest::keyClicks(&txtTime, QStringLiteral("65"));
    EXPECT_EQ(txtTime.text(), QStringLiteral("1234565"));
}

TEST_F(TextFixture, RefusedValidationAlsoHoldsOptionButtonsAndTabs)
{
    // Leaving a field by clicking an option button or a tab validates first; a refusal
    // leaves the option unselected and the tab unchanged.
    OptionArray opt(QStringLiteral("optHold"));
    OptionButton* b = opt.add(0, QStringLiteral("Off"), &form);
    b->setGeometry(110, 0, 80, 24);
    b->show();
    TabStrip tab(QStringLiteral("tabSettei"), &form);
    tab.addTab(QStringLiteral("A"));
    tab.addTab(QStringLiteral("B"));
    tab.setGeometry(110, 30, 120, 60);
    tab.show();
    txtTime.onValidate = [](int& c) { c = 1; };
    // Each click tries to take the focus from txtTime, which refuses. The option stays unselected
    // (firstSelected -1) and the tab strip keeps its selection.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tab.tabBar()->tabRect(1).center());
    EXPECT_EQ(opt.firstSelected(), -1);
    // selectedIndex counts tabs from 1 here. It is 1, the first tab, after the refused click on
    // bar index 1, and 2 after the accepted click.
    EXPECT_EQ(tab.selectedIndex(), 1);
    EXPECT_TRUE(txtTime.hasFocus());
    txtTime.onValidate = nullptr;
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tab.tabBar()->tabRect(1).center());
    EXPECT_EQ(tab.selectedIndex(), 2);
    EXPECT_EQ(events.last(), QStringLiteral("txtTime.LostFocus"));
}

TEST_F(TextFixture, ValidateMayShowAModalBoxBeforeDeciding)
{
    // Field checks show their message from inside Validate. Refused: the focus comes
    // back to the field and nothing else runs. Accepted: the next field hears its
    // GotFocus once the form is active again.
    int cancel = 1;
    // Like a field check that shows a message, the handler opens an application-modal window and
    // spins a nested event loop for 20 ms before it decides. The form loses its activation
    // meanwhile.
    txtTime.onValidate = [&](int& c) {
        events << "txtTime.Validate";
        QWidget box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        box.hide();
        c = cancel;
    };
    const auto reactivate = [&] {
        // The window manager gives the form back its activation when the box is gone.
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    };
    QTest::keyClick(&txtTime, Qt::Key_Tab);
    // Even before the form is active again, the window's focus widget is still txtTime after the
    // refusal.
    EXPECT_EQ(form.focusWidget(), &txtTime);
    ASSERT_TRUE(reactivate());
    EXPECT_TRUE(txtTime.hasFocus());
    EXPECT_EQ(events, QStringList{"txtTime.Validate"});

    events.clear();
    cancel = 0;
    QTest::keyClick(&txtTime, Qt::Key_Tab);
    ASSERT_TRUE(reactivate());
    EXPECT_TRUE(txtHisu.hasFocus());
    // The modal box adds no focus events of its own: the order is the same as in the plain case.
    EXPECT_EQ(events, (QStringList{"txtTime.Validate", "txtTime.LostFocus", "txtHisu.GotFocus"}));
}
