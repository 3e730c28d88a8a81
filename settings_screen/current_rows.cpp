// The building blocks of the Current Settings rows: a row naming the option chosen for
// an image value, and a row with a number and its unit compared with a text box.
#include "link/param_image.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

QString CfgModel::caption(const QString& name) const
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open > 0 && options_.count(name.left(open))) {
        const int index = name.mid(open + 1, name.size() - open - 2).toInt();
        const OptionGroup& g = options_.at(name.left(open));
        return g.hasIndex(index) ? g.button(index).caption : QString();
    }
    return c(name).caption;
}

ListRow CfgModel::optionRow(long nameId, const QString& group, double value) const
{
    const OptionGroup& g = o(group);
    const int index = static_cast<int>(value);
    ListRow r;
    r.name = text ? text(nameId) : QString();
    // A value without a button of its own shows as it stands.
    r.value = (index == value && g.hasIndex(index)) ? g.button(index).caption : numText(value);
    r.unchanged = !optionDiffers(g, value);
    return r;
}

ListRow CfgModel::numberRow(long nameId, double value, const QString& unitLabel, const QString& box) const
{
    ListRow r;
    r.name = text ? text(nameId) : QString();
    r.value = numText(value) + caption(unitLabel);
    const QString& typed = t(box).text;
    r.unchanged = isNumber(typed) && number(typed) == value;
    return r;
}

} // namespace cfgscr
