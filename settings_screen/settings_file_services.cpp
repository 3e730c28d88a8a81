#include "settings_screen/settings_file_services.h"

#include "frame/core/messages.h"
#include "link/amp_catalogue.h"
#include "platform/vb_number.h"
#include "texts/coded_value_texts.h"

QString gStrSettingFileName;

namespace {
SettingsFileActions* gActions = nullptr;
} // namespace

void subResetSettingFileGlobals()
{
    gStrSettingFileName.clear();
    gActions = nullptr;
}

void setSettingsFileActions(SettingsFileActions* actions)
{
    gActions = actions;
}

namespace cfgscr {

QString onOffText(const QString& value, const std::function<QString(long)>& text)
{
    // A value that is no number counts as OFF.
    const QString v = value.trimmed();
    const bool on = plat::vbIsNumeric(v) && plat::vbVal(v) == 1;
    return text(texts::onOffTextId(on ? 1 : 0));
}

QString measureModeText(long code, const std::function<QString(long)>& text)
{
    return texts::measureModeText(static_cast<int32_t>(code), text);
}

} // namespace cfgscr

QString fnkOnOffText(const QString& value)
{
    return cfgscr::onOffText(value, fncFenwickLoadResString);
}

QString fnkMeasureModeText(long code)
{
    return cfgscr::measureModeText(code, fncFenwickLoadResString);
}

void subExportSettingsOfType(int ampType)
{
    if (gActions && lnk::isAmpType(ampType))
        gActions->exportSettings(ampType);
}

void subImportSettingsOfType(int ampType)
{
    if (gActions && lnk::isAmpType(ampType))
        gActions->importSettings(ampType);
}

void subSetSettingListOfType(int ampType, int mode)
{
    if (gActions && lnk::isAmpType(ampType))
        gActions->settingList(ampType, mode);
}

#define QEL_SETTINGS_FILE_ROUTINES(n)                                         \
    void subExportSettingsType##n() { subExportSettingsOfType(n); }            \
    void subImportSettingsType##n() { subImportSettingsOfType(n); }            \
    void subSetSettingListType##n(int mode) { subSetSettingListOfType(n, mode); }
QEL_SETTINGS_FILE_ROUTINES(0)
QEL_SETTINGS_FILE_ROUTINES(1)
QEL_SETTINGS_FILE_ROUTINES(2)
QEL_SETTINGS_FILE_ROUTINES(3)
QEL_SETTINGS_FILE_ROUTINES(4)
QEL_SETTINGS_FILE_ROUTINES(5)
QEL_SETTINGS_FILE_ROUTINES(6)
#undef QEL_SETTINGS_FILE_ROUTINES
