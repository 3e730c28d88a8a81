/*
 * Keeps one registered function pointer; with none registered, every lookup gives an empty name.
 */
#include "frame/core/settings_controls.h"

namespace core {

namespace {
SettingsControlTable registered = nullptr;
} // namespace

QString settingsControlOf(lnk::ParamId id)
{
    return registered ? registered(id) : QString();
}

void registerSettingsControls(SettingsControlTable table)
{
    registered = table;
}

} // namespace core
