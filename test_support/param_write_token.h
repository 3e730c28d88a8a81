#pragma once
// A parameter write among the commands an emulator received, as a short token for test
// expectations: "code=value", the byte form for 8xxx codes, sign and magnitude for the
// others. Any other command gives an empty text.
#include <QString>

namespace linktest {

inline QString paramWriteToken(const QString& command)
{
    if (!command.startsWith(QLatin1String("0202")))
        return QString();
    const QString code = command.mid(4, 4);
    const QString value = command.mid(16);
    long v = 0;
    if (code.startsWith(QLatin1Char('8')))
        v = value.left(2).toLong(nullptr, 16);
    else
        v = value.mid(4, 4).toLong(nullptr, 16) * (value.left(2) == QLatin1String("01") ? -1 : 1);
    return code + QLatin1Char('=') + QString::number(v);
}

} // namespace linktest
