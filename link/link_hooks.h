#pragma once
// The link's calls to the program around it (message boxes, texts, the error reporter,
// the ends of the program, pending events, progress, the current bank of a configuration
// set): each goes to the services of the program's link (program_link.h).
#include <QString>

namespace lnk {

// Message box styles and answers, the values of the original runtime.
namespace LinkMsg {
enum Style : long {
    OkOnly = 0,
    OkCancel = 1,
    RetryCancel = 5,
    Critical = 16,
    Information = 64,
};
enum Answer : long { Ok = 1, Cancel = 2, Retry = 4 };
} // namespace LinkMsg

// Set once an end of the program was requested through the link; the link then starts no
// further exchange (the program ends as soon as control is back in the event loop).
extern bool endRequested;

// No end requested, no close pending, no failure told.
void resetLinkEnds();

// Calls to the services of the program's link.
long linkMessageBox(long id, long style, const QString& insert1 = {}, const QString& insert2 = {},
                    const QString& insert3 = {});
QString linkResString(long id);
// Message 432 with the description, 401 when the description is empty.
void linkReportError(const QString& description);
void linkAppEnd();
void linkEndAtOnce();
// The program's normal close. askFirst false: the box the link showed has told the user
// that the program closes (closeProgramTold).
void linkCloseProgram(bool askFirst = true);
void linkProcessEvents();
void linkWhileReplyComes();
void linkProgress(int percent);
long linkCurrentBank(long configSet);

} // namespace lnk
