#include "link/link_hooks.h"

#include "link/link_close.h"
#include "link/program_link.h"

namespace lnk {
bool endRequested = false;
bool closePending = false;

namespace {
bool failureTold = false;
bool closeAsked = false;
} // namespace

void closeDeclined()
{
    closePending = false;
    endRequested = false;
    closeAsked = false;
}

bool closeQuestionPending()
{
    return closePending && closeAsked;
}

bool failureAlreadyTold()
{
    return failureTold;
}

bool takeFailureAlreadyTold()
{
    const bool told = failureTold;
    failureTold = false;
    return told;
}

void markFailureTold()
{
    failureTold = true;
}

[[gnu::hot]]
void clearFailureTold()
{
    failureTold = false;
}

void resetLinkEnds()
{
    endRequested = false;
    closePending = false;
    failureTold = false;
    closeAsked = false;
}
} // namespace lnk

long lnk::linkMessageBox(long id, long style, const QString& insert1, const QString& insert2,
                    const QString& insert3)
{
    return lnk::programLink().messages().messageBox(id, style, insert1, insert2, insert3);
}

QString lnk::linkResString(long id)
{
    return lnk::programLink().messages().resString(id);
}

void lnk::linkReportError(const QString& description)
{
    if (description.isEmpty()) {
        lnk::linkMessageBox(401, lnk::LinkMsg::Critical);
        return;
    }
    lnk::programLink().messages().reportError(description);
}

void lnk::linkAppEnd()
{
    lnk::endRequested = true;
    lnk::programLink().ends().appEnd();
}

void lnk::linkEndAtOnce()
{
    lnk::endRequested = true;
    lnk::programLink().ends().endAtOnce();
}

void lnk::linkCloseProgram(bool askFirst)
{
    // One quit question for one fault: a close already asked for is not asked again.
    if (lnk::closePending || lnk::endRequested)
        return;
    // Work under way stops as at an end (the routines that loop over exchanges look at
    // endRequested); a program kept running at the quit question goes on (closeDeclined).
    lnk::closePending = true;
    lnk::endRequested = true;
    lnk::closeAsked = askFirst;
    if (askFirst)
        lnk::programLink().ends().closeProgram();
    else
        lnk::programLink().ends().closeProgramTold();
}

void lnk::linkProcessEvents()
{
    lnk::programLink().pacing().processEvents();
}

void lnk::linkWhileReplyComes()
{
    lnk::programLink().pacing().whileReplyComes();
}

void lnk::linkProgress(int percent)
{
    lnk::programLink().pacing().progress(percent);
}

long lnk::linkCurrentBank(long configSet)
{
    return lnk::programLink().banks().currentBank(configSet);
}
