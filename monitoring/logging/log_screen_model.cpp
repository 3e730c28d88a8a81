/*
 * Computes the logging screen's choices as plain functions over texts and numbers, with no window
 * state: the sampling, horizontal-scale and graph-channel lists, the output list a run logs, the
 * checked save name of a copy, and the texts of the end-of-run messages. Output lists are 0-based
 * output numbers joined by a delimiter, and every list goes through split, so an empty list yields
 * no entries everywhere. The functions share no state and may be called in any order.
 */
#include "monitoring/logging/log_screen_model.h"

#include "monitoring/logging/log_values.h"
#include "platform/vb_number.h"

#include <QDateTime>

#include <algorithm>

namespace logscreen {

namespace {

// One horizontal-scale choice: its display text and the seconds that text stands for.
struct Candidate {
    const char* text;
    long seconds;
};

// Kept in ascending seconds, so the filtered list scaleEntries returns keeps the same order.
constexpr Candidate kScaleCandidates[] = {{"10sec", 10},    {"30sec", 30},     {"1min", 60},       {"5min", 300},
                                          {"10min", 600},   {"30min", 1800},   {"1hour", 3600},    {"5hour", 18000},
                                          {"10hour", 36000}, {"1day", 86400}};

// An empty list gives no entries, not the single empty entry that QString::split would give; an
// empty delimiter falls back to a comma.
QStringList split(const QString& list, const QString& delimiter)
{
    if (list.isEmpty())
        return {};
    return list.split(delimiter.isEmpty() ? QStringLiteral(",") : delimiter);
}

} // namespace

const QStringList& samplingEntries()
{
    static const QStringList entries{QStringLiteral("1sec"),  QStringLiteral("2sec"),  QStringLiteral("5sec"),
                                     QStringLiteral("10sec"), QStringLiteral("30sec"), QStringLiteral("1min"),
                                     QStringLiteral("2min"),  QStringLiteral("5min"),  QStringLiteral("10min"),
                                     QStringLiteral("30min"), QStringLiteral("1hour"), QStringLiteral("3hour")};
    return entries;
}

// A candidate stays when five divisions of it reach the sampling interval. With 300 s sampling,
// "30sec" (5 × 30 = 150) is dropped and "1min" (5 × 60 = 300) is the first kept; with 10800 s only
// "1hour" and longer remain.
QStringList scaleEntries(long samplingSeconds)
{
    QStringList out;
    for (const Candidate& c : kScaleCandidates) {
        if (c.seconds * 5 >= samplingSeconds)
            out.append(QString::fromLatin1(c.text));
    }
    return out;
}

// Entries are matched by the seconds their text parses to, not by the text itself; when no entry
// matches, index 0 is returned.
int scaleIndexFor(const QStringList& entries, long seconds)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (logvalues::secondsOfText(entries[i]) == seconds)
            return i;
    }
    return 0;
}

// Each stored 0-based output becomes a 1-based label: the entry "2" with chText "CH" gives "CH3".
// The parsed value is truncated to a whole number first.
QStringList graphChannelEntries(const QString& selectOutList, const QString& delimiter, const QString& chText)
{
    QStringList out;
    for (const QString& entry : split(selectOutList, delimiter))
        out.append(chText + plat::vbStr(static_cast<int64_t>(plat::vbVal(entry)) + 1));
    return out;
}

// Reverses graphChannelEntries by stripping chText and subtracting one; an empty entry or one that
// lacks the chText prefix gives -1.
int outputOfGraphEntry(const QString& entry, const QString& chText)
{
    if (entry.isEmpty() || !entry.startsWith(chText))
        return -1;
    return static_cast<int>(plat::vbVal(entry.mid(chText.size()))) - 1;
}

// Offline, only output "0" is selected whatever the count; online, outputs 0 to count - 1 are
// listed, with a fractional count truncated by the cast.
QString defaultSelectedOut(double channelCount, bool online, const QString& delimiter)
{
    if (!online)
        return QStringLiteral("0");
    QStringList parts;
    for (int n = 0; n < static_cast<int>(channelCount); ++n)
        parts.append(plat::vbStr(int64_t{n}));
    return parts.join(delimiter);
}

// Entries beyond the connected count are dropped, and the kept ones keep their own text and order:
// "0,2,5" with a count of 3 gives "0,2".
QString keepConnectedOutputs(const QString& selectOutList, double channelCount, const QString& delimiter)
{
    QStringList kept;
    for (const QString& entry : split(selectOutList, delimiter)) {
        const double n = plat::vbVal(entry);
        if (n >= 0 && n <= channelCount - 1)
            kept.append(entry);
    }
    return kept.join(delimiter);
}

