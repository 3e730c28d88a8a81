#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/vb_error.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ctl;

TEST(CheckBox, ValueFromCodeClicksWhenItChangesAndUserToggles)
{
    QWidget form;
    CheckBox chk(QStringLiteral("chkUrahyouji"), QStringLiteral("Back"), &form);
    int clicks = 0;
    chk.onClick = [&] { ++clicks; };
    form.show();
    chk.setValue(1);
    chk.setValue(1);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&chk, Qt::LeftButton, {}, QPoint(5, chk.height() / 2));
    EXPECT_EQ(chk.value(), 0);
    EXPECT_EQ(clicks, 2);
    chk.setValue(2);
    EXPECT_EQ(chk.value(), 2);
}

namespace {

struct ComboFixture : ::testing::Test {
    QWidget form;
    int clicks = 0;
    int changes = 0;

    void watch(ComboBox& c)
    {
        c.onClick = [this] { ++clicks; };
        c.onChange = [this] { ++changes; };
    }
};

} // namespace

TEST_F(ComboFixture, AddingItemsSelectsNothingAndSelectionFromCodeClicks)
{
    ComboBox cmb(QStringLiteral("cmbArea"), ComboBox::DropdownList, &form);
    watch(cmb);
    for (int i = 1; i <= 3; ++i)
        cmb.addItem(QStringLiteral("Area %1").arg(i));
    EXPECT_EQ(cmb.listIndex(), -1);
    EXPECT_EQ(cmb.text(), QString());
    EXPECT_EQ(clicks, 0);
    cmb.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cmb.text(), QStringLiteral("Area 2"));
    cmb.setListIndex(1);   // same entry again: nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(cmb.setListIndex(3), plat::VbError);   // an entry value the list lacks
    EXPECT_EQ(cmb.listIndex(), 1);
    cmb.setListIndex(-1);
    cmb.clear();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cmb.listCount(), 0);
}

// The user's choice from the open list or by the keys runs Click, also when the entry
// chosen is the one already selected (choosing the current channel again changes to it).
TEST_F(ComboFixture, TheUsersChoiceClicksAlsoForTheSelectedEntry)
{
    ComboBox cmb(QStringLiteral("cmbCurCH"), ComboBox::DropdownList, &form);
    for (int i = 1; i <= 3; ++i)
        cmb.addItem(QStringLiteral("%1CH").arg(i));
    cmb.setListIndex(1);
    watch(cmb);
    form.show();
    // An entry chosen in the open list: moved to with the keys, taken with Enter.
    const auto choose = [&cmb](int steps) {
        cmb.showPopup();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(cmb.view(), Qt::Key_Down);
        QTest::keyClick(cmb.view(), Qt::Key_Return);
    };
    choose(0);   // the entry already selected
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cmb.listIndex(), 1);
    choose(0);
    EXPECT_EQ(clicks, 2);
    choose(1);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(cmb.listIndex(), 2);
    QTest::keyClick(&cmb, Qt::Key_Up);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(cmb.listIndex(), 1);
    // The index set from code through the Qt name is ListIndex: Click on a new entry only.
    cmb.setCurrentIndex(0);
    EXPECT_EQ(clicks, 5);
    cmb.setCurrentIndex(0);
    cmb.setCurrentIndex(7);
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(cmb.listIndex(), -1);
}

TEST_F(ComboFixture, ClickHandlerMaySelectAnotherEntryAgain)
{
    // An area change that is refused puts the previous entry back from inside Click.
    ComboBox cmb(QStringLiteral("cmbArea"), ComboBox::DropdownList, &form);
    for (int i = 1; i <= 3; ++i)
        cmb.addItem(QString::number(i));
    cmb.setListIndex(0);
    bool skip = false;
    QList<int> seen;
    cmb.onClick = [&] {
        seen.append(cmb.listIndex());
        if (skip) {
            skip = false;
            return;
        }
        skip = true;
        cmb.setListIndex(0);
    };
    cmb.setListIndex(2);
    EXPECT_EQ(seen, (QList<int>{2, 0}));
    EXPECT_EQ(cmb.listIndex(), 0);
    EXPECT_FALSE(skip);
}

