#pragma once
// The rows of the Current Settings list and the kinds of rows every page builds them
// from. A row names an item, shows the amplifier's value and is marked changed when the
// page's control no longer agrees with that value.
#include "settings_screen/cfg_controls.h"

#include <QString>

namespace cfgscr {

// One row of the Current Settings list.
struct ListRow {
    QString name;
    QString value;
    bool unchanged = true;
};

// The caption of the button of index value; unchanged while that button is selected. A
// value without a button of its own shows as it stands and counts as changed only once
// a button is chosen.
ListRow optionRow(const QString& name, const OptionGroup& group, double value);

// The value followed by its unit; unchanged while the typed text is that number (a text
// that is no number marks the row changed).
ListRow numberRow(const QString& name, double value, const QString& unit, const QString& typed);

// A value that applies only under a setting: shown with its unit while shown is true,
// else empty. While the page switches the setting off (off) the row is unchanged,
// otherwise as a number row.
ListRow settingRow(const QString& name, double value, bool shown, const QString& unit, bool off, const QString& typed);

} // namespace cfgscr
