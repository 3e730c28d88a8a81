#include "settings_screen/settings_file_services.h"

#include "frame/core/messages.h"
#include "platform/vb_number.h"

QString gStrSettingFileName;

void subResetSettingFileGlobals()
{
    gStrSettingFileName.clear();
    settingsFileRoutines() = SettingsFileRoutines{};
}

namespace cfgscr {

namespace {
// OFF and ON; the measure and its range of a measure code.
constexpr long kOnOffTextFirst = 573;
constexpr long kOnOffTextCount = 2;
constexpr long kMeasureTextFirst = 752;
constexpr long kMeasureTextCount = 2;
constexpr long kRangeTextFirst = 754;
constexpr long kRangeTextCount = 4;
} // namespace

QString onOffText(const QString& value, const std::function<QString(long)>& text)
{
    const QString v = value.trimmed();
    const bool on = plat::vbIsNumeric(v) && plat::vbVal(v) == 1;
    static_assert(kOnOffTextCount == 2);
    return text(kOnOffTextFirst + (on ? 1 : 0));
}

QString measureModeText(long code, const std::function<QString(long)>& text)
{
    if (code < 0 || code > 7)
        code = 0;
    static_assert(kMeasureTextCount == 2 && kRangeTextCount == 4);
    return text(kMeasureTextFirst + code % 2) + QLatin1Char(' ') + text(kRangeTextFirst + code / 2);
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

SettingsFileRoutines& settingsFileRoutines()
{
    static SettingsFileRoutines routines;
    return routines;
}

void subExportSettingsOfType(int ampType)
{
    if (ampType < 0 || ampType > 6)
        return;
    if (const auto& f = settingsFileRoutines().exportSettings[ampType])
        f();
}

void subImportSettingsOfType(int ampType)
{
    if (ampType < 0 || ampType > 6)
        return;
    if (const auto& f = settingsFileRoutines().importSettings[ampType])
        f();
}

void subSetSettingListOfType(int ampType, int mode)
{
    if (ampType < 0 || ampType > 6)
        return;
    if (const auto& f = settingsFileRoutines().settingList[ampType])
        f(mode);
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
