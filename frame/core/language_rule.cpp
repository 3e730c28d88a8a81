#include "frame/core/language_rule.h"

#include "platform/ini_profile.h"
#include "platform/paths.h"

#include <QLocale>

namespace {
std::function<int()>& langIdSource()
{
    static std::function<int()> source;
    return source;
}
} // namespace

int core::userDefaultLangId()
{
    if (langIdSource())
        return langIdSource()();
    return QLocale::system().language() == QLocale::Japanese ? kLangIdJapanese : 1033;
}

void setUserDefaultLangIdSource(std::function<int()> source)
{
    langIdSource() = std::move(source);
}

bool core::languageIsEnglish(const QString& settingLanguage, int userLangId)
{
    const QString upper = settingLanguage.toUpper();
    if (upper == QLatin1String("JAPANESE"))
        return false;
    if (upper == QLatin1String("ENGLISH"))
        return true;
    return userLangId != kLangIdJapanese;
}

QString core::settingIniLanguage()
{
    // The same 126-character view of a value as every other Setting.INI read.
    return plat::profileGetString(QStringLiteral("OPERATION"), QStringLiteral("Language"), QString(),
                                  plat::programFile(QStringLiteral("Setting.INI")), 127);
}

bool core::chooseEnglish()
{
    return core::languageIsEnglish(core::settingIniLanguage(), core::userDefaultLangId());
}
