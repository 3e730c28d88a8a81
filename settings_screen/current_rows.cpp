// The kinds of rows of the Current Settings list, and the settings window's building
// blocks on them: a row naming the option chosen for an image value, and a row with a
// number and its unit compared with a text box.
#include "settings_screen/current_rows.h"

#include "link/param_image.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

ListRow optionRow(const QString& name, const OptionGroup& group, double value)
{
    const int index = static_cast<int>(value);
    ListRow r;
    r.name = name;
    r.value = (index == value && group.hasIndex(index)) ? group.button(index).caption : CfgModel::numText(value);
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
    r.value = shown ? CfgModel::numText(value) + unit : QString();
    r.unchanged = off || (CfgModel::isNumber(typed) && CfgModel::number(typed) == value);
    return r;
}

QString CfgModel::caption(const QString& name) const
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open > 0 && optionNames().contains(name.left(open))) {
        const int index = name.mid(open + 1, name.size() - open - 2).toInt();
        const OptionGroup& g = o(name.left(open));
        return g.hasIndex(index) ? g.button(index).caption : QString();
    }
    return c(name).caption;
}

ListRow CfgModel::optionRow(long nameId, const QString& group, double value) const
{
    return cfgscr::optionRow(text(nameId), o(group), value);
}

ListRow CfgModel::numberRow(long nameId, double value, const QString& unitLabel, const QString& box) const
{
    return cfgscr::numberRow(text(nameId), value, caption(unitLabel), t(box).text);
}

} // namespace cfgscr
