#include "monitoring/wave/wave_file_lines.h"

#include "frame/core/file_reader.h"
#include "frame/core/messages.h"
#include "platform/file_size_guard.h"
#include "platform/vb_error.h"
#include "lang/message_ids.h"

namespace wave {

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
        while (read.lines.size() < maxLines) {
            const QString line = in.ReadData();
            if (in.EofData() && line.isEmpty())
                break;
            read.lines.append(line);
            if (in.EofData())
                break;
        }
        in.CloseFile();
    } catch (const plat::VbError& error) {
        switch (in.boundMet()) {
        case clsFilein::Bound::Line: read.refusal = LinesRefusal::LineTooLong; break;
        case clsFilein::Bound::File: read.refusal = LinesRefusal::TooLarge; break;
        case clsFilein::Bound::None:
            read.refusal = LinesRefusal::Unreadable;
            read.error = error.description();
            break;
        }
        read.lines.clear();
    }
    return read;
}

void tellRefusal(const FileLines& read, const QString& path, long unreadableMessage)
{
    switch (read.refusal) {
    case LinesRefusal::None: return;
    case LinesRefusal::TooLarge: fnkMessageBox(msg::kFileTooLargeNotRead, vbExclamation, path); return;
    case LinesRefusal::NotAFile: fnkMessageBox(msg::kFileNotRegularNotRead, vbExclamation, path); return;
    case LinesRefusal::LineTooLong: fnkMessageBox(msg::kLineTooLongNotRead, vbExclamation, path); return;
    case LinesRefusal::Unreadable: fnkMessageBox(unreadableMessage, vbExclamation); return;
    }
}

} // namespace wave
