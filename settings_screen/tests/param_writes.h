#pragma once
// The parameter writes among the commands an emulator received, as "code=value" (byte
// form for 8xxx codes, sign and magnitude for Cxxx).
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace cfgtest {

inline QStringList paramWrites(const std::vector<std::string>& commands)
{
    QStringList out;
    for (const std::string& c : commands) {
        const QString s = QString::fromStdString(c);
        if (!s.startsWith(QLatin1String("0202")))
            continue;
        const QString code = s.mid(4, 4);
        const QString value = s.mid(16);
        long v = 0;
        if (code.startsWith(QLatin1Char('8')))
            v = value.left(2).toLong(nullptr, 16);
        else
            v = value.mid(4, 4).toLong(nullptr, 16) * (value.left(2) == QLatin1String("01") ? -1 : 1);
        out.append(code + QLatin1Char('=') + QString::number(v));
    }
    return out;
}

} // namespace cfgtest
