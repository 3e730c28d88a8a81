#pragma once
// The link's calls to the program around it (message boxes, texts, the error reporter,
// the ends of the program, pending events, progress, the current bank of a configuration
// set): each goes to the services of the amplifier it is given (amplifier.h).
#include <QString>

namespace lnk {

class Amplifier;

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

struct SystemImage;

// An end of the program requested through the link is marked in the amplifier's state
// (SystemImage::endRequested); the link then starts no further exchange (the program ends
// as soon as control is back in the event loop).

// No end requested and no close pending in the state given; no failure told.
void resetLinkEnds(SystemImage& image);

// Calls to the services of the amplifier.
long linkMessageBox(lnk::Amplifier& amp, long id, long style, const QString& insert1 = {}, const QString& insert2 = {},
                    const QString& insert3 = {});
QString linkResString(lnk::Amplifier& amp, long id);
// Message 432 with the description, 401 when the description is empty.
void linkReportError(lnk::Amplifier& amp, const QString& description);
void linkAppEnd(lnk::Amplifier& amp);
void linkEndAtOnce(lnk::Amplifier& amp);
// The program's normal close. askFirst false: the box the link showed has told the user
// that the program closes (closeProgramTold).
void linkCloseProgram(lnk::Amplifier& amp, bool askFirst = true);
void linkProcessEvents(lnk::Amplifier& amp);
void linkWhileReplyComes(lnk::Amplifier& amp);
void linkProgress(lnk::Amplifier& amp, int percent);
long linkCurrentBank(lnk::Amplifier& amp, long configSet);

} // namespace lnk
