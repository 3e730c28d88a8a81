#include "frame/core/language_rule.h"

#include "platform/file_size_guard.h"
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
    // The same 126-character view of a value as every other Setting.INI read; a file
    // far too large to be one the program wrote is not read (the start says so later).
    const QString path = plat::programFile(QStringLiteral("Setting.INI"));
    if (plat::tooLargeToRead(path))
        return QString();
    return plat::profileGetString(QStringLiteral("OPERATION"), QStringLiteral("Language"), QString(), path, 127);
}

bool core::chooseEnglish()
{
    return core::languageIsEnglish(core::settingIniLanguage(), core::userDefaultLangId());
}
