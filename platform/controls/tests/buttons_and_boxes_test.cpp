/*
 * Exercises buttons, labels, frames, picture boxes, screen guards and the progress bar through
 * real widgets. The fixture builds an active form holding a text box and OK / Cancel buttons, puts
 * the focus in the text box, and records each button's Click in a list; tests then simulate keys
 * and mouse clicks with QTest and compare the recorded order. The drawing tests render a widget
 * into an image and compare pixel colours.
 */
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"
#include "platform/controls/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/screen_guards.h"
#include "platform/controls/text_box.h"
#include "platform/vb_error.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

// A form with a text box and OK / Cancel buttons, active.
struct ButtonFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the children go before the form they are parented
    // to.
    Form form{QStringLiteral("frmTest")};
    TextBox txt{QStringLiteral("txtFBCycle"), &form};
    CommandButton ok{QStringLiteral("cmdOK"), QStringLiteral("&OK"), &form};
    CommandButton cancel{QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), &form};
    // Each test compares the whole list, so it checks both which Clicks ran and their order.
    QStringList clicks;

    void SetUp() override
    {
        txt.setGeometry(0, 0, 80, 24);
        ok.setGeometry(0, 30, 80, 24);
        cancel.setGeometry(0, 60, 80, 24);
        ok.onClick = [this] { clicks << "ok"; };
        cancel.onClick = [this] { clicks << "cancel"; };
        form.resize(200, 120);
        // Keys are only delivered to an active window; SetUp fails at once if activation does not
        // arrive.
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Starting in the text box means Enter and Escape come from a field, not from a button
        // that would take them itself.
        txt.setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

TEST_F(ButtonFixture, EnterAndEscapePressTheDefaultAndCancelButtons)
{
    QTest::keyClick(&txt, Qt::Key_Return);
    EXPECT_TRUE(clicks.isEmpty());   // no Default button yet
    ok.setDefaultButton(true);
    cancel.setCancelButton(true);
    QTest::keyClick(&txt, Qt::Key_Return);
    QTest::keyClick(&txt, Qt::Key_Escape);
    // Expected result: the second Return gives "ok", Escape gives "cancel", and this third Return
    // adds nothing because OK is disabled.
    ok.setEnabled(false);
    QTest::keyClick(&txt, Qt::Key_Return);   // a disabled Default button is not pressed
    EXPECT_EQ(clicks, (QStringList{"ok", "cancel"}));
    EXPECT_EQ(ok.accessibleName(), QStringLiteral("OK"));
}

// Enter on a button that has the focus presses that button, not the default one.
TEST_F(ButtonFixture, EnterOnAFocusedButtonPressesThatButton)
{
    ok.setDefaultButton(true);
    cancel.setCancelButton(true);
    cancel.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&cancel, Qt::Key_Return);
    ok.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&ok, Qt::Key_Return);
    EXPECT_EQ(clicks, (QStringList{"cancel", "ok"}));
}

TEST_F(ButtonFixture, RefusedValidationKeepsTheButtonFromClicking)
{
    // Setting the cancel argument to 1 refuses leaving the field, so the focus stays in the text
    // box and OK's Click never runs.
    txt.onValidate = [](int& c) { c = 1; };
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_TRUE(txt.hasFocus());
    txt.onValidate = [](int& c) { c = 0; };
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_EQ(clicks, QStringList{"ok"});
}

TEST_F(ButtonFixture, SendTabKeyMovesTheFocusOnWithoutKeyEventsInTheTextBox)
{
    // Any KeyDown or KeyPress reaching the text box would raise the counter, so zero proves the
    // Tab was not delivered through it.
    int keys = 0;
    txt.onKeyDown = [&](int&, int) { ++keys; };
    txt.onKeyPress = [&](int&) { ++keys; };
    sendTabKey();
    EXPECT_TRUE(ok.hasFocus());
    EXPECT_EQ(keys, 0);
}

TEST(Label, CaptionIsAccessibleNameAndClickNeedsPressAndReleaseInside)
{
    QWidget w;
    Label lbl(QStringLiteral("lblUnit"), QStringLiteral("mm"), &w);
    lbl.resize(50, 20);
    int clicks = 0;
    lbl.onClick = [&] { ++clicks; };
    w.show();
    EXPECT_EQ(lbl.accessibleName(), QStringLiteral("mm"));
    lbl.setCaption(QStringLiteral("V"));
    EXPECT_EQ(lbl.accessibleName(), QStringLiteral("V"));
    QTest::mouseClick(&lbl, Qt::LeftButton);
    QTest::mousePress(&lbl, Qt::LeftButton);
    // The release at (200, 200) lies outside the 50x20 label, so only the earlier full click
    // counts.
    QTest::mouseRelease(&lbl, Qt::LeftButton, {}, QPoint(200, 200));   // released outside
    EXPECT_EQ(clicks, 1);
}

TEST(Label, SingleBorderKeepsItsOutlineWhenTheTextTakesTheBackColour)
{
    QWidget w;
    Label lbl(QStringLiteral("lblField"), QStringLiteral("ON"), &w);
    lbl.setGeometry(0, 0, 60, 20);
    lbl.setBorderStyle(1);
    lbl.setBackColor(0xFFFFu);   // yellow
    lbl.setForeColor(0xFFFFu);   // the value hidden in its cell
    QImage img(lbl.size(), QImage::Format_RGB32);
    lbl.render(&img);
    // The point two pixels down at mid-width lies inside the border, so it gives the back colour
    // the corners are compared against.
    const QColor back = QColor(img.pixel(lbl.width() / 2, 2));
    for (const QPoint corner : {QPoint(0, 0), QPoint(lbl.width() - 1, lbl.height() - 1)})
        EXPECT_NE(QColor(img.pixel(corner)), back) << corner.x() << "," << corner.y();
    lbl.setBorderStyle(0);
    // Without a border, the corner shows the back colour too.
    lbl.render(&img);
    EXPECT_EQ(QColor(img.pixel(0, 0)), back);
}

