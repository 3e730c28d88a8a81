#include "platform/controls/multi_line_text_box.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

namespace ctl {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

MultiLineTextBox::MultiLineTextBox(const QString& name, QWidget* parent) : QPlainTextEdit(parent)
{
    setControlName(this, name);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (quiet_)
            return;
        enforceMaxLength();
        if (onChange)
            onChange();
    });
}

QString MultiLineTextBox::text() const
{
    return toPlainText().replace(QLatin1Char('\n'), kCrLf);
}

void MultiLineTextBox::setText(const QString& text)
{
    QString plain = text;
    plain.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (plain == toPlainText())
        return;
    setPlainText(plain);
}

int MultiLineTextBox::toCrLf(int editorPos) const
{
    const QString plain = toPlainText();
    int breaks = 0;
    for (int i = 0; i < editorPos && i < plain.size(); ++i)
        if (plain[i] == QLatin1Char('\n'))
            ++breaks;
    return editorPos + breaks;
}

int MultiLineTextBox::fromCrLf(int crlfPos) const
{
    const QString plain = toPlainText();
    int counted = 0;
    int i = 0;
    for (; i < plain.size(); ++i) {
        const int width = plain[i] == QLatin1Char('\n') ? 2 : 1;
        if (counted + width > crlfPos)
            break;
        counted += width;
    }
    return i;
}

int MultiLineTextBox::selStart() const { return toCrLf(textCursor().selectionStart()); }

int MultiLineTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return toCrLf(c.selectionEnd()) - toCrLf(c.selectionStart());
}

void MultiLineTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    c.setPosition(fromCrLf(std::max(0, start)));
    setTextCursor(c);
}

void MultiLineTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int end = fromCrLf(toCrLf(start) + std::max(0, length));
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void MultiLineTextBox::selectAllText()
{
    setSelStart(0);
    setSelLength(int(text().size()));
}

void MultiLineTextBox::setMaxLength(int length)
{
    maxLength_ = std::max(0, length);
}

void MultiLineTextBox::enforceMaxLength()
{
    if (maxLength_ <= 0 || int(text().size()) <= maxLength_)
        return;
    ++quiet_;
    QTextCursor c = textCursor();
    const int keep = fromCrLf(maxLength_);
    QTextCursor cut(document());
    cut.setPosition(keep);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    c.setPosition(std::min(c.position(), keep));
    setTextCursor(c);
    --quiet_;
}

void MultiLineTextBox::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(viewport(), color);
}

void MultiLineTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (gotFocusCounts(this, event) && onGotFocus)
        onGotFocus();
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (validateOnFocusOut(this, event, onValidate) && onLostFocus)
        onLostFocus();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QPlainTextEdit::keyPressEvent(event);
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
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();   // the form's Default button
        return;
    }
    if (enter) {
        if (!isReadOnly() && (maxLength_ == 0 || int(text().size()) + 2 <= maxLength_))
            insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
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
                if (ascii >= 32 && !isReadOnly())
                    insertPlainText(QString(QChar(ascii)));
                event->accept();
                return;
            }
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::mousePressEvent(QMouseEvent* event)
{
    if (focusguard::takeRefused(this)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

} // namespace ctl
