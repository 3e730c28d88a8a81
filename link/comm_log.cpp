#include "link/comm_log.h"

#include "link/link_config.h"
#include "link/link_hooks.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/paths.h"

#include <QFile>

namespace {
// The first failure to write the log is reported; later ones are not.
bool logFailureReported = false;
} // namespace

void lnk::resetCommLogGlobals()
{
    logFailureReported = false;
}

QString lnk::commLogPath()
{
    return plat::programFile(lnk::linkConfig.logFileName);
}

void subCommLog(const QString& text)
{
    const QString stamp = plat::clock().localNow().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    const QByteArray line = plat::toAnsi(stamp + QLatin1Char(' ') + text) + "\r\n";
    QFile file(lnk::commLogPath());
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append)
                         && file.write(line) == line.size() && file.flush();
    if (!written && !logFailureReported) {
        logFailureReported = true;
        lnk::linkReportError(QStringLiteral("The communication log %1 cannot be written: %2")
                            .arg(lnk::commLogPath(), file.errorString()));
    }
}
