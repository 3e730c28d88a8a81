// XMODEM efficiency: Sondrel's firmware send, with its progress window up and its window
// events running as in a real update, writes a 245,760-byte image to the emulator's
// receiver, which takes the bytes and answers at the line rate. When lrzsz's `sx` is
// installed, it sends an image of its own to the same receiver in the same run, over the
// same line, so the two wall times compare on this machine as it is loaded now.
//
//     QEL_COM1=/dev/pts/N xmodem_efficiency --baud 38400 [--sx /usr/bin/sx]
//
// Each send is counted as work only when the unit took it whole: after "54" and "53"
// the unit reports the firmware number of the image it received ("D4"), and each image
// carries a number of its own; the program's send must also have had its 1,920 blocks
// acknowledged one by one. A send that did not do its work fails the benchmark.
//
// The two take turns for a number of rounds (--rounds, 2 by default); each is judged by
// its best round. The last line printed is "xmodem-efficiency: <program wall / sx wall>"
// (or, without sx, "<program wall / line time>"); the exit status is 3 when the program
// is slower than sx.
#include "link/amplifier.h"
#include "link/link_config.h"
#include "link/amplifier.h"
#include "link/serial_link.h"
#include "platform/serial_port.h"
#include "updater/commands.h"
#include "updater/frm_main.h"
#include "updater/link_services.h"
#include "updater/messages.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"
#include "updater/xmodem.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlocks = upd::units::kImageSize / upd::xm::kBlockData;
constexpr double kTarget = 1.00;   // Sondrel's wall time over sx's, at most

// The real port, counting the bytes that pass.
class CountingPort : public plat::SerialPort {
public:
    QByteArray read(int maxBytes) override
    {
        QByteArray bytes = plat::SerialPort::read(maxBytes);
        received += bytes.size();
        return bytes;
    }
    QByteArray readAll() override
    {
        QByteArray bytes = plat::SerialPort::readAll();
        received += bytes.size();
        return bytes;
    }
    qsizetype readInto(char* to, qsizetype capacity) override
    {
        const qsizetype n = plat::SerialPort::readInto(to, capacity);
        received += n;
        return n;
    }
    bool write(const QByteArray& bytes) override
    {
        sent += bytes.size();
        return plat::SerialPort::write(bytes);
    }
    int64_t sent = 0;
    int64_t received = 0;
};

// The main window as the write runs it, counting the acknowledged blocks it is told of.
class CountingMain : public upd::FrmMain {
public:
    explicit CountingMain(lnk::Amplifier& amp) : upd::FrmMain(amp), amp(amp) {}
    void setProgressValue(long value) override
    {
        ++acknowledged;
        last = value;
        upd::FrmMain::setProgressValue(value);
    }
    lnk::Amplifier& amp;   // the line the write runs on
    int acknowledged = 0;
    long last = 0;
};

std::vector<uint8_t> makeImage(int firmNo, unsigned seed)
{
    std::vector<uint8_t> image(upd::units::kImageSize);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 131 + seed) ^ (i >> 9));
    image[upd::units::kInfoFirmNo] = static_cast<uint8_t>(firmNo & 0xFF);
    image[upd::units::kInfoFirmNo + 1] = static_cast<uint8_t>((firmNo >> 8) & 0xFF);
    return image;
}

bool ok(const QString& r)
{
    return r == QLatin1String("0000");
}

bool beginWrite(lnk::Amplifier& amp)
{
    return ok(fnkOperationCommand(amp, enmOperationCode::OpWritePrepare, upd::units::kUnitAmplifier))
           && ok(fnkOperationCommand(amp, enmOperationCode::OpWriteBegin, upd::units::kUnitAmplifier));
}

