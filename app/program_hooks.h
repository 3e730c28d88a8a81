#pragma once
// Connects the link's hooks to the main program: its message box, texts, error
// reporter, program ends, pending events, progress window and configuration sets.
namespace startup {
void installLinkHooks();
} // namespace startup
