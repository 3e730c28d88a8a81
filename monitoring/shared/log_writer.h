#pragma once
// clsWriteLog: CSV rows of per-output values. The caller declares one column group per
// output, writes the header, then hands over the text of one group at a time; the row
// is written when its last group arrives. Two layouts: the logging layout (rows carry
// NO, DAY and TIME; chosen by a header with an empty view type) and the user layout
// (rows carry NO and TIME). Fields are separated by gStrDelimit.
//
// Failures of the buffer or the file come out as plat::VbError 1009 above the
// automation error base with the source "clsWriteLog"; the description keeps the
// file's name and the reason.
#include "monitoring/shared/file_writer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class clsWriteLog : public IFileMenber {
public:
    clsWriteLog();
    ~clsWriteLog() override;
    clsWriteLog(const clsWriteLog&) = delete;
    clsWriteLog& operator=(const clsWriteLog&) = delete;

    int OutCount() const { return static_cast<int>(unitNos_.size()); }
    void AddItem(int unitNo, int outNo);
    void ClearItem();

    void FileName(const QString& name) override;
    const QString& FileName() const { return fileName_; }
    void OutPutBuff(long lines);
    void NoDataItem(const QString& text) { noDataItem_ = text; }
    // The group (by unit number, as text) that the next WriteData fills.
    void WriteOut(const QString& unitNo);
    void WriteDay(const QString& day);
    // Kept only while the row's TIME is still empty: the first TIME given wins.
    void WriteTime(const QString& time);

    void WriteData(const QString& dataString) override;

    struct Header {
        QString headerTitle;
        QString intensityMode, offset, waveOffset, widthScale, heightScale, heightTop, heightBot, hold, fig,
            unit, startTime;
        QString viewType;       // empty: logging layout
        QString grpViewCount;
        QString comment;
        int blnWind = 0;
        std::array<int, 3> blnMeas{0, 0, 0};
        int blnWindACU = 0;
        // Amplifier type per channel (element 0: the offline amplifier): outside the
        // logging layout an air-particle output has its Warning and Attention columns.
        std::vector<int16_t> ampTypes;
    };
    // Writes the header block and flushes it to the file at once.
    void WriteHeader(const Header& header);

    // Writes every buffered line; the next row is NO 1 again.
    void EndLog();
    // Writes every buffered line and keeps counting the rows, so that each row can
    // reach the file as soon as it is complete.
    void FlushRows();
    // Rows written since the last EndLog (NO of the last row).
    long rowCount() const { return rowCounter_; }
    // Complete rows handed to the buffer that have not reached the file yet.
    int pendingLines() const;

private:
    void writeRow();
    clsOutWaveData& buffer();

    std::vector<int> unitNos_;
    std::vector<int> outNos_;
    QStringList cells_;
    int lastFilled_ = -1;
    bool loggingLayout_ = false;
    QString fileName_;
    QString writeDay_;
    QString writeTime_;
    int selectedUnit_ = 0;
    QString noDataItem_;
    long rowCounter_ = 0;
    std::unique_ptr<clsOutWaveData> buffer_;
};
