#include "link/serial_link.h"
#include "link/transport.h"

#include "link/comm_log.h"
#include "link/command_frame.h"
#include "link/hex_text.h"
#include "link/link_codes.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/amplifier.h"
#include "link/reply_parser.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/serial_port.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// The runtime's error of an operation on a closed port.
constexpr int kErrPortNotOpen = 8018;

// The most bytes an exchange takes from the port at a time.
constexpr qsizetype kReadChunk = 4096;
// The longest frame of ASCII text put together without the frame buffer.
constexpr qsizetype kAsciiFrameBytes = 1024;

[[noreturn]] void raisePortNotOpen()
{
    throw plat::VbError(kErrPortNotOpen,
                        QStringLiteral("Operation valid only when the port is open"));
}

// Releases the link on every way out of an exchange.
struct LinkBusyGuard {
    explicit LinkBusyGuard(lnk::Amplifier& amp) : amp_(amp) { lnk::transportOf(amp_).linkBusy = -1; }
    ~LinkBusyGuard() { lnk::transportOf(amp_).linkBusy = 0; }
    LinkBusyGuard(const LinkBusyGuard&) = delete;
    LinkBusyGuard& operator=(const LinkBusyGuard&) = delete;

private:
    lnk::Amplifier& amp_;
};

// The request code bytes a reply must echo: the first 4 characters of the command as two
// hexadecimal bytes; none when they are not hexadecimal.
[[gnu::hot]]
std::optional<std::pair<uint8_t, uint8_t>> echoedRequest(const QString& command)
{
    if (command.size() < 4)
        return std::nullopt;
    int digits[4];
    for (int i = 0; i < 4; ++i) {
        const char16_t c = command.at(i).unicode();
        if (c >= '0' && c <= '9')
            digits[i] = c - '0';
        else if (c >= 'A' && c <= 'F')
            digits[i] = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digits[i] = c - 'a' + 10;
        else
            return std::nullopt;
    }
    return std::make_pair(static_cast<uint8_t>(digits[0] * 16 + digits[1]),
                          static_cast<uint8_t>(digits[2] * 16 + digits[3]));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A reply whose check byte stayed wrong through the resends: a frame error of its own
// (the main program), never "90" + "00", which would read as the port that did not open.
[[gnu::cold]]
QString damagedReplyResult(const lnk::Amplifier& amp)
{
    return amp.linkConfig().damagedFrameGivesEmpty ? QString() : enmResponseCode::DamagedReply;
}

// End code "00" or "0F": the reply carries a response code.
[[gnu::hot]]
bool isResponseEndCode(const QString& endCode)
{
    return endCode.size() == 2 && endCode.at(0) == QLatin1Char('0')
           && (endCode.at(1) == QLatin1Char('0') || endCode.at(1) == QLatin1Char('F'));
}

// The updater's diagnostic line for a "00" reply that gave no response code.
[[gnu::cold]]
void writeNg2Line(lnk::Amplifier& amp, const lnk::ReplyParser& parser, const lnk::ByteArray& reply)
{
    QString line = QStringLiteral("[NG2] S:") + boolText(parser.stxSeen())
                   + QStringLiteral(" E:") + boolText(parser.etxSeen())
                   + QStringLiteral(" B:") + boolText(parser.done())
                   + QStringLiteral(" P:") + boolText(parser.done() && !parser.bccMatched());
    if (reply.empty()) {
        line += QStringLiteral(" U:[EMPTY]");
    } else {
        line += QStringLiteral(" U:") + plat::vbStr(static_cast<int64_t>(reply.size()) - 1)
                + QStringLiteral(" A:");
        for (uint8_t b : reply)
            line += lnk::hexN(int64_t{b}, 2) + QLatin1Char(' ');
    }
    subCommLog(amp, line);
}

// The result of an exchange that got no intact reply to its request: a damaged or
// unfinished reply, one with another end code, or none. endCode is the last reply's; a
// damaged reply followed only by an unfinished one gives the damaged one's.
[[gnu::cold]]
QString resultWithoutAnswer(lnk::Amplifier& amp, const lnk::ReplyParser& parser, bool sawDamaged,
                            const QString& damagedEndCode, QString& endCode)
{
    // The last complete reply was the damaged one: its mark stays for the callers that
    // read it.
    if (sawDamaged && !parser.done())
        lnk::transportOf(amp).bccError = -1;

    auto result = [&]() -> QString {
        if (isResponseEndCode(endCode)) {
            if (parser.done() && parser.intact())
                return parser.responseCode();
            if (parser.done())
                return damagedReplyResult(amp);
            return {};   // the check byte never came
        }
        if (!endCode.isEmpty())
            return QStringLiteral("90") + endCode;
        if (sawDamaged) {
            endCode = damagedEndCode;
            lnk::transportOf(amp).bccError = -1;
            return damagedReplyResult(amp);
        }
        return enmResponseCode::NoReply;
    }();

    if (amp.linkConfig().diagnosticNg2 && endCode == enmEndCode::Normal && result.isEmpty())
        writeNg2Line(amp, parser, lnk::transportOf(amp).reply);
    return result;
}

} // namespace