TEST_F(ComboFixture, DropdownComboHoldsTextOutsideItsList)
{
    ComboBox cmb(QStringLiteral("cmbResponce"), ComboBox::DropdownCombo, &form);
    watch(cmb);
    cmb.addItem(QStringLiteral("1"));
    cmb.addItem(QStringLiteral("2"));
    cmb.setText(QStringLiteral("3"));
    EXPECT_EQ(cmb.text(), QStringLiteral("3"));
    EXPECT_EQ(cmb.listIndex(), -1);
    EXPECT_EQ(changes, 1);
    cmb.setListIndex(1);
    EXPECT_EQ(cmb.text(), QStringLiteral("2"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);   // choosing an entry is a Click, not a Change
    cmb.addItem(QStringLiteral("4"));
    EXPECT_EQ(cmb.text(), QStringLiteral("2"));   // adding keeps the text
}

TEST_F(ComboFixture, DropdownListSetTextSelectsTheEntry)
{
    ComboBox cmb(QStringLiteral("cmbCalc"), ComboBox::DropdownList, &form);
    watch(cmb);
    cmb.addItem(QStringLiteral("a"));
    cmb.addItem(QStringLiteral("b"));
    cmb.setText(QStringLiteral("b"));
    EXPECT_EQ(cmb.listIndex(), 1);
    cmb.setText(QStringLiteral("zz"));   // not in the list: unchanged
    EXPECT_EQ(cmb.listIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ComboFixture, UserTypingIsChangeAndKeyPressCanDropCharacters)
{
    ComboBox cmb(QStringLiteral("cmbX"), ComboBox::DropdownCombo, &form);
    watch(cmb);
    cmb.onKeyPress = [](int& c) {
        if (c < '0' || c > '9')
            c = 0;
    };
    form.show();
    QTest::keyClicks(&cmb, QStringLiteral("1a2"));
    EXPECT_EQ(cmb.text(), QStringLiteral("12"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ComboFixture, TypingAwayFromTheSelectedEntryLeavesNoSelection)
{
    ComboBox cmb(QStringLiteral("cmbX"), ComboBox::DropdownCombo, &form);
    watch(cmb);
    cmb.addItem(QStringLiteral("16"));
    cmb.addItem(QStringLiteral("32"));
    cmb.setListIndex(1);
    form.show();
    QTest::keyClick(&cmb, Qt::Key_4);   // "324"
    EXPECT_EQ(cmb.text(), QStringLiteral("324"));
    EXPECT_EQ(cmb.listIndex(), -1);
    cmb.setListIndex(0);
    cmb.setText(QStringLiteral("8"));
    EXPECT_EQ(cmb.listIndex(), -1);
    EXPECT_EQ(cmb.text(), QStringLiteral("8"));
    EXPECT_EQ(clicks, 2);   // the two selections only
}

// The box shows what the user typed, completed by nothing; leaving it with an entry's
// text is no choice of the user's and runs no Click.
TEST_F(ComboFixture, TypedTextIsNotCompletedAndLeavingRunsNoClick)
{
    ComboBox cmb(QStringLiteral("cmbX"), ComboBox::DropdownCombo, &form);
    auto* other = new QWidget(&form);
    other->setFocusPolicy(Qt::StrongFocus);
    watch(cmb);
    for (const char* entry : {"16", "32", "512"})
        cmb.addItem(QString::fromLatin1(entry));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    cmb.setFocus();
    QTest::keyClicks(&cmb, QStringLiteral("3"));
    EXPECT_EQ(cmb.text(), QStringLiteral("3"));
    QTest::keyClicks(&cmb, QStringLiteral("2"));
    EXPECT_EQ(cmb.text(), QStringLiteral("32"));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(cmb.text(), QStringLiteral("32"));
    EXPECT_FALSE(cmb.hasFocus());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 2);
}
