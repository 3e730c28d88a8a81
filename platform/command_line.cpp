#include "platform/command_line.h"

#include <cstdio>

namespace plat {

CommandLineRequest commandLineRequest(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help"))
            return CommandLineRequest::Help;
        if (argument == QLatin1String("--version"))
            return CommandLineRequest::Version;
    }
    return CommandLineRequest::Run;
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
    const QByteArray bytes = text.toLocal8Bit();
    const size_t written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return std::fflush(stdout) == 0 && written == static_cast<size_t>(bytes.size());
}

QString usageLine(const QString& name, const QString& description)
{
    constexpr qsizetype kColumn = 22;
    QString line = QStringLiteral("  ") + name;
    line += line.size() + 2 <= kColumn ? QString(kColumn - line.size(), QLatin1Char(' ')) : QStringLiteral("  ");
    return line + description + QLatin1Char('\n');
}

} // namespace plat
