#pragma once
// Picture box: a container that shows a picture and keeps what is drawn on it (the
// drawing canvas persists, as with AutoRedraw). line()/box()/pset()/pointColor() and
// the mouse events use the box's scale unit (twips unless set to pixels); canvas()
// is the image itself, in pixels.
// Image box: shows a picture, stretched when Stretch is set.
// Both are custom-drawn and show no text: their control name is their accessible name
// and description.
#include "platform/controls/control_util.h"
#include "platform/controls/event.h"
#include "platform/controls/vb_color.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace ctl {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(const QString& name, QWidget* parent);

    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);   // also clears the canvas to it
    VbColor foreColor() const { return foreColor_; }
    void setForeColor(VbColor color) { foreColor_ = color; }
    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    ScaleUnit scaleUnit() const { return unit_; }
    void setScaleUnit(ScaleUnit unit) { unit_ = unit; }
    int scaleWidth() const { return scaleFromPixels(unit_, width()); }
    int scaleHeight() const { return scaleFromPixels(unit_, height()); }

    // Drawing on the persistent canvas (cleared to BackColor by cls()).
    void cls();
    void line(double x1, double y1, double x2, double y2, VbColor color, int widthPixels = 1);
    void box(double x1, double y1, double x2, double y2, VbColor color, bool filled);
    void pset(double x, double y, VbColor color);
    QImage& canvas() { fitCanvas(); return canvas_; }   // call update() after drawing into it
    VbColor pointColor(double x, double y) const;   // -1 (0xFFFFFFFF) outside

    Event<void()> onClick;
    Event<void()> onPaint;
    Event<void(int button, int shift, int x, int y)> onMouseDown;
    Event<void(int button, int shift, int x, int y)> onMouseMove;
    Event<void(int button, int shift, int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitCanvas() const;
    int px(double v) const { return pixelsFromScale(unit_, v); }   // the canvas follows the size, also before the first show

    VbColor backColor_ = 0x8000000Fu;
    VbColor foreColor_ = 0x80000012u;
    int borderStyle_ = 1;
    ScaleUnit unit_ = ScaleUnit::Twips;
    QPixmap picture_;
    mutable QImage canvas_;
    bool pressed_ = false;
};

class ImageBox : public QLabel {
    Q_OBJECT

public:
    ImageBox(const QString& name, QWidget* parent);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    Event<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace ctl
