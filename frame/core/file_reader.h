#pragma once
// clsFilein: a text file read line by line (CP932; CR LF, LF or CR line ends). The file
// stays open from OpenFile to CloseFile. Errors are raised as plat::VbError with the
// automation error base plus the codes below and the source "clsFilein".
//
// A reader may bound what it takes: a line longer than its limit, or a file that holds
// more than its limit, ends the reading with kErrRead and says which bound was met, so
// that a file without line ends never fills the memory.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

class QFile;

class clsFilein {
public:
    static constexpr int kErrOpen = 1001;
    static constexpr int kErrNoFileName = 1002;
    static constexpr int kErrClose = 1005;
    static constexpr int kErrRead = 1009;

    clsFilein();
    ~clsFilein();
    clsFilein(const clsFilein&) = delete;
    clsFilein& operator=(const clsFilein&) = delete;

    // Stores the path, blanks trimmed at both ends.
    void setFileName(const QString& path);
    QString FileName() const { return path_; }

    // Bounds (bytes; 0 none): the longest line and the most of the file read.
    void setLimits(qsizetype maxLineBytes, qint64 maxFileBytes);
    enum class Bound { None, Line, File };
    // The bound that ended the reading.
    Bound boundMet() const { return boundMet_; }

    void OpenFile();
    // The next line without its line end; afterwards EofData tells whether the end of
    // the file is reached. Reading with no line left gives "" and sets EofData.
    QString ReadData();
    bool EofData() const { return eof_; }
    void CloseFile();

private:
    bool fill();   // reads more of the file into the buffer; false at the end
    [[noreturn]] void overBound(Bound bound);

    QString path_;
    std::unique_ptr<QFile> file_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool eof_ = false;
    qsizetype maxLine_ = 0;
    qint64 maxFile_ = 0;
    qint64 taken_ = 0;
    Bound boundMet_ = Bound::None;
};
