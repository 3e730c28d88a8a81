// Processor time of the live-value reads against the emulator, phase by phase in one
// process:
//   bare   a plain "F0" read once a second through the link, no window (the anchor: the
//          least any screen that shows live values can cost);
//   graph  the graph screen running with five windows side by side, one wave each.
//
//     live_read_cpu --log AMPSIM_LOG [--seconds 60] [--warmup 5] [--phases bare,graph]
//
// QEL_COM1 names the emulator's terminal (started with --log AMPSIM_LOG); the graph
// controls are created through the registry (QEL_REGISTRY) from the program folder
// (QEL_PROGRAM_DIR), whose language library gives the texts. Prints one line a phase,
// "<phase>: cpu=<percent of one core> reads=<F0 reads in the window> seconds=<window>",
// and exits with 1 when a phase measured no read: a phase that read nothing measured
// nothing.
#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/language_library.h"
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/link_config.h"
#include "link/system_image.h"
#include "link/reply_decoding.h"
#include "link/serial_link.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/message_box.h"
#include "test_support/plain_link.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kWindows = 5;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "F0" reads the emulator has logged so far.
long readsLogged(const QString& log)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    long reads = 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        reads += line.contains("0101F0") ? 1 : 0;
    return reads;
}

void runEvents(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Measure {
    double cpuPercent = 0;
    long reads = 0;
    double seconds = 0;
};

Measure measure(const QString& log, int warmup, int seconds)
{
    runEvents(warmup);
    const double cpu0 = cpuSeconds();
    const double wall0 = wallSeconds();
    const long reads0 = readsLogged(log);
    runEvents(seconds);
    Measure m;
    m.seconds = wallSeconds() - wall0;
    m.cpuPercent = 100.0 * (cpuSeconds() - cpu0) / m.seconds;
    m.reads = readsLogged(log) - reads0;
    return m;
}

Measure bareReads(lnk::Amplifier& amp, const QString& log, int warmup, int seconds)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&amp] {
        std::vector<typMeasureData> table;
        const lnk::Answer answer = fnkReadArea(amp, QStringLiteral("F0"), amp.image().gIntUnitNo, 1);
        if (answer.code == QLatin1String("0000"))
            subDecodeDataBlock(amp.image().gAryMeasureTable, answer.reply, table);
    });
    timer.start(1000);
    return measure(log, warmup, seconds);
}

Measure runningGraph(lnk::Amplifier& amp, const QString& log, int warmup, int seconds)
{
    amp.image().gDblChCount = kWindows;
    gIntGrpWindowCount = kWindows;
    static mon::GraphModel model;
    mon::GraphSettings& s = model.settings;
    s.gIntDisplayNumber = kWindows;
    s.gIntGrpDraw = 1;
    s.gIntDrawMode = 2;
    s.gAryTargetOut.fill(-1);
    for (int i = 0; i < kWindows; ++i)
        s.gAryTargetOut[static_cast<size_t>(i)] = i;
    gIntWaveNumber = kWindows;
    s.gLngScaleX = 4;
    s.gAryScaleY.fill(9);
    s.gAryOffSet.fill(0);

    // The graph alone: the other monitoring screens' services do nothing.
    static mon::MonitoringServices services;
    auto main = std::make_unique<ctl::MdiMainForm>(QStringLiteral("frmMAIN"));
    main->resize(1600, 1000);
    main->show();
    // The graph reaches no main window or bank panel here.
    static mon::GraphScreenHost host;
    static mon::GraphScreen screen(model, host, services, amp, amp);
    FrmGrpSensor* sensor = screen.sensorPanel(main.get());
    FrmGrpSetting* setting = screen.settingPanel(main.get());
    sensor->load();
    setting->load();
    std::vector<FrmGrpA*> windows;
    for (int n = 0; n < kWindows; ++n) {
        FrmGrpA* w = screen.window(n, main.get());
        w->load();
        // Side by side in two rows, as the screen lays them out.
        w->move((n % 3) * 500 * 15.0, (n / 3) * 420 * 15.0, 500 * 15.0, 420 * 15.0);
        w->show();
        windows.push_back(w);
    }
    screen.startStopClicked();
    if (!screen.running()) {
        std::fprintf(stderr, "live_read_cpu: the graph did not start\n");
        return {};
    }
    const Measure m = measure(log, warmup, seconds);
    screen.startStopClicked();
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString log;
    int seconds = 60;
    int warmup = 5;
    QString phases = QStringLiteral("bare,graph");
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--log") == 0)
            log = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--warmup") == 0)
            warmup = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--phases") == 0)
            phases = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (log.isEmpty()) {
        std::fprintf(stderr, "usage: live_read_cpu --log AMPSIM_LOG [--seconds N] [--warmup N] [--phases bare,graph]\n");
        return 2;
    }
    // A box would wait for a user: every box is answered at once and reported.
    plat::ScriptedMessageBoxes boxes;
    plat::setMessageBoxService(&boxes);
    core::loadResLibraryFor(true);
    // The link of this process, made before any exchange as the program makes its own:
    // its boxes go to the scripted service above and are reported below.
    testsupport::PlainLink link;
    link.amp().image().gLngOnline = 1;
    if (!fnkOpenPort(link.amp(), 1, QStringLiteral("38400,n,8,1"))) {
        std::fprintf(stderr, "live_read_cpu: COM1 (QEL_COM1) did not open\n");
        return 2;
    }

    bool measuredAll = true;
    for (const QString& phase : phases.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Measure m;
        if (phase == QLatin1String("bare"))
            m = bareReads(link.amp(), log, warmup, seconds);
        else if (phase == QLatin1String("graph"))
            m = runningGraph(link.amp(), log, warmup, seconds);
        else
            continue;
        std::printf("%s: cpu=%.2f reads=%ld seconds=%.1f\n", qPrintable(phase), m.cpuPercent, m.reads, m.seconds);
        std::fflush(stdout);
        measuredAll = measuredAll && m.reads > 0;
    }
    for (const plat::MessageBoxRequest& shown : boxes.shown())
        std::fprintf(stderr, "live_read_cpu: a box appeared: %s\n", qPrintable(shown.text));
    subClosePort(link.amp());
    return measuredAll ? 0 : 1;
}
