/*
 * Calls every module's reset in a fixed sequence, the language library first, so that a test
 * starts from the program-start state of all these globals.
 */
#include "frame/core/core_reset.h"

#include "frame/core/comment_block.h"
#include "frame/core/globals_text.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "frame/core/program_end.h"
#include "frame/core/startup_globals.h"

void core::resetCoreLibrary()
{
    core::resetLanguageLibrary();
    core::resetTextGlobals();
    core::resetMessageGlobals();
    core::resetOwnStrings();
    core::resetStartupGlobals();
    core::resetInterfaceState();
    core::resetProgramEndForTest();
    core::resetCommentBlock();
}
