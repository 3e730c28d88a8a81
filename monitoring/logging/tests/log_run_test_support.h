#pragma once
// A logging run on a fake clock: scripted "F0" replies per tick read through a fake of the
// amplifier's live reads, a working folder and a log folder in a temporary directory,
// and the files' bytes for comparison.
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "link/reply_decoding.h"
#include "monitoring/logging/log_files.h"
#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_reset.h"
#include "monitoring/logging/log_run.h"
#include "platform/clock.h"
#include "link/system_image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace logtest {

// One output's entries of a tick: raw values of kinds 1, 2, 3 and the decimals of the
// head words.
struct Entry {
    int channel = 1;
    int decimals = 0;
    uint32_t k1 = 0, k2 = 0, k3 = 0;
};

inline lnk::ByteArray measureReply(const std::vector<Entry>& entries)
{
    lnk::ByteArray reply(4, 0);
    for (const Entry& e : entries) {
        const uint32_t values[3] = {e.k1, e.k2, e.k3};
        for (uint32_t kind = 1; kind <= 3; ++kind) {
            const uint32_t head = kind | (uint32_t(e.decimals) << 4) | (uint32_t(e.channel) << 16);
            for (int shift = 24; shift >= 0; shift -= 8)
                reply.push_back(static_cast<uint8_t>(head >> shift));
            const uint32_t v = values[kind - 1];
            for (int shift = 0; shift <= 24; shift += 8)
                reply.push_back(static_cast<uint8_t>(v >> shift));
        }
    }
    return reply;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing ") + QFile::encodeName(path) + '>';
    return f.readAll();
}

inline QByteArray golden(const char* name)
{
    return fileBytes(QString::fromLocal8Bit(qgetenv("QEL_SOURCE_DIR")) + QStringLiteral("/monitoring/logging/tests/golden/")
                     + QString::fromLatin1(name));
}

// The amplifier's live reads as a script. An "F0" read that answers "0000" is decoded
// and told on the fake's own feed as the amplifier does it, and its readings handed
// back; an unset step fails its read ("9999"), and the line counts as up. The askers of
// the "F0" reads are kept in order; while the line is down its path is lostPath, and
// each time the user was told of the loss is counted.
struct ScriptedReads final : lnk::LoggingReads {
    lnk::SystemImage& image() override { return systemImage; }
    lnk::SystemImage systemImage;

    struct Steps {
        std::function<QString(lnk::ByteArray& reply)> readMeasureBlock;
        std::function<lnk::Answer(int channel)> readWind;
        std::function<QString(int k, double& value)> readAcu;
        std::function<bool()> lineIsDown;
    } on;
    std::vector<lnk::ReadingAsker> askers;
    lnk::ReadingFeed readings;

    lnk::LiveRead readMeasurements(lnk::ReadingAsker asker, bool /*quiet*/) override
    {
        askers.push_back(asker);
        lnk::LiveRead read;
        lnk::ByteArray reply;
        read.code = on.readMeasureBlock ? on.readMeasureBlock(reply) : QStringLiteral("9999");
        if (read.code == QLatin1String("0000"))
            read.decoded = readings.publish(asker, reply, read.readings);
        return read;
    }
    lnk::Answer readWind(int channel) override
    {
        return on.readWind ? on.readWind(channel) : lnk::Answer(QStringLiteral("9999"), {});
    }
    QString readAcu(int k, double& value) override
    {
        return on.readAcu ? on.readAcu(k, value) : QStringLiteral("9999");
    }
    bool lineIsDown() override { return on.lineIsDown && on.lineIsDown(); }
    lnk::ReadingFeed& feed() override { return readings; }
    void closeFromResponseBox() override { ADD_FAILURE() << "a logging run asks its hooks, not the amplifier, to close"; }
    QString lostPath = QStringLiteral("/dev/ttyUSB0");
    int lostLineTold = 0;
    QString lostLinePath() override { return lineIsDown() ? lostPath : QString(); }
    void markLostLineTold() override { ++lostLineTold; }
    bool resumeMonitoring() override
    {
        ADD_FAILURE() << "a logging run resumes no monitoring";
        return false;
    }
};

// The run's hooks as a script: each step a test may replace; an unset step does what
// the run does without it.
struct ScriptedHooks final : logrun::Hooks {
    struct Steps {
        std::function<bool()> continueAfterFailedRead;
        std::function<bool()> continueAfterLostLine;
        std::function<void(const logrun::TrendSample& sample)> trend;
        std::function<void()> processEvents;
        std::function<void(int ms)> waitForEvents;
    } on;

