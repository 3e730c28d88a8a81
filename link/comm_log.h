#pragma once
// The communication log "VeltLog.txt" in the program folder: one line per entry, the
// local date and time, a blank and the text. Each entry opens, appends and closes.
#include <QString>

namespace lnk { class Amplifier; }

// Appends one line. A failed write is reported once (message 432) and otherwise ignored.
void subCommLog(lnk::Amplifier& amp, const QString& text);
// The same for the text tag followed by text (the exchanges' "[Snd] " and "[Rcv] ").
void subCommLog(lnk::Amplifier& amp, QLatin1String tag, const QString& text);

namespace lnk {
// The log file's path.
QString commLogPath();
// Reports the next failed write again.
void resetCommLogGlobals();
} // namespace lnk
