#pragma once
// The lines of a wave or one-shot file, read under bounds. These files are chosen by the
// user: one that is far larger than any the program writes, a device or a pipe, or one
// with a line far longer than any the program writes is refused before it can hold the
// program, and the refusal says which.
#include "frame/core/file_damage.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace wave {

// Far above the largest wave file: 20000 rows of at most about 80 bytes, the header and
// a comment; and above the largest one-shot file (20013 lines of 19 numbers).
constexpr qint64 kWaveFileMaxBytes = 16 * 1024 * 1024;
// Far above any line these files hold (a comment line included).
constexpr qsizetype kWaveLineMaxBytes = 1024 * 1024;

enum class LinesRefusal {
    None,
    TooLarge,      // the file is larger than kWaveFileMaxBytes
    NotAFile,      // a device, a pipe or a socket
    LineTooLong,   // a line longer than kWaveLineMaxBytes
    Unreadable,    // opening or reading failed
};

struct FileLines {
    LinesRefusal refusal = LinesRefusal::None;
    QStringList lines;
    QString error;   // what the system said (Unreadable)
    bool lastLineEnded = true;   // the file's last line has its line end (or the file is empty)
};

// Up to maxLines lines of the file (CP932; CR LF, LF or CR).
FileLines readWaveFileLines(const QString& path, int maxLines);

// The writers end every line with CR LF: a file whose last line has none was cut inside
// that line (EndsInsideLine, with the start of the line), which no reader can tell from
// a shorter value. None for a file that ends with its line end.
core::FileDamage cutInsideLastLine(const FileLines& read);

// Shows the message of a refusal, naming the file; does nothing for None.
void tellRefusal(const FileLines& read, const QString& path, long unreadableMessage);

} // namespace wave
