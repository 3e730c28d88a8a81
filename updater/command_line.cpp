/*
 * Answers the command-line requests that come before any window: the usage and version texts go to
 * the terminal, and an unknown option goes to standard error followed by the usage. The language
 * is chosen without a dialog, from Setting.INI's Language entry and otherwise the user's language.
 * Every text comes from the string table, where the English copy sits 10000 ids above the Japanese
 * one.
 */
#include "updater/command_line.h"

#include "platform/paths.h"
#include "updater/frm_main.h"
#include "updater/setting_read.h"
#include "updater/string_table.h"
#include "updater/type_table.h"

namespace {

constexpr long kEnglishOffset = 10000;

QString text(long id, bool english)
{
    // For example, id 1402 reads entry 1402 in Japanese and entry 11402 in English.
    return upd::tableText(id + (english ? kEnglishOffset : 0));
}

QString line(const char* name, long id, bool english)
{
    return plat::usageLine(QString::fromLatin1(name), text(id, english));
}

// The language a start would take, without asking: the setting, else the user's.
bool runsInEnglish()
{
    // On the terminal there is no window to report to: a setting that cannot be read
    // leaves the user's language.
    QString setting;
    try {
        setting = upd::profileValue(QStringLiteral("OPERATION"), QStringLiteral("Language"),
                                    plat::programFile(QStringLiteral("Setting.INI")));
    } catch (const std::exception&) {
    }
    // A failed read leaves the setting empty, and languageIndexOf judges it like any other text;
    // only a negative index hands the choice to the system language.
    const long index = upd::languageIndexOf(setting);
    if (index >= 0)
        return index != 0;
    // With no usable setting, the run is English unless the user's language is Japanese.
    return upd::systemLangId() != upd::kLangIdJapanese;
}

} // namespace

namespace upd {

QString usageText(bool english)
{
    QString usage = text(1401, english) + QStringLiteral(" Sondrel\n");
    usage += line("--help", 1402, english);
    usage += line("--version", 1403, english);
    // A plain text line with no option name, unlike the lines around it.
    usage += text(1404, english) + QLatin1Char('\n');
    usage += line("QEL_COM<n>", 1405, english);
    usage += line("QEL_PROGRAM_DIR", 1406, english);
    return usage;
}

int answerCommandLine(plat::CommandLineRequest request, const QString& unknown)
{
    if (request == plat::CommandLineRequest::UnknownOption) {
        const bool english = runsInEnglish();
        plat::printError(QStringLiteral("Sondrel: ") + text(1407, english) + QLatin1Char(' ') + unknown + QLatin1Char('\n')
                         + usageText(english));
        return plat::kUnknownOptionExit;
    }
    const QString answer = request == plat::CommandLineRequest::Version
                               ? programTitleWithVersion() + QLatin1Char('\n')
                               : usageText(runsInEnglish());
    // Exit code 1 means only that printing to the terminal failed.
    return plat::printToTerminal(answer) ? 0 : 1;
}

} // namespace upd
