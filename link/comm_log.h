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
// A message box answers amp's exchange: the command under way, dropped first when the
// box shows none (dropsCommand), is written as "[Msg] <id> <command>" while the log is
// on.
void noteBoxAnswer(Amplifier& amp, long id, bool dropsCommand);
// The box closed: the command it answered is forgotten.
void forgetAnsweredCommand(Amplifier& amp);
// The log file's path (the amplifier's build of the link names it).
QString commLogPath(const Amplifier& amp);
// Reports the next failed write again.
void resetCommLogGlobals();
} // namespace lnk