bool fnkOpenPort(lnk::Amplifier& amp, int port, const QString& settings)
{
    lnk::transportOf(amp).comm = &amp.port();
    if (lnk::transportOf(amp).comm->isOpen()) {
        lnk::linkMessageBox(amp, amp.linkConfig().msgPortError, lnk::LinkMsg::Critical);
        return false;
    }
    lnk::transportOf(amp).comm->setCommPort(port);
    if (!lnk::transportOf(amp).comm->setSettings(settings)) {
        lnk::linkMessageBox(amp, amp.linkConfig().msgPortError, lnk::LinkMsg::Critical);
        return false;
    }
    switch (lnk::transportOf(amp).comm->open()) {
    case plat::PortOpenResult::Ok:
        lnk::resetLostLineGlobals(amp);
        lnk::transportOf(amp).comm->readAll();
        if (amp.linkConfig().clearInputAfterOpen)
            lnk::transportOf(amp).comm->clearInput();
        return true;
    case plat::PortOpenResult::InvalidPort: {
        // The number, and the device looked for where the number has one.
        QString insert = plat::vbStr(static_cast<int64_t>(port));
        const QString device = plat::SerialPort::devicePath(port);
        if (amp.linkConfig().invalidPortNamesDevice && !device.isEmpty())
            insert += QStringLiteral(" (") + device + QStringLiteral(")");
        lnk::linkMessageBox(amp, amp.linkConfig().msgInvalidPort, lnk::LinkMsg::Critical, insert);
        return false;
    }
    case plat::PortOpenResult::OpenError:
        break;
    }
    lnk::linkMessageBox(amp, amp.linkConfig().msgPortError, lnk::LinkMsg::Critical);
    return false;
}

void subClosePort(lnk::Amplifier& amp)
{
    if (lnk::transportOf(amp).comm && lnk::transportOf(amp).comm->isOpen())
        lnk::transportOf(amp).comm->close();
    lnk::transportOf(amp).comm = nullptr;
    lnk::resetLostLineGlobals(amp);
}

[[gnu::hot]]
bool lnk::restoreLostLine(lnk::Amplifier& amp)
{
    lnk::LinkTransport& line = lnk::transportOf(amp);
    if (!line.comm)
        return true;
    if (!line.lineDown) {
        if (line.lineAnswered || !line.comm->isOpen() || !line.comm->lineLost())
            return true;
        line.comm->close();
        line.lineDown = true;
    }
    // The port keeps its number and settings: opening it reaches the device now at its
    // path. Each command tries again, so a device that comes back is used at once.
    if (line.comm->open() == plat::PortOpenResult::Ok) {
        line.comm->readAll();
        line.comm->clearInput();
        line.lineDown = false;
        line.lostLineReported = false;
        return true;
    }
    // A logging run asks the user itself, with the question of its own run; the link
    // then neither reports the loss nor asks for the close.
    if (!line.lostLineReported && amp.image().gIntSilentRetry != -1) {
        line.lostLineReported = true;
        // The box says that the program now closes: one box, no quit question after it.
        // The work under way says how far it went.
        const QString note = line.lostLineNote ? line.lostLineNote() : QString();
        lnk::linkMessageBox(amp, amp.linkConfig().msgLineLost, lnk::LinkMsg::Critical, line.comm->linePath(), note);
        lnk::linkCloseProgram(amp, false);
    }
    return false;
}

bool lnk::lineIsDown(lnk::Amplifier& amp)
{
    return lnk::transportOf(amp).lineDown;
}

QString lnk::lostLinePath(lnk::Amplifier& amp)
{
    const lnk::LinkTransport& line = lnk::transportOf(amp);
    return line.lineDown && line.comm ? line.comm->linePath() : QString();
}

void lnk::markLostLineTold(lnk::Amplifier& amp)
{
    if (lnk::transportOf(amp).lineDown)
        lnk::transportOf(amp).lostLineReported = true;
}

[[gnu::hot]]
bool lnk::takeLineLostInExchange(lnk::Amplifier& amp)
{
    const bool lost = lnk::transportOf(amp).lineLostInExchange;
    lnk::transportOf(amp).lineLostInExchange = false;
    return lost;
}

