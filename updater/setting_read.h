#pragma once
// The updater's reading of Setting.INI: the language ([OPERATION] Language, else the
// user's language and the language window) and the COM port ([IFU] COM). It never writes
// the file.
#include <QString>
#include <functional>

namespace upd {

constexpr int kLangIdJapanese = 1041;

// The user's default language id: 1041 for a Japanese locale, 1033 otherwise. Tests
// replace the source (nullptr restores the locale).
int userDefaultLangId();
void setUserLangIdSource(std::function<int()> source);

// The language window, shown modally when Setting.INI names no language; it may change
// gLngLangIndex. The program installs frmLanguage here.
void setLanguageWindowHook(std::function<void()> show);

// 0 Japanese for exactly "JAPANESE", 1 English for any other value; -1 when empty.
long languageIndexOf(const QString& settingValue);
// The COM port of a setting value: a number 1..16, else port 1.
int portOf(const QString& settingValue);

void resetSettingRead();

} // namespace upd

// Reads language and port into gLngLangIndex and gIntPortNo (showing the language window
// when needed); false after an unexpected failure (reported).
bool fnkSettingRead();
