#pragma once
// The amplifier as the firmware updater reaches it: the port opened and closed, one
// command with its reply, the open port itself for the XMODEM bytes of an image and of a
// read-back, the line lost under such a transfer, and the end of the program at once.
// The amplifier (amplifier.h) is the updater's; a test hands in one of its own or a fake.
#include "link/link_types.h"

#include <QString>

namespace plat { class SerialPort; }

namespace lnk {

class LinkMessages;
struct SystemImage;

class FirmwareTransfer {
public:
    // The state of the amplifier system the updater's reads set (the controller's status
    // and channel count, the attempt counter of its begin commands: system_image.h). A
    // fake holds one of its own.
    virtual SystemImage& image() = 0;
    // Opens port `port` with the line settings ("38400,n,8,1") (fnkOpenPort); false after
    // its own message when it cannot.
    virtual bool openPort(int port, const QString& settings) = 0;
    // Closes the port when it is open (subClosePort); never reports an error.
    virtual void closePort() = 0;
    // The port while it is open, null while closed (gObjComm): the XMODEM bytes go
    // through it directly, outside any exchange.
    virtual plat::SerialPort* portInUse() = 0;
    // One command and its reply with the link's repeats and response messages
    // (fnkTransact; rawMode -1: the reply data as raw bytes).
    virtual Answer transact(const QString& command, int rawMode, long timeoutMs, int noDialog) = 0;
    // Marks the link free before the first command of a start (gIntLinkBusy = 0).
    virtual void markLinkFree() = 0;
    // The line went away under a transfer that used the port directly: the next command
    // looks for it before it sends.
    virtual void noteLineLostOutsideExchange() = 0;
    // Whether the user was told that the line is lost and could not be opened again.
    virtual bool lostLineTold() = 0;
    // The messages the link shows its boxes through (the program's own).
    virtual LinkMessages& linkMessages() = 0;
    // The end of the program at once; no further exchange starts.
    virtual void endAtOnce() = 0;

protected:
    ~FirmwareTransfer() = default;
};

} // namespace lnk
