#pragma once
// The optional parts of the program's link (program_link.h) as the link's routines reach
// them: nullptr where the program has no such part or has made no link yet (a default
// set loaded, or a transfer's window asked for, before any link was made does what a
// program without that part does).
#include "link/program_link.h"

namespace lnk {
// The link the program made, or nullptr before it made one.
ProgramLink* programLinkIfMade();
} // namespace lnk
