#pragma once
// What the single-line and the multi-line text box share, over their Qt editor:
// GotFocus and LostFocus (FocusHooks, with the Validate step before LostFocus), the
// KeyDown, KeyPress and Change events, MaxLength and Locked, and input-method text cut
// to MaxLength. Each box says how much the user may still add (room) and which part of
// a typed text fits; its own keyPressEvent puts the key steps together.
#include "platform/controls/event.h"
#include "platform/controls/focus_hooks.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace ctl {

template <class Editor>
class TextEntry : public FocusHooks<Editor> {
public:
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);   // 0 = no limit
    bool locked() const { return this->isReadOnly(); }
    void setLocked(bool locked) { this->setReadOnly(locked); }

    Event<void(int& cancel)> onValidate;
    Event<void(int& keyCode, int shift)> onKeyDown;
    Event<void(int& keyAscii)> onKeyPress;
    Event<void()> onChange;

protected:
    explicit TextEntry(QWidget* parent);

    bool gotFocusRuns(const QFocusEvent* event) override;
    bool lostFocusRuns(const QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    virtual int room() const = 0;                               // characters the user may still add
    virtual QString fitting(const QString& typed) const = 0;    // the part of typed that fits
    // What a KeyPress handler's changed character does.
    virtual void typeChangedKey(int keyAscii) = 0;

    // Steps of a key press, in the order the box chooses; each returns whether it took
    // the key. Tab and Backtab go to the editor (the focus moves on) and run no events;
    // KeyDown clearing the key code swallows the key.
    bool tookTabOrKeyDown(QKeyEvent* event);
    // KeyPress: a cleared character drops the key, a changed one is typed instead.
    bool tookKeyPress(QKeyEvent* event);
    // A typed character that does not fit in MaxLength is dropped.
    bool droppedBeyondRoom(QKeyEvent* event) const;

    int maxLength_ = 0;
};

// Built once, in text_entry.cpp, for the two boxes.
extern template class TextEntry<QLineEdit>;
extern template class TextEntry<QPlainTextEdit>;

} // namespace ctl
