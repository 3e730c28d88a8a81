#include "monitoring/logging/log_run.h"

#include "frame/core/globals_text.h"
#include "frame/core/program_end.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "link/measure_reading.h"
#include "monitoring/logging/log_files.h"
#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_values.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/vb_number.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <unistd.h>

namespace logrun {

namespace {

const QString kTitle = QStringLiteral("Logging data aquired by Tavik Brisvane");

// The scale texts of the header come from the screen's labels, which show the user's
// decimal character; the file carries its rows' character, which gives way to the other
// of "." and "," where it is the delimiter.
QString inRowDecimal(QString shown)
{
    const QChar user = gStrDecimal.isEmpty() ? QLatin1Char('.') : gStrDecimal.front();
    const QChar row = logvalues::rowDecimalChar(gStrDecimal, gStrDelimit);
    if (user != row)
        shown.replace(user, row);
    return shown;
}

SYSTEMTIME timeRecord(const QTime& t)
{
    SYSTEMTIME r;
    r.wHour = static_cast<int16_t>(t.hour());
    r.wMinute = static_cast<int16_t>(t.minute());
    r.wSecond = static_cast<int16_t>(t.second());
    r.wMilliseconds = static_cast<int16_t>(t.msec());
    return r;
}

// Rows of a writer that reached its file: the rows counted minus the complete rows
// still waiting in its buffer.
long rowsOnDisk(const clsWriteLog& writer)
{
    return writer.rowCount() - writer.pendingLines();
}

} // namespace

void Hooks::waitForEvents(int ms)
{
    plat::sleepMs(ms);
}

Run::Run(Settings settings, Hooks& hooks, lnk::LoggingReads& reads)
    : s_(std::move(settings)), h_(hooks), reads_(reads)
{
    if (s_.samplingSec < 1)
        s_.samplingSec = 1;
}

Run::~Run() = default;

Result Run::run()
{
    reads_.image().gIntSilentRetry = -1;
    const int closer = core::registerCloser(QStringLiteral("logging run"), [this] { finishFiles(); });
    try {
        setUp();
        if (!stop_)
            loop();
    } catch (...) {
        // A fault outside the writers still ends the run through the end step, so that
        // every row written so far stays in the files.
        finishFiles();
        core::unregisterCloser(closer);
        reads_.image().gIntSilentRetry = 0;
        throw;
    }
    result_.programEnded = core::programEnding();
    finishFiles();
    core::unregisterCloser(closer);
    reads_.image().gIntSilentRetry = 0;
    return result_;
}

void Run::writeHeader(clsWriteLog& writer, const QDate& date, const QTime& start)
{
    const QString& d = gStrDelimit;
    clsWriteLog::Header hd;
    hd.headerTitle = kTitle;
    hd.intensityMode = QStringLiteral("INTENSITY MODE") + d + s_.header.intensityMode;
    hd.offset = QStringLiteral("OFFSET") + d + inRowDecimal(s_.header.offset);
    hd.waveOffset = QStringLiteral("WAVE OFFSET") + d + QChar(0x3000);
    hd.widthScale = QStringLiteral("WIDTH SCALE") + d + s_.header.widthScale;
    hd.heightScale = QStringLiteral("HEIGHT SCALE") + d + inRowDecimal(s_.header.heightScale);
    hd.heightTop = QStringLiteral("HEIGHT TOP") + d + inRowDecimal(s_.header.heightTop);
    hd.heightBot = QStringLiteral("HEIGHT BOT") + d + inRowDecimal(s_.header.heightBot);
    hd.hold = QStringLiteral("HOLD") + d + QStringLiteral("-");
    hd.fig = QStringLiteral("FIG") + d + s_.header.fig;
    hd.unit = QStringLiteral("UNIT") + d + s_.header.unit;
    hd.startTime = QStringLiteral("START TIME") + d + logvalues::dayText(date) + d
        + logvalues::clockText(start.hour(), start.minute(), start.second());
    hd.blnWind = s_.isWind;
    hd.blnMeas = s_.isMeas;
    hd.blnWindACU = s_.isWindACU;
    writer.WriteHeader(hd);
}

void Run::setUp()
{
    main_.ClearItem();
    for (int j : s_.outputs)
        main_.AddItem(s_.firstSlot + j, j);
    values_.assign(s_.outputs.size(), OutputValues{});
    acu_.fill(QString());

    gLngLogRowCount = -1;
    const QDateTime now = plat::clock().frequentLocalNow();
    startMs_ = plat::tickMs();
    gTypLogStart = timeRecord(now.time());
    startDate_ = now.date();
    startTime_ = now.time();

    // Without daily files the main file is the run's only copy: a mark beside it tells the
    // next Start that a run which never ended (killed, power lost) left it there.
    if (s_.isDailyOut != -1)
        markRunning();
    main_.NoDataItem(QStringLiteral("-"));
    main_.FileName(s_.mainFile);
    main_.OutPutBuff(1000);
    try {
        writeHeader(main_, now.date(), now.time());
    } catch (const std::exception& error) {
        fail(s_.mainFile, filewriter::describe(error), 0);
        return;
    }
    if (s_.isDailyOut == -1)
        startDaily();
}

void Run::loop()
{
    const int64_t lastTick = s_.endCondition == EndAtTime ? std::max<int64_t>(s_.endTimeSec, 0) : -1;
    auto endReached = [&] { return lastTick >= 0 && lastIndex_ >= lastTick; };
    const bool daily = s_.isDailyOut == -1;
    // The first tick comes at once.
    int64_t lastTickMs = plat::tickMs() - 1000;
    while (!cancel_ && !stop_ && !core::programEnding()) {
        // A tick comes once more than 999 ms passed since the last one began, and it
        // counts: a tick delayed by a slow read or a question is late, never lost, so
        // that the run keeps every row its stop time gives; the rows drift by the time
        // a late tick was held up.
        const int64_t now = plat::tickMs();
        if (now < lastTickMs)
            lastTickMs = now;
        const bool tickDue = now - lastTickMs > 999;
        // The day of the daily file is looked at before every tick and when it should be
        // over by the counter: no row can be written between two looks.
        if (daily && (tickDue || now >= rolloverDueMs_)) {
            const QDateTime local = plat::clock().frequentLocalNow();
            if (local.date() != dailyDate_) {
                closeDaily();
                if (!stop_)
                    startDaily();
                if (stop_ || endReached())
                    break;
            } else if (now >= rolloverDueMs_) {
                armRollover(local);
            }
        }
        if (tickDue) {
            lastTickMs = now;
            ++lastIndex_;
            tick(lastIndex_);
        }
        if (stop_ || endReached())
            break;
        h_.processEvents();
        if (cancel_ || core::programEnding())
            break;
        // Nothing is due before the next tick (or the end of the daily file's day): the
        // wait lasts until then, and the window's events run meanwhile.
        int64_t due = lastTickMs + 1000;
        if (daily)
            due = std::min(due, rolloverDueMs_);
        int64_t wait = std::max<int64_t>(due - plat::tickMs(), 1);
        if (s_.maxIdleMs > 0)
            wait = std::min<int64_t>(wait, s_.maxIdleMs);
        h_.waitForEvents(static_cast<int>(wait));
    }
}

// The counter's time at which the local day of now is over (a day of a clock change
// is found by the look at every tick, and the time armed again).
void Run::armRollover(const QDateTime& now)
{
    rolloverDueMs_ = plat::tickMs() + (int64_t{86400000} - now.time().msecsSinceStartOfDay());
}

void Run::tick(int64_t index)
{
    // The row of this tick carries the tick's own DAY and TIME, however long its reads
    // and a question to the user take.
    const QDateTime tickNow = plat::clock().frequentLocalNow();
    rowDay_ = logvalues::dayText(tickNow.date());
    rowTime_ = timeText(tickNow, plat::tickMs());

    // The program may end while a read or a question lets events run: the files are
    // finished then, and this tick writes nothing more.
    auto ended = [&] {
        if (finished_ || core::programEnding())
            stop_ = true;
        return stop_;
    };
    // A failed read asks whether to go on: message 487, or, when the line is gone, the
    // question of the lost line, once for the whole loss (every tick of it fails the
    // same way; its rows get "-" until a read succeeds again).
    auto stopUnlessYes = [&] {
        bool goOn = true;
        if (reads_.lineIsDown()) {
            if (!lostLineAsked_) {
                lostLineAsked_ = true;
                goOn = h_.continueAfterLostLine();
            }
        } else {
            goOn = h_.continueAfterFailedRead();
        }
        if (!goOn)
            stop_ = true;
        return goOn && !ended();
    };

    if (s_.isWindACU == -1) {
        for (int k = 1; k <= 10; ++k) {
            double value = 0;
            const QString code = reads_.readAcu(k, value);
            if (ended())
                return;
            if (code == QLatin1String("0000")) {
                lostLineAsked_ = false;
                acu_[static_cast<size_t>(k - 1)] = static_cast<int64_t>(value) == logvalues::kValueNoData
                    ? QStringLiteral("-")
                    : plat::vbStr(static_cast<int64_t>(value));
            } else {
                if (!stopUnlessYes())
                    return;
                acu_[static_cast<size_t>(k - 1)] = QStringLiteral("-");
            }
        }
    }

    // A failed read answered Yes and a reply that does not decode both leave this tick
    // without values: its row is written with "-" and counted, so that the end of the
    // run can say how many rows were blanked and why. A damaged reply does not end a
    // long run: the next tick reads again.
    bool readFailed = false;
    bool damaged = false;
    // Only the run's own read is logged: the reads of the digital display and the graph
    // beside the run are not.
    const lnk::LiveRead read = reads_.readMeasurements(lnk::ReadingAsker::Logging, false);
    const lnk::ReadingTable& table = read.readings;
    if (ended())
        return;
    if (read.code != QLatin1String("0000")) {
        if (!stopUnlessYes())
            return;
        readFailed = true;
    } else {
        lostLineAsked_ = false;
        if (!read.decoded) {
            readFailed = true;
            damaged = true;
        }
    }

    for (size_t k = 0; k < s_.outputs.size(); ++k) {
        OutputValues& v = values_[k];
        const int channel = s_.outputs[k] + 1;
        if (readFailed || channel >= static_cast<int>(table.size())) {
            v.factor = 1;
            v.v1 = v.v2 = v.v3 = logvalues::kValueNoData;
        } else {
            const lnk::OutputReading& r = table[static_cast<size_t>(channel)];
            v.factor = std::pow(10.0, r.ofKind(2).decimals);
            v.v1 = static_cast<int64_t>(r.ofKind(1).device);
            v.v2 = static_cast<int64_t>(r.ofKind(2).device);
            v.v3 = static_cast<int64_t>(r.ofKind(3).device);
        }
        v.wind = QStringLiteral("-");
        if (lnk::ampTypeRow(reads_.image().ampTypeOf(channel)).airParticle && s_.isWind == -1) {
            const lnk::Answer windAnswer = reads_.readWind(channel);
            const lnk::ByteArray& windReply = windAnswer.reply;
            if (ended())
                return;
            if (windAnswer.code == QLatin1String("0000") && windReply.size() >= 2) {
                const size_t n = windReply.size();
                v.wind = plat::vbStr(int64_t{(windReply[n - 2] << 8) | windReply[n - 1]});
            } else if (!stopUnlessYes()) {
                return;
            }
        }
    }

    const int64_t slot = index / s_.samplingSec;
    if (slot > lastRowSlot_) {
        lastRowSlot_ = slot;
        if (readFailed)
            ++(damaged ? result_.rowsBlankedDamaged : result_.rowsBlankedNoReply);
        writeRow();
        for (size_t k = 0; k < s_.outputs.size(); ++k) {
            if (s_.outputs[k] != s_.trendOutput)
                continue;
            const OutputValues& v = values_[k];
            const int64_t raw = std::array{v.v1, v.v2, v.v3}[lnk::kindOfParticleSize(s_.particleType) - 1];
            TrendSample sample;
            sample.seconds = index;
            sample.gap = raw == logvalues::kValueError || raw == logvalues::kValueNoData;
            sample.value = static_cast<double>(raw) / v.factor;
            h_.trend(sample);
        }
    }
}

QString Run::outputText(size_t k) const
{
    const QString& d = gStrDelimit;
    const QChar decimal = logvalues::rowDecimalChar(gStrDecimal, gStrDelimit);
    const OutputValues& v = values_[k];
    QString text;
    const int64_t raws[3] = {v.v1, v.v2, v.v3};
    for (int m = 0; m < 3; ++m) {
        if (s_.isMeas[static_cast<size_t>(m)] != -1)
            continue;
        if (!text.isEmpty())
            text += d;
        text += logvalues::valueText(raws[m], v.factor, s_.point, decimal);
    }
    if (s_.isWind == -1) {
        if (!text.isEmpty())
            text += d;
        text += v.wind;
    }
    if (k + 1 == s_.outputs.size()) {
        for (const QString& acu : acu_)
            text += d + acu;
    }
    return text;
}

// Time of day straight from the clock: the same text fnkClockFromElapsed makes of the
// elapsed time and the start.
QString Run::timeText(const QDateTime& now, int64_t nowMs) const
{
    if (s_.timeMode == TimeOfDay)
        return logvalues::clockText(now.time().hour(), now.time().minute(), now.time().second());
    return logvalues::elapsedText(nowMs - startMs_);
}

void Run::writeRow()
{
    if (finished_)
        return;
    const QString& day = rowDay_;
    const QString& time = rowTime_;
    QStringList texts;
    for (size_t k = 0; k < s_.outputs.size(); ++k) {
        ++gLngLogRowCount;
        texts.append(outputText(k));
    }
    auto writeTo = [&](clsWriteLog& writer) {
        for (size_t k = 0; k < s_.outputs.size(); ++k) {
            writer.WriteOut(plat::vbStr(int64_t{s_.firstSlot + s_.outputs[k]}));
            writer.WriteDay(day);
            writer.WriteTime(time);
            writer.WriteData(texts[static_cast<qsizetype>(k)]);
        }
        // Each row goes to the file at once, so that a crash or a power cut loses at
        // most the row being written.
        writer.FlushRows();
    };
    try {
        writeTo(main_);
        rowWritten_ = true;
    } catch (const std::exception& error) {
        fail(s_.mainFile, filewriter::describe(error), rowsOnDisk(main_));
        return;
    }
    if (daily_ && !dailyTemp_.isEmpty()) {
        try {
            writeTo(*daily_);
        } catch (const std::exception& error) {
            fail(dailyTemp_, filewriter::describe(error), rowsOnDisk(*daily_));
        }
    }
}

// The next daily temporary name that no file holds: a daily file that an earlier run
// could not move keeps its name, and this run's rows never go into it.
QString Run::freeDailyTempName()
{
    if (dailySeq_ < 1)
        dailySeq_ = 1;
    QString name = logfiles::dailyTempName(s_.mainFile, dailySeq_);
    while (plat::pathExists(name))
        name = logfiles::dailyTempName(s_.mainFile, ++dailySeq_);
    return name;
}

void Run::startDaily()
{
    ++dailySeq_;
    if (!daily_)
        daily_ = std::make_unique<clsWriteLog>();
    daily_->ClearItem();
    for (int j : s_.outputs)
        daily_->AddItem(s_.firstSlot + j, j);
    const QDateTime now = plat::clock().frequentLocalNow();
    gTypLogDailyStart = timeRecord(now.time());
    armRollover(now);
    dailyDate_ = now.date();
    dailyStart_ = now.time();
    dailyTemp_ = freeDailyTempName();
    daily_->NoDataItem(QStringLiteral("-"));
    daily_->FileName(dailyTemp_);
    daily_->OutPutBuff(1000);
    try {
        writeHeader(*daily_, dailyDate_, dailyStart_);
    } catch (const std::exception& error) {
        fail(dailyTemp_, filewriter::describe(error), 0);
    }
}

void Run::closeDaily()
{
    if (!daily_ || dailyTemp_.isEmpty())
        return;
    const QString temp = dailyTemp_;
    dailyTemp_.clear();
    const long rows = daily_->rowCount();
    try {
        daily_->EndLog();
        if (result_.failed && result_.failedFile == temp)
            result_.rowsSafe = rows;
    } catch (const std::exception& error) {
        fail(temp, filewriter::describe(error), rowsOnDisk(*daily_));
    }
    const QString wanted = logfiles::dailyFinalName(s_.logFolder, dailyDate_, dailyStart_);
    const QString target = logfiles::freeName(wanted);
    QString reason;
    if (!logfiles::moveFile(temp, target, &reason)) {
        result_.notices.push_back(logfiles::FileNotice{wanted, temp, false, reason});
        return;
    }
    if (target != wanted)
        result_.notices.push_back(logfiles::FileNotice{wanted, target, true, QString()});
}

// The program ends during a run without daily files: the main file would be the run's
// only copy, and the next Start clears the working folder. It goes to the log folder
// under the run's start, as a daily file would; when that fails it stays in the working
// folder under a daily temporary name, which the next Start moves on instead of
// deleting.
void Run::keepMainFile()
{
    if (!plat::pathExists(s_.mainFile))
        return;
    const QString wanted = logfiles::dailyFinalName(s_.logFolder, startDate_, startTime_);
    const QString target = logfiles::freeName(wanted);
    QString reason;
    if (logfiles::moveFile(s_.mainFile, target, &reason)) {
        result_.notices.push_back(logfiles::FileNotice{wanted, target, true, QString()});
        return;
    }
    const QString kept = freeDailyTempName();
    QString second;
    if (logfiles::moveFile(s_.mainFile, kept, &second))
        result_.notices.push_back(logfiles::FileNotice{wanted, kept, false, reason});
    else
        result_.notices.push_back(logfiles::FileNotice{wanted, s_.mainFile, false, reason});
}

void Run::finishFiles()
{
    if (finished_)
        return;
    finished_ = true;
    const long rows = main_.rowCount();
    result_.rows = rows;
    try {
        main_.EndLog();
        if (result_.failed && result_.failedFile == s_.mainFile)
            result_.rowsSafe = rows;
    } catch (const std::exception& error) {
        fail(s_.mainFile, filewriter::describe(error), rowsOnDisk(main_));
    }
    closeDaily();
    if (core::programEnding() && s_.isDailyOut != -1)
        keepMainFile();
    if (marked_)
        QFile::remove(logfiles::runMarkName(s_.mainFile));
}

void Run::markRunning()
{
    QFile mark(logfiles::runMarkName(s_.mainFile));
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    marked_ = true;
    // On the disk before the first row, so that a power cut finds it as well.
    ::fsync(mark.handle());
    mark.close();
}

void Run::fail(const QString& file, const QString& reason, long rowsSafe)
{
    stop_ = true;
    if (result_.failed)
        return;
    result_.failed = true;
    result_.failedFile = file;
    result_.failReason = reason;
    result_.rowsSafe = rowsSafe;
}

} // namespace logrun
