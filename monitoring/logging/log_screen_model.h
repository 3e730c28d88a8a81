#pragma once
// The choices of the logging screen without its window: the lists of its combo boxes,
// the outputs a run logs, the save name of the copy, and the texts of the messages the
// logging run ends with.
#include "monitoring/logging/log_files.h"

#include <QString>
#include <QStringList>
#include <vector>

class QDateTime;

namespace logscreen {

// Ids of the language texts the logging screens add.
enum TextId : long {
    kTextWriteFailed = 1980,    // logging stopped: a file could not be written
    kTextFile = 1981,           // "File: "
    kTextReason = 1982,         // "Reason: "
    kTextRowsSafe = 1983,       // "Rows written safely: "
    kTextRenamed = 1984,        // daily files saved under other names
    kTextLeftovers = 1985,      // daily files of an earlier run moved to the log folder
    kTextCsvOnly = 1986,        // only ".csv" names can be saved
    kTextNotMoved = 1987,       // logging files that could not be moved
    kTextKeptAs = 1988,         // " could not be moved, kept as "
    kTextBlankedDamaged = 1989, // rows blanked: a reply was damaged
    kTextBlankedNoReply = 1990, // rows blanked: a read failed and the run went on
    kTextLineLost = 1973,       // the line was lost during logging: what goes on, Yes/No
    kTextCopyFailed = 1974,     // the copy of the logging file could not be saved
    kTextCopyIsWorkingFile = 1975, // the run's working file cannot take the copy
    kTextLeftoverNotAFile = 1930,  // " was no file ... and was removed"
    kTextLeftoverFolder = 1940,    // " is a folder ... could not be removed; logging does not start"
};

// Language texts of the file notices.
struct NoticeTexts {
    QString movedHeading;   // files moved, some under another name
    QString keptHeading;    // files that could not be moved
    QString keptAs;         // " could not be moved, kept as "
    QString notAFile;       // " was no file (a pipe, a device or a socket) and was removed"
    QString folder;         // " is a folder that could not be removed: logging does not start"
};
// The message on files that did not end up under their meant name: a folder in the run's
// way first, on its own line; moved files as "meant -> actual" under the first heading,
// files that stayed as "meant could not be moved, kept as actual (reason)" under the
// second; empty when there is none.
QString fileNoticeText(const std::vector<logfiles::FileNotice>& notices, const NoticeTexts& texts);

// The end message of a run that wrote rows: the count in front of the "rows were
// recorded" text, then one line per cause of blanked rows that occurred.
QString rowsRecordedText(long rows, const QString& recordedText, long blankedDamaged, const QString& damagedText,
                         long blankedNoReply, const QString& noReplyText);

// The message on a copy that could not be saved: what failed, the file, the reason.
struct CopyFailedTexts {
    QString failed;   // the copy could not be saved
    QString file;     // "File: "
    QString reason;   // "Reason: "
};
QString copyFailedText(const CopyFailedTexts& texts, const QString& path, const QString& reason);

// The twelve sampling entries ("1sec" .. "3hour").
const QStringList& samplingEntries();
// The horizontal-scale entries whose five divisions span at least one sampling
// interval of samplingSeconds.
QStringList scaleEntries(long samplingSeconds);
// Index of the entry of that many seconds, else 0.
int scaleIndexFor(const QStringList& entries, long seconds);

// "CH" + (n + 1) for every entry of the output list.
QStringList graphChannelEntries(const QString& selectOutList, const QString& delimiter, const QString& chText);
// Output number (0-based) of a graph channel entry ("CH3" gives 2); -1 without one.
int outputOfGraphEntry(const QString& entry, const QString& chText);

// All connected outputs "0" d "1" ... (count - 1), or "0" offline.
QString defaultSelectedOut(double channelCount, bool online, const QString& delimiter);
// Only the entries n with 0 <= n <= count - 1, in their order.
QString keepConnectedOutputs(const QString& selectOutList, double channelCount, const QString& delimiter);
// Output numbers 0..outputCount - 1 that the list names (compared as texts), ascending.
std::vector<int> loggedOutputs(const QString& selectOutList, int outputCount, const QString& delimiter);

// The name the copy of a logging file is saved under.
struct SaveName {
    enum Kind { Accept, BareExtension, OtherExtension } kind = Accept;
    QString path;   // Accept: the path, ".csv" added to a name without one
};
SaveName checkSaveName(const QString& chosen);
// "YYYYMMDD_hhmmss" of a local date and time, the save dialog's proposal.
QString proposedSaveName(const QDateTime& now);

} // namespace logscreen
