#pragma once
// Message boxes, texts of the language library and of the program's own string table,
// the error reporter and the ends of the program.
// The texts by id and the ends of the program are declared beside their own sources
// and come along with this header, which nearly every caller of a message needs.
#include "frame/core/language_library.h"
#include "frame/core/own_strings.h"
#include "frame/core/program_end.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>

// Styles of the message box (the original runtime's values; icon + buttons + default).
enum MsgStyle : long {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};
// Answers.
enum MsgAnswer : long { vbOK = 1, vbCancel = 2, vbRetry = 4, vbYes = 6, vbNo = 7 };

namespace lnk {
class Amplifier;
}

// Composes and shows a message by id (0 = insert1 is the text). Returns the answer, 0
// when no box was shown. The box a screen shows by itself asks the program's box service
// to note the command of the program's last exchange (platform/message_box.h): while the
// communication log is on, that command goes to the log beside the box's id and is
// forgotten, as a box of the link does for its own exchange.
long fnkMessageBox(long id, long style = vbOKOnly, const QString& insert1 = {},
                   const QString& insert2 = {}, const QString& insert3 = {});
// The same box answering an exchange of amp (the link's boxes): it notes the command it
// answers (the last one sent) in amp's communication log and forgets it.
long fnkMessageBox(lnk::Amplifier& amp, long id, long style = vbOKOnly, const QString& insert1 = {},
                   const QString& insert2 = {}, const QString& insert3 = {});
// Shows a literal text ("\n" pairs become line breaks, in place).
long fnkMessageBoxText(QString& prompt, long style);

// Reports the error being handled (message 432 with its description). Call it from a
// catch block; the description comes from the exception.
void subReportError(const std::exception& error);
void subReportError(const QString& description);
// The report of a fault of an exchange of amp (the link's): its box answers the exchange.
void subReportError(lnk::Amplifier& amp, const QString& description);

namespace core {
// While a hold stands, reports of faults (message 432) are kept instead of shown, so that
// a step whose failure ends the program can tell them in the one box that says so
// (takeHeldReports). The hold shows what was not taken when it is released or goes, unless
// the program is ending. Holds do not nest: a second one while one stands holds nothing.
class ReportHold {
public:
    ReportHold();
    ~ReportHold();
    ReportHold(const ReportHold&) = delete;
    ReportHold& operator=(const ReportHold&) = delete;
    // Shows the reports kept and not taken, in their order, and holds nothing more.
    void release();

private:
    bool active_ = false;
};
// The descriptions the hold in force has kept so far, taken from it (none without a hold).
QStringList takeHeldReports();

// Runs body; a run-time error it raises is reported (message 432) and the caller goes
// on, as every event handler of the program does.
template <typename Body>
void guarded(Body&& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}
} // namespace core

// Text 439, minimum, unit, text 440, unit, maximum, text 441, joined without blanks.
QString fnkRangeText(const QVariant& minimum, const QVariant& maximum, const QString& unit);
// The elements as texts (numbers in the runtime's general form), joined by delimiter.
QString fnkJoinVariantArray(const QVariantList& values, const QString& delimiter);

// Globals read by the compositions and the progress step.
extern QString gStrCheckContext;   // context line of the bank panel's value checks
extern QString gStrFirmAmpLine;    // variable lines of message 505
extern QString gStrFirmIfuLine;

namespace core {
// Every global of this file back to its value at program start (tests).
void resetMessageGlobals();
} // namespace core
