// The kinds of rows of the Current Settings list: a row naming the option chosen for an
// image value, and a row with a number and its unit compared with a text box.
#include "settings_screen/current_rows.h"

#include "link/system_image.h"
#include "settings_screen/box_numbers.h"

namespace cfgscr {

ListRow optionRow(const QString& name, const OptionGroup& group, double value)
{
    const int index = static_cast<int>(value);
    ListRow r;
    r.name = name;
    r.value = (index == value && group.hasIndex(index)) ? group.button(index).caption : boxText(value);
    r.unchanged = !optionDiffers(group, value);
    return r;
}

ListRow numberRow(const QString& name, double value, const QString& unit, const QString& typed)
{
    return settingRow(name, value, true, unit, false, typed);
}

ListRow settingRow(const QString& name, double value, bool shown, const QString& unit, bool off, const QString& typed)
{
    ListRow r;
    r.name = name;
    r.value = shown ? boxText(value) + unit : QString();
    r.unchanged = off || (isBoxNumber(typed) && boxNumber(typed) == value);
    return r;
}

} // namespace cfgscr
