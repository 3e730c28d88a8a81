#pragma once
// The updater's reading of Setting.INI: the language ([OPERATION] Language, else the
// user's language and the language window) and the COM port ([IFU] COM). It never writes
// the file.
#include <QString>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

constexpr int kLangIdJapanese = 1041;

// The user's language by the system locale: 1041 for a Japanese locale, 1033 otherwise.
int systemLangId();

// What the reading asks of the user's side when Setting.INI names no language. The
// program hands in its own (the system locale and frmLanguage); tests their fakes.
class LanguageChoice {
public:
    virtual ~LanguageChoice() = default;
    // The user's default language id (the program: systemLangId).
    virtual int userDefaultLangId() const = 0;
    // The language window, shown modally; it may change gLngLangIndex (the program
    // shows frmLanguage).
    virtual void showLanguageWindow() = 0;
};

// 0 Japanese for exactly "JAPANESE", 1 English for any other value; -1 when empty.
long languageIndexOf(const QString& settingValue);
// The COM port of a setting value: a number 1..16, else port 1.
int portOf(const QString& settingValue);

} // namespace upd

// Reads language and port into gLngLangIndex and gIntPortNo (asking the choice when
// Setting.INI names no language); false after an unexpected failure (reported).
bool fnkSettingRead(lnk::FirmwareTransfer& amp, upd::LanguageChoice& choice);
