/*
 * Checks the multi-line text box, the font object, control arrays and form key preview. A fixture
 * form holds a MultiLineTextBox above a default CommandButton and gives the text box the focus, so
 * key clicks reach it as typed keys. The text box stores line breaks as CR LF pairs, and these
 * count in text(), in selection offsets and against MaxLength. Typing and pasting are cut at
 * MaxLength, but setText is not. The last tests trace font change reports, array indexes with
 * gaps, and keys a form may see before its controls.
 */
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/multi_line_text_box.h"
#include "platform/controls/std_font.h"
#include "platform/controls/text_box.h"
#include "platform/controls/control_util.h"
#include "platform/vb_error.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

// Shared by the three text box tests; each test gets a fresh form.
struct CommentFixture : ::testing::Test {
    Form form{QStringLiteral("frmComment")};
    MultiLineTextBox txt{QStringLiteral("txtComment"), &form};
    CommandButton ok{QStringLiteral("cmdOK"), QStringLiteral("OK"), &form};
    int okClicks = 0;

    void SetUp() override
    {
        txt.setGeometry(0, 0, 200, 60);
        ok.setGeometry(0, 70, 80, 24);
        // Makes cmdOK the button that Enter presses, which the first test relies on.
        ok.setDefaultButton(true);
        ok.onClick = [this] { ++okClicks; };
        form.resize(220, 100);
        form.show();
        form.activateWindow();
        // Focus only sticks in an active window, so setup fails the test if activation times out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        txt.setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

TEST_F(CommentFixture, EnterPressesDefaultAndCtrlEnterTypesACrLfBreak)
{
    QTest::keyClicks(&txt, QStringLiteral("ab"));
    // Ctrl+Enter inserts a break stored as CR LF instead of pressing the default button.
    QTest::keyClick(&txt, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(&txt, QStringLiteral("c"));
    EXPECT_EQ(txt.text(), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(okClicks, 0);
    // Plain Enter goes to the default button and leaves the text unchanged.
    QTest::keyClick(&txt, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(txt.text(), QStringLiteral("ab\r\nc"));
}

TEST_F(CommentFixture, TextTakesAnyBreaksAndSelectionCountsCrLfAsTwo)
{
    // Breaks given as LF, as CR LF or as CR alone all come back as CR LF.
    txt.setText(QStringLiteral("one\ntwo\r\nthree\rfour"));
    EXPECT_EQ(txt.text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    txt.setSelStart(5);   // "t" of "two"
    // "one" plus its CR LF fills offsets 0 to 4, so offset 5 is the first letter of the next line.
    txt.setSelLength(3);
    EXPECT_EQ(txt.selStart(), 5);
    EXPECT_EQ(txt.selLength(), 3);
    txt.selectAllText();
    // Select all covers every character, with each CR LF pair counted as two.
    EXPECT_EQ(txt.selLength(), int(txt.text().size()));
}

TEST_F(CommentFixture, MaxLengthStopsTypingAndPastingButNotTheCode)
{
    int changes = 0;
    txt.onChange = [&] { ++changes; };
    txt.setMaxLength(6);
    QTest::keyClicks(&txt, QStringLiteral("ab"));
    QTest::keyClick(&txt, Qt::Key_Return, Qt::ControlModifier);   // a break counts two
    QTest::keyClicks(&txt, QStringLiteral("cdef"));
    // MaxLength is 6, and "ab" plus the break use 4, so only c and d fit; e and f are refused.
    EXPECT_EQ(txt.text(), QStringLiteral("ab\r\ncd"));
    // Five changes: a, b, the break, c and d. Refused keys raise none.
    EXPECT_EQ(changes, 5);
    txt.setText(QStringLiteral("0123456789"));   // code: kept whole
    EXPECT_EQ(txt.text(), QStringLiteral("0123456789"));
    txt.setText(QStringLiteral("a"));
    EXPECT_EQ(txt.selStart(), 0);   // setting the text puts the caret at the start
    txt.setSelStart(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz\nlong"));
    QTest::keySequence(&txt, QKeySequence::Paste);
    // The paste turns LF into CR LF and keeps only what fits. "a" plus "xyz" plus the break make
    // 6, so "long" is dropped.
    EXPECT_EQ(txt.text(), QStringLiteral("axyz\r\n"));
}

TEST(StdFont, EveryPropertyChangeIsReported)
{
    StdFont font;
    QStringList changed;
    font.onFontChanged = [&](const QString& p) { changed << p; };
    // Each setter reports the name of the property it changed, in call order.
    font.setName(QStringLiteral("Sans"));
    font.setSize(9);
    font.setBold(true);
    EXPECT_EQ(changed, (QStringList{"Name", "Size", "Bold"}));
    EXPECT_EQ(font.size(), 9);
    EXPECT_TRUE(font.font().bold());
}

TEST(ControlArray, ElementsByIndexWithGapsAndDeletedElementsDropOut)
{
    QWidget form;
    ControlArray<CommandButton> cmdSettei(QStringLiteral("cmdSettei"));
    QList<int> clicked;
    // Indexes 3 and 4 are left out to make a gap in the array.
    for (int i : {0, 1, 2, 5}) {
        auto* b = cmdSettei.add(i, new CommandButton(QStringLiteral("cmdSettei"), QStringLiteral("OK"), &form));
        b->onClick = [&clicked, i] { clicked.append(i); };
    }
    // Each handler captured its own index, so only 5 is recorded.
    cmdSettei(5)->click();
    EXPECT_EQ(clicked, QList<int>{5});
    EXPECT_EQ(cmdSettei.ubound(), 5);
    EXPECT_FALSE(cmdSettei.hasIndex(3));
    EXPECT_THROW(cmdSettei.item(3), plat::VbError);
    // Deleting the widget removes it from the array, so the upper bound falls to 2, the highest
    // index left.
    delete cmdSettei.item(5);
    EXPECT_EQ(cmdSettei.ubound(), 2);
    EXPECT_EQ(cmdSettei.count(), 3);
}

TEST(FormKeyPreview, TheFormSeesKeysOfItsControlsFirstAndMayDropOrChangeThem)
{
    Form form(QStringLiteral("frmUpdate"));
    TextBox txt(QStringLiteral("txtPath"), &form);
    txt.resize(100, 24);
    QStringList seen;
    txt.onKeyPress = [&](int& c) { seen << QStringLiteral("txt %1").arg(QChar(c)); };
    // Key codes arrive by reference, and setting one to 0 drops the key.
    form.onKeyDown = [&](int& code, int) {
        seen << QStringLiteral("form down %1").arg(code);
        if (code == kVbKeyF1)
            code = 0;
    };
    form.onKeyPress = [&](int& c) {
        if (c == 'x')
            c = 0;
        else if (c == 'a')
            c = 'A';
    };
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    txt.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&txt, Qt::Key_F1);
    QTest::keyClicks(&txt, QStringLiteral("xab"));
    EXPECT_EQ(txt.text(), QStringLiteral("xab"));   // without KeyPreview the form hears nothing
    EXPECT_TRUE(seen.filter(QStringLiteral("form")).isEmpty());
    txt.setText(QString());
    seen.clear();
    // Once KeyPreview is on, the form's handlers run before the text box's own.
    form.setKeyPreview(true);
    QTest::keyClick(&txt, Qt::Key_F1);
    QTest::keyClicks(&txt, QStringLiteral("xab"));
    // The form drops x and turns a into A, so the text box receives only A and b.
    EXPECT_EQ(txt.text(), QStringLiteral("Ab"));
    // F1 reaches the form's onKeyDown first, as code 112.
    EXPECT_EQ(seen.first(), QStringLiteral("form down 112"));
    EXPECT_TRUE(seen.contains(QStringLiteral("txt A")));
    EXPECT_FALSE(seen.contains(QStringLiteral("txt x")));
}
