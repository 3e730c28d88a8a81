#include "platform/controls/combo_box.h"

#include "platform/controls/combo_accessible.h"
#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"
#include "platform/vb_error.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ctl {

ComboBox::ComboBox(const QString& name, Style style, QWidget* parent)
    : FocusHooks<QComboBox>(parent), style_(style)
{
    installComboAccessibility();
    setControlName(this, name);
    nameByContainer(this);
    setEditable(style != DropdownList);
    setInsertPolicy(QComboBox::NoInsert);
    // The box completes nothing: what it shows is what the user typed, which is also
    // what its Change hands on ("3" stays "3", never an entry such as "32").
    if (lineEdit()) {
        setCompleter(nullptr);
        // Change is the user's typing or a new text from code; choosing an entry is Click.
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            syncIndexToText();
            if (!quiet_)
                onChange();
        });
    }
    // Click is the user's choice of an entry from the list or by the keys, also of the
    // entry already selected; a selection from code raises it in setListIndex.
    QObject::connect(this, &QComboBox::activated, this, [this](int index) {
        if (!quiet_ && !leaving_ && index >= 0)
            onClick();
    });
}

template <class F> void ComboBox::quietly(F&& f)
{
    ++quiet_;
    const QString editText = lineEdit() ? lineEdit()->text() : QString();
    const int before = currentIndex();
    f();
    // Qt selects the first entry added to an empty list; the original does not.
    if (before < 0 && currentIndex() >= 0)
        QComboBox::setCurrentIndex(-1);
    if (lineEdit() && lineEdit()->text() != editText)
        lineEdit()->setText(editText);
    --quiet_;
}

void ComboBox::syncIndexToText()
{
    if (!lineEdit() || currentIndex() < 0 || itemText(currentIndex()) == lineEdit()->text())
        return;
    const QString text = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    ++quiet_;
    QComboBox::setCurrentIndex(-1);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
    --quiet_;
}

void ComboBox::addItem(const QString& text)
{
    quietly([&] { QComboBox::addItem(text); });
    newIndex_ = count() - 1;
}

void ComboBox::addItem(const QString& text, int index)
{
    quietly([&] { QComboBox::insertItem(index, text); });
    newIndex_ = index;
}

void ComboBox::removeItem(int index)
{
    quietly([&] { QComboBox::removeItem(index); });
}

void ComboBox::clear()
{
    ++quiet_;
    QComboBox::clear();
    if (lineEdit())
        lineEdit()->clear();
    --quiet_;
    newIndex_ = -1;
}

int ComboBox::itemData(int index) const
{
    return QComboBox::itemData(index).toInt();
}

void ComboBox::setItemData(int index, int data)
{
    QComboBox::setItemData(index, data);
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        throw plat::VbError(plat::kErrInvalidPropertyValue, QStringLiteral("Invalid property value"), objectName());
    if (index == -1) {
        quietly([&] { QComboBox::setCurrentIndex(-1); });
        return;
    }
    if (index == currentIndex())
        return;
    QComboBox::setCurrentIndex(index);
    if (!quiet_)
        onClick();
}

void ComboBox::setCurrentIndex(int index)
{
    setListIndex(index >= 0 && index < count() ? index : -1);
}

QString ComboBox::text() const
{
    if (lineEdit())
        return lineEdit()->text();
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void ComboBox::setText(const QString& text)
{
    if (lineEdit()) {
        if (lineEdit()->text() == text)
            return;
        lineEdit()->setText(text);
        syncIndexToText();
        onChange();
        return;
    }
    const int found = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found >= 0)
        setListIndex(found);
}

void ComboBox::setMaxLength(int length)
{
    maxLength_ = length < 0 ? 0 : length;
    if (lineEdit())
        lineEdit()->setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

void ComboBox::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    // Leaving an editable box whose typed text equals an entry, the toolkit selects that
    // entry and reports it as chosen; the user chose nothing, so no Click runs (also when
    // the box goes with its window).
    ++leaving_;
    FocusHooks<QComboBox>::focusOutEvent(event);
    --leaving_;
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && lineEdit()) {
        int ascii = vbKeyAscii(event);
        if (ascii != 0) {
            const int original = ascii;
            onKeyPress(ascii);
            if (ascii == 0)
                return;
            if (ascii != original && ascii >= 32) {
                lineEdit()->insert(QString(QChar(ascii)));
                return;
            }
        }
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel does not change the selection of a closed list.
    event->ignore();
}

} // namespace ctl
