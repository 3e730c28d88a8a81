#pragma once
// Single-line text box with the events of the original:
// - GotFocus / LostFocus: the user's focus changes (not window activation);
// - Validate(cancel): before the focus leaves for a control that causes validation;
//   cancel != 0 keeps the focus here and LostFocus does not run;
// - KeyDown(keyCode, shift): before anything else; keyCode = 0 swallows the key
//   (no KeyPress, no edit);
// - KeyPress(keyAscii): for keys that give a character (8 Backspace, 13 Enter,
//   27 Escape included); keyAscii = 0 drops it, another value types that character;
// - KeyUp(keyCode, shift);
// - Change: whenever the text changes, by the user or from code.
// MaxLength limits the user's typing and pasting (0 = no limit); text set from code is
// kept whole, as the original did. Alignment 0 left, 1 right, 2 centre.
#include "platform/controls/event.h"
#include "platform/controls/text_entry.h"
#include "platform/controls/vb_color.h"

#include <QLineEdit>

namespace ctl {

class TextBox : public TextEntry<QLineEdit> {
    Q_OBJECT

public:
    TextBox(const QString& name, QWidget* parent);

    QString text() const { return QLineEdit::text(); }
    void setText(const QString& text);   // caret to the start; no Change for the same text

    int selStart() const;
    int selLength() const;
    QString selText() const { return selectedText(); }
    void setSelStart(int start);      // moves the caret there, nothing selected
    void setSelLength(int length);    // selects from SelStart
    void setSelText(const QString& text);
    void selectAllText() { setSelStart(0); setSelLength(int(text().size())); }

    int alignment() const { return alignment_; }
    void setAlignment(int alignment);

    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);
    VbColor foreColor() const { return foreColor_; }
    void setForeColor(VbColor color);

    // GotFocus, LostFocus, Validate, KeyDown, KeyPress and Change: see TextEntry.
    Event<void(int& keyCode, int shift)> onKeyUp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int room() const override;   // characters the user may still add (MaxLength)
    QString fitting(const QString& typed) const override;
    void typeChangedKey(int keyAscii) override;
    void insertLimited(const QString& typed);

    int alignment_ = 0;
    VbColor backColor_ = 0x80000005u;
    VbColor foreColor_ = 0x80000008u;
};

} // namespace ctl