void lnk::noteLineLostOutsideExchange(lnk::Amplifier& amp)
{
    lnk::transportOf(amp).lineAnswered = false;
}

bool lnk::lostLineTold(lnk::Amplifier& amp)
{
    return lnk::transportOf(amp).lostLineReported;
}

void lnk::resetLostLineGlobals(lnk::Amplifier& amp)
{
    lnk::transportOf(amp).lineDown = false;
    lnk::transportOf(amp).lostLineReported = false;
    lnk::transportOf(amp).lineAnswered = false;
    lnk::transportOf(amp).lineLostInExchange = false;
}

void subOpenPortUntilOpen(lnk::Amplifier& amp, int port, const QString& baudRate)
{
    while (!fnkOpenPort(amp, port, baudRate + QStringLiteral(",n,8,1"))) {
        if (amp.image().endRequested)
            return;
    }
}

QString fnkBaudRateText(int baudCode)
{
    switch (baudCode) {
    case 0: return QStringLiteral("115200");
    case 1: return QStringLiteral("38400");
    case 2: return QStringLiteral("19200");
    case 3: return QStringLiteral("9600");
    default: return {};
    }
}

[[gnu::hot]]
void subFlushInput(lnk::Amplifier& amp)
{
    if (lnk::transportOf(amp).comm && lnk::transportOf(amp).comm->isOpen())
        lnk::transportOf(amp).comm->clearInput();
}

[[gnu::hot]]
void subSendFrame(lnk::Amplifier& amp, const QString& command, const QString& header)
{
    if (!lnk::transportOf(amp).comm || !lnk::transportOf(amp).comm->isOpen())
        raisePortNotOpen();
    const QString defaultHeader;
    const QString& frameHeader = amp.linkConfig().useCallerHeader ? header : defaultHeader;
    // STX, header and command, ETX and the check byte go out in one write: the same bytes
    // on the line, without a pause of the sender between them. A frame of ASCII text is
    // put together here, any other through the codec.
    char ascii[kAsciiFrameBytes];
    const qsizetype size = lnk::putRequestFrame(ascii, kAsciiFrameBytes, command, frameHeader);
    bool written;
    if (size > 0) {
        written = lnk::transportOf(amp).comm->write(QByteArray::fromRawData(ascii, size));
    } else {
        QByteArray& frame = lnk::transportOf(amp).frameBuffer;
        frame.resize(0);
        lnk::appendRequestFrame(frame, command, frameHeader);
        written = lnk::transportOf(amp).comm->write(frame);
    }
    if (!written)
        raisePortNotOpen();
}

void subWaitLinkFree(lnk::Amplifier& amp, long limitMs)
{
    if (lnk::transportOf(amp).linkBusy == 0)
        return;
    const int64_t start = plat::tickMs();
    while (lnk::transportOf(amp).linkBusy != 0 && plat::tickMs() - start < limitMs) {
        lnk::linkProcessEvents(amp);
        plat::sleepMs(1);
    }
    lnk::transportOf(amp).linkBusy = 0;
}

