/*
 * Writes text lines to files and reports failures as plat::VbError, numbered from the automation
 * error base with the failing class's name as source. clsFileout keeps an append-mode descriptor
 * and writes each line, encoded by plat::toAnsi, with CR LF; when a line cannot be written whole
 * it cuts the file back. clsOutWaveData collects lines, and when more than upper_ are held, or on
 * EndLog, it opens the file, writes and removes them one at a time, and closes it. clsWaveOut
 * gathers header lines, writes them through its clsOutWaveData at EndHeader and sends data rows
 * the same way, with asWriteError turning any std::exception into write error 1009.
 */
#include "monitoring/shared/file_writer.h"

#include "frame/core/error_texts.h"
#include "frame/core/globals_text.h"
#include "frame/core/reason_texts.h"
#include "lang/message_ids.h"
#include "platform/codec.h"
#include "platform/vb_error.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filewriter {

int errorNumber(int code)
{
    return plat::kAutomationErrorBase + code;
}

QString describe(const std::exception& error)
{
    // A VbError keeps its own description; any other exception gives its what() text, decoded from
    // the local 8-bit encoding.
    if (const auto* vb = dynamic_cast<const plat::VbError*>(&error))
        return vb->description();
    return QString::fromLocal8Bit(error.what());
}

void raiseWriteError(const char* source, const QString& description)
{
    throw plat::VbError(errorNumber(kErrWrite), description, QString::fromLatin1(source));
}

} // namespace filewriter

namespace {

// Unlike filewriter::raiseWriteError, this takes any of the codes.
[[noreturn]] void raise(int code, const QString& description, const char* source)
{
    throw plat::VbError(filewriter::errorNumber(code), description, QString::fromLatin1(source));
}

QString systemReason(int error)
{
    return core::systemReasonText(error);
}

} // namespace

// --- clsFileout ---------------------------------------------------------------------

clsFileout::~clsFileout()
{
    // The destructor closes without reporting a close error.
    if (fd_ >= 0)
        ::close(fd_);
}

void clsFileout::OpenFile()
{
    if (fileName_.isEmpty())
        raise(filewriter::kErrNoFileName, core::errorText(msg::kReasonNoFileName), "clsFileout");
    // Opening again closes the present descriptor first, so repeated OpenFile calls do not hold
    // two.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    const QByteArray path = QFile::encodeName(fileName_);
    // O_APPEND puts every write at the current end of the file, whatever another writer did to it.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        // errno is saved at once, before building the message calls anything that could change it.
        const int error = errno;
        raise(filewriter::kErrOpen, fileName_ + QStringLiteral(": ") + systemReason(error), "clsFileout");
    }
    fd_ = fd;
}

void clsFileout::WriteData(const QString& dataString)
{
    if (fd_ < 0)
        raise(filewriter::kErrWrite, fileName_ + QStringLiteral(": ") + core::errorText(msg::kReasonFileNotOpen), "clsFileout");
    QByteArray bytes = plat::toAnsi(dataString);
    bytes.append("\r\n", 2);
    // The length before the line is kept so a failed write can be cut back to it; if fstat fails,
    // no cut is made.
    struct stat before {};
    const bool sized = ::fstat(fd_, &before) == 0;
    qsizetype done = 0;
    // write may accept fewer bytes than asked, so the loop goes on from done until the whole line
    // is in.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 leaves errno unset, so that case is reported as ENOSPC.
        const int error = n < 0 ? errno : ENOSPC;
        // Leave no partial line behind: the next attempt writes the whole line again.
        if (sized && done > 0) {
            // The result of the cut is ignored: the write error is raised either way.
            const int cut = ::ftruncate(fd_, before.st_size);
            (void)cut;
        }
        raise(filewriter::kErrWrite, fileName_ + QStringLiteral(": ") + systemReason(error), "clsFileout");
    }
}

void clsFileout::CloseFile()
{
    if (fd_ < 0)
        return;
    // fd_ is cleared before close, so a failing close is neither retried nor repeated by the
    // destructor.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        raise(filewriter::kErrClose, fileName_ + QStringLiteral(": ") + systemReason(error), "clsFileout");
    }
}

// --- clsOutWaveData -----------------------------------------------------------------

