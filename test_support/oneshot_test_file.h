#pragma once
// A one-shot file for the viewer's tests: the title, two comment lines, the 20 header
// lines and numbered data lines whose slot-0 value is their position.
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace oneshottest {

struct OneShotShape {
    int titles = 1;
    int dataLines = 1100;
    int triggerLine = 500;   // position of the "0:0:0.000" line among the data lines
    int eLine = 503;         // a line whose slot 0 holds "E"
    bool sine = false;       // slot 0 a damped sine of amplitude 8, heads of unit 0 channel 0
};

inline QStringList oneShotLines(const OneShotShape& shape)
{
    QStringList lines;
    for (int i = 0; i < shape.titles; ++i)
        lines << QStringLiteral("One-shot waveform data aquired by Tavik Brisvane");
    lines << QStringLiteral("#one") << QStringLiteral("#two");
    lines << QStringLiteral("INTENSITY MODE,0") << QStringLiteral("OFFSET,1.5") << QStringLiteral("WAVE OFFSET,0")
          << QStringLiteral("WIDTH SCALE,2") << QStringLiteral("HEIGHT SCALE,14") << QStringLiteral("HEIGHT TOP,21.5")
          << QStringLiteral("HEIGHT BOT,-18.5") << QStringLiteral("HOLD,0") << QStringLiteral("FIG,4")
          << QStringLiteral("UNIT,mm") << QStringLiteral("CH,1") << QStringLiteral("ONESHOT ICHI,2")
          << QStringLiteral("SAMPLING,0") << QStringLiteral("TRIGGER MODE,0") << QStringLiteral("BUFFER INTERVAL,0")
          << QStringLiteral("OUT,0") << QStringLiteral("START TIME,10:20:30.400") << QString() << QStringLiteral("NO")
          << QString();
    for (int k = 0; k < shape.dataLines; ++k) {
        const int ms = (k - shape.triggerLine) * 10;
        const QString time = k == shape.triggerLine ? QStringLiteral("0:0:0.000")
                                                   : QStringLiteral("0:0:%1.%2").arg(std::abs(ms) / 1000).arg(std::abs(ms) % 1000, 3, 10, QLatin1Char('0'));
        QString line = QString::number(k + 1) + QLatin1Char(',') + time;
        for (int slot = 0; slot < 10; ++slot) {
            line += QLatin1Char(',');
            const double wave = 8 * std::exp(-std::abs(k - shape.triggerLine) / 400.0) * std::sin((k - shape.triggerLine) / 25.0);
            const QString value = shape.sine ? QString::number(wave, 'f', 4) : QString::number(slot == 0 ? k : slot);
            line += slot == 0 && k == shape.eLine ? QStringLiteral("E") : slot == 0 ? value : QString::number(slot);
            if (slot < 9)
                line += shape.sine ? QStringLiteral(",1") : QStringLiteral(",&h1000001");
        }
        lines << line;
    }
    return lines;
}

} // namespace oneshottest
