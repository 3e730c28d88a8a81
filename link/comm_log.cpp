#include "link/comm_log.h"
#include "link/transport.h"

#include "lang/message_ids.h"
#include "link/amplifier.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/link_texts.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/paths.h"
#include "platform/vb_number.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The first failure to write the log is reported; later ones are not.
bool logFailureReported = false;

// The date and time of the last line written, to the second, and its text: the lines
// of one second share it, and it is put together again only when the second changes.
qint64 stampSecond = -1;
QByteArray stampText;

qint64 secondOf(const QDateTime& t)
{
    return t.date().toJulianDay() * 86400 + t.time().msecsSinceStartOfDay() / 1000;
}

// The line's text in the ANSI code page, after what `line` holds.
void appendAnsi(QByteArray& line, QLatin1String tag, const QString& text)
{
    line.append(tag.data(), tag.size());
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        const qsizetype at = line.size();
        line.resize(at + text.size());
        char* out = line.data() + at;
        for (const QChar c : text)
            *out++ = static_cast<char>(c.unicode());
    } else {
        line.append(plat::toAnsi(text));
    }
}

void writeLine(lnk::Amplifier& amp, QLatin1String tag, const QString& text)
{
    // A line for every exchange: the local time is read without asking the file system
    // whether the zone changed each time.
    const QDateTime now = plat::clock().frequentLocalNow();
    const qint64 second = secondOf(now);
    if (second != stampSecond) {
        stampText = plat::toAnsi(now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        stampSecond = second;
    }
    // One exchange at a time writes the log: the line keeps its storage between lines.
    static QByteArray line;
    line.resize(0);
    line.append(stampText);
    line.append(' ');
    appendAnsi(line, tag, text);
    line.append("\r\n", 2);

    // Each line opens the file for appending, writes and closes it.
    const QByteArray path = QFile::encodeName(lnk::commLogPath(amp));
    int error = 0;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno;
    } else {
        const char* next = line.constData();
        size_t left = static_cast<size_t>(line.size());
        while (left > 0) {
            const ssize_t n = ::write(fd, next, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = n < 0 ? errno : EIO;
                break;
            }
            next += n;
            left -= static_cast<size_t>(n);
        }
        if (::close(fd) != 0 && error == 0 && errno != EINTR)
            error = errno;
    }
    if (error != 0 && !logFailureReported) {
        logFailureReported = true;
        lnk::linkReportError(amp, lnk::linkDescription(amp,
            msg::kCommLogNotWritable, {lnk::commLogPath(amp), QString::fromLocal8Bit(std::strerror(error))}));
    }
}
} // namespace

void lnk::resetCommLogGlobals()
{
    logFailureReported = false;
    stampSecond = -1;
    stampText.clear();
}

QString lnk::commLogPath(const lnk::Amplifier& amp)
{
    return plat::programFile(amp.linkConfig().logFileName);
}

void subCommLog(lnk::Amplifier& amp, const QString& text)
{
    writeLine(amp, QLatin1String(), text);
}

void subCommLog(lnk::Amplifier& amp, QLatin1String tag, const QString& text)
{
    writeLine(amp, tag, text);
}

void lnk::noteBoxAnswer(lnk::Amplifier& amp, long id, bool dropsCommand)
{
    QString& command = lnk::transportOf(amp).lastCommand;
    if (dropsCommand)
        command.clear();
    if (amp.image().gLngCommLog == 1 && !command.isEmpty())
        subCommLog(amp, QStringLiteral("[Msg] ") + plat::vbStr(static_cast<int64_t>(id)) + QLatin1Char(' ') + command);
}

void lnk::forgetAnsweredCommand(lnk::Amplifier& amp)
{
    lnk::transportOf(amp).lastCommand.clear();
}
