// XMODEM efficiency: the updater's sender writes a 245,760-byte image to the emulator's
// receiver, which takes the bytes and answers at the line rate. The wall time of the send
// is compared with the line time of every byte that crossed the line (1,920 blocks of 133
// bytes, the ACKs, EOT and its ACK) at 10 bits a byte.
//
//     QEL_COM1=/dev/pts/N xmodem_efficiency --baud 38400
//
// The last line printed is "xmodem-efficiency: <wall/wire>".
#include "link/link_state.h"
#include "link/serial_link.h"
#include "platform/serial_port.h"
#include "updater/commands.h"
#include "updater/messages.h"
#include "updater/unit_table.h"
#include "updater/xmodem.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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
    bool write(const QByteArray& bytes) override
    {
        sent += bytes.size();
        return plat::SerialPort::write(bytes);
    }
    int64_t sent = 0;
    int64_t received = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int baud = 38400;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--baud") == 0)
            baud = std::atoi(argv[i + 1]);
    }
    upd::installLinkHooks();
    CountingPort port;
    setLinkSerialPort(&port);
    if (!fnkOpenPort(1, QString::number(baud) + QStringLiteral(",n,8,1"))) {
        std::fprintf(stderr, "xmodem-efficiency: the port did not open\n");
        return 1;
    }

    std::vector<uint8_t> image(upd::units::kImageSize);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 131) ^ (i >> 9));

    if (fnkOperationCommand(enmOperationCode::OpWritePrepare, upd::units::kUnitAmplifier) != QLatin1String("0000")
        || fnkOperationCommand(enmOperationCode::OpWriteBegin, upd::units::kUnitAmplifier) != QLatin1String("0000")) {
        std::fprintf(stderr, "xmodem-efficiency: the unit refused the transfer\n");
        return 1;
    }

    port.sent = 0;
    port.received = 0;
    const auto start = std::chrono::steady_clock::now();
    const long result = upd::xmodemSend(port, image);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int64_t sent = port.sent;
    const int64_t received = port.received;
    const int64_t bytes = sent + received;
    fnkOperationCommand(enmOperationCode::OpTransferEnd, upd::units::kUnitAmplifier);
    fnkOperationCommand(enmOperationCode::OpUpdateFinish, upd::units::kUnitAmplifier);
    subClosePort();
    setLinkSerialPort(nullptr);
    if (result != XmOk) {
        std::fprintf(stderr, "xmodem-efficiency: the send ended with %ld\n", result);
        return 1;
    }

    const double wire = static_cast<double>(bytes) * 10.0 / baud;
    std::printf("baud: %d\n", baud);
    std::printf("bytes on the line: %lld (sent %lld, received %lld)\n", static_cast<long long>(bytes),
                static_cast<long long>(sent), static_cast<long long>(received));
    std::printf("wire time: %.3f s\n", wire);
    std::printf("wall time: %.3f s\n", wall);
    std::printf("xmodem-efficiency: %.4f\n", wall / wire);
    return 0;
}
