/*
 * Wraps a plain-text editor so that its text, selection positions and length limit all count CR LF
 * line breaks, while the editor itself holds only LF. text and setText convert at the edge. toCrLf
 * and fromCrLf map positions between the two counts, and the selection accessors go through them.
 * room and fitting measure what the user may still add, with a break counting two, and both
 * pasting and typed keys are cut to that.
 */
#include "platform/controls/multi_line_text_box.h"

#include "platform/controls/control_util.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace ctl {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

MultiLineTextBox::MultiLineTextBox(const QString& name, QWidget* parent) : TextEntry<QPlainTextEdit>(parent)
{
    setControlName(this, name);
    nameByContainer(this);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QString MultiLineTextBox::text() const
{
    // The editor keeps LF, so each LF becomes CR LF: "a\nb" comes back as "a\r\nb", four
    // characters.
    return toPlainText().replace(QLatin1Char('\n'), kCrLf);
}

void MultiLineTextBox::setText(const QString& text)
{
    QString plain = text;
    // CR LF is replaced before a lone CR, so "a\r\nb" gives one break, not two. An unchanged text
    // skips setPlainText, which would reset the cursor and clear the undo history.
    plain.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (plain == toPlainText())
        return;
    setPlainText(plain);
}

int MultiLineTextBox::toCrLf(int editorPos) const
{
    const QString plain = toPlainText();
    int breaks = 0;
    // Each LF before the position adds one. In "ab\ncd", editor position 4 (before 'd') has one
    // break before it, so the result is 5. Only characters up to the end are counted.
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
    // Widths are added until the next character would pass crlfPos. In "ab\ncd", position 3 falls
    // between CR and LF; the break is 2 wide and 2+2 > 3, so the result is 2, before the break. A
    // position past the end gives the text length.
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
    // Each end is converted on its own, so every selected break counts two.
    return toCrLf(c.selectionEnd()) - toCrLf(c.selectionStart());
}

void MultiLineTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    // A negative start is taken as 0. setPosition without KeepAnchor collapses any selection to
    // that point.
    c.setPosition(fromCrLf(std::max(0, start)));
    setTextCursor(c);
}

void MultiLineTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    // The length is added in CR LF counting from the current start, then mapped back. A length
    // ending inside a break stops before it.
    const int end = fromCrLf(toCrLf(start) + std::max(0, length));
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void MultiLineTextBox::selectAllText()
{
    setSelStart(0);
    // text().size() already counts in CR LF units, as setSelLength does.
    setSelLength(int(text().size()));
}

int MultiLineTextBox::room() const
{
    // 1 << 30 stands for no limit. Otherwise the selected part is freed, because typing replaces
    // it: with a limit of 10, 8 characters and 3 selected, room is 5.
    if (maxLength_ == 0)
        return 1 << 30;
    return std::max(0, maxLength_ - (int(text().size()) - selLength()));
}

QString MultiLineTextBox::fitting(const QString& typed) const
{
    // The longest start of the text that fits, a line break counting two.
    QString plain = typed;
    plain.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int left = room();
    qsizetype n = 0;
    for (; n < plain.size(); ++n) {
        const int width = plain[n] == QLatin1Char('\n') ? 2 : 1;
        // A character that does not fit ends the cut, so a break with only one unit left is
        // dropped together with everything after it.
        if (width > left)
            break;
        left -= width;
    }
    return plain.left(n);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    // Only text is taken, and only the part that fits the limit.
    insertPlainText(fitting(source->text()));
}

void MultiLineTextBox::typeChangedKey(int keyAscii)
{
    // Codes below 32 are never inserted, and a character needs one unit of room.
    if (keyAscii >= 32 && !isReadOnly() && room() >= 1)
        insertPlainText(QString(QChar(keyAscii)));
}

void MultiLineTextBox::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(viewport(), color);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    // This runs before the Enter rules below, so a key it takes never reaches them.
    if (tookTabOrKeyDown(event))
        return;
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();   // the form's Default button
        return;
    }
    if (enter) {
        // A break needs two units of room. The key is accepted even when nothing is inserted, so
        // Ctrl+Enter never reaches the form.
        if (!isReadOnly() && room() >= 2)
            insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    if (tookKeyPress(event) || droppedBeyondRoom(event))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace ctl