    bool continueAfterFailedRead() override { return on.continueAfterFailedRead && on.continueAfterFailedRead(); }
    bool continueAfterLostLine() override { return on.continueAfterLostLine && on.continueAfterLostLine(); }
    void trend(const logrun::TrendSample& sample) override
    {
        if (on.trend)
            on.trend(sample);
    }
    void processEvents() override
    {
        if (on.processEvents)
            on.processEvents();
    }
    void waitForEvents(int ms) override
    {
        if (on.waitForEvents)
            on.waitForEvents(ms);
        else
            logrun::Hooks::waitForEvents(ms);
    }
};

class LogRunFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        plat::setClock(&clock);
        gStrDelimit = QStringLiteral(",");
        gStrDecimal = QStringLiteral(".");
        image.gAryAmpType = {0, 0, 0, 0};
        image.gIntSilentRetry = 0;
        mon::resetLoggingLibrary();
        core::resetProgramEndForTest();
        endCloser = core::registerCloser(QStringLiteral("end counter"), [this] { ++programEnds; });
        temp = logfiles::tempFolder(dir.path());
        logFolder = dir.filePath(QStringLiteral("logs"));
        QDir().mkpath(temp);
        QDir().mkpath(logFolder);
        settings.mainFile = logfiles::mainFileName(temp);
        settings.logFolder = logFolder;
        settings.firstSlot = 16;
        settings.header = {QStringLiteral("0"),   QStringLiteral("50"),  QStringLiteral("5"), QStringLiteral("10/div"),
                           QStringLiteral("150"), QStringLiteral("-50"), QStringLiteral("2"), QStringLiteral("mm")};
        amplifier.on.readMeasureBlock = [this](lnk::ByteArray& reply) {
            ++reads;
            const size_t i = static_cast<size_t>(reads - 1);
            if (i < codes.size() && QByteArray(codes[i]) != "0000")
                return QString::fromLatin1(codes[i]);
            if (!ticks.empty())
                reply = measureReply(ticks[std::min(i, ticks.size() - 1)]);
            return QStringLiteral("0000");
        };
        hooks.on.continueAfterFailedRead = [this] {
            ++prompts;
            return answerYes;
        };
        hooks.on.processEvents = [this] {
            if (onPass)
                onPass(clock.monotonicMs() - startMs);
        };
        // The run waits for its next tick; an event due meanwhile ends the wait there.
        hooks.on.waitForEvents = [this](int ms) {
            const int64_t until = clock.monotonicMs() + ms;
            if (!events.empty() && startMs + events.front().first <= until) {
                clock.advance(std::max<int64_t>(startMs + events.front().first - clock.monotonicMs(), 0));
                const std::function<void()> event = events.front().second;
                events.erase(events.begin());
                event();
                return;
            }
            clock.advance(ms);
        };
    }
    void TearDown() override
    {
        plat::setClock(nullptr);
        core::unregisterCloser(endCloser);
        core::resetProgramEndForTest();
        mon::resetLoggingLibrary();
    }

    // Local date and time at the start of the run.
    void startAt(const QDate& date, const QTime& time) { clock.setLocalBase(QDateTime(date, time)); }

    logrun::Result runLog()
    {
        startMs = clock.monotonicMs();
        logrun::Run r(settings, hooks, amplifier);
        run = &r;
        const logrun::Result result = r.run();
        run = nullptr;
        return result;
    }

    QTemporaryDir dir;
    plat::FakeClock clock;
    int64_t startMs = 0;
    QString temp;
    QString logFolder;
    logrun::Settings settings;
    ScriptedHooks hooks;
    // The amplifier's live reads the run reads through.
    ScriptedReads amplifier;
    // The amplifier system's state the run reads and flags through the reads it is handed.
    lnk::SystemImage& image = amplifier.systemImage;
    // The feed the amplifier tells of each decoded read.
    lnk::ReadingFeed& readings = amplifier.readings;
    logrun::Run* run = nullptr;
    std::vector<std::vector<Entry>> ticks;   // replies by read, the last one repeated
    std::vector<const char*> codes;          // response codes by read ("0000" when absent)
    bool answerYes = true;
    int reads = 0;
    int prompts = 0;
    int programEnds = 0;
    int endCloser = 0;
    std::function<void(int64_t elapsedMs)> onPass;
    // Window events (a click on Cancel, the program's end) at a time after the start, in
    // the order they come.
    void at(int64_t elapsedMs, std::function<void()> event) { events.emplace_back(elapsedMs, std::move(event)); }
    std::vector<std::pair<int64_t, std::function<void()>>> events;
};

} // namespace logtest