// Ends the transfer and reads back the firmware number the unit now runs (-1 when the
// read failed).
long endWriteAndReadFirmware(lnk::Amplifier& amp)
{
    fnkOperationCommand(amp, enmOperationCode::OpTransferEnd, upd::units::kUnitAmplifier);
    fnkOperationCommand(amp, enmOperationCode::OpUpdateFinish, upd::units::kUnitAmplifier);
    lnk::ByteArray reply;
    if (!ok(fnkVariableRead(amp, QStringLiteral("D4"), upd::units::kUnitAmplifier, 1, reply, 5000)) || reply.size() <= 6)
        return -1;
    long number = 0;
    for (size_t i = 6; i < reply.size(); ++i)
        number = number * 256 + reply[i];
    return number;
}

bool openLine(lnk::Amplifier& amp, int baud)
{
    return fnkOpenPort(amp, 1, QString::number(baud) + QStringLiteral(",n,8,1"));
}

struct Run {
    bool done = false;
    double wall = 0;
    QString why;
};

// Sondrel's send: the progress window shown, the bar set on every acknowledgement, the
// window events run in every byte wait.
Run runProgram(CountingPort& port, CountingMain& window, int firmNo, int64_t& lineBytes)
{
    Run run;
    gBytImage = makeImage(firmNo, 11);
    if (!beginWrite(window.amp)) {
        run.why = QStringLiteral("the unit refused the transfer");
        return run;
    }
    window.acknowledged = 0;
    window.showProgress();
    port.sent = 0;
    port.received = 0;
    const auto start = Clock::now();
    const long result = upd::sendLoadedImage(window.amp, window);
    run.wall = std::chrono::duration<double>(Clock::now() - start).count();
    lineBytes = port.sent + port.received;
    window.unloadProgress();
    const long running = endWriteAndReadFirmware(window.amp);
    if (result != XmOk)
        run.why = QStringLiteral("the send ended with %1").arg(result);
    else if (window.acknowledged != kBlocks || window.last != upd::units::kImageSize)
        run.why = QStringLiteral("%1 blocks acknowledged of %2").arg(window.acknowledged).arg(kBlocks);
    else if (running != firmNo)
        run.why = QStringLiteral("the unit runs firmware %1, not the %2 sent").arg(running).arg(firmNo);
    else
        run.done = true;
    return run;
}

