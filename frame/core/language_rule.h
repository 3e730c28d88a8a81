#pragma once
// The language choice of the program: [OPERATION] Language of Setting.INI, and when it
// names no language, the user's default language (1041 = Japanese).
#include <QString>

constexpr int kLangIdJapanese = 1041;

// The language identifier of the user's locale: 1041 for Japanese, 1033 otherwise. It is
// taken from the environment at each call, the way the system locale takes it: LC_ALL,
// else LC_MESSAGES, else LANG; unless that is "C" or "POSIX", the first language of
// LANGUAGE comes before it.
namespace core {
int userDefaultLangId();
} // namespace core

// True for English. "JAPANESE" / "ENGLISH" in any case decide; anything else leaves it
// to the user's language.
namespace core {
bool languageIsEnglish(const QString& settingLanguage, int userLangId);

// [OPERATION] Language of the Setting.INI in the program folder ("" when missing).
QString settingIniLanguage();
// The whole rule against the files and the user's locale.
bool chooseEnglish();
} // namespace core