clsOutWaveData::clsOutWaveData() = default;

clsOutWaveData::~clsOutWaveData() = default;

void clsOutWaveData::FileName(const QString& name)
{
    // An unchanged name keeps the existing clsFileout as it is.
    if (name == fileName_)
        return;
    fileName_ = name;
    if (!out_)
        out_ = std::make_unique<clsFileout>();
    out_->FileName(name);
}

void clsOutWaveData::OutPutBuff(int lines)
{
    // The same size with a buffer already in place keeps the lines buffered so far.
    if (lines == upper_ && hasBuffer_)
        return;
    // upper_ holds lines minus 1: with 100, upper_ becomes 99 and the 100th buffered line triggers
    // a flush in WriteData.
    if (lines != upper_)
        upper_ = lines - 1;
    hasBuffer_ = true;
    flushFailed_ = false;
    // Starting a buffer drops the lines not yet written and clears the failed state.
    lines_.clear();
}

void clsOutWaveData::WriteData(const QString& dataString)
{
    filewriter::asWriteError("clsOutWaveData", [&] {
        // After a failed flush the new line is refused rather than buffered, so the buffer holds
        // only the lines still waiting.
        if (flushFailed_)
            raise(filewriter::kErrWrite, fileName_ + QStringLiteral(": ") + core::errorText(msg::kReasonEarlierWriteFailed),
                  "clsOutWaveData");
        lines_.append(dataString);
        if (lines_.size() > upper_)
            flush();
    });
}

void clsOutWaveData::EndLog()
{
    flush();
}

void clsOutWaveData::flush()
{
    if (!out_) {
        out_ = std::make_unique<clsFileout>();
        out_->FileName(fileName_);
    }
    // flushFailed_ is set before anything that can throw and cleared only at the end, so a failed
    // open, write or close leaves it set.
    flushFailed_ = true;
    // The file is opened even when the buffer is empty, so EndLog creates a missing file.
    out_->OpenFile();
    try {
        // Each line leaves the buffer as soon as it is in the file, so that after a
        // failure the next flush starts with the first line not yet written.
        while (!lines_.isEmpty()) {
            out_->WriteData(lines_.first());
            lines_.removeFirst();
        }
    } catch (...) {
        // A close error here is swallowed so the earlier write error is the one rethrown.
        try {
            out_->CloseFile();
        } catch (...) {
        }
        throw;
    }
    out_->CloseFile();
    flushFailed_ = false;
}

// --- clsWaveOut ---------------------------------------------------------------------

clsWaveOut::clsWaveOut() = default;

clsWaveOut::~clsWaveOut() = default;

clsOutWaveData& clsWaveOut::data()
{
    if (!data_)
        data_ = std::make_unique<clsOutWaveData>();
    return *data_;
}

void clsWaveOut::FileName(const QString& name)
{
    if (name == fileName_)
        return;
    fileName_ = name;
    data().FileName(name);
}

void clsWaveOut::OutPutBuff(int lines)
{
    // A size of 0 is ignored and the buffer stays as it is.
    if (lines != 0)
        data().OutPutBuff(lines);
}

void clsWaveOut::WriteHeader(const QString& dataString, bool sameList)
{
    if (!sameList) {
        header_.append(dataString);
        return;
    }
    // Adding to the last header line needs at least one line.
    if (header_.isEmpty())
        raise(filewriter::kErrWrite, core::errorText(msg::kReasonNoHeaderLine), "clsWaveOut");
    QString& last = header_.last();
    if (last.isEmpty())
        last = dataString;
    else
        last += gStrDelimit + dataString;
}

void clsWaveOut::EndHeader()
{
    filewriter::asWriteError("clsWaveOut", [&] {
        // If writing the header throws, the clear at the end is skipped and the header lines are
        // kept.
        for (const QString& line : std::as_const(header_))
            data().WriteData(line);
        data().EndLog();
    });
    header_.clear();
}

void clsWaveOut::WriteData(const QString& dataString)
{
    filewriter::asWriteError("clsWaveOut", [&] { data().WriteData(dataString); });
}

void clsWaveOut::EndData()
{
    // Writes the rows still in the buffer.
    filewriter::asWriteError("clsWaveOut", [&] { data().EndLog(); });
}
