#pragma once
// clsFilein: a text file read line by line (CP932; CR LF, LF or CR line ends). The file
// stays open from OpenFile to CloseFile. Errors are raised as plat::VbError with the
// automation error base plus the codes below and the source "clsFilein".
#include <QByteArray>
#include <QString>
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

    void OpenFile();
    // The next line without its line end; afterwards EofData tells whether the end of
    // the file is reached. Reading with no line left gives "" and sets EofData.
    QString ReadData();
    bool EofData() const { return eof_; }
    void CloseFile();

private:
    bool fill();   // reads more of the file into the buffer; false at the end

    QString path_;
    std::unique_ptr<QFile> file_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool eof_ = false;
};
