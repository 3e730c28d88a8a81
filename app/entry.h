#pragma once
// The entry of the main program: the language and the language's file names, then the
// start-up window, then the event loop until the program ends.
#include <QStringList>

// The language rule: sets gLngEnglish, gStrLangCode and gIntResOffset.
void subSelectLanguage();
// The file names that carry the language code.
void subSetFileNames();
// Both; true when both ran.
bool fnkInitMain();

// Main: fnkInitMain, then the start-up window's load, then the event loop unless the
// program already ended. Returns the process exit code.
namespace startup {
int runMain(const QStringList& arguments);
} // namespace startup
