#pragma once
// The text interface of a control whose text a screen reader reads but nobody edits or
// selects through it (a list's entry, a spin button's value): the whole text, a range of
// it and its length; no caret, no selection, no character boxes.
#include <QAccessible>
#include <QString>

namespace ctl {

class ReadOnlyAccessibleText : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString v = readText();
        if (startOffset < 0 || endOffset < startOffset || startOffset > v.size())
            return {};
        return v.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(readText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    // The text as the control shows it now.
    virtual QString readText() const = 0;
};

} // namespace ctl
