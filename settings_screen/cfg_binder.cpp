/*
 * PageBinder routes widget events into CfgModel. Each handled step catches std::exception, reports
 * it and then shows the model again. While syncing_ is above zero, widget events are ignored as
 * the binder's own; the counter lets guards nest. The apply functions write only the properties
 * that differ.
 */
#include "settings_screen/cfg_binder.h"

#include "settings_screen/cfg_model.h"

#include "platform/controls/control_util.h"
#include "platform/controls/option_array.h"
#include "platform/controls/text_box.h"

#include <exception>

namespace cfgscr {

std::shared_ptr<void> PageBinder::syncScope()
{
    ++syncing_;
    // A shared_ptr built from nullptr still runs its deleter when the last copy goes, so dropping
    // the guard lowers the count.
    return std::shared_ptr<void>(nullptr, [this](void*) { --syncing_; });
}

template <class Step>
void PageBinder::handled(Step&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        window_.reportError(e);
    }
    // Runs even after an exception, so the widgets never keep a state the model rejected.
    window_.sync();
}

void PageBinder::bindOptions(const QString& group, ctl::OptionArray& array, bool selectOnFocus)
{
    auto clicked = [this, group](int index) {
        if (!syncing_)
            handled([&] { model_.o(group).select(index); });
    };
    array.onClick = clicked;
    if (selectOnFocus)
        array.onGotFocus = [this, group, clicked](int index) {
            // Focus on a button that is already selected does not select it again.
            if (!model_.o(group).isSelected(index))
                clicked(index);
        };
}

void PageBinder::bindText(const QString& name, ctl::TextBox& box)
{
    ctl::TextBox* b = &box;
    box.onChange = [this, name, b] {
        if (!syncing_)
            model_.t(name).text = b->text();
    };
    if (model_.textSelectsOnFocus(name))
        box.onGotFocus = [b] { b->selectAllText(); };
    box.onKeyDown = [this, name](int& keyCode, int) {
        const int page = model_.textPage(name);
        // Only Enter (13) in a box that belongs to a page moves on; keyCode 0 swallows the key.
        if (keyCode != 13 || page < 0)
            return;
        keyCode = 0;
        window_.enterToPageOk(page);
    };
    box.onKeyPress = [this, name](int& ascii) {
        if (!model_.textKeyAccepted(name, ascii))
            ascii = 0;
    };
    box.onLostFocus = [this, name] {
        handled([&] { model_.textLostFocus(name); });
    };
    box.onValidate = [this, name](int&) {
        handled([&] { model_.textValidate(name); });
    };
}

void applyState(QWidget* w, const CtlState& s)
{
    if (ctl::ownVisible(w) != s.visible)
        w->setVisible(s.visible);
    if (ctl::ownEnabled(w) != s.enabled)
        w->setEnabled(s.enabled);
    // A negative value leaves that dimension as it is.
    if (s.top >= 0)
        ctl::setTopTwips(w, s.top);
    if (s.height >= 0)
        ctl::setHeightTwips(w, s.height);
    if (s.width >= 0)
        ctl::setWidthTwips(w, s.width);
}

void applyText(ctl::TextBox& box, const TextState& s)
{
    applyState(&box, s);
    if (box.text() != s.text)
        box.setText(s.text);
    box.setBackColor(static_cast<ctl::VbColor>(s.backColor));
}

void applyOptions(ctl::OptionArray& array, const OptionGroup& g)
{
    for (int i : g.indexes())
        if (array.hasIndex(i))
            applyState(array.item(i), g.button(i));
    const int selected = g.selected();
    if (selected < 0) {
        // Cleared only when some button is selected, so no needless click events fire.
        if (array.firstSelected() != -1)
            array.clear();
    } else if (array.hasIndex(selected) && !array.value(selected)) {
        array.select(selected);
    }
}

} // namespace cfgscr
