#pragma once
// The two builds of the serial link. Both programs run the same code; the updater's
// build differs in the points this configuration names.
#include <QString>

namespace lnk {

struct LinkConfig {
    // Frame and reply parsing.
    bool useCallerHeader = true;       // false: the header is always "00000"
    int replyCapacity = 40002;         // elements of the reply array while receiving
    bool keepReplyText = true;         // keep the fourth header character and the reply text
    bool bccOverWholeFrame = false;    // check over every byte after STX through ETX
                                       // (else over "000", the fourth header character
                                       // and the rest up to ETX)
    bool diagnosticNg2 = false;        // "[NG2]" line when "00" came without a response code
    bool damagedFrameGivesEmpty = false; // no intact reply after "00"/"0F": "" (else "90"+end code)
    bool clearInputAfterReply = false;   // clear the receive buffer after each reply's check
                                         // byte (else only before each frame written)

    // Port opening.
    long msgPortError = 409;           // already open or another open error
    long msgInvalidPort = 413;         // invalid port number, the number as insert
    bool invalidPortNamesDevice = true; // the insert also names the device looked for
    bool clearInputAfterOpen = false;
    long msgLineLost = 30100;          // a lost line that could not be opened again, the
                                       // device as insert

    // The transaction.
    bool offlineShortcut = true;
    bool logExchanges = true;          // "[Snd] "/"[Rcv] " lines while the log is on
    bool repeatAndRetry = true;        // "FF" repeats, silent retries, response dialogs, 407
    bool updaterMessages = false;      // the updater's response texts and error box

    // The communication log file in the program folder.
    QString logFileName = QStringLiteral("VeltLog.txt");

    static LinkConfig mainProgram() { return {}; }
    static LinkConfig updater()
    {
        LinkConfig c;
        c.useCallerHeader = false;
        c.replyCapacity = 451;
        c.keepReplyText = false;
        c.bccOverWholeFrame = true;
        c.diagnosticNg2 = true;
        c.damagedFrameGivesEmpty = true;
        c.clearInputAfterReply = true;
        c.msgPortError = 2008;
        c.msgInvalidPort = 2018;
        c.invalidPortNamesDevice = false;   // its text holds "(COM" and the number only
        c.clearInputAfterOpen = true;
        c.msgLineLost = 3033;
        c.offlineShortcut = false;
        c.logExchanges = false;
        c.repeatAndRetry = false;
        c.updaterMessages = true;
        return c;
    }
};

} // namespace lnk
