#pragma once
// Option buttons and their control arrays. The buttons of one array exclude each other;
// the array may have no selection at all (as after load, or after clear()). Selecting a
// button from code runs Click exactly as a user's click does, when the button was not
// already selected; clearing a button from code runs nothing. Indexes may have gaps.
#include "platform/controls/event.h"
#include "platform/controls/focus_hooks.h"
#include "platform/controls/vb_color.h"

#include <QPointer>
#include <QRadioButton>
#include <map>

namespace ctl {

class OptionArray;

// A button runs its array's GotFocus and LostFocus with its index.
class OptionButton : public FocusHooks<QRadioButton> {
    Q_OBJECT

public:
    OptionButton(OptionArray* array, int index, const QString& caption, QWidget* parent);
    ~OptionButton() override;

    int index() const { return index_; }
    OptionArray* array() const { return array_; }
    bool value() const { return isChecked(); }
    void setValue(bool selected);
    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The same as setCaption: a text shown is the accessible name too.
    void setText(const QString& text) { setCaption(text); }
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);

protected:
    void nextCheckState() override;

private:
    friend class OptionArray;
    OptionArray* array_;
    int index_;
    VbColor backColor_ = 0x8000000Fu;
};

class OptionArray {
public:
    explicit OptionArray(QString name = {});
    ~OptionArray();
    OptionArray(const OptionArray&) = delete;
    OptionArray& operator=(const OptionArray&) = delete;

    const QString& name() const { return name_; }

    // Creates the button of the index on the parent (an index already present is
    // replaced in the array; the old button stays the parent's child).
    OptionButton* add(int index, const QString& caption, QWidget* parent);

    bool hasIndex(int index) const;
    // The button of the index; raises error 340 when the array has no such element.
    OptionButton* item(int index) const;
    OptionButton* operator()(int index) const { return item(index); }
    int count() const { return int(buttons_.size()); }
    int lbound() const;   // lowest index (0 for an empty array)
    int ubound() const;   // highest index (-1 for an empty array)
    QList<int> indexes() const;

    bool value(int index) const { return item(index)->value(); }
    void setValue(int index, bool selected) { item(index)->setValue(selected); }
    // Select the button of the index (Click runs when it was not selected).
    void select(int index) { setValue(index, true); }
    // Lowest and highest selected index; -1 when nothing is selected.
    int firstSelected() const;
    int highestSelected() const;
    // Leave the array with no selection (no Click).
    void clear();

    // Events, with the index of the button.
    Event<void(int index)> onClick;
    Event<void(int index)> onGotFocus;
    Event<void(int index)> onLostFocus;

private:
    friend class OptionButton;
    void selectFrom(OptionButton* button);
    void forget(OptionButton* button);

    QString name_;
    std::map<int, QPointer<OptionButton>> buttons_;
};

} // namespace ctl
