#pragma once
// Combo box in the three styles of the original: 0 drop-down combo (editable, its text
// may hold a value that is not in the list), 1 simple combo, 2 drop-down list.
// ListIndex -1 means no selection; adding items never selects one. The user's choice
// of an entry runs Click, also when it is the entry already selected; setting ListIndex
// from code to another entry runs Click as well; clearing the list or setting -1 runs
// nothing. Typing into an editable combo runs Change (the box completes nothing); a text that
// is not the selected entry's leaves ListIndex at -1.
#include "platform/controls/event.h"
#include "platform/controls/focus_hooks.h"
#include "platform/controls/vb_color.h"

#include <QComboBox>

namespace ctl {

class ComboBox : public FocusHooks<QComboBox> {
    Q_OBJECT

public:
    enum Style { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

    ComboBox(const QString& name, Style style, QWidget* parent);

    Style style() const { return style_; }

    void addItem(const QString& text);
    void addItem(const QString& text, int index);   // insert before index
    void removeItem(int index);
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    void setList(int index, const QString& text) { setItemText(index, text); }
    int itemData(int index) const;
    void setItemData(int index, int data);
    int newIndex() const { return newIndex_; }

    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);   // raises error 380 outside -1..ListCount-1
    // The index from code as ListIndex takes it (an index outside the list clears the
    // selection); hides QComboBox's own, which would run no Click.
    void setCurrentIndex(int index);

    // The text: the edit text of an editable combo, else the selected entry's text.
    QString text() const;
    // Editable combos take any text (the selection is kept only when the text equals
    // the selected entry); a drop-down list selects the entry with that text.
    void setText(const QString& text);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);   // 0 = no limit; editable styles only

    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);

    Event<void()> onClick;
    Event<void()> onChange;
    // onGotFocus, onLostFocus: FocusHooks
    Event<void(int& keyAscii)> onKeyPress;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    template <class F> void quietly(F&& f);
    void syncIndexToText();

    Style style_;
    int quiet_ = 0;
    int leaving_ = 0;
    int newIndex_ = -1;
    int maxLength_ = 0;
    VbColor backColor_ = 0x80000005u;
};

} // namespace ctl
