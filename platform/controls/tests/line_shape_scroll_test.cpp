/*
 * Checks the drawing and scrolling controls and two form helpers. A line is placed by its end
 * points in its container's scale, and a shape is sized in twips and filled with a long colour. A
 * scroll bar range-checks its value and reports changes through onChange. screenActiveForm is
 * checked with an MDI child and with a top-level form that centerOnScreen has placed.
 */
#include "platform/controls/control_util.h"
#include "platform/controls/form.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/vb_error.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace ctl;

TEST(LineControl, PlacedByItsEndPointsInTheContainersScale)
{
    PictureBox pic(QStringLiteral("picGrp1"), nullptr);
    pic.resize(500, 300);
    // Each case gives the end points in the unit's scale and the pixel points the line's geometry
    // must cover.
    struct Case { ScaleUnit unit; double x1, y1, x2, y2; QPoint a, b; };
    // In twips, 1500 and 750 divide by 15 to give 100 and 50 pixels; the second line is given
    // right to left yet still covers both ends.
    const Case cases[] = {
        {ScaleUnit::Pixels, 100, 0, 100, 300, {100, 0}, {100, 300}},      // vertical cursor line
        {ScaleUnit::Twips, 1500, 750, 0, 750, {100, 50}, {0, 50}},       // right to left
    };
    for (const auto& c : cases) {
        LineControl lin(QStringLiteral("linLength"), &pic, c.unit);
        lin.setPoints(c.x1, c.y1, c.x2, c.y2);
        EXPECT_TRUE(lin.geometry().contains(c.a));
        EXPECT_TRUE(lin.geometry().contains(c.b));
        // x2 reads back in the scale it was set in, not in pixels.
        EXPECT_EQ(lin.x2(), c.x2);
        // The line lets mouse events pass through to the container beneath it.
        EXPECT_TRUE(lin.testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(lin.accessibleName(), QString());
        EXPECT_EQ(lin.accessibleDescription(), QStringLiteral("linLength"));
    }
}

TEST(ShapeControl, FilledRectanglePaintsItsFillColour)
{
    QWidget w;
    w.resize(100, 100);
    ShapeControl shp(QStringLiteral("shpComm"), &w);
    // At 15 twips per pixel, 150, 150, 900 and 600 give the rectangle 10, 10, 60, 40 checked
    // below.
    shp.setGeometryInScale(150, 150, 900, 600);
    shp.setFillStyle(0);
    shp.setFillColor(0x000080FFu);   // orange
    EXPECT_EQ(shp.geometry(), QRect(10, 10, 60, 40));
    QImage img(shp.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    shp.render(&img);
    // 0x000080FF has 0xFF in the low byte and 0x80 next, so the pixel is red 255, green 128, blue
    // 0.
    EXPECT_EQ(QColor(img.pixel(30, 20)), QColor(255, 128, 0));
}

TEST(ScrollBar, ValueFromCodeIsAChangeAndOutOfRangeIsAnError)
{
    ScrollBar sb(QStringLiteral("scrollGrp"), Qt::Horizontal, nullptr);
    sb.setMin(1);
    sb.setMax(16);
    int changes = 0;
    sb.onChange = [&] { ++changes; };
    sb.setValue(16);
    // Setting the value it already holds raises no second change.
    sb.setValue(16);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(sb.setValue(17), plat::VbError);
    // A step taken as a user action also runs onChange, moving the value from 16 to 15.
    sb.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(sb.value(), 15);
    EXPECT_EQ(changes, 2);
}

TEST(FormHelpers, ScreenActiveFormIsTheActiveChildOfTheMainWindow)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    main.resize(800, 600);
    auto* cfg = new Form(QStringLiteral("frmCfg"), &main);
    main.show();
    cfg->show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    cfg->activate();
    // While the main window is active, its active MDI child is reported rather than the main
    // window.
    ASSERT_NE(screenActiveForm(), nullptr);
    EXPECT_EQ(screenActiveForm()->name(), QStringLiteral("frmCfg"));

    Form dlg(QStringLiteral("frmVersion"));
    dlg.resize(200, 100);
    dlg.show();
    dlg.centerOnScreen();
    const QRect screen = dlg.screen()->availableGeometry();
    // Centring is checked on the frame geometry, allowing one pixel for rounding.
    EXPECT_LE(std::abs(dlg.frameGeometry().center().x() - screen.center().x()), 1);
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // An active top-level form is reported as itself.
    EXPECT_EQ(screenActiveForm(), &dlg);
}
