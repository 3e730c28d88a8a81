#pragma once
// The transaction: the single entry through which a program exchanges a command with
// the amplifier system, with the repeats, retries and response messages around it.
#include "link/link_types.h"

#include <QString>

namespace lnk { class Amplifier; }

// Exchanges one command and hands back the response code with the reply bytes of the
// last frame exchanged (the amplifier's reply stays filled as the send and receive left it). Offline
// (main program) the code is a null text at once and nothing is written or logged.
// rawMode -1 takes the reply data as raw bytes; noDialog non-zero suppresses the
// response messages (not message 407); retryFlag -1 turns OK in the "2204" box into
// "send again"; header addresses a unit ("" = "00000"). Before every send a line lost
// under the program is opened again (restoreLostLine); when it cannot be, the code is a
// null text and nothing is sent.
lnk::Answer fnkTransact(lnk::Amplifier& amp, const QString& command, int rawMode, long timeoutMs, int noDialog = 0,
                        int retryFlag = -1, const QString& header = {});

// Shows the message of a response code; 4 means "send the command again".
int fnkResponseDialog(lnk::Amplifier& amp, const QString& command, const QString& endCode, const QString& responseCode,
                      int retryFlag);

// The communication error box (message 404 with textId's text as insert); returns its
// answer, 4 for OK when the command may be sent again. Cancel ends the program at once;
// "6666" shows message 419 and ends the program at once.
long fnkCommErrorBox(lnk::Amplifier& amp, long textId, const QString& command, const QString& endCode,
                     const QString& responseCode);

namespace lnk {
// The updater's text of a response code: 2002 "9999", 2005 "1103", 2009 "2203",
// 2006 "2204", 2010 "2205", 2011 any other.
long updaterResponseText(const QString& responseCode);
} // namespace lnk
