#pragma once
// The updater's message boxes, its report of unexpected failures and the end of the
// program. Every box goes through the platform's message box service, titled "Sondrel".
#include <QString>
#include <exception>

namespace lnk {
class FirmwareTransfer;
struct SystemImage;
} // namespace lnk

namespace upd {

// Message box styles and answers, the values of the original runtime.
enum MsgStyle : long {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
enum MsgAnswer : long { vbOK = 1, vbCancel = 2 };

inline const QString kProgramTitle = QStringLiteral("Sondrel");

// A port number as the messages name it, with its device: "3: /dev/ttyUSB0" ("3" for a
// number without a device).
QString portText(int port);

// A box with a literal text; returns the answer.
long showBox(const QString& title, const QString& text, long style);

// Whether an end of the program was asked for (subEndProgram, or an end the link asked
// for, marked in the state of the updater's amplifier).
bool endRequested(const lnk::SystemImage& linkState);
// Clears both end requests (test fixtures).
void resetMessages(lnk::SystemImage& linkState);

} // namespace upd

// Message id of the updater's own table (without the language offset), composed with the
// text part as the id asks: 2002, 2003 part + text; 2004 text + part; 3031 text + part +
// text 3032; 3033 text, the part on a line of its own, text 3034. Returns the answer (1 OK, 2 Cancel); 0 when the box itself failed.
long fncMsgBox(long id, long style, const QString& part = {});
// Message 2004 with the failure's description; the program ends (through amp, as
// subEndProgram) when the description is the text of message 2017. Every routine that
// reports its failures here is therefore handed the updater's amplifier (its transfer role).
void subUnexpectedError(lnk::FirmwareTransfer& amp, const QString& description);
void subUnexpectedError(lnk::FirmwareTransfer& amp, const std::exception& error);
// Ends the program at once (endAtOnce of the role: the updater's ends, UpdaterEnds); the
// code that calls it returns at once afterwards.
void subEndProgram(lnk::FirmwareTransfer& amp);
