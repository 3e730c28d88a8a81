#pragma once
// The files of a logging run: the working folder "Temp" under the program folder with
// the main file and the daily temporary files, the log folder that receives the daily
// files, and the moves between them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <vector>

namespace logfiles {

// A logging file that did not end up under the name it was meant to have.
struct FileNotice {
    QString wanted;      // the final name it should have had
    QString actual;      // where its rows are now
    bool moved = true;   // false: it could not be moved and stays at actual
    QString reason;      // why the move failed (or, for notAFile, the removal)
    bool notAFile = false;   // a pipe, a device or a socket under a logging file's name: removed
    bool folder = false;     // a folder under the run's file name: not removed, no run can start
};
// Whether a notice keeps every run from starting (a folder holds the run's file name).
bool blocksRun(const std::vector<FileNotice>& notices);

// <program folder>/Temp
QString tempFolder(const QString& programDir);
// <temp folder>/QLTLoggingdata.csv
QString mainFileName(const QString& tempFolder);
// The main file's name without ".csv", "_", k, ".csv".
QString dailyTempName(const QString& mainFile, int k);
// <log folder>/<yyyymmdd>_<HHMMSS>.csv
QString dailyFinalName(const QString& logFolder, const QDate& date, const QTime& start);
// The stored log folder with NUL characters as blanks, trimmed, when such a folder
// exists; else the program folder.
QString logFolderOrProgramDir(const QString& stored, const QString& programDir);

// path when nothing is there; else the first free "<name>_2.csv", "<name>_3.csv", ...
QString freeName(const QString& path);

// Moves a file: a rename, or across file systems a copy followed by the removal of the
// source. The target must not exist. On failure the source stays as it was and
// reason tells why.
bool moveFile(const QString& from, const QString& to, QString* reason);

// The mark a run without daily files keeps beside its main file while it runs: the main
// file is then the run's only copy. A mark found at the next Start means that run never
// ended (the program was killed or the power went), and its main file is kept.
QString runMarkName(const QString& mainFile);

// Gets the working folder ready for a run: creates it when missing, moves the daily
// temporary files that an earlier run left behind into the log folder (named by the
// START TIME of their header, else by the time they were last written; a taken name
// gets a free one), moves the main file of an earlier run that never ended there the
// same way, and removes the main file of an earlier run that ended. A pipe, a device
// or a socket (or a link to one) under one of these names is removed unread, with a
// notice. Other files are left alone. Returns one notice per moved or unmovable file, for the user.
std::vector<FileNotice> prepareTempFolder(const QString& tempFolder, const QString& logFolder);

// Saves a copy of a logging file under a name the user chose: the copy is written beside
// the target and only a whole copy replaces it, so a failure leaves the target as it was.
struct CopyResult {
    enum Outcome { Copied, SameFile, Failed } outcome = Copied;
    QString reason;   // Failed: the reason the system gave
};
// SameFile: the target is the source itself (under any name or link); nothing is done.
CopyResult copyLogFile(const QString& from, const QString& to);

} // namespace logfiles
