/*
 * TextBox gives a QLineEdit the VB text-box properties. SelStart and SelLength sit over Qt's
 * cursor and selection, and MaxLength limits only what the user types or pastes. keyPressEvent
 * calls TextEntry's key steps, then handles Paste, then checks the room, and leaves the rest to
 * QLineEdit; room and fitting tell those steps how much still fits.
 */
#include "platform/controls/text_box.h"

#include "platform/controls/control_util.h"

#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace ctl {

namespace {


} // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : TextEntry<QLineEdit>(parent)
{
    setControlName(this, name);
    nameByContainer(this);
    setMaxLength(0);
    setAcceptDrops(false);
}

void TextBox::setText(const QString& text)
{
    // Returning on an equal text keeps textChanged, and so Change, from running, and leaves the
    // caret where it was.
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    setCursorPosition(0);   // a new text puts the caret at the start, as the original did
}

int TextBox::selStart() const
{
    // Without a selection, SelStart is the caret position.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::selLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void TextBox::setSelStart(int start)
{
    const int len = int(text().size());
    // Example: with text "123", setSelStart(-2) gives 0 and setSelStart(9) gives 3.
    start = start < 0 ? 0 : start > len ? len : start;
    deselect();
    setCursorPosition(start);
}

void TextBox::setSelLength(int length)
{
    const int start = selStart();
    const int len = int(text().size());
    // The length is clamped to what follows start: "12345" with start 1 and length 99 selects 4. A
    // length of 0 drops any selection through setSelStart.
    length = length < 0 ? 0 : length > len - start ? len - start : length;
    if (length == 0) {
        setSelStart(start);
        return;
    }
    setSelection(start, length);
}

void TextBox::setSelText(const QString& text)
{
    // insert replaces the selection and is not cut to MaxLength.
    insert(text);
}

int TextBox::room() const
{
    if (maxLength_ == 0)
        return 1 << 30;
    // Selected characters will be replaced, so they do not count. With MaxLength 3, "1" with
    // nothing selected leaves room for 2, and "12345" leaves 0.
    const int kept = int(text().size() - selectedText().size());
    return std::max(0, maxLength_ - kept);
}

QString TextBox::fitting(const QString& typed) const
{
    return typed.left(room());
}

void TextBox::insertLimited(const QString& typed)
{
    if (isReadOnly())
        return;
    insert(fitting(typed));
}

void TextBox::typeChangedKey(int keyAscii)
{
    // 8 deletes like Backspace; other codes below 32, such as 13, insert nothing.
    if (keyAscii == 8)
        backspace();
    else if (keyAscii >= 32)
        insertLimited(QString(QChar(keyAscii)));
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Paste through the menu keeps to MaxLength as typing does.
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QStringLiteral("edit-paste")) {
            // The paste action's own connection is removed and replaced, so pasting from the menu
            // goes through insertLimited instead of QLineEdit.
            a->disconnect();
            connect(a, &QAction::triggered, this, [this] { insertLimited(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->exec(event->globalPos());
    // The menu is created for each event and deleted here once exec returns.
    delete menu;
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

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // Tab moves the focus; the text box does not see it.
    if (tookTabOrKeyDown(event) || tookKeyPress(event))
        return;
    // MaxLength: typing and pasting stop at the limit; text set by code is not cut.
    if (event->matches(QKeySequence::Paste)) {
        // Paste is handled before the room check and QLineEdit, so the clipboard text is inserted
        // cut to the room left.
        insertLimited(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (droppedBeyondRoom(event))
        return;
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    if (onKeyUp) {
        int code = vbKeyCode(event);
        // Keys with code 0 run no KeyUp, and a code the handler changes has no effect on the
        // release.
        if (code != 0)
            onKeyUp(code, vbShiftState(event->modifiers()));
    }
    QLineEdit::keyReleaseEvent(event);
}

} // namespace ctl
