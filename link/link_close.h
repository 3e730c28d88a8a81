#pragma once
// The close of the program that the link asks for (a lost line, Cancel in a response
// box): the program's normal close runs once control is back in the event loop, with its
// quit question; meanwhile the link starts no exchange, and the failure that led to it,
// already told to the user, is not told again by the caller that sees it.
namespace lnk {

class Amplifier;
struct SystemImage;

// A close asked for through linkCloseProgram is marked in the amplifier's state
// (SystemImage::closePending) while it waits for the user's answer to the quit question.

// Whether the close asked for will put the quit question to the user (a box answered
// with Cancel), so that the program may yet go on; false when no close is pending or
// when a box has told the user that the program closes.
bool closeQuestionPending(const SystemImage& image);

// The user kept the program running at that question: exchanges go on (the end that the
// close had marked, endRequested, is lifted).
void closeDeclined(SystemImage& image);

// Whether the last exchange failed for a reason the user has already been told of (the
// lost line, the close asked for from a response box). Cleared by the next exchange and
// by takeFailureAlreadyTold.
bool failureAlreadyTold();
// Answers failureAlreadyTold once: the first report that asks gets it, later ones not.
bool takeFailureAlreadyTold();
// The link marks the failure of the exchange under way as told, or clears the mark.
void markFailureTold();
void clearFailureTold();

// Cancel in a response box that ends the program (a Retry/Cancel box after a failed
// exchange): the failure is marked as told, and the program's normal close (its quit
// question, then the settings saved) is asked of the amplifier's ends.
void closeFromResponseBox(Amplifier& amp);

} // namespace lnk
