#pragma once
// What the settings screen calls of the settings files and the Setting Lists: Save and
// Load Settings per amplifier type, the Setting List builders, the file name last used,
// and two value texts. The save, load and list routines are reached through the
// SettingsFileActions the program hands to the settings screen when it registers it.
#include <QString>
#include <functional>

// Path of the settings file last saved or applied; the main window shows it in its
// caption.
extern QString gStrSettingFileName;
// Back to the start values (tests).
void subResetSettingFileGlobals();

// Language text of an ON/OFF value: 1 gives text 574, anything else (a non-number
// included) text 573.
QString fnkOnOffText(const QString& value);
// Text of a measure code 0..7: text 752 (even) or 753 (odd), a blank, then text 754, 755,
// 756 or 757 for the codes 0-1, 2-3, 4-5, 6-7; empty for any other code.
QString fnkMeasureModeText(long code);

namespace cfgscr {
// The same texts from any text source (id -> text).
QString onOffText(const QString& value, const std::function<QString(long)>& text);
QString measureModeText(long code, const std::function<QString(long)>& text);
} // namespace cfgscr

// The settings files' routines of an amplifier type 0..6: Save Settings, Load Settings
// and the Setting List builder (mode as the caller passes it).
class SettingsFileActions {
public:
    virtual ~SettingsFileActions() = default;
    virtual void exportSettings(int ampType) = 0;
    virtual void importSettings(int ampType) = 0;
    virtual void settingList(int ampType, int mode) = 0;
};

void subExportSettingsType0(SettingsFileActions& files);
void subExportSettingsType1(SettingsFileActions& files);
void subExportSettingsType2(SettingsFileActions& files);
void subExportSettingsType3(SettingsFileActions& files);
void subExportSettingsType4(SettingsFileActions& files);
void subExportSettingsType5(SettingsFileActions& files);
void subExportSettingsType6(SettingsFileActions& files);
void subImportSettingsType0(SettingsFileActions& files);
void subImportSettingsType1(SettingsFileActions& files);
void subImportSettingsType2(SettingsFileActions& files);
void subImportSettingsType3(SettingsFileActions& files);
void subImportSettingsType4(SettingsFileActions& files);
void subImportSettingsType5(SettingsFileActions& files);
void subImportSettingsType6(SettingsFileActions& files);
void subSetSettingListType0(SettingsFileActions& files, int mode);
void subSetSettingListType1(SettingsFileActions& files, int mode);
void subSetSettingListType2(SettingsFileActions& files, int mode);
void subSetSettingListType3(SettingsFileActions& files, int mode);
void subSetSettingListType4(SettingsFileActions& files, int mode);
void subSetSettingListType5(SettingsFileActions& files, int mode);
void subSetSettingListType6(SettingsFileActions& files, int mode);

// The routine of the type (outside 0..6: nothing).
void subExportSettingsOfType(SettingsFileActions& files, int ampType);
void subImportSettingsOfType(SettingsFileActions& files, int ampType);
void subSetSettingListOfType(SettingsFileActions& files, int ampType, int mode);
