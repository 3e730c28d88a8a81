/*
 * Reads a CP932 text file line by line through a growing byte buffer. fill appends 64 KiB chunks
 * and drops the bytes already returned. ReadData scans from pos_ for CR or LF and decodes the line
 * it finds. Limits on line length and total bytes end the reading with kErrRead, clear the buffer
 * and record which bound was met. OpenFile must come before ReadData, and CloseFile releases the
 * file and the buffer.
 */
#include "frame/core/file_reader.h"

#include "frame/core/common_helpers.h"

#include "platform/codec.h"
#include "platform/vb_error.h"

#include "platform/file_size_guard.h"
#include <limits>

#include <QFile>

#include <algorithm>

namespace {

constexpr qint64 kChunk = 64 * 1024;

[[noreturn]] void raise(int code, const QString& description)
{
    // Codes are offset by the automation error base, so kErrOpen reaches callers as that base plus
    // 1001.
    throw plat::VbError(plat::kAutomationErrorBase + code, description, QStringLiteral("clsFilein"));
}

} // namespace

clsFilein::clsFilein() = default;

clsFilein::~clsFilein() = default;

void clsFilein::setFileName(const QString& path)
{
    path_ = core::trimSpaces(path);
}

void clsFilein::setLimits(qsizetype maxLineBytes, qint64 maxFileBytes)
{
    // Negative limits become 0, which means no bound.
    maxLine_ = std::max<qsizetype>(0, maxLineBytes);
    maxFile_ = std::max<qint64>(0, maxFileBytes);
}

void clsFilein::overBound(Bound bound)
{
    boundMet_ = bound;
    buffer_.clear();
    pos_ = 0;
    raise(kErrRead, (bound == Bound::Line ? QStringLiteral("A line is too long: ") : QStringLiteral("The file is too large: "))
                        + path_);
}

void clsFilein::OpenFile()
{
    if (path_.isEmpty())
        raise(kErrNoFileName, QStringLiteral("No file name is set"));
    // A pipe would hold the opening for good and a device has no end: neither is read.
    if (plat::readRefusal(path_, std::numeric_limits<qint64>::max()) == plat::ReadRefusal::NotAFile)
        raise(kErrOpen, QStringLiteral("Cannot open ") + path_ + QStringLiteral(": not a regular file"));
    auto file = std::make_unique<QFile>(path_);
    if (!file->open(QIODevice::ReadOnly))
        raise(kErrOpen, QStringLiteral("Cannot open ") + path_ + QStringLiteral(": ") + file->errorString());
    // The file is kept only once it is open, so a failed open raises before any earlier file or
    // buffer is replaced.
    file_ = std::move(file);
    buffer_.clear();
    pos_ = 0;
    eof_ = false;
    taken_ = 0;
    boundMet_ = Bound::None;
}

bool clsFilein::fill()
{
    // Bytes already returned are dropped before appending, so the buffer holds only the unread
    // part and pos_ returns to 0.
    if (pos_ > 0) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
    const QByteArray more = file_->read(kChunk);
    if (more.isEmpty()) {
        // An empty read with an error state raises; without an error it means the end of the file.
        if (file_->error() != QFileDevice::NoError)
            raise(kErrRead, QStringLiteral("Cannot read ") + path_ + QStringLiteral(": ") + file_->errorString());
        return false;
    }
    taken_ += more.size();
    // taken_ counts every byte read since OpenFile, and going past maxFile_ by a single byte ends
    // the reading.
    if (maxFile_ > 0 && taken_ > maxFile_)
        overBound(Bound::File);
    buffer_ += more;
    return true;
}

QString clsFilein::ReadData()
{
    if (!file_)
        raise(kErrRead, QStringLiteral("The file is not open"));
    if (eof_)
        return QString();
    // Find the end of the line, reading more of the file as needed.
    qsizetype scan = pos_;
    qsizetype end = -1;
    for (;;) {
        for (; scan < buffer_.size(); ++scan) {
            const char c = buffer_[scan];
            if (c == '\n' || c == '\r') {
                end = scan;
                break;
            }
        }
        if (end >= 0)
            break;
        // The scanned length is kept relative to pos_, because fill shifts the buffer and resets
        // pos_; scanning then resumes after the bytes already checked.
        const qsizetype offset = scan - pos_;
        // This is checked before each fill, so a file without line ends raises once the scanned
        // part passes the limit instead of growing the buffer further.
        if (maxLine_ > 0 && offset > maxLine_)
            overBound(Bound::Line);
        if (!fill())
            break;
        scan = pos_ + offset;
    }
    // This final check covers a line found without a further fill: with maxLine_ 10, eleven bytes
    // before the CR raise even when the CR lies in the first chunk.
    if (maxLine_ > 0 && (end < 0 ? buffer_.size() : end) - pos_ > maxLine_)
        overBound(Bound::Line);
    QByteArray line;
    if (end < 0) {   // the last line, without a line end
        line = buffer_.mid(pos_);
        pos_ = buffer_.size();
    } else {
        line = buffer_.mid(pos_, end - pos_);
        pos_ = end + 1;
        if (buffer_[end] == '\r') {
            // CR LF counts as one line end, even across two reads.
            if (pos_ >= buffer_.size())
                fill();
            if (pos_ < buffer_.size() && buffer_[pos_] == '\n')
                ++pos_;
        }
    }
    // With "a\n" the first call returns "a" and sets EofData at once, so no empty line follows a
    // final line end.
    if (pos_ >= buffer_.size() && !fill())
        eof_ = true;
    return plat::fromAnsi(line);
}

void clsFilein::CloseFile()
{
    if (file_) {
        file_->close();
        // A read error left over from reading is not reported again here; any other error releases
        // the file and then raises kErrClose.
        if (file_->error() != QFileDevice::NoError && file_->error() != QFileDevice::ReadError) {
            file_.reset();
            raise(kErrClose, QStringLiteral("Cannot close ") + path_);
        }
        file_.reset();
    }
    buffer_.clear();
    pos_ = 0;
}
