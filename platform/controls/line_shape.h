#pragma once
// Line and Shape: drawn figures on a container, above its own drawing, transparent to
// the mouse. Coordinates are in the container's scale: twips (the default) or pixels
// (containers whose scale unit is the pixel). Their accessible name is the control name.
#include "platform/controls/control_util.h"
#include "platform/controls/vb_color.h"

#include <QWidget>

namespace ctl {

class LineControl : public QWidget {
    Q_OBJECT

public:
    LineControl(const QString& name, QWidget* container, ScaleUnit unit = ScaleUnit::Twips);

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setX1(double v) { x1_ = v; place(); }
    void setY1(double v) { y1_ = v; place(); }
    void setX2(double v) { x2_ = v; place(); }
    void setY2(double v) { y2_ = v; place(); }
    void setPoints(double x1, double y1, double x2, double y2);
    VbColor borderColor() const { return borderColor_; }
    void setBorderColor(VbColor color);
    int borderWidth() const { return borderWidth_; }   // pixels
    void setBorderWidth(int width);
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int toPixels(double v) const;
    void place();

    ScaleUnit unit_;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    VbColor borderColor_ = 0x80000008u;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    QPoint from_, to_;   // end points within this widget
};

class ShapeControl : public QWidget {
    Q_OBJECT

public:
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    ShapeControl(const QString& name, QWidget* container, ScaleUnit unit = ScaleUnit::Twips);

    void setGeometryInScale(double left, double top, double width, double height);
    int shape() const { return shape_; }
    void setShape(int shape);
    VbColor fillColor() const { return fillColor_; }
    void setFillColor(VbColor color);
    int fillStyle() const { return fillStyle_; }          // 0 solid, 1 transparent
    void setFillStyle(int style);
    VbColor borderColor() const { return borderColor_; }
    void setBorderColor(VbColor color);
    int borderStyle() const { return borderStyle_; }      // 0 none, 1 solid, 2..5 dashes
    void setBorderStyle(int style);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);
    int backStyle() const { return backStyle_; }          // 0 transparent, 1 opaque
    void setBackStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaleUnit unit_;
    int shape_ = 0;
    VbColor fillColor_ = 0x000000u;
    int fillStyle_ = 1;
    VbColor borderColor_ = 0x80000008u;
    int borderStyle_ = 1;
    int borderWidth_ = 1;
    VbColor backColor_ = 0x80000005u;
    int backStyle_ = 0;
};

} // namespace ctl
