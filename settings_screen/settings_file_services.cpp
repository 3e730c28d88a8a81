/*
 * Keeps the name of the settings file last used, turns ON/OFF values and measure codes into
 * language texts through the program's resource loader, and passes Save Settings, Load Settings
 * and the Setting List of an amplifier type on to a SettingsFileActions. A macro makes the
 * per-type entry points for types 0 to 6. Each of them passes its fixed type to the matching
 * OfType routine, which calls the action only when lnk::isAmpType accepts the type.
 */
#include "settings_screen/settings_file_services.h"

#include "frame/core/messages.h"
#include "link/amp_catalogue.h"
#include "platform/vb_number.h"
#include "texts/coded_value_texts.h"

// Only subResetSettingFileGlobals clears it here. Load Settings reads it for the main window's
// caption.
QString gStrSettingFileName;

void subResetSettingFileGlobals()
{
    gStrSettingFileName.clear();
}

namespace cfgscr {

QString onOffText(const QString& value, const std::function<QString(long)>& text)
{
    // A value that is no number counts as OFF.
    const QString v = value.trimmed();
    // The text is trimmed first, and only a numeric text worth exactly 1 is ON, so "0", "2" and
    // "abc" all give the OFF text id.
    const bool on = plat::vbIsNumeric(v) && plat::vbVal(v) == 1;
    return text(texts::onOffTextId(on ? 1 : 0));
}

QString measureModeText(long code, const std::function<QString(long)>& text)
{
    // Narrows the code to int32_t for the shared lookup in texts, which maps codes to text ids.
    return texts::measureModeText(static_cast<int32_t>(code), text);
}

} // namespace cfgscr

QString fnkOnOffText(const QString& value)
{
    // Binds the shared routine to fncFenwickLoadResString as the text source.
    return cfgscr::onOffText(value, fncFenwickLoadResString);
}

QString fnkMeasureModeText(long code)
{
    return cfgscr::measureModeText(code, fncFenwickLoadResString);
}

void subExportSettingsOfType(SettingsFileActions& files, int ampType)
{
    // A type the catalogue does not accept is dropped silently, so callers need no range check of
    // their own.
    if (lnk::isAmpType(ampType))
        files.exportSettings(ampType);
}

void subImportSettingsOfType(SettingsFileActions& files, int ampType)
{
    if (lnk::isAmpType(ampType))
        files.importSettings(ampType);
}

void subSetSettingListOfType(SettingsFileActions& files, int ampType, int mode)
{
    if (lnk::isAmpType(ampType))
        files.settingList(ampType, mode);
}

// Expands to three wrappers per type. For example, QEL_SETTINGS_FILE_ROUTINES(3) gives
// subExportSettingsType3, subImportSettingsType3 and subSetSettingListType3, and each calls its
// OfType routine with 3.
#define QEL_SETTINGS_FILE_ROUTINES(n)                                         \
    void subExportSettingsType##n(SettingsFileActions& files) { subExportSettingsOfType(files, n); } \
    void subImportSettingsType##n(SettingsFileActions& files) { subImportSettingsOfType(files, n); } \
    void subSetSettingListType##n(SettingsFileActions& files, int mode) { subSetSettingListOfType(files, n, mode); }
QEL_SETTINGS_FILE_ROUTINES(0)
QEL_SETTINGS_FILE_ROUTINES(1)
QEL_SETTINGS_FILE_ROUTINES(2)
QEL_SETTINGS_FILE_ROUTINES(3)
QEL_SETTINGS_FILE_ROUTINES(4)
QEL_SETTINGS_FILE_ROUTINES(5)
QEL_SETTINGS_FILE_ROUTINES(6)
#undef QEL_SETTINGS_FILE_ROUTINES
