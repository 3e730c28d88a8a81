/*
 * TextEntry turns Qt editor events into the VB events shared by the single-line and multi-line
 * boxes. textChanged runs Change, and the FocusHooks overrides decide when GotFocus and LostFocus
 * run, with Validate between them. Each box's keyPressEvent calls the key steps tookTabOrKeyDown,
 * tookKeyPress and droppedBeyondRoom in turn. room and fitting come from the box, so input-method
 * text and typed characters are cut the way the box cuts its own pastes.
 */
#include "platform/controls/text_entry.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace ctl {

template <class Editor>
TextEntry<Editor>::TextEntry(QWidget* parent) : FocusHooks<Editor>(parent)
{
    // textChanged also fires when code sets a new text, which is why Change runs for edits from
    // code too.
    QObject::connect(this, &Editor::textChanged, this, [this] {
        onChange();
    });
}

template <class Editor>
void TextEntry<Editor>::setMaxLength(int length)
{
    // A negative length is stored as 0, which means no limit.
    maxLength_ = std::max(0, length);
}

template <class Editor>
bool TextEntry<Editor>::gotFocusRuns(const QFocusEvent* event)
{
    // A field also hears of the focus its window gives it when it opens: a field that
    // selects its text on the focus does so for the first key typed into a new window.
    return gotFocusCounts(this, event) || givenByOpeningWindow(this, event);
}

template <class Editor>
bool TextEntry<Editor>::lostFocusRuns(const QFocusEvent* event)
{
    // validateOnFocusOut runs onValidate as the focus leaves, and its result decides whether
    // LostFocus runs.
    return validateOnFocusOut(this, event, onValidate);
}

template <class Editor>
void TextEntry<Editor>::inputMethodEvent(QInputMethodEvent* event)
{
    // Only a limited box cuts the text. With room 2, a committed "abcd" becomes "ab"; the preedit
    // text and the replacement range are kept.
    if (maxLength_ > 0 && event->commitString().size() > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitting(event->commitString()), event->replacementStart(), event->replacementLength());
        Editor::inputMethodEvent(&cut);
        return;
    }
    Editor::inputMethodEvent(event);
}

template <class Editor>
bool TextEntry<Editor>::tookTabOrKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Tab goes straight to the editor's own handler, past KeyDown and KeyPress, so the focus
        // moves on.
        Editor::keyPressEvent(event);
        return true;
    }
    if (onKeyDown) {
        int code = vbKeyCode(event);
        if (code != 0) {
            onKeyDown(code, vbShiftState(event->modifiers()));
            // A handler that sets the code to 0 swallows the key; any other change to the code is
            // ignored.
            if (code == 0) {
                event->accept();
                return true;
            }
        }
    }
    return false;
}

template <class Editor>
bool TextEntry<Editor>::tookKeyPress(QKeyEvent* event)
{
    if (!onKeyPress)
        return false;
    int ascii = vbKeyAscii(event);
    if (ascii == 0)
        return false;
    const int typed = ascii;
    onKeyPress(ascii);
    // An unchanged character returns false so the editor types it as usual. Only a changed or
    // cleared character is handled here.
    if (ascii == typed)
        return false;
    if (ascii != 0)
        typeChangedKey(ascii);
    event->accept();
    return true;
}

template <class Editor>
bool TextEntry<Editor>::droppedBeyondRoom(QKeyEvent* event) const
{
    const QString typedText = event->text();
    // This step never drops Ctrl or Alt combinations or non-printable keys such as Backspace, so
    // shortcuts and deleting still work at the limit.
    const bool typing = !typedText.isEmpty() && typedText.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typing && typedText.size() > room()) {
        event->accept();
        return true;
    }
    return false;
}

template class TextEntry<QLineEdit>;
template class TextEntry<QPlainTextEdit>;

} // namespace ctl
