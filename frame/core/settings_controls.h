#pragma once
// The settings window's control that edits a parameter, as the settings screen declares
// it: the Setting List marks a setting's row by what that control shows. The settings
// screen registers its table when it is registered; until then, and where no single
// control edits the parameter, the name is empty.
#include "link/param_table.h"

#include <QString>

namespace core {

using SettingsControlTable = QString (*)(lnk::ParamId id);

QString settingsControlOf(lnk::ParamId id);
// The table from now on (null: none).
void registerSettingsControls(SettingsControlTable table);

} // namespace core
