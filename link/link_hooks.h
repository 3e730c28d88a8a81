#pragma once
// The link never calls a window. Everything it needs of the program around it — message
// boxes, the error reporter, the ends of the program, letting pending events run,
// progress, the current bank of a configuration set — goes through these hooks. The
// program installs its own (the main program routes messages to fnkMessageBox, the
// updater to its own string table); tests install recorders.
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

// What the link asks of the program. Each default is what the link does in a program
// that installed nothing: messages through the platform's message box service, no texts,
// the error as message 432, the ends as quitting the event loop, events run, no progress,
// bank 0.
class LinkHooks {
public:
    virtual ~LinkHooks() = default;

    // Shows message `id` of the language library (or of the updater's own table) with
    // up to three inserts; returns the answer, 0 when no box was shown.
    virtual long messageBox(long id, long style, const QString& insert1, const QString& insert2,
                            const QString& insert3);
    // The text of the language library with the given id ("" when missing).
    virtual QString resString(long id);
    // The error reporter: message 432 with the description (a run-time fault reported).
    virtual void reportError(const QString& description);
    // Orderly end of the program (language library freed first). Returns to the link,
    // which then returns at once.
    virtual void appEnd();
    // End at once, without freeing the language library first (default: the orderly end).
    virtual void endAtOnce();
    // The program's normal close, as the user's Quit: once the link has returned, the
    // program asks, saves its settings and ends (or goes on when the user declines).
    // Default: the orderly end.
    virtual void closeProgram();
    // The same close after a box that has told the user that the program closes now
    // (the lost line): it asks nothing more. Default: closeProgram.
    virtual void closeProgramTold();
    // Let pending window events run.
    virtual void processEvents();
    // Progress of a long sequence (percent 0..100), for the progress window.
    virtual void progress(int percent);
    // The current bank number of configuration set 0, 1 or 2.
    virtual long currentBank(long configSet);
};

// The hooks installed, or the defaults while none are.
LinkHooks& linkHooks();
// Installs the program's hooks (not owned; they must outlive their installation);
// nullptr puts the defaults back.
void setLinkHooks(LinkHooks* hooks);

// Set once an end of the program was requested through a hook; the link then starts no
// further exchange (the program ends as soon as control is back in the event loop).
extern bool endRequested;

// No hooks installed and no end requested.
void resetLinkHooks();

// Calls through the hooks.
long linkMessageBox(long id, long style, const QString& insert1 = {}, const QString& insert2 = {},
                    const QString& insert3 = {});
QString linkResString(long id);
// Message 432 with the description, 401 when the description is empty.
void linkReportError(const QString& description);
void linkAppEnd();
void linkEndAtOnce();
// The normal close through the hook; without one, the orderly end. askFirst false: the
// box the link showed has told the user that the program closes (closeProgramTold).
void linkCloseProgram(bool askFirst = true);
void linkProcessEvents();
void linkProgress(int percent);
long linkCurrentBank(long configSet);

} // namespace lnk
