#pragma once
// Writers of line-oriented text files (CP932, every line ended by CR LF).
//
// IFileMenber is the interface the writers share: a file name and "write one line".
// clsFileout appends lines straight to a file; clsOutWaveData keeps lines in a buffer
// and appends them in batches through a clsFileout; clsWaveOut collects the header
// block of a wave file and passes data rows on to a clsOutWaveData.
//
// Errors are raised as plat::VbError with the automation error base plus the codes
// below and the raising class's name as source. A failed write never leaves part of a
// line in the file, and lines that reached the file are never written again.
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace filewriter {
// The description of an error: a VbError's own, else the message of the exception.
QString describe(const std::exception& error);
constexpr int kErrOpen = 1001;
constexpr int kErrNoFileName = 1002;
constexpr int kErrClose = 1005;
constexpr int kErrWrite = 1009;
// The number of one of the codes above (base + code).
int errorNumber(int code);
// Raises error 1009 of the source, keeping the description (file and reason).
[[noreturn]] void raiseWriteError(const char* source, const QString& description);
// Runs f; any failure inside it comes out as error 1009 of the source.
template <typename F>
void asWriteError(const char* source, F&& f)
{
    try {
        f();
    } catch (const std::exception& error) {
        raiseWriteError(source, describe(error));
    }
}
} // namespace filewriter

class IFileMenber {
public:
    virtual ~IFileMenber() = default;
    virtual void FileName(const QString& name) { (void)name; }
    virtual void WriteData(const QString& dataString) { (void)dataString; }
};

class clsFileout : public IFileMenber {
public:
    clsFileout() = default;
    ~clsFileout() override;
    clsFileout(const clsFileout&) = delete;
    clsFileout& operator=(const clsFileout&) = delete;

    void FileName(const QString& name) override { fileName_ = name; }
    const QString& FileName() const { return fileName_; }
    // Opens the file for appending (created when absent).
    void OpenFile();
    // Appends the text and CR LF in one write. When the write fails the file is cut back
    // to its length before it, so no part of the line stays behind.
    void WriteData(const QString& dataString) override;
    void CloseFile();
    bool isOpen() const { return fd_ >= 0; }

private:
    QString fileName_;
    int fd_ = -1;
};

class clsOutWaveData : public IFileMenber {
public:
    clsOutWaveData();
    ~clsOutWaveData() override;
    clsOutWaveData(const clsOutWaveData&) = delete;
    clsOutWaveData& operator=(const clsOutWaveData&) = delete;

    void FileName(const QString& name) override;
    const QString& FileName() const { return fileName_; }
    // Buffer size in lines; a size other than the present one starts an empty buffer.
    void OutPutBuff(int lines);
    // Buffers the line; a full buffer is appended to the file. After a failed flush
    // every WriteData fails (the line is not taken) until an EndLog succeeds.
    void WriteData(const QString& dataString) override;
    // Appends every buffered line (creates the file when it does not exist).
    void EndLog();
    int bufferedLines() const { return static_cast<int>(lines_.size()); }

private:
    void flush();

    QString fileName_;
    int upper_ = 999;          // the buffer holds upper_ + 1 lines
    bool hasBuffer_ = false;   // a buffer exists once OutPutBuff chose a size
    bool flushFailed_ = false; // the last flush failed; lines wait for EndLog
    QStringList lines_;
    std::unique_ptr<clsFileout> out_;
};

class clsWaveOut : public IFileMenber {
public:
    clsWaveOut();
    ~clsWaveOut() override;
    clsWaveOut(const clsWaveOut&) = delete;
    clsWaveOut& operator=(const clsWaveOut&) = delete;

    void FileName(const QString& name) override;
    void OutPutBuff(int lines);
    // A new header line, or with sameList the text added to the last header line (after
    // the delimiter gStrDelimit when that line is not empty).
    void WriteHeader(const QString& dataString, bool sameList);
    // Writes the header lines to the file at once and forgets them.
    void EndHeader();
    void WriteData(const QString& dataString) override;
    void EndData();

private:
    clsOutWaveData& data();

    QString fileName_;
    QStringList header_;
    std::unique_ptr<clsOutWaveData> data_;
};
