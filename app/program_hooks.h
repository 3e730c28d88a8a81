#pragma once
// Connects the link's hooks to the main program: its message box, texts, error
// reporter, program ends, pending events, progress window and configuration sets.
namespace startup {
void installLinkHooks();
// The first graph control of a run that cannot be created (a library refused by the
// program-folder rule, an unregistered class) is told once, naming the library and why.
void installGraphFailureReport();
} // namespace startup
