/*
 * clsWriteLog gathers one row's text cell by cell, one cell per declared output group, then joins
 * the cells with the row number, TIME (and DAY in the logging layout) and gStrDelimit, and hands
 * the line to a single clsOutWaveData buffer that is made on first use. WriteOut picks a group by
 * unit number and WriteData fills that group's cell. A row goes out when its last group is filled,
 * or earlier when a group at or before the last filled one comes again. EndLog and FlushRows pass
 * the buffered lines on to the file, and every step that writes runs inside guarded so its
 * failures are reported as write errors.
 */
#include "monitoring/shared/log_writer.h"

#include "frame/core/globals_text.h"
#include "link/amp_catalogue.h"
#include "platform/vb_number.h"

namespace {

template <typename F>
void guarded(F&& f)
{
    filewriter::asWriteError("clsWriteLog", std::forward<F>(f));
}

} // namespace

clsWriteLog::clsWriteLog() = default;

clsWriteLog::~clsWriteLog() = default;

// FileName, OutPutBuff and every write share this one buffer, while pendingLines reads it without
// creating it.
clsOutWaveData& clsWriteLog::buffer()
{
    if (!buffer_)
        buffer_ = std::make_unique<clsOutWaveData>();
    return *buffer_;
}

void clsWriteLog::AddItem(int unitNo, int outNo)
{
    unitNos_.push_back(unitNo);
    outNos_.push_back(outNo);
    // One spare cell is kept beyond the groups, but writeRow reads only the first OutCount cells.
    while (cells_.size() < static_cast<qsizetype>(unitNos_.size()) + 1)
        cells_.append(QString());
}

void clsWriteLog::ClearItem()
{
    unitNos_.clear();
    outNos_.clear();
    cells_.clear();
    // rowCounter_ is not reset here, so row numbers go on after the groups are cleared.
    lastFilled_ = -1;
}

void clsWriteLog::FileName(const QString& name)
{
    // The buffer is given the name only when it changes.
    if (name == fileName_)
        return;
    fileName_ = name;
    buffer().FileName(name);
}

void clsWriteLog::OutPutBuff(long lines)
{
    buffer().OutPutBuff(static_cast<int>(lines));
}

void clsWriteLog::WriteOut(const QString& unitNo)
{
    // The text becomes a number, and WriteData fills the first group whose unit number equals it.
    const int value = static_cast<int>(plat::vbVal(unitNo));
    if (value != selectedUnit_)
        selectedUnit_ = value;
}

void clsWriteLog::WriteDay(const QString& day)
{
    if (day != writeDay_)
        writeDay_ = day;
}

void clsWriteLog::WriteTime(const QString& time)
{
    // writeRow clears the TIME, so each row takes the first time given after the previous row.
    if (writeTime_.isEmpty())
        writeTime_ = time;
}

void clsWriteLog::WriteData(const QString& dataString)
{
    guarded([&] {
        const int count = OutCount();
        if (count == 0)
            return;
        // When no group has the selected unit, i stays 0 and the first group's cell is filled.
        int i = 0;
        for (int g = 0; g < count; ++g) {
            if (unitNos_[static_cast<size_t>(g)] == selectedUnit_) {
                i = g;
                break;
            }
        }
        // With three groups, filling 0 and then 2 writes the row at once, and group 1 shows
        // noDataItem_; filling 0, then 1, then 0 again writes row "0,1" before the new 0 is kept.
        if (i > lastFilled_) {
            cells_[i] = dataString;
            if (i == count - 1) {
                writeRow();
                lastFilled_ = -1;
            } else {
                lastFilled_ = i;
            }
        } else {
            // A new row begins before the previous one was complete.
            writeRow();
            cells_[i] = dataString;
            lastFilled_ = i;
        }
    });
}

void clsWriteLog::writeRow()
{
    const QString& d = gStrDelimit;
    QString text;
    for (int g = 0; g < OutCount(); ++g) {
        if (g > 0)
            text += d;
        text += cells_[g].isEmpty() ? noDataItem_ : cells_[g];
    }
    // The number is raised before it is written, so the first row after EndLog is NO 1, e.g.
    // "1,day,time,a,b" in the logging layout.
    ++rowCounter_;
    const QString no = plat::vbStr(int64_t{rowCounter_});
    const QString line = loggingLayout_ ? no + d + writeDay_ + d + writeTime_ + d + text
                                        : no + d + writeTime_ + d + text;
    for (QString& cell : cells_)
        cell.clear();
    // writeDay_ stays, so later rows keep the same DAY until WriteDay changes it.
    writeTime_.clear();
    buffer().WriteData(line);
}

void clsWriteLog::WriteHeader(const Header& h)
{
    guarded([&] {
        const QString& d = gStrDelimit;
        clsOutWaveData& out = buffer();
        // The layout is fixed here, so the header must come before the rows, and groups added
        // before it give CH COUNT and the column names.
        loggingLayout_ = h.viewType.isEmpty();
        out.WriteData(h.headerTitle);
        if (loggingLayout_) {
            out.WriteData(QStringLiteral("CH COUNT") + d + plat::vbStr(int64_t{OutCount()}));
        } else {
            if (!h.comment.isEmpty())
                out.WriteData(h.comment);
            out.WriteData(h.viewType);
            out.WriteData(h.grpViewCount);
        }
        for (const QString* line : {&h.intensityMode, &h.offset, &h.waveOffset, &h.widthScale, &h.heightScale,
                                    &h.heightTop, &h.heightBot, &h.hold, &h.fig, &h.unit, &h.startTime})
            out.WriteData(*line);
        out.WriteData(QString());
        QString names = QStringLiteral("NO");
        if (loggingLayout_)
            names += d + QStringLiteral("DAY");
        names += d + QStringLiteral("TIME");
        for (int g = 0; g < OutCount(); ++g) {
            // Columns carry the output number plus one, which also indexes ampTypes; a number past
            // its end is read as type 0.
            const int n = outNos_[static_cast<size_t>(g)] + 1;
            const QString suffix = QStringLiteral("(") + plat::vbStr(int64_t{n}) + QStringLiteral(")");
            static const char* const kData[3] = {"Data1", "Data2", "Data3"};
            for (int k = 0; k < 3; ++k) {
                if (h.blnMeas[static_cast<size_t>(k)] == -1)
                    names += d + QString::fromLatin1(kData[k]) + suffix;
            }
            if (h.blnWind == -1)
                names += d + QStringLiteral("Wind") + suffix;
            const int16_t type = n < static_cast<int>(h.ampTypes.size()) ? h.ampTypes[static_cast<size_t>(n)] : int16_t{0};
            if (!loggingLayout_ && lnk::ampTypeRow(type).airParticle)
                names += d + QStringLiteral("Warning") + suffix + d + QStringLiteral("Attention") + suffix;
        }
        if (h.blnWindACU == -1) {
            for (int k = 1; k <= 10; ++k)
                names += d + QStringLiteral("ACU(") + plat::vbStr(int64_t{k}) + QStringLiteral(")");
        }
        out.WriteData(names);
        out.WriteData(QString());
        // Only the buffer is flushed here, so rowCounter_ is left as it was.
        out.EndLog();
    });
}

void clsWriteLog::EndLog()
{
    guarded([&] {
        buffer().EndLog();
        // The row count returns to 0 only after the buffer's EndLog has returned.
        rowCounter_ = 0;
    });
}

void clsWriteLog::FlushRows()
{
    guarded([&] { buffer().EndLog(); });
}

int clsWriteLog::pendingLines() const
{
    return buffer_ ? buffer_->bufferedLines() : 0;
}
