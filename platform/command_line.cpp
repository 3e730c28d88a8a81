/*
 * Sorts a program's arguments into a run, --help, --version or unknown-option request, and finds
 * the offending option. It writes texts to standard output or error in the local 8-bit encoding.
 * usageLine lays out one aligned line of a usage text.
 */
#include "platform/command_line.h"

#include <cstdio>

namespace plat {

namespace {

bool isUnknownOption(const QString& argument, const QStringList& ownOptions)
{
    // Matching is exact, so -x=1 is unknown unless listed as written, and a lone dash is unknown
    // too.
    return argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("--help")
           && argument != QLatin1String("--version") && !ownOptions.contains(argument);
}

bool print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const size_t written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == static_cast<size_t>(bytes.size());
}

} // namespace

CommandLineRequest commandLineRequest(const QStringList& arguments, const QStringList& ownOptions)
{
    // The first match in argument order wins: --bogus --help gives UnknownOption.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help"))
            return CommandLineRequest::Help;
        if (argument == QLatin1String("--version"))
            return CommandLineRequest::Version;
        if (isUnknownOption(argument, ownOptions))
            return CommandLineRequest::UnknownOption;
    }
    return CommandLineRequest::Run;
}

QString unknownOption(const QStringList& arguments, const QStringList& ownOptions)
{
    for (const QString& argument : arguments)
        if (isUnknownOption(argument, ownOptions))
            return argument;
    return {};
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool printToTerminal(const QString& text)
{
    return print(stdout, text);
}

bool printError(const QString& text)
{
    return print(stderr, text);
}

QString usageLine(const QString& name, const QString& description)
{
    constexpr qsizetype kColumn = 22;
    QString line = QStringLiteral("  ") + name;
    // A name of up to 18 characters is padded so the description starts at column 22, e.g. -u gets
    // 18 blanks; longer names get two blanks.
    line += line.size() + 2 <= kColumn ? QString(kColumn - line.size(), QLatin1Char(' ')) : QStringLiteral("  ");
    return line + description + QLatin1Char('\n');
}

} // namespace plat
