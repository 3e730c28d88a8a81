#pragma once
// Label: a caption with alignment (0 left, 1 right, 2 centre), colours, BackStyle
// (0 transparent, 1 opaque), BorderStyle (0 none, 1 single), WordWrap and AutoSize.
// What it shows is its accessible name however the text was set (setCaption, setText,
// or QLabel's own setText through a base pointer); its control name while it shows
// none. Events: Click, DblClick, MouseDown.
#include "platform/controls/control_util.h"
#include "platform/controls/event.h"
#include "platform/controls/vb_color.h"

#include <QLabel>

namespace ctl {

class Label : public QLabel {
    Q_OBJECT

public:
    Label(const QString& name, const QString& caption, QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The same as setCaption: a text shown is the accessible name too.
    void setText(const QString& text) { setCaption(text); }
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);
    VbColor foreColor() const { return foreColor_; }
    void setForeColor(VbColor color);
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // Unit of the mouse event coordinates (the container's scale; twips by default).
    void setScaleUnit(ScaleUnit unit) { unit_ = unit; }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    Event<void()> onClick;
    Event<void()> onDblClick;
    Event<void(int button, int shift, int x, int y)> onMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int alignment_ = 0;
    VbColor backColor_ = 0x8000000Fu;
    VbColor foreColor_ = 0x80000012u;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool pressed_ = false;
    ScaleUnit unit_ = ScaleUnit::Twips;
};

// Screen readers and automation read a label's name from what it shows at the moment
// they ask (shownTextAccessibleName), so no caller can part the two. Installed by the
// labels of the control layer when the first one is made.
void installLabelAccessibility();
// The same for the plain labels of the windows' own code (those with a control name):
// puts their view before the toolkit's, and gives `named` (a plain label just given its
// caption) its own view in place of the toolkit's one it may have been given when it
// was made. Done once the application has started, and whenever a plain label is
// captioned.
void preferPlainLabelView(QLabel* named);

} // namespace ctl
