/*
 * Reads a user-chosen wave or one-shot file as lines under byte bounds, turns each kind of refusal
 * into a LinesRefusal and notes whether the last line kept its line end. readWaveFileLines runs
 * first; cutInsideLastLine and tellRefusal then work only from the FileLines it returns.
 */
#include "monitoring/wave/wave_file_lines.h"

#include "frame/core/file_reader.h"
#include "frame/core/messages.h"
#include "platform/file_size_guard.h"
#include "platform/vb_error.h"
#include "lang/message_ids.h"

#include <QFile>

namespace wave {

namespace {

// Opens the file a second time to look at its last byte. A file that cannot be opened, is empty,
// cannot be sought or cannot be read counts as ended, so only a readable last byte other than LF
// or CR marks a cut line.
bool endsWithLineEnd(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
        return true;
    if (!f.seek(f.size() - 1))
        return true;
    char last = 0;
    return !f.getChar(&last) || last == '\n' || last == '\r';
}

} // namespace

FileLines readWaveFileLines(const QString& path, int maxLines)
{
    FileLines read;
    // Checked before the file is opened: opening a pipe would wait for a writer.
    switch (plat::readRefusal(path, kWaveFileMaxBytes)) {
    case plat::ReadRefusal::None: break;
    case plat::ReadRefusal::TooLarge: read.refusal = LinesRefusal::TooLarge; return read;
    case plat::ReadRefusal::NotAFile: read.refusal = LinesRefusal::NotAFile; return read;
    }
    clsFilein in;
    in.setFileName(path);
    in.setLimits(kWaveLineMaxBytes, kWaveFileMaxBytes);
    try {
        in.OpenFile();
        // Reading stops at maxLines: any later lines are not read and raise no refusal.
        while (read.lines.size() < maxLines) {
            const QString line = in.ReadData();
            // At end of file an empty read is not appended as a line; a last line without its line
            // end is still appended before the loop stops.
            if (in.EofData() && line.isEmpty())
                break;
            read.lines.append(line);
            if (in.EofData())
                break;
        }
        in.CloseFile();
        // Runs only after a read that threw nothing, and only once the file is closed.
        read.lastLineEnded = endsWithLineEnd(path);
    } catch (const plat::VbError& error) {
        // boundMet tells which limit from setLimits stopped the read. Only when no bound was met
        // is the file Unreadable, carrying the system's description.
        switch (in.boundMet()) {
        case clsFilein::Bound::Line: read.refusal = LinesRefusal::LineTooLong; break;
        case clsFilein::Bound::File: read.refusal = LinesRefusal::TooLarge; break;
        case clsFilein::Bound::None:
            read.refusal = LinesRefusal::Unreadable;
            read.error = error.description();
            break;
        }
        // Every refusal clears the lines, so a caller never works from a partial read.
        read.lines.clear();
    }
    return read;
}

core::FileDamage cutInsideLastLine(const FileLines& read)
{
    // Only a clean, non-empty read whose last line lacked its end is damaged; the first 40
    // characters of that line are kept to name it.
    if (read.refusal != LinesRefusal::None || read.lastLineEnded || read.lines.isEmpty())
        return {};
    return {core::FileDamage::EndsInsideLine, read.lines.last().left(40)};
}

void tellRefusal(const FileLines& read, const QString& path, long unreadableMessage)
{
    switch (read.refusal) {
    case LinesRefusal::None: return;
    case LinesRefusal::TooLarge: fnkMessageBox(msg::kFileTooLargeNotRead, vbExclamation, path); return;
    case LinesRefusal::NotAFile: fnkMessageBox(msg::kFileNotRegularNotRead, vbExclamation, path); return;
    case LinesRefusal::LineTooLong: fnkMessageBox(msg::kLineTooLongNotRead, vbExclamation, path); return;
    // The Unreadable message is the caller's own and is shown without the path.
    case LinesRefusal::Unreadable: fnkMessageBox(unreadableMessage, vbExclamation); return;
    }
}

} // namespace wave