[[gnu::hot]]
QString fnkSendReceive(lnk::Amplifier& amp, const QString& command, int rawMode, long timeoutMs, QString& endCode,
                       const QString& header)
{
    if (lnk::transportOf(amp).linkBusy == -1)
        return enmResponseCode::LinkBusy;
    LinkBusyGuard busy(amp);

    const lnk::LinkConfig& cfg = amp.linkConfig();
    lnk::ReplyParserOptions options;
    options.raw = rawMode == -1;
    options.capacity = cfg.replyCapacity;
    options.bccOverWholeFrame = cfg.bccOverWholeFrame;
    // The parser starts over for each frame written when the first bytes after it come,
    // so that nothing stands between the reply and the request but the request itself,
    // and the line carries the request while it does.
    lnk::ReplyParser& parser = lnk::transportOf(amp).parser;
    bool parserReady = false;   // started over for the frame last written
    const auto expectedEcho = echoedRequest(command);

    bool answered = false;     // an intact "00"/"0F" reply to the request came
    bool sawDamaged = false;   // a "00"/"0F" reply came damaged and no intact one yet
    bool lineGone = false;     // the line went away while the reply was awaited
    QString damagedEndCode;

    // The reply array moves to the module state (the parser is not read for it again and
    // keeps the array's old storage); the reply text is written into the text's own.
    auto publish = [&] {
        // No frame went out (a fault before the write, or no time to write), or nothing
        // came after it: a fresh reply.
        if (!parserReady)
            parser.reset(options);
        parser.moveReplyTo(lnk::transportOf(amp).reply);
        if (cfg.keepReplyText)
            parser.takeReplyText(lnk::transportOf(amp).replyText);
    };

    try {
        const int64_t start = plat::tickMs();
        const int64_t deadline = start + timeoutMs;
        bool writeArmed = true;
        int badFrames = 0;
        bool leave = false;
        // The bytes of the last read from the line.
        char input[kReadChunk];
        // The first round goes by the start time just read; every later one reads the
        // clock again, unless the reply is complete.
        for (int64_t now = start; !leave && now <= deadline; now = leave ? now : plat::tickMs()) {
            if (writeArmed) {
                subFlushInput(amp);
                subSendFrame(amp, command, header);
                parserReady = false;
                lnk::transportOf(amp).bccError = 0;
                writeArmed = false;
                // The line carries the request and the reply takes a while to come.
                lnk::linkWhileReplyComes(amp);
            }
            if (!lnk::transportOf(amp).comm || !lnk::transportOf(amp).comm->isOpen())
                raisePortNotOpen();

            // Wait for the line, then take what has arrived. Right after a request, or
            // after a read that took everything there was, nothing is waiting yet; when
            // bytes are there, the wait returns at once.
            const int64_t left = deadline - plat::tickMs();
            if (left < 0)
                continue;
            if (!lnk::transportOf(amp).comm->waitReadable(static_cast<int>(std::min<int64_t>(left + 1, INT_MAX)))) {
                // Nothing can come over a line that went away: the main program's
                // transaction opens it again or tells the user once, never "no reply".
                if (cfg.repeatAndRetry && lnk::transportOf(amp).comm->lineLost()) {
                    lineGone = true;
                    leave = true;
                }
                continue;
            }
            const qsizetype got = lnk::transportOf(amp).comm->readInto(input, kReadChunk);
            if (got > 0 && !parserReady) {
                parser.reset(options);
                parserReady = true;
            }
            for (qsizetype i = 0; i < got && !leave && !writeArmed; ++i) {
                if (!parser.feed(static_cast<uint8_t>(input[i])))
                    continue;

                // A complete frame. The end code goes out once the exchange is over.
                const QString& frameEndCode = parser.endCode();
                const bool responseFrame = isResponseEndCode(frameEndCode);
                // End code "11" carries no check byte to compare.
                const bool checked = !parser.endCodeIs('1', '1');
                const bool damaged = checked && !parser.intact();
                if (checked)
                    lnk::transportOf(amp).bccError = parser.bccMatched() ? 0 : -1;

                if (responseFrame && !damaged && expectedEcho && parser.lastIndex() >= 1
                    && (parser.reply()[0] != expectedEcho->first
                        || parser.reply()[1] != expectedEcho->second)) {
                    // A late reply to an earlier command: drop it and keep listening.
                    parser.reset();
                    lnk::transportOf(amp).bccError = 0;
                    continue;
                }

                // The main program leaves the bytes after a frame to the clear before its
                // next write, which comes before anything reads them; the updater's own
                // readers take the line right after a reply.
                if (checked && cfg.clearInputAfterReply)
                    subFlushInput(amp);
                if (responseFrame && !damaged) {
                    sawDamaged = false;
                    answered = true;
                    leave = true;
                    break;
                }
                if (responseFrame) {
                    sawDamaged = true;
                    damagedEndCode = frameEndCode;
                }
                if (++badFrames > 2)
                    leave = true;
                else
                    writeArmed = true;
            }
        }
    } catch (const std::exception& error) {
        publish();
        endCode = parser.endCode();
        lnk::transportOf(amp).lineAnswered = false;
        // A line gone under the exchange is no fault of the program to report: the main
        // program's transaction opens it again or tells the user once.
        const plat::SerialPort* port = lnk::transportOf(amp).comm;
        if (cfg.repeatAndRetry && port && port->isOpen() && port->lineLost()) {
            lnk::transportOf(amp).lineLostInExchange = true;
            return {};
        }
        const auto* vbError = dynamic_cast<const plat::VbError*>(&error);
        lnk::linkReportError(amp, vbError ? vbError->description() : QString::fromLocal8Bit(error.what()));
        return {};
    }

    publish();
    // Shared by a copy (a plain assignment would call into the library for the same).
    endCode = QString(parser.endCode());
    lnk::transportOf(amp).lineAnswered = parser.done();
    if (lineGone && !answered) {
        lnk::transportOf(amp).lineAnswered = false;
        lnk::transportOf(amp).lineLostInExchange = true;
        return {};
    }
    // An intact reply to the request gives its response code; every other ending is
    // worked out apart.
    if (answered)
        return parser.responseCode();
    return resultWithoutAnswer(amp, parser, sawDamaged, damagedEndCode, endCode);
}
