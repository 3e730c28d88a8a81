#include "platform/controls/text_box.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace ctl {

namespace {

// MaxLength limits what the user types or pastes, not what the code sets.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

} // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setControlName(this, name);
    setMaxLength(0);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

void TextBox::setText(const QString& text)
{
    if (text != QLineEdit::text())
        QLineEdit::setText(text);
}

int TextBox::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::selLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void TextBox::setSelStart(int start)
{
    const int len = int(text().size());
    start = start < 0 ? 0 : start > len ? len : start;
    deselect();
    setCursorPosition(start);
}

void TextBox::setSelLength(int length)
{
    const int start = selStart();
    const int len = int(text().size());
    length = length < 0 ? 0 : length > len - start ? len - start : length;
    if (length == 0) {
        setSelStart(start);
        return;
    }
    setSelection(start, length);
}

void TextBox::setSelText(const QString& text)
{
    insert(text);
}

void TextBox::setMaxLength(int length)
{
    maxLength_ = length < 0 ? 0 : length;
    const QValidator* old = validator();
    setValidator(maxLength_ == 0 ? nullptr : new MaxLengthValidator(maxLength_, this));
    delete old;
}

void TextBox::setAlignment(int alignment)
{
    alignment_ = alignment;
    QLineEdit::setAlignment(alignmentFromVb(alignment));
}

void TextBox::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
}

void TextBox::setForeColor(VbColor color)
{
    foreColor_ = color;
    applyForeColor(this, color);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (gotFocusCounts(this, event) && onGotFocus)
        onGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (validateOnFocusOut(this, event, onValidate) && onLostFocus)
        onLostFocus();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // Tab moves the focus; the text box does not see it.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (onKeyDown) {
        int code = vbKeyCode(event);
        if (code != 0) {
            onKeyDown(code, vbShiftState(event->modifiers()));
            if (code == 0) {
                event->accept();
                return;
            }
        }
    }
    if (onKeyPress) {
        int ascii = vbKeyAscii(event);
        if (ascii != 0) {
            const int typed = ascii;
            onKeyPress(ascii);
            if (ascii == 0) {
                event->accept();
                return;
            }
            if (ascii != typed) {
                if (ascii == 8)
                    backspace();
                else if (ascii >= 32 && !isReadOnly())
                    insert(QString(QChar(ascii)));
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    if (onKeyUp) {
        int code = vbKeyCode(event);
        if (code != 0)
            onKeyUp(code, vbShiftState(event->modifiers()));
    }
    QLineEdit::keyReleaseEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    if (focusguard::takeRefused(this)) {
        event->ignore();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

} // namespace ctl
