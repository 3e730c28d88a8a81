/*
 * Draws lines and shapes as child widgets that ignore the mouse and paint no background, so only
 * the figure covers what lies beneath. Scale coordinates become pixels through pixelsFromScale. A
 * line widget is resized to its end points' bounding box, padded by the pen width, and raised each
 * time it is placed; a shape widget keeps the geometry it is given and fits the figure inside it.
 */
#include "platform/controls/line_shape.h"

#include "platform/controls/control_util.h"

#include <QPainter>
#include <cmath>

namespace ctl {

namespace {

Qt::PenStyle penStyle(int style)
{
    switch (style) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    // Style 1 and any unknown value draw a solid line.
    default: return Qt::SolidLine;
    }
}

int scaleToPixels(ScaleUnit unit, double v) { return pixelsFromScale(unit, v); }

} // namespace

LineControl::LineControl(const QString& name, QWidget* container, ScaleUnit unit) : QWidget(container), unit_(unit)
{
    setControlName(this, name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    place();
}

int LineControl::toPixels(double v) const { return scaleToPixels(unit_, v); }

void LineControl::setPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void LineControl::setBorderColor(VbColor color)
{
    borderColor_ = color;
    update();
}

void LineControl::setBorderWidth(int width)
{
    borderWidth_ = std::max(1, width);
    place();
}

void LineControl::setBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

void LineControl::place()
{
    const QPoint a(toPixels(x1_), toPixels(y1_));
    const QPoint b(toPixels(x2_), toPixels(y2_));
    const int pad = borderWidth_;
    // The padding keeps a thick or horizontal line from being clipped: in pixels, a line from
    // (10,20) to (50,20) with width 3 gets the box (7,17)-(53,23), with end points (3,3) and
    // (43,3) inside it.
    const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    setGeometry(box);
    raise();
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(toQColor(borderColor_), borderWidth_, penStyle(borderStyle_)));
    p.drawLine(from_, to_);
}

ShapeControl::ShapeControl(const QString& name, QWidget* container, ScaleUnit unit) : QWidget(container), unit_(unit)
{
    setControlName(this, name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeControl::setGeometryInScale(double left, double top, double width, double height)
{
    setGeometry(scaleToPixels(unit_, left), scaleToPixels(unit_, top), std::max(0, scaleToPixels(unit_, width)),
                std::max(0, scaleToPixels(unit_, height)));
}

void ShapeControl::setShape(int shape) { shape_ = shape; update(); }
void ShapeControl::setFillColor(VbColor color) { fillColor_ = color; update(); }
void ShapeControl::setFillStyle(int style) { fillStyle_ = style; update(); }
void ShapeControl::setBorderColor(VbColor color) { borderColor_ = color; update(); }
void ShapeControl::setBorderStyle(int style) { borderStyle_ = style; update(); }
void ShapeControl::setBorderWidth(int width) { borderWidth_ = std::max(1, width); update(); }
void ShapeControl::setBackColor(VbColor color) { backColor_ = color; update(); }
void ShapeControl::setBackStyle(int style) { backStyle_ = style; update(); }

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    // Square, circle and rounded square use the largest centred square; a 100x40 widget, trimmed
    // to 99x39 for the outline, gives a 39x39 square 30 pixels from the left.
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    auto draw = [&] {
        if (shape_ == 2 || shape_ == 3)
            p.drawEllipse(r);
        else if (shape_ == 4 || shape_ == 5)
            p.drawRoundedRect(r, 15, 15, Qt::RelativeSize);
        else
            p.drawRect(r);
    };
    // The back colour is filled first with no pen, then the same figure is drawn again with the
    // fill brush and border pen, so fill and border lie over the back.
    p.setPen(Qt::NoPen);
    if (backStyle_ == 1) {
        p.setBrush(toQColor(backColor_));
        draw();
    }
    // FillStyle 0 fills solid; any other value leaves the inside showing the back colour or
    // whatever lies beneath.
    p.setBrush(fillStyle_ == 0 ? QBrush(toQColor(fillColor_)) : QBrush(Qt::NoBrush));
    p.setPen(borderStyle_ == 0 ? QPen(Qt::NoPen) : QPen(toQColor(borderColor_), borderWidth_, penStyle(borderStyle_)));
    draw();
}

} // namespace ctl
