// Link efficiency: the command sequence of a type-0 read-all (controller status and
// model, the type block, then the groups) sent through fnkTransact to an emulator that
// paces its reply bytes at the line rate with a fixed latency per reply. The wall time
// is compared with the ideal: the line time of every request and reply byte at 10 bits
// a byte plus the latency of every reply.
//
//     QEL_COM1=/dev/pts/N link_efficiency --baud 38400 --latency 5 [--repeat 5]
//
// The last line printed is "link-efficiency: <wall/ideal>" over all repetitions.
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "link/transaction.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"

#include <QCoreApplication>
#include <QList>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The real port, counting the bytes that pass.
class CountingPort : public plat::SerialPort {
public:
    QByteArray readAll() override
    {
        QByteArray bytes = plat::SerialPort::readAll();
        received += bytes.size();
        return bytes;
    }
    bool write(const QByteArray& bytes) override
    {
        sent += bytes.size();
        return plat::SerialPort::write(bytes);
    }
    int64_t sent = 0;
    int64_t received = 0;
};

struct Command {
    QString text;
    int raw;
};

QString paramRead(const char* code)
{
    return QStringLiteral("0201") + QLatin1String(code) + QStringLiteral("00018001");
}

QString areaRead(const char* area)
{
    return QStringLiteral("0101") + QLatin1String(area) + QStringLiteral("0001000001");
}

// What the read-all of a type-0 amplifier on channel 1 sends, in order.
QList<Command> readAllSequence()
{
    QList<Command> seq{{QStringLiteral("0601"), -1}, {QStringLiteral("0501"), -1}};
    auto params = [&seq](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            seq.append({paramRead(c), 0});
    };
    auto area = [&seq](const char* a) { seq.append({areaRead(a), 0}); };
    const std::initializer_list<const char*> monitorFocus = {"C017", "C01B", "C019", "C01D",
                                                             "C018", "C01C", "C01A", "C01E"};
    // Type block.
    params({"8004"});
    area("D4");
    params({"C091", "C092", "C000", "C004", "C025", "C026", "C027", "C028", "C029", "8010"});
    area("D3");
    area("D3");
    area("D1");
    area("D2");
    params({"C01F", "C020"});
    // Measure group (channel 1: no calculation function).
    params({"C042", "C015", "8005", "C040"});
    // Timer group, with its monitor focus step.
    params(monitorFocus);
    params({"8000", "C043", "C008", "C00A", "800A"});
    // Trigger group.
    params({"8001", "C00C"});
    // Monitor focus group.
    params(monitorFocus);
    // Display and zero-reset groups.
    params({"800C", "8007", "8008", "8009", "8003", "800B", "800F", "800E"});
    return seq;
}

int argValue(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

QString text(double value, const char* mask)
{
    return plat::vbFormat(value, QString::fromLatin1(mask));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int baud = argValue(argc, argv, "--baud", 38400);
    const int latencyMs = argValue(argc, argv, "--latency", 5);
    const int repeat = argValue(argc, argv, "--repeat", 5);
    if (baud <= 0 || latencyMs < 0 || repeat <= 0) {
        std::fprintf(stderr, "usage: link_efficiency [--baud N] [--latency MS] [--repeat N]\n");
        return 2;
    }

    CountingPort port;
    setLinkSerialPort(&port);
    lnk::linkHooks.messageBox = [](long id, long, const QString&, const QString&, const QString&) {
        std::fprintf(stderr, "link_efficiency: message %ld\n", id);
        return long{2};
    };
    lnk::linkHooks.appEnd = [] {};
    lnk::linkHooks.endAtOnce = [] {};
    lnk::linkHooks.reportError = [](const QString& d) {
        std::fprintf(stderr, "link_efficiency: %s\n", qPrintable(d));
    };
    if (!fnkOpenPort(1, plat::vbStr(int64_t{baud}) + QStringLiteral(",n,8,1"))) {
        std::fprintf(stderr, "link_efficiency: cannot open COM1 (set QEL_COM1)\n");
        return 1;
    }
    gLngOnline = 1;

    const QList<Command> sequence = readAllSequence();
    int64_t replies = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeat; ++r) {
        for (const Command& c : sequence) {
            ByteArray reply;
            const QString result = fnkTransact(c.text, c.raw, reply, 5000, -1);
            if (result != QLatin1String("0000")) {
                std::fprintf(stderr, "link_efficiency: %s answered %s\n", qPrintable(c.text),
                             qPrintable(result));
                return 1;
            }
            ++replies;
        }
    }
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    subClosePort();
    setLinkSerialPort(nullptr);

    const double lineMs = static_cast<double>(port.sent + port.received) * 10.0 * 1000.0 / baud;
    const double idealMs = lineMs + static_cast<double>(replies) * latencyMs;
    std::printf("commands: %s x %s\n", qPrintable(plat::vbStr(static_cast<int64_t>(sequence.size()))),
                qPrintable(plat::vbStr(int64_t{repeat})));
    std::printf("bytes: %s sent, %s received\n", qPrintable(plat::vbStr(port.sent)),
                qPrintable(plat::vbStr(port.received)));
    std::printf("wall: %s ms, ideal: %s ms\n", qPrintable(text(wallMs, "0.0")),
                qPrintable(text(idealMs, "0.0")));
    // The emulator paces only its replies; this ratio leaves the request bytes out.
    const double replyOnlyMs = static_cast<double>(port.received) * 10.0 * 1000.0 / baud
                               + static_cast<double>(replies) * latencyMs;
    std::printf("against replies and latency alone: %s\n", qPrintable(text(wallMs / replyOnlyMs, "0.000")));
    std::printf("link-efficiency: %s\n", qPrintable(text(wallMs / idealMs, "0.000")));
    return 0;
}
