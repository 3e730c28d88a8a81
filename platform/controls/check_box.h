#pragma once
// Check box: Value 0 unchecked, 1 checked, 2 grey. Setting a different Value from code
// runs Click as a user's click does; a click of the user toggles between 0 and 1.
#include "platform/controls/vb_color.h"

#include <QCheckBox>
#include <functional>

namespace ctl {

class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    CheckBox(const QString& name, const QString& caption, QWidget* parent);

    int value() const;
    void setValue(int value);
    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);

    std::function<void()> onClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    void nextCheckState() override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    VbColor backColor_ = 0x8000000Fu;
};

} // namespace ctl
