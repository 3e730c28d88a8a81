#pragma once
// The logging run without its window: it polls the measured values once a second,
// writes a CSV row every sampling interval to the main file (and, when asked, to one
// file per calendar day), and ends on Cancel, at the stop time, on No after a failed
// read, on a write failure, or when the program ends. Time comes from plat::clock(),
// the live values from the amplifier's reads (lnk::LoggingReads), the user and the window
// through logrun::Hooks, so tests drive it on a fake clock and a fake of the reads. Each
// "F0" read is the logging run's: the amplifier tells the screens that follow the
// readings (the digital display shows them) and hands the run the readings of its rows.
#include "link/link_types.h"
#include "link/logging_reads.h"
#include "link/measure_reading.h"
#include "monitoring/logging/log_files.h"
#include "monitoring/shared/log_writer.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <memory>
#include <vector>

namespace logrun {

enum EndCondition { EndNone = 0, EndAtTime = 1 };      // enmLogEndCond
enum TimeMode { TimeElapsed = 0, TimeOfDay = 1 };      // enmLogTimeCond

// Texts of the header lines 3 to 12 that come from the screens (values only).
struct HeaderValues {
    QString intensityMode;
    QString offset;        // centre label of the trend
    QString widthScale;    // the graph's time-base index
    QString heightScale;   // per-division text of the vertical scale
    QString heightTop;
    QString heightBot;
    QString fig;           // decimal code of the current channel
    QString unit;
};

struct Settings {
    std::vector<int> outputs;    // logged output numbers (0-based), ascending
    int firstSlot = 0;           // unit slot of output 0
    int trendOutput = 0;         // GrpOUT
    int particleType = 1;        // 0 kind 1, 1 kind 2, other kind 3 on the trend
    std::array<int, 3> isMeas{-1, -1, -1};
    int isWind = 0;
    int isWindACU = 0;
    int isDailyOut = 0;
    int endCondition = EndNone;
    long endTimeSec = 0;
    int timeMode = TimeElapsed;
    long samplingSec = 1;
    long point = 4;              // decimal code of the values (lngPoint)
    QString mainFile;
    QString logFolder;
    HeaderValues header;
    // Longest wait between two loop passes, 0 for none: the loop waits for its next tick.
    int maxIdleMs = 0;
};

// One point for the trend, on every row tick.
struct TrendSample {
    int64_t seconds = 0;   // seconds since the start of the run (tick index)
    double value = 0;      // value of the trend output in shown units
    bool gap = true;       // special code, failed read or first row
};

// What a run needs of the user and the window. Each default is what a run does without
// that part: a question is answered No, nothing is shown, and the wait sleeps on
// plat::clock().
class Hooks {
public:
    virtual ~Hooks() = default;

    // Message 487: true to go on (Yes), false to end the run (No).
    virtual bool continueAfterFailedRead() { return false; }
    // The question of the lost line, asked instead of message 487 while the line to the
    // amplifiers is gone (once for the whole loss): true to go on logging (Yes), false
    // to end (No).
    virtual bool continueAfterLostLine() { return false; }
    virtual void trend(const TrendSample& /*sample*/) {}
    // Lets pending window events run (once per loop pass).
    virtual void processEvents() {}
    // Waits at most ms, letting window events run meanwhile; returns earlier once the run
    // is cancelled.
    virtual void waitForEvents(int ms);
};

struct Result {
    long rows = 0;               // rows of the main file
    bool failed = false;         // a write failed
    QString failedFile;
    QString failReason;
    long rowsSafe = 0;           // rows of the failed file that reached it
    bool programEnded = false;   // the program ended during the run
    // Rows written with "-" for every value: the reply of their tick did not decode
    // (damaged), or the read failed and the user chose to go on.
    long rowsBlankedDamaged = 0;
    long rowsBlankedNoReply = 0;
    std::vector<logfiles::FileNotice> notices;   // files not under their meant name
};

class Run {
public:
    // The hooks and the reads are not owned: they must outlive the run.
    Run(Settings settings, Hooks& hooks, lnk::LoggingReads& reads);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Runs until an end condition; returns what happened. Messages are the caller's.
    Result run();
    // Cancel: the run ends at its next loop pass.
    void cancel() { cancel_ = true; }

    clsWriteLog& mainWriter() { return main_; }

private:
    struct OutputValues {
        double factor = 1;
        int64_t v1 = 0, v2 = 0, v3 = 0;
        QString wind = QStringLiteral("-");
    };

    void setUp();
    void loop();
    void tick(int64_t index);
    void writeRow();
    void startDaily();
    void closeDaily();
    void finishFiles();
    void keepMainFile();
    void markRunning();
    void armRollover(const QDateTime& now);
    QString freeDailyTempName();
    void fail(const QString& file, const QString& reason, long rowsSafe);
    QString outputText(size_t k) const;
    QString timeText(const QDateTime& now, int64_t nowMs) const;
    void writeHeader(clsWriteLog& writer, const QDate& date, const QTime& start);

    Settings s_;
    Hooks& h_;
    lnk::LoggingReads& reads_;
    clsWriteLog main_;
    std::unique_ptr<clsWriteLog> daily_;
    std::vector<OutputValues> values_;
    std::array<QString, 10> acu_;
    bool cancel_ = false;
    bool stop_ = false;
    bool finished_ = false;
    bool marked_ = false;
    bool lostLineAsked_ = false;   // the user chose to go on across the present line loss
    int64_t startMs_ = 0;
    int64_t lastIndex_ = -1;
    int64_t lastRowSlot_ = -1;
    bool rowWritten_ = false;
    QString rowDay_;    // DAY and TIME of the row being written: those of its tick
    QString rowTime_;
    int dailySeq_ = 0;
    QDate startDate_;
    QTime startTime_;
    QDate dailyDate_;
    QTime dailyStart_;
    int64_t rolloverDueMs_ = 0;   // counter time at which the daily file's day is over
    QString dailyTemp_;
    long dailyRowsSafe_ = 0;
    Result result_;
};

} // namespace logrun
