/*
 * Builds the start-up failure message from library texts: text 503, then the port tried, shown as
 * "COM<n>" with its device path when known, then the ways on.
 */
#include "frame/startup/connection_failure_text.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"

QString startup::connectionFailureText(int port)
{
    QString tried = QStringLiteral("COM") + plat::vbStr(static_cast<int64_t>(port));
    const QString device = plat::SerialPort::devicePath(port);
    // With no device path, port 3 is shown as "COM3" alone.
    if (!device.isEmpty())
        tried += QStringLiteral(" (") + device + QStringLiteral(")");
    return fncFenwickLoadResString(503) + QStringLiteral("\n\n") + fncFenwickLoadResString(msg::kPortTried)
           + QLatin1Char(' ') + tried + QLatin1Char('\n') + fncFenwickLoadResString(msg::kConnectionWayOn);
}
