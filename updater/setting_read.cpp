/*
 * Reads Setting.INI beside the program for the interface language and port. An unset language is
 * asked for through the language window, starting from the system's language. A port that is not a
 * whole number from 1 to 16 falls back to 1. The target unit and the baud text are also set to
 * fixed values here.
 */
#include "updater/setting_read.h"

#include "platform/paths.h"
#include "platform/vb_number.h"
#include "updater/messages.h"
#include "updater/type_table.h"
#include "updater/updater_globals.h"

#include <QLocale>

namespace upd {

int systemLangId()
{
    // Every system language other than Japanese gives 1033.
    return QLocale::system().language() == QLocale::Japanese ? kLangIdJapanese : 1033;
}

long languageIndexOf(const QString& value)
{
    if (value.isEmpty())
        return -1;
    // The comparison is case-sensitive, and any other non-empty value picks index 1.
    return value == QLatin1String("JAPANESE") ? 0 : 1;
}

int portOf(const QString& value)
{
    if (value.isEmpty() || !plat::vbIsNumeric(value))
        return 1;
    const double port = plat::vbVal(value);
    // Halves round to even, so "2.5" gives port 2 and "3.5" gives port 4.
    const auto whole = plat::vbRoundHalfEven(port);
    if (!whole || *whole < 1 || *whole > 16)
        return 1;   // no such entry in the port list
    return static_cast<int>(*whole);
}

} // namespace upd

bool fnkSettingRead(lnk::FirmwareTransfer& amp, upd::LanguageChoice& choice)
{
    try {
        gIntTargetUnit = 1;
        gStrIniPath = plat::programFile(QStringLiteral("Setting.INI"));
        gStrBaud = QStringLiteral("38400");

        const QString language =
            fnkProfileRead(amp, QStringLiteral("OPERATION"), QStringLiteral("Language"), gStrIniPath);
        const long index = upd::languageIndexOf(language);
        if (index >= 0) {
            gLngLangIndex = index;
        } else {
            // The system default is set first, then the language window is shown.
            gLngLangIndex = choice.userDefaultLangId() == upd::kLangIdJapanese ? 0 : 1;
            choice.showLanguageWindow();
        }
        // Index 1 adds 10000 to message ids.
        gLngTextOffset = gLngLangIndex == 0 ? 0 : 10000;

        gIntPortNo = static_cast<int16_t>(
            upd::portOf(fnkProfileRead(amp, QStringLiteral("IFU"), QStringLiteral("COM"), gStrIniPath)));
        return true;
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        // false tells the caller that the settings were not read, after the failure has been
        // reported.
        return false;
    }
}
