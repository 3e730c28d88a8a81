#pragma once
// Multi-line text box. Its text holds CR LF line breaks (the form the files and the
// logic use), whatever the editor keeps inside. Enter is left to the form (its Default
// button); Ctrl+Enter types a line break. Events as the single-line text box: GotFocus,
// LostFocus, Validate(cancel), KeyDown(keyCode, shift) with keyCode = 0 swallowing the
// key, KeyPress(keyAscii) with 0 dropping it, Change. SelStart/SelLength count a line
// break as two characters, as the original did. MaxLength (a break counting two) limits
// the user's typing, pasting and dropping, not text set by code; 0 = no limit.
#include "platform/controls/text_entry.h"
#include "platform/controls/vb_color.h"

#include <QPlainTextEdit>
#include <functional>

namespace ctl {

class MultiLineTextBox : public TextEntry<QPlainTextEdit> {
    Q_OBJECT

public:
    MultiLineTextBox(const QString& name, QWidget* parent);

    QString text() const;                 // lines joined by CR LF
    void setText(const QString& text);    // CR LF, LF or CR line breaks

    int selStart() const;
    int selLength() const;
    void setSelStart(int start);
    void setSelLength(int length);
    void selectAllText();

    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);

    // MaxLength, Locked and the events: see TextEntry.

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const override;                               // characters the user may still add
    QString fitting(const QString& typed) const override;    // the part of typed that fits
    void typeChangedKey(int keyAscii) override;
    int toCrLf(int editorPos) const;     // editor position -> position counting CR LF as 2
    int fromCrLf(int crlfPos) const;

    VbColor backColor_ = 0x80000005u;
};

} // namespace ctl
