#pragma once
// The form-text dispatcher: runs the text routine of a window by the window's name.
// Each window's load calls it with its own name before it is shown.
#include <QString>
#include <QStringList>

// Runs the routine of the named window (exact, case-sensitive name); a name without a
// routine does nothing. A run-time error is reported (message 432) and ends the call.
void subSetFormTexts(const QString& windowName);

// The window names the dispatcher knows, in the order it compares them.
namespace texts {
const QStringList& formTextWindowNames();
} // namespace texts
// True when a routine is wired for the name.
namespace texts {
bool hasFormTextRoutine(const QString& windowName);
} // namespace texts

// The routines of the application frame's windows.
void subSetFormTexts_frmStartUp();
void subSetFormTexts_frmConfirmation();
void subSetFormTexts_frmVersion();
void subSetFormTexts_frmConfiguration();
void subSetFormTexts_frmFolder();
void subSetFormTexts_frmMAIN();
void subSetFormTexts_frmLoging();
