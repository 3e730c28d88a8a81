#include "platform/controls/text_box.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>

namespace ctl {

namespace {


} // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setControlName(this, name);
    setMaxLength(0);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

void TextBox::setText(const QString& text)
{
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    setCursorPosition(0);   // a new text puts the caret at the start, as the original did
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
}

int TextBox::room() const
{
    if (maxLength_ == 0)
        return 1 << 30;
    const int kept = int(text().size() - selectedText().size());
    return std::max(0, maxLength_ - kept);
}

void TextBox::insertLimited(const QString& typed)
{
    if (isReadOnly())
        return;
    insert(typed.left(room()));
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Paste through the menu keeps to MaxLength as typing does.
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QStringLiteral("edit-paste")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, [this] { insertLimited(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (maxLength_ > 0 && event->commitString().size() > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(room()), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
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
                else if (ascii >= 32)
                    insertLimited(QString(QChar(ascii)));
                event->accept();
                return;
            }
        }
    }
    // MaxLength: typing and pasting stop at the limit; text set by code is not cut.
    if (event->matches(QKeySequence::Paste)) {
        insertLimited(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString typedText = event->text();
    const bool typing = !typedText.isEmpty() && typedText.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typing && typedText.size() > room()) {
        event->accept();
        return;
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
