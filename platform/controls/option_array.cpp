/*
 * Option buttons that report to an OptionArray, which keeps at most one of them selected by
 * clearing the others itself, since Qt's automatic exclusion is turned off. A click goes through
 * nextCheckState to setValue(true). For a button in an array, that calls selectFrom, which
 * unchecks the rest, checks the button and raises onClick with its index. The array holds its
 * buttons by index in a map of guarded pointers, and each button holds a raw pointer back; each
 * side's destructor detaches the other. An accessibility factory presents the buttons as radio
 * buttons whose actions take the same click path.
 */
#include "platform/controls/option_array.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"
#include "platform/vb_error.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QMouseEvent>

namespace ctl {

namespace {

// What screen readers and automation see of an option button: a radio button whose
// press or toggle is a user's click, so the array keeps one selection and its Click
// runs (Qt's own view of a checkable button outside an exclusive group is a check box
// whose toggle would bypass both).
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return shownTextAccessibleName(widget(), button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Always checkable; checked follows the button itself.
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Press and toggle both go through click(), so they reach nextCheckState and the array
        // like a mouse click. A disabled button ignores them.
        if (action == pressAction() || action == toggleAction()) {
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    OptionButton* button() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* optionButtonAccessible(const QString& key, QObject* object)
{
    // Qt asks the factory about objects by class name; nullptr for anything else lets Qt use its
    // other interfaces.
    if (key == QLatin1String(OptionButton::staticMetaObject.className()))
        if (auto* button = qobject_cast<OptionButton*>(object))
            return new OptionButtonAccessible(button);
    return nullptr;
}

} // namespace

OptionButton::OptionButton(OptionArray* array, int index, const QString& caption, QWidget* parent)
    : FocusHooks<QRadioButton>(caption, parent), array_(array), index_(index)
{
    // The static is initialised once, so the factory is installed by the first button made and
    // never again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&optionButtonAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    // The array does the excluding, so that it may be left without a selection.
    setAutoExclusive(false);
    setProperty("Index", index);
    // The name is the array's name with the index in brackets, for example "optSize(3)". A button
    // without an array gets only "(3)".
    setControlName(this, QStringLiteral("%1(%2)").arg(array ? array->name() : QString()).arg(index));
    setCaptionAccessibleName(this, caption);
    onGotFocus = [this] {
        // The array can be destroyed before its buttons, so array_ is checked each time; the
        // array's destructor nulls it.
        if (array_)
            array_->onGotFocus(index_);
    };
    onLostFocus = [this] {
        if (array_)
            array_->onLostFocus(index_);
    };
}

OptionButton::~OptionButton()
{
    // Erases the button's entry, so count, lbound and ubound stop including it.
    if (array_)
        array_->forget(this);
}

void OptionButton::setCaption(const QString& caption)
{
    QRadioButton::setText(caption);
    setCaptionAccessibleName(this, caption);
}

void OptionButton::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
}

void OptionButton::setValue(bool selected)
{
    // Clearing unchecks only this button; no Click runs and the others are untouched.
    if (!selected) {
        setChecked(false);
        return;
    }
    // An already selected button returns here, so a second select runs no Click.
    if (isChecked())
        return;
    if (array_) {
        array_->selectFrom(this);
    } else {
        // A button without an array just checks itself, and no Click runs.
        setChecked(true);
    }
}

void OptionButton::nextCheckState()
{
    // A user's click selects; it never clears a selected button.
    setValue(true);
}

OptionArray::OptionArray(QString name) : name_(std::move(name)) {}

OptionArray::~OptionArray()
{
    // Detaches the buttons that remain, so their focus hooks and destructors no longer reach the
    // freed array.
    for (auto& [index, button] : buttons_)
        if (button)
            button->array_ = nullptr;
}

OptionButton* OptionArray::add(int index, const QString& caption, QWidget* parent)
{
    auto it = buttons_.find(index);
    // The replaced button is detached, so it stops forwarding focus and clicks to this array; its
    // later destruction leaves the new entry alone.
    if (it != buttons_.end() && it->second)
        it->second->array_ = nullptr;
    auto* b = new OptionButton(this, index, caption, parent);
    buttons_[index] = b;
    return b;
}

bool OptionArray::hasIndex(int index) const
{
    auto it = buttons_.find(index);
    // An entry whose guarded pointer is null counts as missing.
    return it != buttons_.end() && it->second;
}

OptionButton* OptionArray::item(int index) const
{
    auto it = buttons_.find(index);
    if (it == buttons_.end() || !it->second)
        throw plat::VbError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), name_);
    return it->second;
}

// The map is sorted and indexes may have gaps: for 2, 5 and 9, lbound is 2, ubound is 9 and count
// is 3.
int OptionArray::lbound() const { return buttons_.empty() ? 0 : buttons_.begin()->first; }
int OptionArray::ubound() const { return buttons_.empty() ? -1 : buttons_.rbegin()->first; }

QList<int> OptionArray::indexes() const
{
    QList<int> out;
    for (const auto& [index, button] : buttons_)
        if (button)
            out.append(index);
    return out;
}

int OptionArray::firstSelected() const
{
    // An ascending scan gives the lowest index; highestSelected scans in reverse for the highest.
    for (const auto& [index, button] : buttons_)
        if (button && button->isChecked())
            return index;
    return -1;
}

int OptionArray::highestSelected() const
{
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it)
        if (it->second && it->second->isChecked())
            return it->first;
    return -1;
}

void OptionArray::clear()
{
    // Unchecks the buttons directly, bypassing setValue and selectFrom, so no Click runs.
    for (auto& [index, button] : buttons_)
        if (button)
            button->setChecked(false);
}

void OptionArray::selectFrom(OptionButton* selected)
{
    // Click runs last, after the states are final, so a handler that reads the array sees the new
    // choice.
    for (auto& [index, button] : buttons_)
        if (button && button != selected)
            button->setChecked(false);
    selected->setChecked(true);
    onClick(selected->index_);
}

void OptionArray::forget(OptionButton* button)
{
    // The map is keyed by index, so the button is found by a linear search; the first match is
    // erased.
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
        if (it->second == button) {
            buttons_.erase(it);
            return;
        }
    }
}

} // namespace ctl
