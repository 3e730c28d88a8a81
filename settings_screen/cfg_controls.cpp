/*
 * Implements OptionGroup's selection and button access, and the check of a group against an image
 * value.
 */
#include "settings_screen/cfg_controls.h"

#include "platform/vb_number.h"

#include <cmath>

namespace cfgscr {

OptionGroup::OptionGroup(std::initializer_list<int> indexes) : OptionGroup(std::vector<int>(indexes)) {}

OptionGroup::OptionGroup(const std::vector<int>& indexes)
{
    // A repeated index yields one button, since the map keeps one entry per key.
    for (int i : indexes)
        buttons_[i] = CtlState{};
}

void OptionGroup::select(int index)
{
    if (!hasIndex(index)) {
        selected_ = -1;
        return;
    }
    if (selected_ == index)
        return;
    selected_ = index;
    if (onClick)
        onClick(index);
}

CtlState& OptionGroup::button(int index)
{
    // map::at throws std::out_of_range for an index the group lacks, so call hasIndex first.
    return buttons_.at(index);
}

const CtlState& OptionGroup::button(int index) const
{
    return buttons_.at(index);
}

void OptionGroup::enableAll(bool on)
{
    for (auto& [i, b] : buttons_)
        b.enabled = on;
}

std::vector<int> OptionGroup::indexes() const
{
    std::vector<int> out;
    for (const auto& [i, b] : buttons_)
        out.push_back(i);
    return out;
}

bool optionDiffers(const OptionGroup& group, double imageValue)
{
    // For example, 3.0 differs unless button 3 is selected. A value of 3.5, or an index the group
    // lacks, differs only when some button is selected.
    const double whole = std::floor(imageValue);
    if (whole == imageValue && group.hasIndex(static_cast<int>(whole)))
        return !group.isSelected(static_cast<int>(whole));
    return group.selected() != -1;
}

} // namespace cfgscr
