#pragma once
// Frame: a container with a caption (the group box title, also its accessible name;
// the control name when the caption is empty). BorderStyle 0 draws neither border nor
// caption, but keeps the caption.
#include "platform/controls/vb_color.h"

#include <QGroupBox>

namespace ctl {

class Frame : public QGroupBox {
    Q_OBJECT

public:
    Frame(const QString& name, const QString& caption, QWidget* parent);

    QString caption() const { return title(); }
    void setCaption(const QString& caption);
    // The same as setCaption: a title shown is the accessible name too.
    void setTitle(const QString& title) { setCaption(title); }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int borderStyle_ = 1;
    VbColor backColor_ = 0x8000000Fu;
};

} // namespace ctl