TEST(Frame, BorderlessFrameDrawsNoCaptionButKeepsIt)
{
    QWidget w;
    w.resize(200, 100);
    Frame fra(QStringLiteral("fraSensor"), QStringLiteral("SCALE CAPTION"), &w);
    fra.setGeometry(0, 0, 200, 100);
    fra.setBackColor(kVbWhite);
    // Both the background and the fill are white, so only the border and caption produce counted
    // pixels.
    const auto drawnPixels = [&] {
        QImage img(fra.size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        fra.render(&img);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += QColor(img.pixel(x, y)) != QColor(Qt::white);
        return n;
    };
    EXPECT_GT(drawnPixels(), 0);
    fra.setBorderStyle(0);
    // Zero pixels shows the caption is not drawn either, while the next lines show it is kept.
    EXPECT_EQ(drawnPixels(), 0);
    EXPECT_EQ(fra.caption(), QStringLiteral("SCALE CAPTION"));
    EXPECT_EQ(fra.accessibleName(), QStringLiteral("SCALE CAPTION"));
    fra.setTitle(QStringLiteral("Other"));   // set as a plain group box: still the caption
    EXPECT_EQ(fra.caption(), QStringLiteral("Other"));
}

TEST(PictureBox, CanvasKeepsDrawingAcrossResizeAndClsClearsToBackColor)
{
    QWidget w;
    PictureBox pic(QStringLiteral("picGraph"), &w);
    pic.setScaleUnit(ScaleUnit::Pixels);
    pic.resize(40, 30);
    pic.setBackColor(kVbWhite);
    pic.pset(3, 4, kVbRed);
    pic.line(0, 10, 39, 10, kVbBlue);
    pic.resize(60, 50);
    // The drawing survives the resize, and the new area takes BackColor.
    EXPECT_EQ(pic.pointColor(3, 4), kVbRed);
    EXPECT_EQ(pic.pointColor(20, 10), kVbBlue);
    EXPECT_EQ(pic.pointColor(55, 45), kVbWhite);   // the grown part takes BackColor
    // A point outside the canvas returns all ones rather than a colour.
    EXPECT_EQ(pic.pointColor(100, 100), 0xFFFFFFFFu);
    pic.cls();
    EXPECT_EQ(pic.pointColor(3, 4), kVbWhite);
    EXPECT_EQ(pic.accessibleName(), QString());   // never its control name
    EXPECT_EQ(pic.accessibleDescription(), QStringLiteral("picGraph"));
    // In twips, 15 units make a pixel: (150, 300) lands on pixel (10, 20), and the 60-pixel width
    // reads as 900.
    pic.setScaleUnit(ScaleUnit::Twips);   // the default unit of a picture box
    pic.pset(150, 300, kVbGreen);
    EXPECT_EQ(pic.pointColor(150, 300), kVbGreen);
    EXPECT_EQ(QColor(pic.canvas().pixel(10, 20)), QColor(0, 255, 0));
    EXPECT_EQ(pic.scaleWidth(), 60 * 15);
    pic.setScaleUnit(ScaleUnit::Pixels);
    pic.pset(3, 4, kVbRed);
    pic.resize(70, 55);
    // Without cls the canvas keeps its old contents. After cls it is rebuilt at 70x55, so even the
    // far corner (69, 54) takes BackColor.
    pic.cls();   // a cleared canvas takes the new size whole
    EXPECT_EQ(pic.canvas().size(), QSize(70, 55));
    EXPECT_EQ(pic.pointColor(3, 4), kVbWhite);
    EXPECT_EQ(pic.pointColor(69, 54), kVbWhite);
}

TEST(ScreenGuards, NestedHourglassScopesRestoreTheKeptPointer)
{
    ASSERT_EQ(screenMousePointer(), kVbDefault);
    {
        HourglassScope outer;
        // The outer scope installs the wait cursor as the application's override cursor.
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            HourglassScope inner;
            EXPECT_EQ(screenMousePointer(), kVbHourglass);
        }
        // When the inner scope ends, the pointer it found is restored, which is still the outer
        // scope's hourglass.
        EXPECT_EQ(screenMousePointer(), kVbHourglass);   // the outer scope still holds it
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(screenMousePointer(), kVbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ScreenGuards, RepaintSuspenderRestoresAlsoWhenAnErrorLeavesTheScope)
{
    QWidget w;
    try {
        RepaintSuspender outer(&w);
        {
            RepaintSuspender inner(&w);
        }
        // The inner guard restores what it found, which was the outer guard's disabled state.
        EXPECT_FALSE(w.updatesEnabled());   // the inner guard kept the outer's state
        // The throw checks that the outer guard's destructor re-enables updates during unwinding.
        throw std::runtime_error("failure in the handler");
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(w.updatesEnabled());
}

TEST(ProgressBar, ValueMustLieWithinMinAndMax)
{
    QWidget w;
    ProgressBar bar(QStringLiteral("prgLoad"), &w);
    bar.setMax(8);
    bar.setValue(2);
    // A value of 2 with Max 8 is a quarter, held as 250 in the underlying Qt bar.
    EXPECT_EQ(bar.QProgressBar::value(), 250);
    // Values outside 0..Max and a Max of 0 raise VbError; the value read after them is still 2.
    EXPECT_THROW(bar.setValue(9), plat::VbError);
    EXPECT_THROW(bar.setValue(-1), plat::VbError);
    EXPECT_THROW(bar.setMax(0), plat::VbError);
    EXPECT_EQ(bar.value(), 2);
}
