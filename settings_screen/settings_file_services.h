#pragma once
// What the settings screen calls of the settings files and the Setting Lists: Save and
// Load Settings per amplifier type, the Setting List builders, the file name last used,
// and two value texts. The save, load and list routines are reached through one
// SettingsFileActions that the program installs; until it does, each does nothing.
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
// Installs the routines (nullptr: none, every call does nothing). The caller keeps them
// alive while installed.
void setSettingsFileActions(SettingsFileActions* actions);

void subExportSettingsType0();
void subExportSettingsType1();
void subExportSettingsType2();
void subExportSettingsType3();
void subExportSettingsType4();
void subExportSettingsType5();
void subExportSettingsType6();
void subImportSettingsType0();
void subImportSettingsType1();
void subImportSettingsType2();
void subImportSettingsType3();
void subImportSettingsType4();
void subImportSettingsType5();
void subImportSettingsType6();
void subSetSettingListType0(int mode);
void subSetSettingListType1(int mode);
void subSetSettingListType2(int mode);
void subSetSettingListType3(int mode);
void subSetSettingListType4(int mode);
void subSetSettingListType5(int mode);
void subSetSettingListType6(int mode);

// The routine of the type (outside 0..6: nothing).
void subExportSettingsOfType(int ampType);
void subImportSettingsOfType(int ampType);
void subSetSettingListOfType(int ampType, int mode);
