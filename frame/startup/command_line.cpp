/*
 * Builds and prints the answers to --help, --version and an unknown option. The usage and
 * complaint texts come from the language library, so answerCommandLine loads the library of the
 * chosen language, builds both texts, and frees it before printing.
 */
#include "frame/startup/command_line.h"

#include "frame/core/app_info.h"
#include "frame/core/language_library.h"
#include "frame/core/language_rule.h"
#include "frame/shell/version_dialog.h"
#include "lang/message_ids.h"
#include "platform/vb_number.h"

namespace {

QString line(const char* name, long textId)
{
    // Pairs an option or environment-variable name with its described text from the library.
    return plat::usageLine(QString::fromLatin1(name), fncFenwickLoadResString(textId));
}

} // namespace

QString startup::usageText()
{
    QString text = fncFenwickLoadResString(msg::kUsage) + QLatin1Char(' ') + core::programName()
                   + QStringLiteral(" [-l]\n");
    text += line("-l", msg::kUsageCommLog);
    text += line("--help", msg::kUsageHelp);
    text += line("--version", msg::kUsageVersion);
    text += fncFenwickLoadResString(msg::kUsageEnvironment) + QLatin1Char('\n');
    text += line("QEL_COM<n>", msg::kUsageComPort);
    text += line("QEL_PROGRAM_DIR", msg::kUsageProgramDir);
    text += line("QEL_DOCUMENTS_DIR", msg::kUsageDocumentsDir);
    text += line("QEL_REGISTRY", msg::kUsageRegistry);
    text += line("QEL_RUNTIME_DIR", msg::kUsageRuntimeDir);
    return text;
}

QString startup::versionLine()
{
    const ProgramVersion version = shell::programVersion();
    // The revision is padded to two digits, so major 1, minor 2, revision 5 gives "1.205".
    const QString number = plat::vbStr(static_cast<int64_t>(version.major)) + QLatin1Char('.')
                           + plat::vbStr(static_cast<int64_t>(version.minor))
                           + plat::vbFormat(version.revision, QStringLiteral("00"));
    // The text is read back as a number and shown with three decimals, so "1.0" plus "00" prints
    // "1.000".
    return core::programName() + QLatin1Char(' ') + plat::vbFormat(plat::vbVal(number), QStringLiteral("0.000"));
}

const QStringList& startup::ownOptions()
{
    static const QStringList options = {QStringLiteral("-l")};
    return options;
}

int startup::answerCommandLine(plat::CommandLineRequest request, const QString& unknown)
{
    // Version needs no language library, so it is answered first; the exit code is 0 only if
    // printing succeeded.
    if (request == plat::CommandLineRequest::Version)
        return plat::printToTerminal(versionLine() + QLatin1Char('\n')) ? 0 : 1;
    // The usage speaks the language a start would: the language library of the rule.
    if (!core::loadResLibraryFor(core::chooseEnglish()))
        return request == plat::CommandLineRequest::UnknownOption ? plat::kUnknownOptionExit : 1;
    // Both texts are taken while the library is loaded, because it is freed before printing.
    const QString usage = usageText();
    const QString complaint = core::programName() + QStringLiteral(": ") + fncFenwickLoadResString(msg::kUnknownOption)
                              + QLatin1Char(' ') + unknown + QLatin1Char('\n');
    core::freeResLibrary();
    // An unknown option goes to standard error, with the complaint before the usage.
    if (request == plat::CommandLineRequest::UnknownOption) {
        plat::printError(complaint + usage);
        return plat::kUnknownOptionExit;
    }
    return plat::printToTerminal(usage) ? 0 : 1;
}
