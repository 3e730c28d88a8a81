/*
 * PictureBox keeps an off-screen image, the canvas, that line, box and pset paint into and
 * pointColor reads from. Painting the widget shows the canvas, then the picture and the border,
 * and then raises Paint. fitCanvas runs before each drawing or read and adjusts the canvas to the
 * widget's size while keeping what is drawn; cls refills it. Mouse events are converted to the
 * box's scale. ImageBox is a label that shows a picture and takes the picture's size unless it is
 * stretched.
 */
#include "platform/controls/picture_box.h"

#include "platform/controls/label.h"

#include "platform/controls/control_util.h"

#include <QMouseEvent>
#include <QPainter>

namespace ctl {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent)
{
    setControlName(this, name);
    fitCanvas();
}

void PictureBox::setBackColor(VbColor color)
{
    backColor_ = color;
    // Changing the back colour clears the drawing.
    cls();
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

void PictureBox::fitCanvas() const
{
    // At least 1 by 1, so a widget of zero size still has a valid image.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (canvas_.size() == size)
        return;
    QImage next(size, QImage::Format_RGB32);
    next.fill(toQColor(backColor_));
    // The old drawing is copied to the top-left corner. Going from 100x50 to 120x50 keeps the 100
    // drawn columns and fills the 20 new ones with the back colour; shrinking crops.
    if (!canvas_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = next;
}

void PictureBox::cls()
{
    // A resized canvas is cleared anyway: no copy of the old one, one fill.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (canvas_.size() != size)
        canvas_ = QImage(size, QImage::Format_RGB32);
    canvas_.fill(toQColor(backColor_));
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, VbColor color, int widthPixels)
{
    fitCanvas();
    QPainter p(&canvas_);
    p.setPen(QPen(toQColor(color), widthPixels));
    p.drawLine(px(x1), px(y1), px(x2), px(y2));
    update();
}

void PictureBox::box(double x1, double y1, double x2, double y2, VbColor color, bool filled)
{
    fitCanvas();
    QPainter p(&canvas_);
    // Normalised, so corners given in any order, such as (10,10)-(2,2), give the same rectangle.
    const QRect r = QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
    if (filled)
        p.fillRect(r, toQColor(color));
    else {
        p.setPen(toQColor(color));
        // An outline drawn with a pen covers one pixel more than the rectangle, so it is shrunk by
        // one to match the filled case.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    update();
}

void PictureBox::pset(double x, double y, VbColor color)
{
    fitCanvas();
    // Points outside the canvas are ignored, with no error.
    if (canvas_.rect().contains(px(x), px(y)))
        canvas_.setPixel(px(x), px(y), toQColor(color).rgb());
    update();
}

VbColor PictureBox::pointColor(double x, double y) const
{
    fitCanvas();
    if (!canvas_.rect().contains(px(x), px(y)))
        return 0xFFFFFFFFu;   // outside: -1, as the original answers
    return fromQColor(QColor(canvas_.pixel(px(x), px(y))));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    fitCanvas();
    QPainter p(this);
    // The picture is drawn over the canvas at the top-left, and the border over both.
    p.drawImage(0, 0, canvas_);
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
    if (borderStyle_ == 1) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    onPaint();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize keeps the drawing instead of clearing it.
    fitCanvas();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    const QPoint pt = event->position().toPoint();
    onMouseDown(vbMouseButton(event->button()), vbShiftState(event->modifiers()), scaleFromPixels(unit_, pt.x()),
                scaleFromPixels(unit_, pt.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    // A move reports every button held; press and release report only the button that changed.
    onMouseMove(vbMouseButton(event->buttons()), vbShiftState(event->modifiers()), scaleFromPixels(unit_, pt.x()),
                scaleFromPixels(unit_, pt.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    onMouseUp(vbMouseButton(event->button()), vbShiftState(event->modifiers()),
              scaleFromPixels(unit_, pt.x()), scaleFromPixels(unit_, pt.y()));
    // Click needs a press on this box and a release inside it; dragging out and releasing outside
    // gives no Click.
    const bool click = pressed_ && rect().contains(pt);
    pressed_ = false;
    if (click)
        onClick();
}

ImageBox::ImageBox(const QString& name, QWidget* parent) : QLabel(parent)
{
    installLabelAccessibility();
    setControlName(this, name);
}

void ImageBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    setPixmap(picture);
    // Unstretched, the box takes the picture's size; stretched, it keeps its size and scales the
    // picture. A null picture leaves the size as it is.
    if (!stretch_ && !picture.isNull())
        resize(picture.size());
}

void ImageBox::setStretch(bool on)
{
    stretch_ = on;
    setScaledContents(on);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Any release inside the box counts as a click; no press is tracked.
    if (rect().contains(event->position().toPoint()))
        onClick();
}

} // namespace ctl
