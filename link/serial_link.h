#pragma once
// The serial port of the program and the exchange of one command frame with its reply.
#include "link/link_types.h"

#include <QString>

namespace lnk { class Amplifier; }

// Opens port `port` with the line settings ("38400,n,8,1") on the amplifier's port
// object; shows its own message and returns false when it cannot.
bool fnkOpenPort(lnk::Amplifier& amp, int port, const QString& settings);
// Closes the port when it is open and releases it; never reports an error.
void subClosePort(lnk::Amplifier& amp);
// Opens the port again and again until it succeeds; every failed attempt shows its
// message first.
void subOpenPortUntilOpen(lnk::Amplifier& amp, int port, const QString& baudRate);
// Called before a command is sent. A port whose line went away under the program (the
// device hung up, or its path now names another device or none) is closed and opened
// again at the same path with the same settings. When that fails, the user is told once
// (message 30100, with the device path) and the program's normal close is asked for;
// the result is then false and nothing may be sent until a later call opens the line.
// While a logging run is active (gIntSilentRetry -1) the run tells the user instead.
// A port that is closed, or whose line is there, is left alone (true).
namespace lnk {
bool restoreLostLine(lnk::Amplifier& amp);
// Whether the line went away and has not been opened again, and the device path of it.
bool lineIsDown(lnk::Amplifier& amp);
QString lostLinePath(lnk::Amplifier& amp);
// The caller has told the user of the lost line (a logging run, while it runs, tells the
// user instead of the link): it is not reported again, and no close is asked for, until
// the line has been back.
void markLostLineTold(lnk::Amplifier& amp);
// Forgets that a lost line was reported (tests).
void resetLostLineGlobals(lnk::Amplifier& amp);
// The line went away while something other than an exchange used the port (a file
// transfer): the next command looks for the line before it sends.
void noteLineLostOutsideExchange(lnk::Amplifier& amp);
// Whether the user has been told that the line is lost and could not be opened again
// (until it opens).
bool lostLineTold(lnk::Amplifier& amp);
// Whether the last exchange failed because the line went away under it (a write or
// read refused on a line that is gone); it reported nothing, the caller restores the
// line. Answers once.
bool takeLineLostInExchange(lnk::Amplifier& amp);
} // namespace lnk
// "115200", "38400", "19200", "9600" for the codes 0..3; "" for any other code.
QString fnkBaudRateText(int baudCode);

// Empties the receive buffer; errors are ignored.
void subFlushInput(lnk::Amplifier& amp);
// Writes one request frame (STX, header and command, ETX, check byte) in one write.
// Raises plat::VbError when the port is not open or the write fails.
void subSendFrame(lnk::Amplifier& amp, const QString& command, const QString& header = {});
// Waits while the link is busy, at most limitMs on the monotonic clock, letting pending
// events run; then marks the link free in every case.
void subWaitLinkFree(lnk::Amplifier& amp, long limitMs);

// Writes the frame of one command and collects its reply within timeoutMs, writing the
// frame again (at most 3 frames in all) after a bad end code or a damaged reply. Fills
// the amplifier's reply, replyText and bccError; endCode receives the reply's end code.
// Results: the response code; "90" + end code for a frame error; "9999" when no end
// code came; "9998" when the link was busy; "" when the check byte of a "00"/"0F" reply
// never came, or after a run-time fault (reported as message 432).
QString fnkSendReceive(lnk::Amplifier& amp, const QString& command, int rawMode, long timeoutMs, QString& endCode,
                       const QString& header = {});
