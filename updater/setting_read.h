#pragma once
// The updater's reading of Setting.INI: the language ([OPERATION] Language, else the
// user's language and the language window) and the COM port ([IFU] COM). It never writes
// the file.
#include <QString>

namespace upd {

constexpr int kLangIdJapanese = 1041;

// What the reading asks of the user's side when Setting.INI names no language. The
// defaults: the system locale, no window.
class LanguageChoice {
public:
    virtual ~LanguageChoice() = default;
    // The user's default language id: 1041 for a Japanese locale, 1033 otherwise.
    virtual int userDefaultLangId() const;
    // The language window, shown modally; it may change gLngLangIndex (the program
    // shows frmLanguage).
    virtual void showLanguageWindow() {}
};
// Installs the choice (nullptr: the defaults); the caller keeps it alive while installed.
void setLanguageChoice(LanguageChoice* choice);
int userDefaultLangId();

// 0 Japanese for exactly "JAPANESE", 1 English for any other value; -1 when empty.
long languageIndexOf(const QString& settingValue);
// The COM port of a setting value: a number 1..16, else port 1.
int portOf(const QString& settingValue);

void resetSettingRead();

} // namespace upd

// Reads language and port into gLngLangIndex and gIntPortNo (showing the language window
// when needed); false after an unexpected failure (reported).
bool fnkSettingRead();