// The loop runs over output numbers rather than over entries, so the result is ascending and free
// of duplicates even when the list repeats or reorders entries. An entry counts only when its text
// equals the vbStr text of the number.
std::vector<int> loggedOutputs(const QString& selectOutList, int outputCount, const QString& delimiter)
{
    const QStringList entries = split(selectOutList, delimiter);
    std::vector<int> out;
    for (int j = 0; j < outputCount; ++j) {
        if (entries.contains(plat::vbStr(int64_t{j})))
            out.push_back(j);
    }
    return out;
}

// Only the part after the last slash or backslash is examined, so a dot in a folder name does not
// count. A name that is just ".csv" is BareExtension, a name with no dot gets ".csv" appended
// ("run" becomes "run.csv"), another extension such as "run.txt" is OtherExtension, and a ".csv"
// extension in any letter case is accepted unchanged.
SaveName checkSaveName(const QString& chosen)
{
    SaveName out;
    const qsizetype slash = std::max(chosen.lastIndexOf(QLatin1Char('/')), chosen.lastIndexOf(QLatin1Char('\\')));
    const QString name = chosen.mid(slash + 1);
    if (name.compare(QLatin1String(".csv"), Qt::CaseInsensitive) == 0) {
        out.kind = SaveName::BareExtension;
        return out;
    }
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        out.path = chosen + QStringLiteral(".csv");
        return out;
    }
    if (name.mid(dot).compare(QLatin1String(".csv"), Qt::CaseInsensitive) != 0) {
        out.kind = SaveName::OtherExtension;
        return out;
    }
    out.path = chosen;
    return out;
}

// The proposal carries no extension; checkSaveName adds ".csv" when the user keeps it.
QString proposedSaveName(const QDateTime& now)
{
    return now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

// Each notice goes into the group of the first flag it has, checked in the order folder, notAFile,
// moved, so a notice with several flags is listed once. Headings appear only for groups that have
// lines, and the result is empty when there are no notices.
QString fileNoticeText(const std::vector<logfiles::FileNotice>& notices, const NoticeTexts& texts)
{
    QStringList blocking;   // folders in the run's way: said first, on their own
    QStringList moved;
    QStringList kept;
    for (const logfiles::FileNotice& n : notices) {
        if (n.folder) {
            blocking.append(n.wanted + texts.folder);
        } else if (n.notAFile) {
            QString line = n.wanted + texts.notAFile;
            if (!n.reason.isEmpty())
                line += QStringLiteral(" (") + n.reason + QLatin1Char(')');
            kept.append(line);
        } else if (n.moved) {
            // A file that got the name it was meant to have is named once.
            moved.append(n.actual == n.wanted ? n.actual : n.wanted + QStringLiteral(" -> ") + n.actual);
        } else {
            QString line = n.wanted + texts.keptAs + n.actual;
            if (!n.reason.isEmpty())
                line += QStringLiteral(" (") + n.reason + QLatin1Char(')');
            kept.append(line);
        }
    }
    // The final order is the folder lines without a heading, then the moved block, then the kept
    // block, all joined by newlines.
    QStringList parts = blocking;
    if (!moved.isEmpty())
        parts.append(texts.movedHeading + QLatin1Char('\n') + moved.join(QLatin1Char('\n')));
    if (!kept.isEmpty())
        parts.append(texts.keptHeading + QLatin1Char('\n') + kept.join(QLatin1Char('\n')));
    return parts.join(QLatin1Char('\n'));
}

// A line for a cause is added only when its count is above zero, so 120 rows with 3 damaged and 0
// without reply gives two lines.
QString rowsRecordedText(long rows, const QString& recordedText, long blankedDamaged, const QString& damagedText,
                         long blankedNoReply, const QString& noReplyText)
{
    QString text = plat::vbStr(int64_t{rows}) + recordedText;
    if (blankedDamaged > 0)
        text += QLatin1Char('\n') + damagedText + plat::vbStr(int64_t{blankedDamaged});
    if (blankedNoReply > 0)
        text += QLatin1Char('\n') + noReplyText + plat::vbStr(int64_t{blankedNoReply});
    return text;
}

// Three lines: the failure text, the file label and path, and the reason label and reason.
QString copyFailedText(const CopyFailedTexts& texts, const QString& path, const QString& reason)
{
    return texts.failed + QLatin1Char('\n') + texts.file + path + QLatin1Char('\n') + texts.reason + reason;
}

} // namespace logscreen
