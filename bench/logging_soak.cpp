// Logging soak: a logging run at one row a second against the emulator, on a fake clock
// that the run's own waits move on, for a simulated 72 hours (daily files on, so three
// midnights pass). Memory is measured after the first simulated hour and at the end.
//
//     logging_soak [--hours 72] [--outputs 2] [--work DIR]
//
// The last line printed is
// "logging-soak: rows=<n> expected=<n> rss-growth-kib=<k>".
#include "frame/core/globals_text.h"
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/serial_link.h"
#include "monitoring/logging/log_files.h"
#include "monitoring/logging/log_run.h"
#include "platform/clock.h"
#include "test_support/emulator_port.h"
#include "test_support/plain_link.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

long countRows(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    long lines = 0;
    char buffer[1 << 16];
    for (qint64 n; (n = f.read(buffer, sizeof buffer)) > 0;) {
        for (qint64 i = 0; i < n; ++i)
            lines += buffer[i] == '\n';
    }
    return lines - 16;   // the header block
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    long hours = 72;
    int outputs = 2;
    QString work;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--hours") == 0)
            hours = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--outputs") == 0)
            outputs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--work") == 0)
            work = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir tempDir;
    if (work.isEmpty())
        work = tempDir.path();

    ampsim::ServeOptions options;
    options.keepFrames = false;
    testsupport::EmulatorOnPort sim(testsupport::unitOf(1, outputs), 1, options);
    if (!sim.started()) {
        std::fprintf(stderr, "logging-soak: the emulator did not start: %s\n", sim.error().c_str());
        return 1;
    }
    // Texts by their number, messages to stderr.
    struct SoakLinkMessages final : lnk::LinkMessages {
        QString resString(long id) override { return QString::number(id); }
        long messageBox(long id, long, const QString&, const QString&, const QString&) override
        {
            std::fprintf(stderr, "logging-soak: message %ld\n", id);
            return long{2};
        }
        void reportError(const QString& d) override { messageBox(432, lnk::LinkMsg::Critical, d, {}, {}); }
    };
    static SoakLinkMessages linkMessages;
    static testsupport::PlainLinkServices plainLink;
    static plat::SerialPort linkPort;
    static lnk::Amplifier link(linkPort, lnk::LinkServices{linkMessages, plainLink, plainLink, plainLink});
    if (!fnkOpenPort(link, 1, QStringLiteral("38400,n,8,1"))) {
        std::fprintf(stderr, "logging-soak: cannot open %s\n", sim.slavePath().c_str());
        return 1;
    }
    link.image().gLngOnline = 1;
    link.image().gIntUnitNo = 0;
    link.image().gAryAmpType.assign(static_cast<size_t>(outputs) + 1, 1);
    gStrDelimit = QStringLiteral(",");
    gStrDecimal = QStringLiteral(".");

    plat::FakeClock clock;
    clock.setLocalBase(QDateTime(QDate(2026, 3, 1), QTime(9, 30, 0)));
    plat::setClock(&clock);

    const QString temp = logfiles::tempFolder(work);
    const QString logs = work + QStringLiteral("/logs");
    QDir().mkpath(temp);
    QDir().mkpath(logs);
    logfiles::prepareTempFolder(temp, logs);

    logrun::Settings settings;
    for (int j = 0; j < outputs; ++j)
        settings.outputs.push_back(j);
    settings.firstSlot = 16;
    settings.samplingSec = 1;
    settings.isDailyOut = -1;
    settings.point = 2;
    settings.mainFile = logfiles::mainFileName(temp);
    settings.logFolder = logs;
    settings.maxIdleMs = 1000;   // the fake clock moves by the waits: one pass per tick

    const int64_t span = int64_t{hours} * 3600 * 1000;
    const int64_t start = clock.monotonicMs();
    long rssWarm = 0;
    long failedReads = 0;
    logrun::Run* current = nullptr;
    // The live link's reads; a failed read goes on, and the loop passes let the simulator
    // answer and end the run after the span.
    struct SoakHooks final : logrun::Hooks {
        bool continueAfterFailedRead() override
        {
            ++failedReads;
            return true;
        }
        void processEvents() override
        {
            QCoreApplication::processEvents();
            const int64_t elapsed = clock.monotonicMs() - start;
            if (rssWarm == 0 && elapsed >= 3600 * 1000)
                rssWarm = rssKiB();
            if (elapsed >= span && current)
                current->cancel();
        }
        lnk::Amplifier& amp;
        plat::FakeClock& clock;
        int64_t start, span;
        long& rssWarm;
        long& failedReads;
        logrun::Run*& current;
        SoakHooks(lnk::Amplifier& a, plat::FakeClock& c, int64_t st, int64_t sp, long& warm, long& failed,
                  logrun::Run*& cur)
            : amp(a), clock(c), start(st), span(sp), rssWarm(warm), failedReads(failed), current(cur)
        {
        }
    } hooks(link, clock, start, span, rssWarm, failedReads, current);
    logrun::Run run(settings, hooks, link);
    current = &run;
    const logrun::Result result = run.run();
    const long rssEnd = rssKiB();
    subClosePort(link);
    sim.stop();
    plat::setClock(nullptr);

    long dailyRows = 0;
    const QStringList dailyFiles = QDir(logs).entryList({QStringLiteral("*.csv")}, QDir::Files);
    for (const QString& name : dailyFiles)
        dailyRows += countRows(logs + QLatin1Char('/') + name);
    const long rows = countRows(settings.mainFile);
    const long expected = hours * 3600 + 1;   // ticks 0 .. the last second, inclusive
    std::printf("daily files: %lld, rows in them: %ld, failed reads: %ld, failed write: %s\n",
                static_cast<long long>(dailyFiles.size()), dailyRows, failedReads,
                result.failed ? qPrintable(result.failReason) : "none");
    std::printf("logging-soak: rows=%ld expected=%ld rss-growth-kib=%ld\n", rows, expected,
                rssWarm > 0 ? rssEnd - rssWarm : 0);
    if (rows != expected || dailyRows != rows || result.failed)
        return 1;
    // The run's memory stays flat: at most this much growth after its first hour.
    constexpr long kMaxGrowthKiB = 1024;
    if (rssWarm > 0 && rssEnd - rssWarm > kMaxGrowthKiB) {
        std::fprintf(stderr, "logging-soak: memory grew by more than %ld KiB\n", kMaxGrowthKiB);
        return 3;
    }
    return 0;
}
