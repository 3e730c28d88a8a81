/*
 * Keeps the global flag for a failure already told to the user and the close and end marks in an
 * amplifier's SystemImage, and forwards the link's calls for boxes, texts, errors, ends, pacing
 * and banks to that amplifier's services. linkCloseProgram sets closePending, endRequested and
 * closeAsked together before handing over to the program's ends. closeDeclined clears all three,
 * so closeQuestionPending holds only between an asked-first close and the user's answer.
 */
#include "link/link_hooks.h"

#include "link/link_close.h"
#include "link/amplifier.h"

namespace lnk {
namespace {
// One flag for the whole link, shared by every amplifier rather than kept per SystemImage.
bool failureTold = false;
} // namespace

void closeDeclined(SystemImage& image)
{
    image.closePending = false;
    image.endRequested = false;
    image.closeAsked = false;
}

bool closeQuestionPending(const SystemImage& image)
{
    return image.closePending && image.closeAsked;
}

bool failureAlreadyTold()
{
    return failureTold;
}

bool takeFailureAlreadyTold()
{
    // Read then cleared, so only the first report that asks sees true.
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

void resetLinkEnds(SystemImage& image)
{
    // Clears the same three marks that the user's refusal at the quit question lifts.
    closeDeclined(image);
    failureTold = false;
}
} // namespace lnk

long lnk::linkMessageBox(lnk::Amplifier& amp, long id, long style, const QString& insert1, const QString& insert2,
                    const QString& insert3)
{
    return amp.messages().exchangeBox(amp, id, style, insert1, insert2, insert3);
}

QString lnk::linkResString(lnk::Amplifier& amp, long id)
{
    return amp.messages().resString(id);
}

void lnk::linkReportError(lnk::Amplifier& amp, const QString& description)
{
    if (description.isEmpty()) {
        // An empty description shows message 401 as a critical box instead of calling the error
        // reporter.
        lnk::linkMessageBox(amp, 401, lnk::LinkMsg::Critical);
        return;
    }
    amp.messages().exchangeError(amp, description);
}

void lnk::linkAppEnd(lnk::Amplifier& amp)
{
    // Set before the ends are called, so loops over exchanges see it once control comes back.
    amp.image().endRequested = true;
    amp.ends().appEnd();
}

void lnk::linkEndAtOnce(lnk::Amplifier& amp)
{
    amp.image().endRequested = true;
    amp.ends().endAtOnce();
}

void lnk::linkCloseProgram(lnk::Amplifier& amp, bool askFirst)
{
    // One quit question for one fault: a close already asked for is not asked again.
    lnk::SystemImage& image = amp.image();
    if (image.closePending || image.endRequested)
        return;
    // Work under way stops as at an end (the routines that loop over exchanges look at
    // endRequested); a program kept running at the quit question goes on (closeDeclined).
    image.closePending = true;
    image.endRequested = true;
    // closeQuestionPending reads this to tell an asked close from one already announced.
    image.closeAsked = askFirst;
    if (askFirst)
        amp.ends().closeProgram(image);
    else
        amp.ends().closeProgramTold(image);
}

void lnk::closeFromResponseBox(lnk::Amplifier& amp)
{
    // Marked before the close is asked for, and still set when linkCloseProgram returns early
    // because a close is already pending.
    lnk::markFailureTold();
    lnk::linkCloseProgram(amp);
}

void lnk::linkProcessEvents(lnk::Amplifier& amp)
{
    amp.pacing().processEvents();
}

void lnk::linkWhileReplyComes(lnk::Amplifier& amp)
{
    amp.pacing().whileReplyComes();
}

void lnk::linkProgress(lnk::Amplifier& amp, int percent)
{
    amp.pacing().progress(percent);
}

long lnk::linkCurrentBank(lnk::Amplifier& amp, long configSet)
{
    return amp.banks().currentBank(configSet);
}
