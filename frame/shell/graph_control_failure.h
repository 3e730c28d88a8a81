#pragma once
// The graph control that cannot be made (a library refused by the program-folder rule,
// an unregistered class): the user is told once a run, naming the library and why, as
// every graph window would fail alike and stay empty.
#include "platform/failure_reason.h"

namespace shell {

// Message 30102 with the reason in the language of the run, the first time only. The
// windows are still being built when their control fails: the message waits until they
// are done.
void tellGraphControlFailure(const plat::FailureReason& reason);

// The next failure is told again (tests).
void resetGraphControlFailureGlobals();

} // namespace shell