// sx on the same line: it gets a descriptor of the line that was open while the unit
// was told to receive, so nothing the unit sent meanwhile is lost to it.
Run runSx(lnk::Amplifier& amp, const QString& sx, const QString& linePath, int baud, int firmNo, QString& sxReport)
{
    Run run;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("image.bin"));
    {
        const std::vector<uint8_t> image = makeImage(firmNo, 29);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()))
                   != static_cast<qint64>(image.size())) {
            run.why = QStringLiteral("the image for sx could not be written");
            return run;
        }
    }
    // The line for sx opens first, while the program's port is closed (the port holds
    // the line exclusively while open).
    subClosePort(amp);
    const QByteArray native = QFile::encodeName(linePath);
    const int line = ::open(native.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (line < 0) {
        run.why = QStringLiteral("the line could not be opened for sx");
        return run;
    }
    termios tio {};
    ::tcgetattr(line, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(line, TCSANOW, &tio);

    if (!openLine(amp, baud) || !beginWrite(amp)) {
        ::close(line);
        run.why = QStringLiteral("the unit refused the transfer");
        return run;
    }
    const QString report = dir.filePath(QStringLiteral("sx.err"));
    const QByteArray reportPath = QFile::encodeName(report);
    const QByteArray sxPath = QFile::encodeName(sx);
    const QByteArray filePath = QFile::encodeName(file);

    const auto start = Clock::now();
    subClosePort(amp);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(line, 0);
        ::dup2(line, 1);
        const int err = ::open(reportPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0)
            ::dup2(err, 2);
        ::execl(sxPath.constData(), sxPath.constData(), "-vv", filePath.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    run.wall = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(line);

    QFile err(report);
    if (err.open(QIODevice::ReadOnly))
        sxReport = QString::fromLocal8Bit(err.readAll()).simplified();
    if (!openLine(amp, baud)) {
        run.why = QStringLiteral("the line did not open again after sx");
        return run;
    }
    const long running = endWriteAndReadFirmware(amp);
    if (child <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.why = QStringLiteral("sx failed (%1)").arg(sxReport);
    else if (running != firmNo)
        run.why = QStringLiteral("the unit runs firmware %1, not the %2 sx sent").arg(running).arg(firmNo);
    else
        run.done = true;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int baud = 38400;
    int rounds = 2;
    QString sx = QStringLiteral("/usr/bin/sx");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--baud") == 0)
            baud = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--sx") == 0)
            sx = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    gLngLangIndex = 1;
    gLngTextOffset = 10000;
    CountingPort port;
    upd::UpdaterMessages linkMessages;
    upd::UpdaterEnds ends;
    upd::UpdaterPacing pacing;
    lnk::Amplifier link(port, lnk::LinkServices{linkMessages, ends, pacing, pacing}, lnk::LinkConfig::updater());
    if (!openLine(link, baud)) {
        std::fprintf(stderr, "xmodem-efficiency: the port did not open\n");
        return 1;
    }
    const QString linePath = port.linePath();

    CountingMain window(link);
    window.lblTitle(2)->setCaption(QStringLiteral("KS-MV6"));
    window.lblVersion(2)->setCaption(QStringLiteral("2.101"));

    const bool haveSx = QFileInfo(sx).isExecutable();
    std::printf("baud: %d\n", baud);
    double wire = 0;
    double bestProgram = 0;
    double bestSx = 0;
    // The two senders take turns, so that a stretch of load on the machine does not fall
    // on one of them only; each is judged by its best round, the one least delayed.
    for (int round = 0; round < rounds; ++round) {
        const int firmNo = 2101 + 2 * round;
        int64_t lineBytes = 0;
        const Run program = runProgram(port, window, firmNo, lineBytes);
        if (!program.done) {
            std::fprintf(stderr, "xmodem-efficiency: Sondrel's send did not do its work: %s\n", qPrintable(program.why));
            return 1;
        }
        wire = static_cast<double>(lineBytes) * 10.0 / baud;
        if (round == 0) {
            std::printf("blocks acknowledged: %d of %d; bytes on the line: %lld\n", window.acknowledged, kBlocks,
                        static_cast<long long>(lineBytes));
            std::printf("line time: %.3f s\n", wire);
        }
        std::printf("round %d: Sondrel %.3f s (%.4f of the line time)\n", round + 1, program.wall, program.wall / wire);
        bestProgram = round == 0 ? program.wall : std::min(bestProgram, program.wall);
        if (!haveSx)
            continue;
        QString sxReport;
        const Run other = runSx(link, sx, linePath, baud, firmNo + 1, sxReport);
        if (!other.done) {
            subClosePort(link);
            std::fprintf(stderr, "xmodem-efficiency: sx's send did not do its work: %s\n", qPrintable(other.why));
            return 1;
        }
        std::printf("round %d: sx %.3f s (%.4f of the line time)%s%s\n", round + 1, other.wall, other.wall / wire,
                    sxReport.isEmpty() ? "" : "; ", qPrintable(sxReport.right(120)));
        bestSx = round == 0 ? other.wall : std::min(bestSx, other.wall);
    }
    subClosePort(link);

    std::printf("Sondrel: %.3f s at best of %d (%.4f of the line time)\n", bestProgram, rounds, bestProgram / wire);
    if (!haveSx) {
        std::printf("sx: not installed (lrzsz), no comparison\n");
        std::printf("xmodem-efficiency: %.4f\n", bestProgram / wire);
        return 0;
    }
    std::printf("sx: %.3f s at best of %d (%.4f of the line time)\n", bestSx, rounds, bestSx / wire);
    const double ratio = bestProgram / bestSx;
    std::printf("xmodem-efficiency: %.4f\n", ratio);
    if (ratio > kTarget) {
        std::fprintf(stderr, "xmodem-efficiency: Sondrel's send is slower than sx's\n");
        return 3;
    }
    return 0;
}
