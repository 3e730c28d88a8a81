/*
 * Builds message boxes from the updater's string table and shows them through the platform's
 * message box service. The runtime's style bits are turned into buttons and an icon. A
 * module-level flag, set by subEndProgram, is combined with the link state's own flag to answer
 * endRequested. A failure while building a box is shown in a fallback box instead of being thrown.
 */
#include "updater/messages.h"

#include "link/firmware_transfer.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "updater/string_table.h"

namespace {

// Set only by subEndProgram and cleared only by resetMessages.
bool gEndRequested = false;

plat::MessageBoxRequest requestFor(const QString& title, const QString& text, long style)
{
    plat::MessageBoxRequest request;
    request.title = title;
    request.text = text;
    // The low three bits choose the buttons, and only vbOKCancel (1) gives two. For example, style
    // 17 (vbCritical + vbOKCancel) gives OK and Cancel with the error icon.
    request.buttons = (style & 7) == upd::vbOKCancel ? plat::MbButtons::OkCancel : plat::MbButtons::Ok;
    // Bits 0x70 choose the icon: 48 gives a warning, and any value not listed gives none.
    switch (style & 0x70) {
    case upd::vbCritical: request.icon = plat::MbIcon::Error; break;
    case upd::vbQuestion: request.icon = plat::MbIcon::Question; break;
    case upd::vbExclamation: request.icon = plat::MbIcon::Warning; break;
    case upd::vbInformation: request.icon = plat::MbIcon::Information; break;
    default: request.icon = plat::MbIcon::None; break;
    }
    return request;
}

QString errorDescription(const std::exception& error)
{
    if (const auto* vb = dynamic_cast<const plat::VbError*>(&error))
        return vb->description();
    // Other exceptions give their what() text, read as local 8-bit.
    return QString::fromLocal8Bit(error.what());
}

} // namespace

namespace upd {

QString portText(int port)
{
    const QString number = plat::vbStr(static_cast<int64_t>(port));
    const QString device = plat::SerialPort::devicePath(port);
    return device.isEmpty() ? number : number + QStringLiteral(": ") + device;
}

long showBox(const QString& title, const QString& text, long style)
{
    return plat::messageBoxService().show(requestFor(title, text, style));
}

bool endRequested(const lnk::SystemImage& linkState)
{
    return gEndRequested || linkState.endRequested;
}

void resetMessages(lnk::SystemImage& linkState)
{
    gEndRequested = false;
    linkState.endRequested = false;
}

} // namespace upd

long fncMsgBox(long id, long style, const QString& part)
{
    try {
        QString text = fnkLoadAppString(id);
        if (id == 2002 || id == 2003)
            text = part + text;
        else if (id == 2004)
            text += part;
        else if (id == 3031)
            text += part + fnkLoadAppString(3032);
        else if (id == 3033)
            text += QStringLiteral("\r\n") + part + QStringLiteral("\r\n") + fnkLoadAppString(3034);
        return upd::showBox(upd::kProgramTitle, text, style);
    } catch (const std::exception& error) {
        // The number shown is 0 for an exception that is not a VbError.
        const auto* vb = dynamic_cast<const plat::VbError*>(&error);
        upd::showBox(QStringLiteral("fncMsgBox関数のエラー"),
                     QStringLiteral("番号 : ") + plat::vbStr(static_cast<int64_t>(vb ? vb->number() : 0))
                         + QStringLiteral("\r\n内容 : ") + errorDescription(error),
                     upd::vbOKOnly);
        // Returning 0 means neither OK nor Cancel, so a caller cannot take a failed box for an
        // answer.
        return 0;
    }
}

void subUnexpectedError(lnk::FirmwareTransfer& amp, const QString& description)
{
    fncMsgBox(2004, upd::vbCritical, description);
    QString unexpected;
    try {
        // If message 2017 cannot be loaded, the description is compared with an empty text.
        unexpected = fnkLoadAppString(2017);
    } catch (const std::exception&) {
    }
    if (description == unexpected)
        subEndProgram(amp);
}

void subUnexpectedError(lnk::FirmwareTransfer& amp, const std::exception& error)
{
    subUnexpectedError(amp, errorDescription(error));
}

void subEndProgram(lnk::FirmwareTransfer& amp)
{
    // The flag is set before endAtOnce, so endRequested is still true if the ends handed in return
    // instead of exiting.
    gEndRequested = true;
    amp.endAtOnce();
}
