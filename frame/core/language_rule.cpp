#include "frame/core/language_rule.h"

#include "platform/file_size_guard.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"

#include <QLocale>

int core::userDefaultLangId()
{
    constexpr int kLangIdOther = 1033;
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return kLangIdOther;
    const QString preferred = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    const QLocale user(preferred.isEmpty() ? locale : preferred);
    return user.language() == QLocale::Japanese ? kLangIdJapanese : kLangIdOther;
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
