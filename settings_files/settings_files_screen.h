#pragma once
// What the settings screen's buttons run: Save Settings, Load Settings and the Setting
// List of an amplifier type, with their dialogs and windows. The composition root hands
// these to the settings screen's panel (its table of settings-file routines), with the
// services they reach the program through.
#include "settings_files/settings_files_services.h"

namespace sfile {

// Save Settings of the type (0..6; any other does nothing).
void runExportSettings(int ampType, const SettingsFilesServices& services);
// Load Settings of the type; returns when its comparison window has closed.
void runImportSettings(int ampType, const SettingsFilesServices& services);
// The Setting List of the type in its marking mode.
void runSettingList(int ampType, const SettingsFilesServices& services);

} // namespace sfile
